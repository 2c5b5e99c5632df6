<?php
/*
 * The web example shows the demo's gallery: PICTURES (examples/gallery.php) names each picture with
 * its title and size. index.php lists them and image.php sends one; each request makes its picture
 * afresh from the demo's own 640x480 picture.
 */
require __DIR__ . '/../gallery.php';

function make_picture(string $name)
{
    return gallery_picture($name, gallery_source());
}
