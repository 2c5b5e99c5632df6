--TEST--
Pixel data exchange: fractional, zero, negative, NaN, huge and far-off rectangles; images the library cannot size; a wand destroyed while the list is converted
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = ppm_wand(4, 3, [10, 20, 30]);
$values = fn ($result) => is_array($result) ? count($result) . ' values' : json_encode($result);

echo "-- export: the library gets the sizes truncated, and the list holds what it writes\n";
$sizes = [
    '2.9 x 1.9' => [2.9, 1.9],
    '0 x 2' => [0, 2],
    '2 x 0' => [2, 0],
    '0.9 x 0.9' => [0.9, 0.9],
    '-2 x -2' => [-2, -2],
    'NAN x 1' => [NAN, 1],
    '1 x INF' => [1, INF],
    '1e5 x 1e5' => [1e5, 1e5],
    '1e30 x 1' => [1e30, 1],
];
foreach ($sizes as $label => [$width, $height]) {
    printf("%-10s %s\n", $label, $values(magickgetimagepixels($wand, 0, 0, $width, $height, 'RGB', QL_CharPixel)));
}
var_dump(magickgetimagepixels($wand, 0, 0, 1e9, 1e9, 'RGB', QL_DoublePixel));

echo "-- export: offsets anywhere\n";
foreach ([[-3, 5], [PHP_INT_MAX, 0], [0, PHP_INT_MAX - 1], [PHP_INT_MIN, PHP_INT_MIN], [3, 2]] as [$x, $y]) {
    echo json_encode(magickgetimagepixels($wand, $x, $y, 2, 2, 'R', QL_CharPixel)), "\n";
}

echo "-- import: the list must hold the values of the truncated rectangle\n";
$imports = [
    '2.5 x 2 with 15 values' => [2.5, 2, 15],
    '2.5 x 2 with 12 values' => [2.5, 2, 12],
    '0 x 2 with 1 value' => [0, 2, 1],
    '-1 x 2 with 1 value' => [-1, 2, 1],
    'NAN x NAN with 1 value' => [NAN, NAN, 1],
    '1e30 x 1 with 3 values' => [1e30, 1, 3],
    '1e30 x 1e30 with 3 values' => [1e30, 1e30, 3],
];
foreach ($imports as $label => [$width, $height, $count]) {
    echo "$label: ";
    var_dump(magicksetimagepixels($wand, 0, 0, $width, $height, 'RGB', QL_CharPixel, array_fill(0, $count, 1)));
}
echo "import: beyond the image\n";
foreach ([[3, 2], [4, 0], [PHP_INT_MAX, 0], [PHP_INT_MIN, 0]] as [$x, $y]) {
    var_dump(magicksetimagepixels($wand, $x, $y, 2, 2, 'R', QL_CharPixel, [1, 2, 3, 4]));
}
echo colour_of($wand, 3, 2), "\n";

echo "-- constitution: sizes that truncate to 0, and images the library cannot size, never reach it\n";
$made = newmagickwand();
var_dump(magickconstituteimage($made, 0, 1, 'R', QL_CharPixel, [1]));
var_dump(magickconstituteimage($made, 0.5, 3, 'R', QL_CharPixel, []));
var_dump(magickconstituteimage($made, 1, -1, 'R', QL_CharPixel, [1]));
var_dump(magickconstituteimage($made, 2.9, 1.5, 'R', QL_CharPixel, [7, 7]), magickgetimagewidth($made), magickgetimageheight($made));
// no memory, map or disk for a pixel cache: the library cannot make the image
magicksetresourcelimit(QL_MemoryResource, 1024);
magicksetresourcelimit(QL_MapResource, 0);
magicksetresourcelimit(QL_DiskResource, 0);
var_dump(magickconstituteimage($made, 100, 100, 'R', QL_CharPixel, array_fill(0, 10000, 7)), magickgetnumberimages($made));
echo "still running\n";

echo "-- a warning's handler that destroys the wand while the list is converted\n";
$victim = null;
set_error_handler(function (int $level, string $text) use (&$victim): bool {
    echo "[$level] ", preg_replace('/\d+ is not a valid/', 'N is not a valid', $text), "\n";
    if ($victim !== null) {
        destroymagickwand($victim);
        $victim = null;
    }
    return true;
});
$victim = ppm_wand(2, 1, [10, 20, 30]);
var_dump(magicksetimagepixels($victim, 0, 0, 2, 1, 'RGB', QL_CharPixel, [1, 2, 3, new stdClass(), 5, 6]));
$victim = newmagickwand();
var_dump(magickconstituteimage($victim, 2, 1, 'RGB', QL_CharPixel, [1, 2, 3, 4, 5, new stdClass()]));
echo "-- an object that only warns: the call goes on\n";
$wand = ppm_wand(1, 1);
var_dump(magicksetimagepixels($wand, 0, 0, 1, 1, 'RGB', QL_CharPixel, [new stdClass(), 0, 0]), colour_of($wand));
?>
--EXPECT--
-- export: the library gets the sizes truncated, and the list holds what it writes
2.9 x 1.9  6 values
0 x 2      false
2 x 0      0 values
0.9 x 0.9  0 values
-2 x -2    0 values
NAN x 1    false
[256] magickgetimagepixels(): could not allocate memory for array of unsigned char
1 x INF    null
[256] magickgetimagepixels(): could not allocate memory for array of unsigned char
1e5 x 1e5  null
[256] magickgetimagepixels(): could not allocate memory for array of unsigned char
1e30 x 1   null
[256] magickgetimagepixels(): could not allocate memory for array of double
NULL
-- export: offsets anywhere
[10,10,10,10]
false
false
false
[10,10,10,10]
-- import: the list must hold the values of the truncated rectangle
2.5 x 2 with 15 values: [256] magicksetimagepixels(): actual size of pixel array (15) does not match expected size (12)
NULL
2.5 x 2 with 12 values: bool(true)
0 x 2 with 1 value: [256] magicksetimagepixels(): actual size of pixel array (1) does not match expected size (0)
NULL
-1 x 2 with 1 value: [256] magicksetimagepixels(): actual size of pixel array (1) does not match expected size (0)
NULL
NAN x NAN with 1 value: [256] magicksetimagepixels(): actual size of pixel array (1) does not match expected size (0)
NULL
1e30 x 1 with 3 values: [256] magicksetimagepixels(): actual size of pixel array (3) does not match expected size (55340232221128654848)
NULL
1e30 x 1e30 with 3 values: [256] magicksetimagepixels(): actual size of pixel array (3) does not match expected size (1020847100762815390390123822295304634368)
NULL
import: beyond the image
bool(false)
bool(false)
bool(false)
bool(false)
srgb(10,20,30)
-- constitution: sizes that truncate to 0, and images the library cannot size, never reach it
[256] magickconstituteimage(): actual size of pixel array (1) does not match expected size (0)
NULL
[256] magickconstituteimage(): pixel array parameter was empty
NULL
[256] magickconstituteimage(): actual size of pixel array (1) does not match expected size (0)
NULL
bool(true)
float(2)
float(1)
bool(false)
float(1)
still running
-- a warning's handler that destroys the wand while the list is converted
[2] Object of class stdClass could not be converted to float
[256] magicksetimagepixels(): N is not a valid resource
[256] magicksetimagepixels(): function requires a MagickWand resource
NULL
[2] Object of class stdClass could not be converted to float
[256] magickconstituteimage(): N is not a valid resource
[256] magickconstituteimage(): function requires a MagickWand resource
NULL
-- an object that only warns: the call goes on
[2] Object of class stdClass could not be converted to float
bool(true)
string(11) "srgb(1,0,0)"
