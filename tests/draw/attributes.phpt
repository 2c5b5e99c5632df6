--TEST--
Fill, stroke and clip attributes: what the getters read back, what the drawing shows, and the refusals
--FILE--
<?php
require __DIR__ . '/draw.inc';
echo "-- set and read back\n";
$drawing = newdrawingwand();
$pairs = [
    'fill alpha' => ['drawsetfillalpha', 0.25, 'drawgetfillalpha'],
    'fill opacity' => ['drawsetfillopacity', 0.5, 'drawgetfillopacity'],
    'fill rule' => ['drawsetfillrule', QL_NonZeroRule, 'drawgetfillrule'],
    'clip rule' => ['drawsetcliprule', QL_EvenOddRule, 'drawgetcliprule'],
    'clip units' => ['drawsetclipunits', QL_ObjectBoundingBox, 'drawgetclipunits'],
    'clip path' => ['drawsetclippath', 'outline', 'drawgetclippath'],
    'stroke alpha' => ['drawsetstrokealpha', 0.75, 'drawgetstrokealpha'],
    'stroke opacity' => ['drawsetstrokeopacity', 1, 'drawgetstrokeopacity'],
    'stroke antialias off' => ['drawsetstrokeantialias', false, 'drawgetstrokeantialias'],
    'stroke dash offset' => ['drawsetstrokedashoffset', 2.5, 'drawgetstrokedashoffset'],
    'stroke line cap' => ['drawsetstrokelinecap', QL_SquareCap, 'drawgetstrokelinecap'],
    'stroke line join' => ['drawsetstrokelinejoin', QL_BevelJoin, 'drawgetstrokelinejoin'],
    'stroke miter limit 4.9' => ['drawsetstrokemiterlimit', 4.9, 'drawgetstrokemiterlimit'],
    'stroke width' => ['drawsetstrokewidth', 3, 'drawgetstrokewidth'],
];
$shown = fn ($value) => is_float($value) ? sprintf('%.4Ff', $value) : json_encode($value);
foreach ($pairs as $label => [$set, $value, $get]) {
    $before = $get($drawing);
    $result = $set($drawing, $value);
    printf("%-24s %-8s -> %-9s (%s)\n", $label, $shown($before), $shown($get($drawing)), json_encode($result));
}
drawsetstrokeantialias($drawing);
var_dump(drawgetstrokeantialias($drawing));

echo "-- colours: a new PixelWand on every read\n";
drawsetfillcolor($drawing, 'red');
drawsetstrokecolor($drawing, newpixelwand('#00ff00'));
$fill = drawgetfillcolor($drawing);
$again = drawgetfillcolor($drawing);
echo get_resource_type($fill), ' ', json_encode($fill !== $again), ' ', pixelgetcolorasstring($fill), ' ',
    pixelgetcolorasstring(drawgetstrokecolor($drawing)), "\n";
pixelsetcolor($fill, 'blue');
echo pixelgetcolorasstring(drawgetfillcolor($drawing)), "\n";
drawsetfillcolor($drawing, '');
echo pixelgetcolorasstring(drawgetfillcolor($drawing)), "\n";
drawsetfillcolor($drawing, 'no such colour');
drawsetstrokecolor($drawing, $drawing);
drawsetstrokecolor($drawing);
drawsetfillcolor($drawing, 'red', 'blue');
drawsetfillcolor(canvas(), 'red');
echo pixelgetcolorasstring(drawgetstrokecolor($drawing)), "\n";

echo "-- dash arrays\n";
$dashes = fn ($d) => json_encode(drawgetstrokedasharray($d));
$drawing = newdrawingwand();
echo $dashes($drawing), ' ';
var_dump(drawsetstrokedasharray($drawing, [5, '3', 2.5]));
echo $dashes($drawing), "\n";
foreach (['no array' => [], 'NULL' => [null], 'empty array' => [[]]] as $label => $arguments) {
    drawsetstrokedasharray($drawing, [1, 1]);
    drawsetstrokedasharray($drawing, ...$arguments);
    echo "$label clears: ", $dashes($drawing), "\n";
}
foreach ([[0, 0], [0, 4], [0], [1e-13, 2]] as $lengths) {
    drawsetstrokedasharray($drawing, $lengths);
    pushdrawingwand($drawing);
    drawsetstrokedasharray($drawing, [2, 1]);
    popdrawingwand($drawing);
    echo json_encode($lengths), ' reads as ', $dashes($drawing), "\n";
}
drawsetstrokedasharray($drawing, 'dashes');

