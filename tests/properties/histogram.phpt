--TEST--
Histograms: one new PixelWand per colour of the current image, its colour count the number of its pixels
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// 3 x 2 pixels: four red, two blue
$two_colours = "P6\n3 2\n255\n" . str_repeat("\xff\0\0", 4) . str_repeat("\0\0\xff", 2);
$wand = newmagickwand();
magickreadimageblob($wand, $two_colours);
magickreadimageblob($wand, ppm_blob(2, 2, [0, 255, 0]));

$show = function (array $histogram): void {
    $counts = [];
    foreach ($histogram as $pixel) {
        $counts[pixelgetcolorasstring($pixel)] = pixelgetcolorcount($pixel);
    }
    ksort($counts);
    var_dump($counts);
};
echo "-- the two-colour image\n";
magicksetimageindex($wand, 0);
$histogram = magickgetimagehistogram($wand);
var_dump(count($histogram), array_is_list($histogram), get_resource_type($histogram[0]));
$show($histogram);
$pixels = array_sum(array_map('pixelgetcolorcount', $histogram));
var_dump($pixels === magickgetimagewidth($wand) * magickgetimageheight($wand));

echo "-- the other image of the list\n";
magicksetimageindex($wand, 1);
$show(magickgetimagehistogram($wand));

echo "-- a colour's index: its colormap entry in a colormapped image, else 0\n";
echo implode(' ', array_map('pixelgetindex', $histogram)), "\n";
$encoder = newmagickwand();
magickreadimageblob($encoder, "P6\n2 1\n255\n\xff\0\0\0\0\xff");
magicksetimageformat($encoder, 'GIF');
$gif = newmagickwand();
magickreadimageblob($gif, magickgetimageblob($encoder));
foreach (magickgetimagehistogram($gif) as $pixel) {
    echo colour_text($pixel), ' ', pixelgetindex($pixel), ' ', colour_text(magickgetimagecolormapcolor($gif, pixelgetindex($pixel))), "\n";
}

echo "-- the PixelWands belong to the script, not to the MagickWand\n";
destroymagickwand($wand);
var_dump(ispixelwand($histogram[1]), pixelgetcolorcount($histogram[1]) > 0);
var_dump(destroypixelwand($histogram[0]), ispixelwand($histogram[0]), ispixelwand($histogram[1]));
?>
--EXPECTF--
-- the two-colour image
int(2)
bool(true)
string(18) "PixelWand resource"
array(2) {
  ["srgb(0,0,255)"]=>
  float(2)
  ["srgb(255,0,0)"]=>
  float(4)
}
bool(true)
-- the other image of the list
array(1) {
  ["srgb(0,255,0)"]=>
  float(4)
}
-- a colour's index: its colormap entry in a colormapped image, else 0
0 0
srgb(255,0,0) 0 srgb(255,0,0)
srgb(0,0,255) 1 srgb(0,0,255)
-- the PixelWands belong to the script, not to the MagickWand
bool(true)
bool(true)
[256] ispixelwand(): %d is not a valid resource
[256] ispixelwand(): %d is not a valid resource
NULL
bool(false)
bool(true)
