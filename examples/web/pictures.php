<?php
/*
 * The gallery's pictures, each made by a function of a wand of its own. index.php lists them and
 * image.php sends one; both read the sizes from here.
 */
const PICTURES = [
    'framed' => ['title' => 'A framed card', 'width' => 340, 'height' => 220],
];

function make_picture(string $name)
{
    $wand = newmagickwand();
    switch ($name) {
    case 'framed':
        magicknewimage($wand, 320, 200, '#f4efe6');
        magickframeimage($wand, '#4a6fa5', 10, 10, 4, 4);
        magicksetimageformat($wand, 'PNG');
        break;
    }
    return $wand;
}
