--TEST--
Image colours: background, border and matte colours and colormap entries, set and read back, written and read again
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$shown = fn ($pixel) => is_resource($pixel) ? colour_text($pixel) : var_export($pixel, true);
$colours = [
    'background' => ['magickgetimagebackgroundcolor', 'magicksetimagebackgroundcolor'],
    'border' => ['magickgetimagebordercolor', 'magicksetimagebordercolor'],
    'matte' => ['magickgetimagemattecolor', 'magicksetimagemattecolor'],
];
$teal = newpixelwand('#336699');
foreach ($colours as $label => [$get, $set]) {
    echo "-- $label\n";
    $wand = ppm_wand();
    var_dump($set($wand, 'orange'));
    echo $shown($get($wand)), "\n";
    var_dump($set($wand, $teal));
    echo $shown($get($wand)), ' ', $shown($teal), "\n";
    var_dump($set($wand, ''));
    echo $shown($get($wand)), "\n";
    var_dump($set($wand, 'no-such-colour'), $set($wand, $wand));
    echo $shown($get($wand)), "\n";
    var_dump($set($wand), $set('red', 'red'));
}

echo "-- a colour read is a PixelWand of the script's own\n";
$wand = ppm_wand();
magicksetimagebackgroundcolor($wand, 'orange');
$background = magickgetimagebackgroundcolor($wand);
pixelsetcolor($background, 'blue');
echo $shown(magickgetimagebackgroundcolor($wand)), "\n";
destroymagickwand($wand);
var_dump(ispixelwand($background), pixelgetcolorasstring($background));

echo "-- each image of a list has its own colours\n";
$wand = newmagickwand();
magickreadimageblob($wand, ppm_blob(1, 1));
magickreadimageblob($wand, ppm_blob(1, 1));
magicksetimageindex($wand, 1);
magicksetimagebordercolor($wand, 'navy');
magicksetimageindex($wand, 0);
echo $shown(magickgetimagebordercolor($wand)), "\n";
magicksetimageindex($wand, 1);
echo $shown(magickgetimagebordercolor($wand)), "\n";

echo "-- the background colour in a PNG file\n";
$wand = ppm_wand();
magicksetimagebackgroundcolor($wand, '#336699');
// eight bits a channel: the palette form keeps no exact background
magicksetimageformat($wand, 'PNG24');
$path = scratch_dir() . '/background';
magickwriteimage($wand, $path);
$read = newmagickwand();
magickreadimage($read, $path);
echo $shown(magickgetimagebackgroundcolor($read)), "\n";

echo "-- colormap entries of a GIF image of four colours\n";
$encoder = newmagickwand();
magickreadimageblob($encoder, "P6\n2 2\n255\n\xff\0\0\0\xff\0\0\0\xff\xff\xff\xff");
magicksetimageformat($encoder, 'GIF');
$gif = newmagickwand();
magickreadimageblob($gif, magickgetimageblob($encoder));
foreach ([0, 1, 2, 3, 3.9, -0.5] as $index) {
    echo json_encode($index), ' ', $shown(magickgetimagecolormapcolor($gif, $index)), "\n";
}
// the index may come as a string; the pixels of that entry change with it
var_dump(magicksetimagecolormapcolor($gif, '3', 'black'), colour_of($gif, 1, 1), $shown(magickgetimagecolormapcolor($gif, 3)));
var_dump(magicksetimagecolormapcolor($gif, 0, $teal), colour_of($gif, 0, 0));
$path = scratch_dir() . '/colormap.gif';
magickwriteimage($gif, $path);
$read = newmagickwand();
magickreadimage($read, $path);
echo $shown(magickgetimagecolormapcolor($read, 0)), ' ', $shown(magickgetimagecolormapcolor($read, 3)), "\n";

echo "-- indexes beyond the colormap, below zero, not a number: no entry\n";
foreach ([4, 1e30, -1, -1e30, NAN, INF, -INF, PHP_INT_MAX] as $index) {
    echo json_encode(is_finite($index) ? $index : (string) $index), ' ', $shown(magickgetimagecolormapcolor($gif, $index)), ' ',
        var_export(magicksetimagecolormapcolor($gif, $index, 'red'), true), ' ', wandhasexception($gif) ? 'with a reason' : 'without a reason', "\n";
}
echo $shown(magickgetimagecolormapcolor($gif, 0)), "\n";

