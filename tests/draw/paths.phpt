--TEST--
Paths: the commands each function appends, and the shapes they paint
--FILE--
<?php
require __DIR__ . '/draw.inc';
echo "-- a triangle, absolute and relative\n";
foreach (['absolute', 'relative'] as $kind) {
    $drawing = newdrawingwand();
    drawpathstart($drawing);
    if ($kind === 'absolute') {
        drawpathmovetoabsolute($drawing, 0, 0);
        drawpathlinetoabsolute($drawing, 9, 0);
        drawpathlinetoabsolute($drawing, 0, 9);
    } else {
        drawpathmovetorelative($drawing, 0, 0);
        drawpathlinetorelative($drawing, 9, 0);
        drawpathlinetorelative($drawing, -9, 9);
    }
    drawpathclose($drawing);
    drawpathfinish($drawing);
    $image = drawn($drawing);
    echo commands($drawing), ' => ', marks($image, [[1, 1], [7, 1], [1, 7]]), ' ', marks($image, [[8, 8], [6, 6]]), "\n";
}

echo "-- a square from horizontal and vertical lines\n";
$drawing = newdrawingwand();
drawpathstart($drawing);
drawpathmovetoabsolute($drawing, 2, 2);
drawpathlinetohorizontalabsolute($drawing, 7);
drawpathlinetoverticalrelative($drawing, 5);
drawpathlinetohorizontalrelative($drawing, -5);
drawpathlinetoverticalabsolute($drawing, 2);
drawpathfinish($drawing);
$image = drawn($drawing);
echo commands($drawing), ' => ', marks($image, [[3, 3], [6, 6]]), ' ', marks($image, [[1, 1], [8, 8], [0, 5]]), "\n";

echo "-- every curve command, as recorded\n";
$curves = [
    'drawpathcurvetoabsolute' => [1, 2, 3, 4, 5, 6],
    'drawpathcurvetorelative' => [1, 2, 3, 4, 5, 6],
    'drawpathcurvetosmoothabsolute' => [1, 2, 3, 4],
    'drawpathcurvetosmoothrelative' => [1, 2, 3, 4],
    'drawpathcurvetoquadraticbezierabsolute' => [1, 2, 3, 4],
    'drawpathcurvetoquadraticbezierrelative' => [1, 2, 3, 4],
    'drawpathcurvetoquadraticbeziersmoothabsolute' => [1, 2],
    'drawpathcurvetoquadraticbeziersmoothrelative' => [1, 2],
    'drawpathellipticarcabsolute' => [1, 2, 30, 2, 0, 5, 6],
    'drawpathellipticarcrelative' => [1, 2, 30, false, true, 5, 6],
];
foreach ($curves as $name => $arguments) {
    $drawing = newdrawingwand();
    drawpathstart($drawing);
    drawpathmovetoabsolute($drawing, 0, 0);
    $name($drawing, ...$arguments);
    drawpathfinish($drawing);
    printf("%-46s %s\n", $name, preg_replace('~\s+~', ' ', commands($drawing)));
}

echo "-- a curve paints along its way\n";
$drawing = newdrawingwand();
drawsetfillcolor($drawing, 'none');
drawsetstrokecolor($drawing, 'black');
drawpathstart($drawing);
drawpathmovetoabsolute($drawing, 0, 9);
drawpathcurvetoquadraticbezierabsolute($drawing, 5, -9, 9, 9);
drawpathfinish($drawing);
$image = drawn($drawing);
echo marks($image, [[0, 9], [5, 0], [9, 9]]), ' ', marks($image, [[5, 5], [0, 0], [9, 0]]), "\n";

echo "-- commands outside a path, and refusals\n";
$drawing = newdrawingwand();
var_dump(drawpathmovetoabsolute($drawing, 1, 1), drawpathlinetoabsolute($drawing, 2, 2));
echo commands($drawing), "\n";
drawpathstart(canvas());
drawpathmovetoabsolute($drawing, 'x', 1);
drawpathellipticarcabsolute($drawing, 1, 1, 0, [], false, 1, 1);
drawpathclose($drawing, 1);
?>
--EXPECT--
-- a triangle, absolute and relative
path 'M0 0L9 0 0 9Z' => ### ..
path 'm0 0l9 0 -9 9z' => ### ..
-- a square from horizontal and vertical lines
path 'M2 2H7v5h-5V2' => ## ...
-- every curve command, as recorded
drawpathcurvetoabsolute                        path 'M0 0C1 2 3 4 5 6'
drawpathcurvetorelative                        path 'M0 0c1 2 3 4 5 6'
drawpathcurvetosmoothabsolute                  path 'M0 0S1 2 3 4'
drawpathcurvetosmoothrelative                  path 'M0 0s1 2 3 4'
drawpathcurvetoquadraticbezierabsolute         path 'M0 0Q1 2 3 4'
drawpathcurvetoquadraticbezierrelative         path 'M0 0q1 2 3 4'
drawpathcurvetoquadraticbeziersmoothabsolute   path 'M0 0T1 2'
drawpathcurvetoquadraticbeziersmoothrelative   path 'M0 0t1 2'
drawpathellipticarcabsolute                    path 'M0 0A1 2 30 1 0 5 6'
drawpathellipticarcrelative                    path 'M0 0a1 2 30 0 1 5 6'
-- a curve paints along its way
### ...
-- commands outside a path, and refusals
NULL
NULL
M1 1L2 2
[256] drawpathstart(): function requires a DrawingWand resource
[2] drawpathmovetoabsolute(): Argument #2 must be of type float, string given
[256] drawpathmovetoabsolute(): error in function call
[2] drawpathellipticarcabsolute(): Argument #5 must be of type bool, array given
[256] drawpathellipticarcabsolute(): error in function call
[2] drawpathclose() expects exactly 1 argument, 2 given
[256] drawpathclose(): error in function call
