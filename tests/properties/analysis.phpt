--TEST--
Image analysis: sizes, colour counts, ink density, signatures and reports of the current image, with their types
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$red = ppm_blob(4, 3, [255, 0, 0]);
$blue = ppm_blob(5, 2, [0, 0, 255]);
$wand = newmagickwand();
magickreadimageblob($wand, $red);
magickreadimageblob($wand, $blue);
magicksetimageindex($wand, 1);

echo "-- the current image; floats for counts, an integer for the size in bytes\n";
var_dump(magickgetimagewidth($wand), magickgetimageheight($wand), magickgetimagecolors($wand));
var_dump(magickgetimagesize($wand), magickgetimagesize($wand) === strlen($blue));
var_dump(magickgetimagetotalinkdensity($wand));
echo "-- after moving to the first image\n";
magicksetimageindex($wand, 0);
var_dump(magickgetimagewidth($wand), magickgetimageheight($wand), magickgetimagesize($wand) === strlen($red));

echo "-- ink density: the largest sum of the four inks of a pixel\n";
$cmyk = newmagickwand();
magickreadimageblob($cmyk, "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE CMYK\nENDHDR\n\xff\xff\0\0\0\x80\0\0");
var_dump(magickgetimagetotalinkdensity($cmyk) === 2.0 * QL_QuantumRange, magickgetimagecolors($cmyk));

echo "-- signatures: the same pixels, the same signature\n";
$signature = magickgetimagesignature($wand);
var_dump(preg_match('/^[0-9a-f]{64}$/', $signature));
var_dump($signature === magickgetimagesignature(ppm_wand(4, 3, [255, 0, 0])));
magicksetimageindex($wand, 1);
var_dump($signature === magickgetimagesignature($wand));

echo "-- reports of the current image\n";
$identity = magickidentifyimage($wand);
var_dump(str_contains($identity, 'Geometry: 5x2+0+0'), str_contains($identity, 'Colors: 1'));
var_dump(str_contains(magickdescribeimage($wand), 'Geometry: 5x2+0+0'));
magicksetimageindex($wand, 0);
var_dump(str_contains(magickdescribeimage($wand), 'Geometry: 4x3+0+0'));

echo "-- an image made by the module has no size in bytes yet\n";
$made = colour_wand('white');
var_dump(magickgetimagesize($made), magickgetimagecolors($made));

echo "-- other kinds of handle\n";
var_dump(magickgetimagesize(newdrawingwand()), magickgetimagesignature(newpixelwand()));
?>
--EXPECT--
-- the current image; floats for counts, an integer for the size in bytes
float(5)
float(2)
float(1)
int(41)
bool(true)
float(0)
-- after moving to the first image
float(4)
float(3)
bool(true)
-- ink density: the largest sum of the four inks of a pixel
bool(true)
float(2)
-- signatures: the same pixels, the same signature
int(1)
bool(true)
bool(false)
-- reports of the current image
bool(true)
bool(true)
bool(true)
bool(true)
-- an image made by the module has no size in bytes yet
int(0)
float(1)
-- other kinds of handle
[256] magickgetimagesize(): function requires a MagickWand resource
[256] magickgetimagesignature(): function requires a MagickWand resource
NULL
NULL