echo "-- what the drawing shows\n";
$line = function (callable $style) {
    $drawing = newdrawingwand();
    drawsetfillcolor($drawing, 'none');
    drawsetstrokecolor($drawing, 'black');
    $style($drawing);
    drawline($drawing, 0, 4.5, 19, 4.5);
    return row(drawn($drawing, 20, 9), 4) . ' ' . row(drawn($drawing, 20, 9), 1);
};
$styles = [
    'plain stroke' => fn ($d) => null,
    'dashes 3,2' => fn ($d) => drawsetstrokedasharray($d, [3, 2]),
    'dashes starting with 0' => fn ($d) => drawsetstrokedasharray($d, [0, 2]),
    'width 7' => fn ($d) => drawsetstrokewidth($d, 7),
    'transparent stroke' => fn ($d) => drawsetstrokeopacity($d, 0),
];
foreach ($styles as $label => $style) {
    printf("%-22s %s\n", $label, $line($style));
}
$square = function (callable $style) {
    $drawing = newdrawingwand();
    $style($drawing);
    drawrectangle($drawing, 2, 2, 7, 7);
    $image = drawn($drawing);
    return colour_of($image, 4, 4) . ' ' . colour_of($image, 0, 0);
};
echo 'fill red: ', $square(fn ($d) => drawsetfillcolor($d, 'red')), "\n";
echo 'fill opacity 0: ', $square(fn ($d) => drawsetfillopacity($d, 0)), "\n";
// half of the quantum range rounds either way: the shares are shown to a hundredth
echo 'fill alpha 0.5: ', preg_replace_callback('/[\d.]+%/', fn ($share) => sprintf('%.2f%%', $share[0]), $square(function ($d) {
    drawsetfillcolor($d, 'black');
    drawsetfillalpha($d, 0.5);
})), "\n";
$drawing = newdrawingwand();
drawsetfillcolor($drawing, 'none');
drawsetstrokecolor($drawing, 'blue');
drawsetstrokewidth($drawing, 3);
drawrectangle($drawing, 2, 2, 7, 7);
$image = drawn($drawing);
echo 'stroke blue, width 3: ', colour_of($image, 2, 5), ' ', colour_of($image, 5, 2), "\n";
$star = function (int $rule) {
    $drawing = newdrawingwand();
    drawsetfillrule($drawing, $rule);
    drawpolygon($drawing, [0, 0, 9, 0, 9, 9, 3, 9, 3, 3, 6, 3, 6, 6, 0, 6]);
    return marks(drawn($drawing), [[1, 1], [4, 4], [8, 8], [4, 8]]);
};
echo 'even-odd rule: ', $star(QL_EvenOddRule), ', non-zero rule: ', $star(QL_NonZeroRule), "\n";
$drawing = newdrawingwand();
drawpushdefs($drawing);
drawpushclippath($drawing, 'top');
drawrectangle($drawing, 0, 0, 9, 3);
drawpopclippath($drawing);
drawpopdefs($drawing);
drawsetclippath($drawing, 'top');
drawrectangle($drawing, 0, 0, 9, 9);
echo 'clipped to the top: ', marks(drawn($drawing), [[5, 1], [5, 3]]), ' ', marks(drawn($drawing), [[5, 5], [5, 8]]), "\n";

echo "-- the clip path getter: empty without an exception, FALSE with one\n";
$drawing = newdrawingwand();
var_dump(drawgetclippath($drawing));
drawsetfillpatternurl($drawing, '#none');
var_dump(drawgetexceptiontype($drawing) === QL_DrawError);

