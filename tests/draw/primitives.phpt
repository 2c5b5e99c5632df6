--TEST--
Primitives by effect: each paints where it must and leaves the rest of the image alone
--FILE--
<?php
require __DIR__ . '/draw.inc';
/* shape, points it must paint, points it must leave white */
$shapes = [
    'point 4,4' => [fn ($d) => drawpoint($d, 4, 4), [[4, 4]], [[3, 4], [5, 4], [4, 3], [0, 0]]],
    'line 0,0 9,9' => [fn ($d) => drawline($d, 0, 0, 9, 9), [[0, 0], [4, 4], [9, 9]], [[9, 0], [0, 9], [5, 2]]],
    'rectangle 2,2 6,6' => [fn ($d) => drawrectangle($d, 2, 2, 6, 6), [[2, 2], [4, 4], [6, 6]], [[1, 1], [7, 7], [4, 8]]],
    'round rectangle 1,1 8,8 r3' => [fn ($d) => drawroundrectangle($d, 1, 1, 8, 8, 3, 3), [[5, 5], [1, 5], [5, 1]], [[1, 1], [8, 8], [0, 5]]],
    'circle 5,5 through 5,8' => [fn ($d) => drawcircle($d, 5, 5, 5, 8), [[5, 5], [5, 7], [3, 5]], [[1, 1], [9, 9], [5, 9]]],
    'ellipse 5,5 radii 4,2' => [fn ($d) => drawellipse($d, 5, 5, 4, 2, 0, 360), [[5, 5], [2, 5], [8, 5]], [[5, 2], [5, 8], [0, 0]]],
    'arc 0,0 9,9 from 0 to 90' => [fn ($d) => drawarc($d, 0, 0, 9, 9, 0, 90), [[7, 7], [8, 5]], [[2, 2], [1, 8], [8, 1]]],
    'polygon 0,0 9,0 0,9' => [fn ($d) => drawpolygon($d, [0, 0, 9, 0, 0, 9]), [[0, 0], [2, 2], [7, 1]], [[9, 9], [6, 6], [8, 5]]],
    'polyline 0,5 9,5 (two points)' => [fn ($d) => drawpolyline($d, [0, 5, 9, 5]), [[0, 5], [5, 5], [9, 5]], [[5, 2], [5, 8]]],
    'bezier 0,9 5,-9 9,9' => [fn ($d) => drawbezier($d, [0, 9, 5, -9, 9, 9]), [[5, 5], [2, 6]], [[0, 0], [9, 0], [0, 3]]],
    'numeric strings as ordinates' => [fn ($d) => drawpolygon($d, ['0', '0', '9', '0', '0', '9.0']), [[1, 1]], [[8, 8]]],
    'colour at a point' => [fn ($d) => drawcolor($d, 3, 3, QL_PointMethod), [[3, 3]], [[2, 3], [4, 4]]],
    'colour flood fill' => [fn ($d) => drawcolor($d, 3, 3, QL_FloodfillMethod), [[0, 0], [9, 9]], []],
    'colour reset' => [fn ($d) => drawcolor($d, 0, 0, QL_ResetMethod), [[0, 0], [9, 9]], []],
    'text' => [function ($d) {
        drawsetfont($d, DRAW_FONT);
        drawsetfontsize($d, 12);
        drawannotation($d, 0, 10, 'W');
    }, [[1, 4], [3, 7]], [[0, 0], [3, 2]]],
];
foreach ($shapes as $label => [$shape, $inside, $outside]) {
    $drawing = newdrawingwand();
    drawsetfillcolor($drawing, 'blue');
    $shape($drawing);
    $image = drawn($drawing);
    printf("%-30s painted %-4s untouched %s\n", $label, marks($image, $inside), marks($image, $outside));
}

echo "-- matte: the point takes the fill's opacity\n";
$drawing = newdrawingwand();
drawsetfillcolor($drawing, 'none');
drawmatte($drawing, 3, 3, QL_PointMethod);
$image = drawn($drawing);
echo colour_of($image, 3, 3), ' ', colour_of($image, 4, 4), "\n";

