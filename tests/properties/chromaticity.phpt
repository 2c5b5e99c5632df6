--TEST--
Chromaticity: the primaries and the white point, set and read back, written and read again; extreme values
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$points = [
    'red primary' => ['magickgetimageredprimary', 'magicksetimageredprimary', [0.5, 0.25]],
    'green primary' => ['magickgetimagegreenprimary', 'magicksetimagegreenprimary', [0.125, 0.75]],
    'blue primary' => ['magickgetimageblueprimary', 'magicksetimageblueprimary', [0.0625, 0.03125]],
    'white point' => ['magickgetimagewhitepoint', 'magicksetimagewhitepoint', [0.3, 0.3125]],
];
$wand = ppm_wand();
echo "-- set and read back\n";
foreach ($points as $label => [$get, $set, [$x, $y]]) {
    printf("%-13s %s %s\n", $label, var_export($set($wand, $x, $y), true), json_encode($get($wand)));
}
var_dump(magickgetimagewhitepoint($wand));

echo "-- written and read again\n";
foreach (['MIFF', 'PNG', 'TIFF'] as $format) {
    $path = scratch_dir() . '/chromaticity.' . strtolower($format);
    magickwriteimage($wand, $path);
    $read = newmagickwand();
    magickreadimage($read, $path);
    $kept = true;
    foreach ($points as $label => [$get, $set, $point]) {
        $kept = $kept && array_map(fn ($v) => round($v, 5), $get($read)) === $point;
    }
    echo "$format ", var_export($kept, true), "\n";
}

echo "-- each image of a list has its own\n";
$list = newmagickwand();
magickreadimageblob($list, ppm_blob(1, 1));
magickreadimageblob($list, ppm_blob(1, 1));
magicksetimageindex($list, 1);
magicksetimageredprimary($list, 0.25, 0.125);
magicksetimageindex($list, 0);
echo json_encode(array_map(fn ($v) => round($v, 5), magickgetimageredprimary($list))), "\n";
magicksetimageindex($list, 1);
echo json_encode(magickgetimageredprimary($list)), "\n";

echo "-- values outside the usual range are kept as they are\n";
foreach ([[NAN, INF], [-1e308, 1e-320], [-0.0, 2.0]] as [$x, $y]) {
    var_dump(magicksetimagewhitepoint($wand, $x, $y));
    echo implode(' ', array_map('strval', magickgetimagewhitepoint($wand))), "\n";
}
// a writer may refuse such a point, but nothing worse
magicksetimagewhitepoint($wand, NAN, INF);
$copy = magickgetimage($wand);
magicksetimageformat($copy, 'PNG');
$blob = magickgetimageblob($copy);
var_dump(is_string($blob) || wandhasexception($copy));

echo "-- arguments\n";
var_dump(magicksetimageredprimary($wand, 'x', 1), magicksetimageredprimary($wand, 1), magickgetimageredprimary(newdrawingwand()));
?>
--EXPECTF--
-- set and read back
red primary   true [0.5,0.25]
green primary true [0.125,0.75]
blue primary  true [0.0625,0.03125]
white point   true [0.3,0.3125]
array(2) {
  [0]=>
  float(0.3)
  [1]=>
  float(0.3125)
}
-- written and read again
MIFF true
PNG true
TIFF true
-- each image of a list has its own
[0.64,0.33]
[0.25,0.125]
-- values outside the usual range are kept as they are
bool(true)
NAN INF
bool(true)
-1.0E+308 9.9998886718268E-321
bool(true)
-0 2
bool(true)
-- arguments
[2] magicksetimageredprimary(): Argument #2 must be of type float, string given
[256] magicksetimageredprimary(): error in function call
[2] magicksetimageredprimary() expects exactly 3 arguments, 2 given
[256] magicksetimageredprimary(): error in function call
[256] magickgetimageredprimary(): function requires a MagickWand resource
NULL
NULL
NULL
