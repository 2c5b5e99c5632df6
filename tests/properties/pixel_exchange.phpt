--TEST--
Pixel data exchange: export and import in every storage type, constitution, the conversions of imported values, the map, size and storage messages, pixel colours and regions
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
/* The storage types' own scales, whatever the library's quantum: integers up to their largest value, floats up to 1. */
$top = [QL_CharPixel => 2 ** 8 - 1, QL_ShortPixel => 2 ** 16 - 1, QL_IntegerPixel => 2 ** 32 - 1, QL_LongPixel => 2 ** 32 - 1,
    QL_FloatPixel => 1, QL_DoublePixel => 1];
/* Values with the largest of their type shown as "top". */
function show(array $values, int $top): string
{
    return json_encode(array_map(fn ($v) => $v == $top ? 'top' : $v, $values));
}
$types = ['CharPixel' => QL_CharPixel, 'ShortPixel' => QL_ShortPixel, 'IntegerPixel' => QL_IntegerPixel,
    'LongPixel' => QL_LongPixel, 'FloatPixel' => QL_FloatPixel, 'DoublePixel' => QL_DoublePixel];
/* Three pixels of different colours in a row, with some transparency. */
function sample()
{
    $wand = newmagickwand();
    magickreadimageblob($wand, "P7\nWIDTH 3\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n"
        . pack('C*', 255, 128, 0, 255, 17, 34, 51, 128, 0, 0, 0, 0));
    return $wand;
}

echo "-- what each storage type exports: one value per map letter and pixel\n";
$source = sample();
foreach ($types as $name => $type) {
    $values = magickgetimagepixels($source, 0, 0, 3, 1, 'RGBA', $type);
    $kinds = array_unique(array_map('get_debug_type', $values));
    printf("%-12s %2d values, %s, scaled to 1: %s\n", $name, count($values), implode(',', $kinds),
        implode(' ', array_map(fn ($v) => round($v / $top[$type], 4), array_slice($values, 0, 8))));
}
var_dump(magickgetimagepixels($source, 0, 0, 3, 1, 'rgba', QL_CharPixel) === magickgetimagepixels($source, 0, 0, 3, 1, 'RGBA', QL_CharPixel));
$big = ppm_wand(2, 3, [1, 2, 3]);
var_dump(count(magickgetimagepixels($big, 0, 0, 2, 3, 'RGB', QL_CharPixel)), count(magickgetimagepixels($big, 0, 0, 2, 3, 'RGB', QL_DoublePixel)));

echo "-- round trips: exported, imported into another image, constituted, exported again\n";
/* The same values, to the library's precision: an intensity in floating point is no sample value. */
function same(array $a, array $b): bool
{
    return count($a) == count($b) && !array_filter(array_map(fn ($x, $y) => is_int($x) ? $x !== $y : abs($x - $y) > 0.5 / QL_QuantumRange, $a, $b));
}
foreach ($types as $name => $type) {
    foreach (['RGBA', 'BGR', 'I', 'RP'] as $map) {
        $values = magickgetimagepixels($source, 0, 0, 3, 1, $map, $type);
        $target = ppm_wand(3, 1, [9, 9, 9]);
        $imported = magicksetimagepixels($target, 0, 0, 3, 1, $map, $type, $values);
        $made = newmagickwand();
        $constituted = magickconstituteimage($made, 3, 1, $map, $type, $values);
        $same = same(magickgetimagepixels($target, 0, 0, 3, 1, $map, $type), $values)
            && same(magickgetimagepixels($made, 0, 0, 3, 1, $map, $type), $values);
        printf("%-12s %-4s %s %s %s\n", $name, $map, json_encode($imported), json_encode($constituted), $same ? 'same' : 'DIFFERENT');
    }
}

echo "-- the colours arrive\n";
$target = ppm_wand(2, 1, [0, 0, 0]);
magicksetimagepixels($target, 1, 0, 1, 1, 'RGB', QL_DoublePixel, [0, 0, 1]);
echo colour_of($target, 0, 0), ' ', colour_of($target, 1, 0), "\n";
$made = newmagickwand();
$char = $top[QL_CharPixel];
magickconstituteimage($made, 2, 1, 'CMYK', QL_CharPixel, [0, $char, $char, 0, 0, 0, 0, $char]);
// only an image in CMYK exports its cyan
echo show(magickgetimagepixels($made, 0, 0, 2, 1, 'CMYK', QL_CharPixel), $char), "\n";
magickconstituteimage($made, 1, 1, 'I', QL_CharPixel, [128]);
echo magickgetnumberimages($made), ' images; ', colour_of($made), "\n";