echo "-- a composite: the other wand's image placed and scaled\n";
$red = colour_wand('red');
$drawing = newdrawingwand();
var_dump(drawcomposite($drawing, QL_OverCompositeOp, 2, 2, 4, 4, $red));
$image = drawn($drawing);
echo marks($image, [[2, 2], [5, 5]]), ' ', marks($image, [[0, 0], [7, 7]]), ' ', colour_of($image, 3, 3), "\n";
var_dump(drawcomposite($drawing, QL_OverCompositeOp, 0, 0, 1, 1, newmagickwand()));

echo "-- a comment records no paint\n";
$drawing = newdrawingwand();
drawcomment($drawing, 'a note');
echo commands($drawing), "\n";
echo row(drawn($drawing), 5), "\n";

echo "-- refusals\n";
$drawing = newdrawingwand();
$wand = canvas();
foreach ([0, 6] as $method) {
    drawcolor($wand, 1, 1, $method);
    drawmatte($wand, 1, 1, $method);
}
drawcolor($wand, 1, 1, QL_PointMethod);
[$unnamed, $other] = unnamed_values('CompositeOp', 2);
drawcomposite($wand, $unnamed, 0, 0, 1, 1, $wand);
drawcomposite($drawing, $other, 0, 0, 1, 1, $wand);
var_dump(drawcomposite($drawing, QL_OverCompositeOp, 0, 0, 1, 1, $drawing));
foreach (['drawannotation' => [1, 1, ''], 'drawcomment' => [''], 'drawpushclippath' => [''], 'drawpushpattern' => ['', 0, 0, 1, 1]] as $name => $arguments) {
    var_dump($name($wand, ...$arguments));
}
drawbezier($wand, [1, 2, 3, 4, 5]);
drawpolygon($drawing, [1, 2, 3, 4, 5, 6, 7]);
drawpolyline($drawing, [1, 2, 3]);
drawpolyline($drawing, 'not an array');
drawline($drawing, 0, 0, 'far', 1);
drawpoint($wand, 1, 1);
echo commands($drawing), "|\n";
?>
--EXPECT--
point 4,4                      painted #    untouched ....
line 0,0 9,9                   painted ###  untouched ...
rectangle 2,2 6,6              painted ###  untouched ...
round rectangle 1,1 8,8 r3     painted ###  untouched ...
circle 5,5 through 5,8         painted ###  untouched ...
ellipse 5,5 radii 4,2          painted ###  untouched ...
arc 0,0 9,9 from 0 to 90       painted ##   untouched ...
polygon 0,0 9,0 0,9            painted ###  untouched ...
polyline 0,5 9,5 (two points)  painted ###  untouched ..
bezier 0,9 5,-9 9,9            painted ##   untouched ...
numeric strings as ordinates   painted #    untouched .
colour at a point              painted #    untouched ..
colour flood fill              painted ##   untouched 
colour reset                   painted ##   untouched 
text                           painted ##   untouched ..
-- matte: the point takes the fill's opacity
srgba(255,255,255,0) white
-- a composite: the other wand's image placed and scaled
bool(true)
## .. red
bool(false)
-- a comment records no paint
#a note
..........
-- refusals
[256] drawcolor(): the parameter sent did not correspond to the required PaintMethod type
[256] drawmatte(): the parameter sent did not correspond to the required PaintMethod type
[256] drawcolor(): the parameter sent did not correspond to the required PaintMethod type
[256] drawmatte(): the parameter sent did not correspond to the required PaintMethod type
[256] drawcolor(): function requires a DrawingWand resource
[256] drawcomposite(): the parameter sent did not correspond to the required CompositeOperator type
[256] drawcomposite(): the parameter sent did not correspond to the required CompositeOperator type
[256] drawcomposite(): function requires a MagickWand resource
NULL
[256] drawannotation(): Parameter cannot be an empty string
NULL
[256] drawcomment(): Parameter cannot be an empty string
NULL
[256] drawpushclippath(): Parameter cannot be an empty string
NULL
[256] drawpushpattern(): Parameter cannot be an empty string
NULL
[256] drawbezier(): function requires an array containing at least 6 ordinate values
[256] drawpolygon(): co-ordinate array parameter must contain an even number of ordinates
[256] drawpolyline(): function requires an array containing at least 4 ordinate values
[2] drawpolyline(): Argument #2 must be of type array, string given
[256] drawpolyline(): error in function call
[2] drawline(): Argument #4 must be of type float, string given
[256] drawline(): error in function call
[256] drawpoint(): function requires a DrawingWand resource
|