echo "-- refusals\n";
$wand = canvas();
foreach (['drawsetfillalpha', 'drawsetfillopacity', 'drawsetstrokealpha', 'drawsetstrokeopacity'] as $name) {
    $name($wand, -0.000001);
    $name($drawing, 1.000001);
    $name($drawing, NAN);
    $name($drawing, 0);
    $name($drawing, 1);
}
foreach (['drawsetcliprule' => 3, 'drawsetclipunits' => 0, 'drawsetfillrule' => 0, 'drawsetstrokelinecap' => 4, 'drawsetstrokelinejoin' => 0] as $name => $value) {
    $name($drawing, $value);
    $name($wand, $value);
}
foreach (['drawsetclippath', 'drawsetfillpatternurl', 'drawsetstrokepatternurl'] as $name) {
    $name($wand, '');
}
var_dump(drawsetfillpatternurl($drawing, 'no hash'), drawsetstrokepatternurl($drawing, '#unknown'));
?>
--EXPECTF--
-- set and read back
fill alpha               1.0000f  -> 0.2500f   (null)
fill opacity             0.2500f  -> 0.5000f   (null)
fill rule                1        -> 2         (null)
clip rule                2        -> 1         (null)
clip units               0        -> 3         (null)
clip path                ""       -> "outline" (true)
stroke alpha             0.0000f  -> 0.7500f   (null)
stroke opacity           0.7500f  -> 1.0000f   (null)
stroke antialias off     true     -> false     (null)
stroke dash offset       0.0000f  -> 2.5000f   (null)
stroke line cap          1        -> 3         (null)
stroke line join         1        -> 3         (null)
stroke miter limit 4.9   10.0000f -> 4.0000f   (null)
stroke width             1.0000f  -> 3.0000f   (null)
bool(true)
-- colours: a new PixelWand on every read
PixelWand resource true srgb(255,0,0) srgb(0,255,0)
srgb(255,0,0)
srgb(0,0,0)
[256] drawsetfillcolor(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no such colour' @ warning/color.c/GetColorCompliance/%d) [on C source line %d]
[256] drawsetstrokecolor(): invalid resource type as argument #2; a PixelWand resource is required
[256] drawsetstrokecolor(): error in function call: function requires a DrawingWand resource, a strokecolor color PixelWand resource (or ImageMagick color string)
[256] drawsetfillcolor(): error in function call: function requires a DrawingWand resource, a fill color PixelWand resource (or ImageMagick color string)
[256] drawsetfillcolor(): function requires a DrawingWand resource as its first argument
srgb(0,255,0)
-- dash arrays
[] bool(true)
[5,3,2.5]
no array clears: []
NULL clears: []
empty array clears: []
[0,0] reads as []
[0,4] reads as []
[0] reads as []
[1.0e-13,2] reads as []
[2] drawsetstrokedasharray(): Argument #2 must be of type ?array, string given
[256] drawsetstrokedasharray(): error in function call
-- what the drawing shows
plain stroke           #################### ....................
dashes 3,2             ####.####.####.####. ....................
dashes starting with 0 #################### ....................
width 7                #################### ####################
transparent stroke     .................... ....................
fill red: red white
fill opacity 0: white white
fill alpha 0.5: srgba(50.00%,50.00%,50.00%,1) white
stroke blue, width 3: blue blue
even-odd rule: #.##, non-zero rule: ####
clipped to the top: ## ..
-- the clip path getter: empty without an exception, FALSE with one
string(0) ""
bool(true)
-- refusals
[256] drawsetfillalpha(): value of color/alpha/opacity argument (-0.000001) was invalid. Value must be normalized to "0 <= color_val <= 1"
[256] drawsetfillalpha(): value of color/alpha/opacity argument (1.000001) was invalid. Value must be normalized to "0 <= color_val <= 1"
[256] drawsetfillalpha(): value of color/alpha/opacity argument (nan) was invalid. Value must be normalized to "0 <= color_val <= 1"
[256] drawsetfillopacity(): value of color/alpha/opacity argument (-0.000001) was invalid. Value must be normalized to "0 <= color_val <= 1"
[256] drawsetfillopacity(): value of color/alpha/opacity argument (1.000001) was invalid. Value must be normalized to "0 <= color_val <= 1"
[256] drawsetfillopacity(): value of color/alpha/opacity argument (nan) was invalid. Value must be normalized to "0 <= color_val <= 1"
[256] drawsetstrokealpha(): value of color/alpha/opacity argument (-0.000001) was invalid. Value must be normalized to "0 <= color_val <= 1"
[256] drawsetstrokealpha(): value of color/alpha/opacity argument (1.000001) was invalid. Value must be normalized to "0 <= color_val <= 1"
[256] drawsetstrokealpha(): value of color/alpha/opacity argument (nan) was invalid. Value must be normalized to "0 <= color_val <= 1"
[256] drawsetstrokeopacity(): value of color/alpha/opacity argument (-0.000001) was invalid. Value must be normalized to "0 <= color_val <= 1"
[256] drawsetstrokeopacity(): value of color/alpha/opacity argument (1.000001) was invalid. Value must be normalized to "0 <= color_val <= 1"
[256] drawsetstrokeopacity(): value of color/alpha/opacity argument (nan) was invalid. Value must be normalized to "0 <= color_val <= 1"
[256] drawsetcliprule(): the parameter sent did not correspond to the required FillRule type
[256] drawsetcliprule(): function requires a DrawingWand resource
[256] drawsetclipunits(): the parameter sent did not correspond to the required ClipPathUnits type
[256] drawsetclipunits(): function requires a DrawingWand resource
[256] drawsetfillrule(): the parameter sent did not correspond to the required FillRule type
[256] drawsetfillrule(): function requires a DrawingWand resource
[256] drawsetstrokelinecap(): the parameter sent did not correspond to the required LineCap type
[256] drawsetstrokelinecap(): function requires a DrawingWand resource
[256] drawsetstrokelinejoin(): the parameter sent did not correspond to the required LineJoin type
[256] drawsetstrokelinejoin(): function requires a DrawingWand resource
[256] drawsetclippath(): Parameter cannot be an empty string
[256] drawsetfillpatternurl(): Parameter cannot be an empty string
[256] drawsetstrokepatternurl(): Parameter cannot be an empty string
bool(false)
bool(false)