echo "-- imported values: converted to a number, truncated toward zero, the low bits kept\n";
$char = [2 ** 8, -1, 12.9, -1.5, '10', ' 20', true, null, 2 ** 53 + 1, 1e20, NAN, -INF];
$short = [2 ** 16, -1, 2 ** 63 + 2 ** 11, -(2 ** 63 + 2 ** 11), 2 ** 16 - 0.01, '7e2'];
foreach ([QL_CharPixel => $char, QL_ShortPixel => $short] as $type => $values) {
    $wand = ppm_wand(count($values), 1);
    magicksetimagepixels($wand, 0, 0, count($values), 1, 'R', $type, $values);
    echo show(magickgetimagepixels($wand, 0, 0, count($values), 1, 'R', $type), $top[$type]), "\n";
}
echo "the list's order, keys ignored, holes skipped\n";
$values = [5 => 30, 'x' => 20, 1 => 10];
$holes = [1, 2, 3, 4, 5, 6];
unset($holes[1], $holes[4]);
$wand = ppm_wand(4, 1);
magicksetimagepixels($wand, 0, 0, 3, 1, 'R', QL_CharPixel, $values);
echo json_encode(magickgetimagepixels($wand, 0, 0, 3, 1, 'R', QL_CharPixel)), ' ';
magicksetimagepixels($wand, 0, 0, 4, 1, 'R', QL_CharPixel, $holes);
echo json_encode(magickgetimagepixels($wand, 0, 0, 4, 1, 'R', QL_CharPixel)), "\n";

echo "-- the map: never empty (before the wand); only the library's letters\n";
$stream = fopen('php://memory', 'r');
var_dump(magickgetimagepixels($stream, 0, 0, 1, 1, '', QL_CharPixel));
var_dump(magickgetimagepixels($stream, 0, 0, 1, 1, 'RGBX', QL_CharPixel));
var_dump(magicksetimagepixels($stream, 0, 0, 1, 1, '', QL_CharPixel, [1]));
var_dump(magicksetimagepixels($stream, 0, 0, 1, 1, 'RGBX', QL_CharPixel, [1]));
var_dump(magicksetimagepixels($big, 0, 0, 1, 1, "R\0", QL_CharPixel, [1, 2]));
var_dump(magickconstituteimage(newmagickwand(), 1, 1, 'rgb-', QL_CharPixel, [1, 2, 3, 4]));
echo "every letter in either case\n";
$cmyk = newmagickwand();
magickconstituteimage($cmyk, 1, 1, 'CMYK', QL_CharPixel, [1, 2, 3, 4]);
var_dump(count(magickgetimagepixels($cmyk, 0, 0, 1, 1, 'ABCGIKMOPRYabcgikmopry', QL_CharPixel)));

echo "-- the list: not empty, exactly the rectangle's values; then the storage type\n";
var_dump(magicksetimagepixels($big, 0, 0, 2, 2, 'RGBA', QL_CharPixel, range(1, 15)));
var_dump(magicksetimagepixels($big, 0, 0, 2, 2, 'RGBA', QL_CharPixel, []));
var_dump(magicksetimagepixels($big, 0, 0, 2, 2, 'RGBA', 6, range(1, 15)));
var_dump(magickconstituteimage(newmagickwand(), 2, 2, 'RGBA', QL_CharPixel, range(1, 17)));
foreach ([0, 6, 8, -1] as $type) {
    var_dump(magicksetimagepixels($big, 0, 0, 1, 1, 'R', $type, [1]), magickgetimagepixels($big, 0, 0, 1, 1, 'R', $type));
}

echo "-- library failures: FALSE, the reason on the wand\n";
$empty = newmagickwand();
var_dump(magickgetimagepixels($empty, 0, 0, 1, 1, 'R', QL_CharPixel), magicksetimagepixels($empty, 0, 0, 1, 1, 'R', QL_CharPixel, [1]));
var_dump(magickgetexceptionstring($empty) !== '');
var_dump(magickgetimagepixels($big, 0, 0, 1, 1, 'C', QL_CharPixel), magickgetexceptionstring($big));
var_dump(magicksetimagepixels($big, 1, 2, 2, 2, 'R', QL_CharPixel, [1, 2, 3, 4]), magickgetexceptionstring($big) !== '');

echo "-- one pixel's colour as a new PixelWand\n";
$pixel = magickgetimagepixelcolor($source, 1, 0);
echo get_resource_type($pixel), ' ', pixelgetcolorasstring($pixel), "\n";
var_dump(magickgetimagepixelcolor($empty, 0, 0), magickgetimagepixelcolor($source, PHP_INT_MAX, 0), magickgetexceptionstring($source) !== '');