echo "-- an image without a colormap\n";
$direct = ppm_wand();
var_dump(magickgetimagecolormapcolor($direct, 0), magicksetimagecolormapcolor($direct, 0, 'red'));
var_dump(str_starts_with(magickgetexceptionstring($direct), 'invalid colormap index'));

echo "-- the colormap setter's arguments\n";
var_dump(magicksetimagecolormapcolor($gif, 0), magicksetimagecolormapcolor($gif, 0, $gif));
var_dump(magickgetimagecolormapcolor($gif), magickgetimagecolormapcolor($gif, 'first'));
?>
--EXPECTF--
-- background
bool(true)
srgb(255,165,0)
bool(true)
srgb(51,102,153) srgb(51,102,153)
bool(true)
srgb(0,0,0)
[256] magicksetimagebackgroundcolor(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' @ warning/color.c/GetColorCompliance/%d) [on C source line %d]
[256] magicksetimagebackgroundcolor(): invalid resource type as argument #2; a PixelWand resource is required
NULL
NULL
srgb(0,0,0)
[256] magicksetimagebackgroundcolor(): error in function call: function requires a MagickWand resource and a background color PixelWand resource (or ImageMagick color string)
[256] magicksetimagebackgroundcolor(): function requires a MagickWand resource as its first argument
NULL
NULL
-- border
bool(true)
srgb(255,165,0)
bool(true)
srgb(51,102,153) srgb(51,102,153)
bool(true)
srgb(0,0,0)
[256] magicksetimagebordercolor(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' @ warning/color.c/GetColorCompliance/%d) [on C source line %d]
[256] magicksetimagebordercolor(): invalid resource type as argument #2; a PixelWand resource is required
NULL
NULL
srgb(0,0,0)
[256] magicksetimagebordercolor(): error in function call: function requires a MagickWand resource and a border color PixelWand resource (or ImageMagick color string)
[256] magicksetimagebordercolor(): function requires a MagickWand resource as its first argument
NULL
NULL
-- matte
bool(true)
srgb(255,165,0)
bool(true)
srgb(51,102,153) srgb(51,102,153)
bool(true)
srgb(0,0,0)
[256] magicksetimagemattecolor(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' @ warning/color.c/GetColorCompliance/%d) [on C source line %d]
[256] magicksetimagemattecolor(): invalid resource type as argument #2; a PixelWand resource is required
NULL
NULL
srgb(0,0,0)
[256] magicksetimagemattecolor(): error in function call: function requires a MagickWand resource and a matte color PixelWand resource (or ImageMagick color string)
[256] magicksetimagemattecolor(): function requires a MagickWand resource as its first argument
NULL
NULL
-- a colour read is a PixelWand of the script's own
srgb(255,165,0)
bool(true)
string(13) "srgb(0,0,255)"
-- each image of a list has its own colours
srgb(223,223,223)
srgb(0,0,128)
-- the background colour in a PNG file
srgb(51,102,153)
-- colormap entries of a GIF image of four colours
0 srgb(255,0,0)
1 srgb(0,255,0)
2 srgb(0,0,255)
3 srgb(255,255,255)
3.9 srgb(255,255,255)
-0.5 srgb(255,0,0)
bool(true)
string(5) "black"
string(11) "srgb(0,0,0)"
bool(true)
string(16) "srgb(51,102,153)"
srgb(51,102,153) srgb(0,0,0)
-- indexes beyond the colormap, below zero, not a number: no entry
4 false false with a reason
1.0e+30 false false with a reason
-1 false false with a reason
-1.0e+30 false false with a reason
"NAN" false false with a reason
"INF" false false with a reason
"-INF" false false with a reason
9223372036854775807 false false with a reason
srgb(51,102,153)
-- an image without a colormap
bool(false)
bool(false)
bool(true)
-- the colormap setter's arguments
[256] magicksetimagecolormapcolor(): error in function call: function requires a MagickWand resource, the image colormap offset, and a map color PixelWand resource (or ImageMagick color string)
[256] magicksetimagecolormapcolor(): invalid resource type as argument #3; a PixelWand resource is required
NULL
NULL
[2] magickgetimagecolormapcolor() expects exactly 2 arguments, 1 given
[256] magickgetimagecolormapcolor(): error in function call
[2] magickgetimagecolormapcolor(): Argument #2 must be of type float, string given
[256] magickgetimagecolormapcolor(): error in function call
NULL
NULL
