--TEST--
Distortions: each method with the counts of numbers it takes, the counts and numbers it refuses, viewports and scales beyond any image
--FILE--
<?php
require __DIR__ . '/pictures.inc';
$size = fn ($w) => magickgetimagewidth($w) . 'x' . magickgetimageheight($w);
$bar = fn () => picture(array_fill(0, 8, 'rrrrrbbbbb'));

echo "-- the methods, with numbers of the counts each takes\n";
$cases = [
    'affine, one point (a move)' => [QL_AffineDistortion, [0, 0, 2, 1], false],
    'affine, three points' => [QL_AffineDistortion, [0, 0, 0, 0, 10, 0, 10, 0, 0, 8, 0, 8], false],
    'affine projection (identity)' => [QL_AffineProjectionDistortion, [1, 0, 0, 1, 0, 0], false],
    'scale rotate translate 90, best fit' => [QL_ScaleRotateTranslateDistortion, [90], true],
    'perspective, four points' => [QL_PerspectiveDistortion, [0, 0, 0, 0, 9, 0, 9, 0, 0, 7, 0, 7, 9, 7, 9, 7], false],
    'perspective projection (identity)' => [QL_PerspectiveProjectionDistortion, [1, 0, 0, 0, 1, 0, 0, 0], false],
    'bilinear, four points' => [QL_BilinearDistortion, [0, 0, 0, 0, 9, 0, 9, 0, 0, 7, 0, 7, 9, 7, 9, 7], false],
    'bilinear reverse, four points' => [QL_BilinearReverseDistortion, [0, 0, 0, 0, 9, 0, 9, 0, 0, 7, 0, 7, 9, 7, 9, 7], false],
    'polynomial of order 1' => [QL_PolynomialDistortion, [1, 0, 0, 0, 0, 9, 0, 9, 0, 0, 7, 0, 7], false],
    'arc of 60 degrees' => [QL_ArcDistortion, [60], false],
    'arc, no numbers' => [QL_ArcDistortion, [], false],
    'polar' => [QL_PolarDistortion, [4], false],
    'depolar' => [QL_DePolarDistortion, [], false],
    'cylinder to plane' => [QL_Cylinder2PlaneDistortion, [60], false],
    'plane to cylinder' => [QL_Plane2CylinderDistortion, [60], false],
    'barrel' => [QL_BarrelDistortion, [0, 0, 0], false],
    'barrel inverse' => [QL_BarrelInverseDistortion, [0, 0, 0, 1], false],
    'shepards' => [QL_ShepardsDistortion, [0, 0, 1, 1], false],
    'resize' => [QL_ResizeDistortion, [5, 4], false],
];
foreach ($cases as $label => [$method, $numbers, $bestfit]) {
    $wand = $bar();
    $ok = magickdistortimage($wand, $method, $numbers, $bestfit);
    printf("%-36s %s %s\n", $label, json_encode($ok), $ok ? $size($wand) : '');
}
echo "the identity leaves the pixels, a move of 3 columns moves them\n";
$wand = $bar();
magickdistortimage($wand, QL_AffineProjectionDistortion, [1, 0, 0, 1, 0, 0], false);
var_dump(near(rgb_of($wand, 1, 4), [1, 0, 0]) && near(rgb_of($wand, 8, 4), [0, 0, 1]));
$wand = $bar();
magickdistortimage($wand, QL_AffineDistortion, [0, 0, 3, 0], false);
var_dump(near(rgb_of($wand, 6, 4), [1, 0, 0]) && near(rgb_of($wand, 8, 4), [0, 0, 1]));

echo "-- counts the methods do not take, refused before the library reads past them\n";
$refused = [
    'affine' => [QL_AffineDistortion, [[], [1, 2, 3], [1, 2, 3, 4, 5]]],
    'affine projection' => [QL_AffineProjectionDistortion, [[1, 0, 0, 1, 0]]],
    'scale rotate translate' => [QL_ScaleRotateTranslateDistortion, [[], range(1, 8)]],
    'perspective projection' => [QL_PerspectiveProjectionDistortion, [range(1, 7)]],
    'polynomial' => [QL_PolynomialDistortion, [[], [1], [1, 0, 0, 0, 0, 9]]],
    'arc' => [QL_ArcDistortion, [range(1, 5)]],
    'polar' => [QL_PolarDistortion, [[1, 2, 3], range(1, 7)]],
    'depolar' => [QL_DePolarDistortion, [[1, 2, 3], range(1, 9)]],
    'cylinder to plane' => [QL_Cylinder2PlaneDistortion, [[], [60, 1]]],
    'plane to cylinder' => [QL_Plane2CylinderDistortion, [[]]],
    'barrel' => [QL_BarrelDistortion, [[1, 2], range(1, 7), range(1, 9), range(1, 11)]],
    'shepards' => [QL_ShepardsDistortion, [[1, 2, 3]]],
    'resize' => [QL_ResizeDistortion, [[5]]],
];
foreach ($refused as $label => [$method, $arrays]) {
    foreach ($arrays as $numbers) {
        $wand = $bar();
        echo "$label with ", count($numbers), ": ";
        var_dump(magickdistortimage($wand, $method, $numbers, false));
    }
}
echo "-- numbers that are not finite, too large, or a negative size\n";
$wand = $bar();
foreach ([[QL_ArcDistortion, [1e300]], [QL_ScaleRotateTranslateDistortion, [NAN]], [QL_AffineDistortion, [0, 0, INF, 0]],
    [QL_ResizeDistortion, [-1, 5]], [QL_ResizeDistortion, [5, -0.5]]] as [$method, $numbers]) {
    var_dump(magickdistortimage($wand, $method, $numbers, true));
}
echo $size($wand), "\n";
echo "an arc of 2^30 degrees (the library loops over its quarter turns) answers at once\n";
var_dump(magickdistortimage($wand, QL_ArcDistortion, [1 << 30], false));

