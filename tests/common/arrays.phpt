--TEST--
Array arguments: ordinates into points, square kernels, dash patterns
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$drawing = newdrawingwand();
$stream = fopen('php://memory', 'r');
$graphics = fn ($drawing) => trim(preg_replace('~.*<vector-graphics>(.*)</vector-graphics>.*~s', '$1', drawgetvectorgraphics($drawing)));

echo "-- ordinates\n";
var_dump(drawpolygon($drawing, [0, 0, 10, 0, 5]));
var_dump(drawpolygon($drawing, [0, 0, 10, 0, 5, 5, 1]));
var_dump(drawpolyline($drawing, [0, 0, 1]));
var_dump(drawbezier($stream, [1, 2, 3]));
var_dump(drawpolygon($stream, [1, 2, 3, 4, 5, 6]));
// keys are ignored, values are converted in the array's order
var_dump(drawpolygon($drawing, ['x' => 0, 'y' => '0', 9 => 10, 2 => 0.5, 5, 5]));
var_dump(drawpolyline($drawing, [1, 2, 3, 4]));
var_dump(drawbezier($drawing, [0, 0, 1, 1, 2, 0]));
echo $graphics($drawing), "\n";

echo "-- kernels\n";
$wand = colour_wand('white');
foreach ([[], [1, 2], [1, 2, 3], array_fill(0, 8, 1)] as $kernel) {
    var_dump(magickconvolveimage($wand, $kernel));
}
var_dump(magickconvolveimage($stream, [1, 2]));
var_dump(magickconvolveimage($wand, [1]), magickconvolveimage($wand, array_fill(0, 9, 1 / 9)), colour_of($wand));
var_dump(magickconvolveimage($wand, array_fill(0, 9, 1), 3));
var_dump(magickconvolveimage($wand, ['a' => 1, 'b' => '1', 1, 1], QL_RedChannel));

echo "-- dash patterns\n";
$drawing = newdrawingwand();
var_dump(drawsetstrokedasharray($drawing, [4, '2.5']));
var_dump(drawsetstrokedasharray($drawing, []), drawsetstrokedasharray($drawing, null), drawsetstrokedasharray($drawing));
var_dump(drawsetstrokedasharray($drawing, 'x'));
echo $graphics($drawing), "\n";
?>
--EXPECT--
-- ordinates
[256] drawpolygon(): function requires an array containing at least 6 ordinate values
NULL
[256] drawpolygon(): co-ordinate array parameter must contain an even number of ordinates
NULL
[256] drawpolyline(): function requires an array containing at least 4 ordinate values
NULL
[256] drawbezier(): function requires an array containing at least 6 ordinate values
NULL
[256] drawpolygon(): function requires a DrawingWand resource
NULL
NULL
NULL
NULL
polygon 0 0 10 0.5 5 5
polyline 1 2 3 4
bezier 0 0 1 1 2 0
-- kernels
[256] magickconvolveimage(): the array parameter was empty
NULL
[256] magickconvolveimage(): array parameter length was not square; array must contain a square number amount of doubles
NULL
[256] magickconvolveimage(): array parameter length was not square; array must contain a square number amount of doubles
NULL
[256] magickconvolveimage(): array parameter length was not square; array must contain a square number amount of doubles
NULL
[256] magickconvolveimage(): array parameter length was not square; array must contain a square number amount of doubles
NULL
bool(true)
bool(true)
string(5) "white"
[256] magickconvolveimage(): the parameter sent did not correspond to the required ChannelType type
NULL
bool(true)
-- dash patterns
bool(true)
bool(true)
bool(true)
bool(true)
[2] drawsetstrokedasharray(): Argument #2 must be of type ?array, string given
[256] drawsetstrokedasharray(): error in function call
NULL
stroke-dasharray 4,2.5
stroke-dasharray none
stroke-dasharray none
stroke-dasharray none
