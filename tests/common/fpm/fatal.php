<?php
// one error path, chosen by ?case=, ending the request with an E_USER_ERROR: no error handler here
$wand = newmagickwand();
magicknewimage($wand, 8, 8, 'white');
$pixel = newpixelwand('red');
$drawing = newdrawingwand();
$cases = [
    fn () => magicktintimage($wand, 'red', 'no-such-colour'),
    fn () => magicktintimage($wand, $pixel, $wand),
    fn () => magicknewimage($wand, 1, 1, 'no-such-colour'),
    fn () => magickborderimage($wand, 'no-such-colour', 1, 1),
    fn () => magickconvolveimage($wand, [1, 1, 1, 1, 1, 1, 1, 1, 1], 3),
    fn () => magickreadimage($wand, 'png:' . __DIR__ . '/missing.png'),
    fn () => magickwriteimage($wand, __DIR__ . '/no-format'),
    fn () => magickreadimageblob($wand, 'not an image'),
    fn () => magickresizeimage($wand, 1, 1, 99, 1.0),
    fn () => drawpolygon($drawing, [1, 2, 3]),
    fn () => magickgetnumberimages($drawing),
    fn () => pixelsetred($pixel, 2.0),
    fn () => magickreadimages($wand, ['', 'never read']),
    fn () => newpixelwands(PHP_INT_MAX),
    fn () => magickdisplayimages($wand),
    fn () => magickreadimage($wand, 'msl:x'),
];
$case = (int) ($_GET['case'] ?? 0) % count($cases);
$cases[$case]();
echo "case $case was not fatal\n";