echo "-- viewports and scales: within the extents, used; beyond, FALSE with the reason on the wand\n";
foreach (['distort:viewport' => ['20x20-5-5', '99999999999x5+0+0', '5x5+99999999999+0'], 'distort:scale' => ['2', '1e10']] as $option => $values) {
    foreach ($values as $value) {
        $wand = newmagickwand();
        magicksetoption($wand, $option, $value);
        magicknewimage($wand, 10, 8, 'red');
        $ok = magickdistortimage($wand, QL_ScaleRotateTranslateDistortion, [0], false);
        printf("%s %s: %s %s\n", $option, $value, json_encode($ok), $ok ? $size($wand) : rtrim(strtok(magickgetexceptionstring($wand), '`')));
    }
}

echo "-- a Shepards distortion weighs every point for every pixel: too many steps are refused\n";
$wand = newmagickwand();
magicksetoption($wand, 'distort:viewport', '20000x20000');
magicknewimage($wand, 10, 8, 'red');
var_dump(magickdistortimage($wand, QL_ShepardsDistortion, [0, 0, 1, 1], false), $size($wand));

echo "-- refusals before the wand, and a wand without images\n";
$drawing = newdrawingwand();
foreach ([0, ...unnamed_values('Distortion', 2)] as $method) {
    var_dump(magickdistortimage($drawing, $method, [], false));
}
var_dump(magickdistortimage($drawing, QL_ArcDistortion, [], false));
var_dump(magickdistortimage($bar(), QL_ArcDistortion, 'arc', false));
$empty = newmagickwand();
var_dump(magickdistortimage($empty, QL_ArcDistortion, [60], false), magickgetexceptionstring($empty) !== '');
?>
--EXPECT--
-- the methods, with numbers of the counts each takes
affine, one point (a move)           true 10x8
affine, three points                 true 10x8
affine projection (identity)         true 10x8
scale rotate translate 90, best fit  true 10x12
perspective, four points             true 10x8
perspective projection (identity)    true 10x8
bilinear, four points                true 10x8
bilinear reverse, four points        true 10x8
polynomial of order 1                true 10x8
arc of 60 degrees                    true 16x10
arc, no numbers                      true 16x10
polar                                true 10x8
depolar                              true 10x8
cylinder to plane                    true 10x8
plane to cylinder                    true 10x8
barrel                               true 10x8
barrel inverse                       true 10x8
shepards                             true 10x8
resize                               true 5x4
the identity leaves the pixels, a move of 3 columns moves them
bool(true)
bool(true)
-- counts the methods do not take, refused before the library reads past them
affine with 0: [256] magickdistortimage(): the distortion method takes 4 numbers (u,v,x,y) for each control point, at least one point; the array holds 0
NULL
affine with 3: [256] magickdistortimage(): the distortion method takes 4 numbers (u,v,x,y) for each control point, at least one point; the array holds 3
NULL
affine with 5: [256] magickdistortimage(): the distortion method takes 4 numbers (u,v,x,y) for each control point, at least one point; the array holds 5
NULL
affine projection with 5: [256] magickdistortimage(): the distortion method takes 6 numbers (sx,rx,ry,sy,tx,ty); the array holds 5
NULL
scale rotate translate with 0: [256] magickdistortimage(): the distortion method takes 1 to 7 numbers ([x,y] [scale [scale]] angle [new x,new y]); the array holds 0
NULL
scale rotate translate with 8: [256] magickdistortimage(): the distortion method takes 1 to 7 numbers ([x,y] [scale [scale]] angle [new x,new y]); the array holds 8
NULL
perspective projection with 7: [256] magickdistortimage(): the distortion method takes 8 numbers (the coefficients of the projection); the array holds 7
NULL
polynomial with 0: [256] magickdistortimage(): the distortion method takes the order, then 4 numbers (u,v,x,y) for each control point; the array holds 0
NULL
polynomial with 1: [256] magickdistortimage(): the distortion method takes the order, then 4 numbers (u,v,x,y) for each control point; the array holds 1
NULL
polynomial with 6: [256] magickdistortimage(): the distortion method takes the order, then 4 numbers (u,v,x,y) for each control point; the array holds 6
NULL
arc with 5: [256] magickdistortimage(): the distortion method takes 0 to 4 numbers (arc angle, rotation, top radius, bottom radius); the array holds 5
NULL
polar with 3: [256] magickdistortimage(): the distortion method takes 0 to 6 numbers but not 3 (radii, centre, angles); the array holds 3
NULL
polar with 7: [256] magickdistortimage(): the distortion method takes 0 to 6 numbers but not 3 (radii, centre, angles); the array holds 7
NULL
depolar with 3: [256] magickdistortimage(): the distortion method takes 0 to 8 numbers but not 3 (radii, centre, angles, size); the array holds 3
NULL
depolar with 9: [256] magickdistortimage(): the distortion method takes 0 to 8 numbers but not 3 (radii, centre, angles, size); the array holds 9
NULL
cylinder to plane with 0: [256] magickdistortimage(): the distortion method takes 1 number (the field of view in degrees); the array holds 0
NULL
cylinder to plane with 2: [256] magickdistortimage(): the distortion method takes 1 number (the field of view in degrees); the array holds 2
NULL
plane to cylinder with 0: [256] magickdistortimage(): the distortion method takes 1 number (the field of view in degrees); the array holds 0
NULL
barrel with 2: [256] magickdistortimage(): the distortion method takes 3, 4, 5, 6, 8 or 10 numbers (the coefficients and the centre); the array holds 2
NULL
barrel with 7: [256] magickdistortimage(): the distortion method takes 3, 4, 5, 6, 8 or 10 numbers (the coefficients and the centre); the array holds 7
NULL
barrel with 9: [256] magickdistortimage(): the distortion method takes 3, 4, 5, 6, 8 or 10 numbers (the coefficients and the centre); the array holds 9
NULL
barrel with 11: [256] magickdistortimage(): the distortion method takes 3, 4, 5, 6, 8 or 10 numbers (the coefficients and the centre); the array holds 11
NULL
shepards with 3: [256] magickdistortimage(): the distortion method takes 4 numbers (u,v,x,y) for each control point, at least one point; the array holds 3
NULL
resize with 1: [256] magickdistortimage(): the distortion method takes 2 numbers (the width and height, from 0); the array holds 1
NULL
-- numbers that are not finite, too large, or a negative size
[256] magickdistortimage(): the distortion's number at position 0 (1e+300) was invalid. It must be a finite number from -1073741824 to 1073741824
NULL
[256] magickdistortimage(): the distortion's number at position 0 (nan) was invalid. It must be a finite number from -1073741824 to 1073741824
NULL
[256] magickdistortimage(): the distortion's number at position 2 (inf) was invalid. It must be a finite number from -1073741824 to 1073741824
NULL
[256] magickdistortimage(): the distortion's number at position 0 (-1) was invalid. A resize's width and height must be from 0 to 1073741824
NULL
[256] magickdistortimage(): the distortion's number at position 1 (-0.5) was invalid. A resize's width and height must be from 0 to 1073741824
NULL
10x8
an arc of 2^30 degrees (the library loops over its quarter turns) answers at once
bool(true)
-- viewports and scales: within the extents, used; beyond, FALSE with the reason on the wand
distort:viewport 20x20-5-5: true 20x20
distort:viewport 99999999999x5+0+0: false the distortion's viewport or scale makes an image larger than any image can be
distort:viewport 5x5+99999999999+0: false the distortion's viewport or scale makes an image larger than any image can be
distort:scale 2: true 20x16
distort:scale 1e10: false the distortion's viewport or scale makes an image larger than any image can be
-- a Shepards distortion weighs every point for every pixel: too many steps are refused
[256] magickdistortimage(): a Shepards distortion of 1 points over 400000000 pixels would take 4.0e+8 steps, more than the 2.68e+8 a call may take
bool(false)
string(4) "10x8"
-- refusals before the wand, and a wand without images
[256] magickdistortimage(): the parameter sent did not correspond to the required DistortImageMethod type
NULL
[256] magickdistortimage(): the parameter sent did not correspond to the required DistortImageMethod type
NULL
[256] magickdistortimage(): the parameter sent did not correspond to the required DistortImageMethod type
NULL
[256] magickdistortimage(): function requires a MagickWand resource
NULL
[2] magickdistortimage(): Argument #3 must be of type array, string given
[256] magickdistortimage(): error in function call
NULL
bool(false)
bool(true)