echo "-- a region as a new MagickWand, independent of its source\n";
$wand = ppm_wand(4, 3, [0, 0, 255]);
$region = magickgetimageregion($wand, 2.9, 1, 1, 1);
destroymagickwand($wand);
echo get_resource_type($region), ' ', magickgetimagewidth($region), 'x', magickgetimageheight($region), ' ', colour_of($region, 1, 0), "\n";
var_dump(magickgetimageregion($empty, 1, 1, 0, 0));
?>
--EXPECTF--
-- what each storage type exports: one value per map letter and pixel
CharPixel    12 values, int, scaled to 1: 1 0.502 0 1 0.0667 0.1333 0.2 0.502
ShortPixel   12 values, int, scaled to 1: 1 0.502 0 1 0.0667 0.1333 0.2 0.502
IntegerPixel 12 values, float, scaled to 1: 1 0.502 0 1 0.0667 0.1333 0.2 0.502
LongPixel    12 values, float, scaled to 1: 1 0.502 0 1 0.0667 0.1333 0.2 0.502
FloatPixel   12 values, float, scaled to 1: 1 0.502 0 1 0.0667 0.1333 0.2 0.502
DoublePixel  12 values, float, scaled to 1: 1 0.502 0 1 0.0667 0.1333 0.2 0.502
bool(true)
int(18)
int(18)
-- round trips: exported, imported into another image, constituted, exported again
CharPixel    RGBA true true same
CharPixel    BGR  true true same
CharPixel    I    true true same
CharPixel    RP   true true same
ShortPixel   RGBA true true same
ShortPixel   BGR  true true same
ShortPixel   I    true true same
ShortPixel   RP   true true same
IntegerPixel RGBA true true same
IntegerPixel BGR  true true same
IntegerPixel I    true true same
IntegerPixel RP   true true same
LongPixel    RGBA true true same
LongPixel    BGR  true true same
LongPixel    I    true true same
LongPixel    RP   true true same
FloatPixel   RGBA true true same
FloatPixel   BGR  true true same
FloatPixel   I    true true same
FloatPixel   RP   true true same
DoublePixel  RGBA true true same
DoublePixel  BGR  true true same
DoublePixel  I    true true same
DoublePixel  RP   true true same
-- the colours arrive
black blue
[0,"top","top",0,0,0,0,"top"]
2 images; gray(128)
-- imported values: converted to a number, truncated toward zero, the low bits kept
[0,"top",12,"top",10,20,1,0,0,0,0,0]
[0,"top",2048,63488,"top",700]
the list's order, keys ignored, holes skipped
[30,20,10] [1,3,4,6]
-- the map: never empty (before the wand); only the library's letters
[256] magickgetimagepixels(): Parameter cannot be an empty string
NULL
[256] magickgetimagepixels(): map parameter string can only contain the letters A B C G I K M O P R Y; see docs for details
NULL
[256] magicksetimagepixels(): Parameter cannot be an empty string
NULL
[256] magicksetimagepixels(): function requires a MagickWand resource
NULL
[256] magicksetimagepixels(): map parameter string can only contain the letters A B C G I K M O P R Y; see docs for details
NULL
[256] magickconstituteimage(): map parameter string can only contain the letters A B C G I K M O P R Y; see docs for details
NULL
every letter in either case
int(22)
-- the list: not empty, exactly the rectangle's values; then the storage type
[256] magicksetimagepixels(): actual size of pixel array (15) does not match expected size (16)
NULL
[256] magicksetimagepixels(): pixel array parameter was empty
NULL
[256] magicksetimagepixels(): actual size of pixel array (15) does not match expected size (16)
NULL
[256] magickconstituteimage(): actual size of pixel array (17) does not match expected size (16)
NULL
[256] magicksetimagepixels(): Invalid StorageType argument supplied to function
[256] magickgetimagepixels(): Invalid StorageType argument supplied to function
NULL
NULL
[256] magicksetimagepixels(): Invalid StorageType argument supplied to function
[256] magickgetimagepixels(): Invalid StorageType argument supplied to function
NULL
NULL
[256] magicksetimagepixels(): Invalid StorageType argument supplied to function
[256] magickgetimagepixels(): Invalid StorageType argument supplied to function
NULL
NULL
[256] magicksetimagepixels(): Invalid StorageType argument supplied to function
[256] magickgetimagepixels(): Invalid StorageType argument supplied to function
NULL
NULL
-- library failures: FALSE, the reason on the wand
bool(false)
bool(false)
bool(true)
bool(false)
string(%d) "color separated image required `C' @ error/pixel.c/ExportImagePixels/%d"
bool(false)
bool(true)
-- one pixel's colour as a new PixelWand
PixelWand resource srgba(17,34,51,0.501961)
bool(false)
bool(false)
bool(true)
-- a region as a new MagickWand, independent of its source
MagickWand resource 2x1 blue
bool(false)
