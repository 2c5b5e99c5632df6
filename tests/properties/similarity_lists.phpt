--TEST--
The similarity search (its cost bounded before the library is called), unique colours, and evaluations over lists of images of differing sizes
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
function samples($wand, string $map = 'R'): string
{
    $width = magickgetimagewidth($wand);
    $height = magickgetimageheight($wand);
    return "{$width}x{$height} " . implode(',', magickgetimagepixels($wand, 0, 0, $width, $height, $map, QL_CharPixel));
}

echo "-- similarity: [a map of each offset's similarity, the best similarity, x, y]\n";
$image = ppm_wand(4, 3, [255, 0, 0]);
magicksetimagepixelcolor($image, 2, 1, 'blue');
$reference = ppm_wand(1, 1, [0, 0, 255]);
$found = magicksimilarityimage($image, $reference);
var_dump(count($found), get_resource_type($found[0]), $found[1], $found[2], $found[3]);
printf("map %dx%d\n", magickgetimagewidth($found[0]), magickgetimageheight($found[0]));
$two = ppm_wand(2, 1, [255, 0, 0]);
magicksetimagepixelcolor($two, 1, 0, 'blue');
[, $similarity, $x, $y] = magicksimilarityimage($image, $two);
var_dump($similarity, $x, $y);
echo "-- a reference larger than the image fits nowhere; wands without images\n";
var_dump(magicksimilarityimage($reference, $image), magicksimilarityimage(newmagickwand(), $image), magicksimilarityimage($image, newmagickwand()));
echo "-- a search costing more than a call may take is refused before the library works\n";
$large = newmagickwand();
magicknewimage($large, 600, 600, 'white');
$part = newmagickwand();
magicknewimage($part, 60, 60, 'white');
var_dump(magicksimilarityimage($large, $part));
$png = image_file('picture.png', 7, 5);
$pinged = newmagickwand();
magickpingimage($pinged, $png);
var_dump(magicksimilarityimage($pinged, $reference), strtok(magickgetexceptionstring($pinged), '('));
var_dump(magicksimilarityimage(newdrawingwand(), $reference), magicksimilarityimage($image));

echo "-- unique colours: one row of each distinct colour\n";
var_dump(magickuniqueimagecolors($image));
echo samples($image, 'RGB'), "\n";
var_dump(magickuniqueimagecolors(newmagickwand()));

echo "-- evaluations of a list: the whole list whatever the wand's position, sized as its largest\n";
$list = newmagickwand();
magickreadimageblob($list, ppm_blob(2, 2, [100, 0, 0]));
magickreadimageblob($list, ppm_blob(2, 2, [200, 0, 0]));
magickreadimageblob($list, ppm_blob(2, 2, [60, 0, 0]));
magicksetimageindex($list, 2);
foreach (['mean' => QL_MeanEvaluateOperator, 'median' => QL_MedianEvaluateOperator, 'max' => QL_MaxEvaluateOperator,
    'min' => QL_MinEvaluateOperator] as $label => $operator) {
    $made = magickevaluateimages($list, $operator);
    echo "$label ", samples($made), ', ', magickgetnumberimages($made), " image\n";
}
var_dump(magickgetimageindex($list));
$sizes = newmagickwand();
magickreadimageblob($sizes, ppm_blob(1, 1, [90, 0, 0]));
magickreadimageblob($sizes, ppm_blob(3, 2, [180, 0, 0]));
magickreadimageblob($sizes, ppm_blob(2, 4, [30, 0, 0]));
echo 'differing sizes: ', samples(magickevaluateimages($sizes, QL_MaxEvaluateOperator)), "\n";
var_dump(magickevaluateimages(newmagickwand(), QL_MeanEvaluateOperator), magickevaluateimages($list, 0), magickevaluateimages($list, 9999));
// the library holds every frame's pixels for each column of the widest, outside PHP's memory limit
ini_set('memory_limit', (memory_get_usage() >> 20) + 32 . 'M');
$wide = newmagickwand();
for ($frame = 0; $frame < 30; $frame++) {
    magicknewimage($wide, 16000, 1, newpixelwand('red'));
}
var_dump(magickevaluateimages($wide, QL_MeanEvaluateOperator));
while (magickgetnumberimages($wide) > 2) {
    magickremoveimage($wide);
}
echo 'two of them: ', magickgetimagewidth(magickevaluateimages($wide, QL_MeanEvaluateOperator)), "\n";
?>
--EXPECT--
-- similarity: [a map of each offset's similarity, the best similarity, x, y]
int(4)
string(19) "MagickWand resource"
float(0)
int(2)
int(1)
map 4x3
float(0)
int(1)
int(1)
-- a reference larger than the image fits nowhere; wands without images
bool(false)
bool(false)
bool(false)
-- a search costing more than a call may take is refused before the library works
[256] magicksimilarityimage(): a search for a 60x60 reference in an image of 600x600 pixels would take 1.2e+9 steps, more than the 5.37e+8 a call may take
NULL
bool(false)
string(24) "the image has no pixels "
[256] magicksimilarityimage(): function requires a MagickWand resource
[2] magicksimilarityimage() expects exactly 2 arguments, 1 given
[256] magicksimilarityimage(): error in function call
NULL
NULL
-- unique colours: one row of each distinct colour
bool(true)
2x1 255,0,0,0,0,255
bool(false)
-- evaluations of a list: the whole list whatever the wand's position, sized as its largest
mean 2x2 120,120,120,120, 1 image
median 2x2 100,100,100,100, 1 image
max 2x2 200,200,200,200, 1 image
min 2x2 60,60,60,60, 1 image
int(2)
differing sizes: 3x4 180,180,180,180,180,180,180,180,180,180,180,180
[256] magickevaluateimages(): the parameter sent did not correspond to the required MagickEvaluateOperator type
[256] magickevaluateimages(): the parameter sent did not correspond to the required MagickEvaluateOperator type
bool(false)
NULL
NULL
[256] magickevaluateimages(): evaluating 30 images of up to 16000 columns needs more memory than the request may still take
bool(false)
two of them: 16000
