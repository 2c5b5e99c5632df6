--TEST--
Composition: composites put the source at the offset, textures tile, comparisons measure, montages lay out, labels and comments are kept; the refusals
--FILE--
<?php
require __DIR__ . '/pictures.inc';

echo "-- composite: the source's colours at the offset, the rest untouched\n";
$offsets = [
    '1,1' => [1, 1],
    '-1,2 (clipped)' => [-1, 2],
    '3,0 (clipped)' => [3, 0],
    '9,9 (outside)' => [9, 9],
    'far left' => [PHP_INT_MIN, 0],
    'far right and up' => [PHP_INT_MAX, PHP_INT_MIN + 1],
    'far, y just inside' => [-(1 << 40), 1],
];
foreach ($offsets as $label => [$x, $y]) {
    $canvas = picture(['....', '....', '....']);
    $ok = magickcompositeimage($canvas, picture(['rb', 'l#']), QL_OverCompositeOp, $x, $y);
    printf("%-19s %s %s\n", $label, json_encode($ok), rows_of($canvas));
}
$canvas = picture(['....', '....', '....']);
var_dump(magickcompositeimage($canvas, picture(['rb', 'l#']), QL_CopyCompositeOp, 2, 1), rows_of($canvas));
echo "an operator that clears outside the source, far away: ";
$canvas = picture(['....', '....', '....']);
var_dump(magickcompositeimage($canvas, picture(['rb']), QL_SrcCompositeOp, 0, PHP_INT_MIN + 1), rows_of($canvas));

echo "displacement maps of no displacement: those that end inside the image get FALSE and leave it as it was\n";
foreach ([[4, 3, 0, 0], [5, 4, -1, -1], [4, 2, 0, 1], [4, 3, -1, -1], [2, 2, 1, 1], [4, 2, 0, 0], [2, 2, -9, 0]] as [$width, $height, $x, $y]) {
    $canvas = picture(['....', '....', '....']);
    $map = newmagickwand();
    magicknewimage($map, $width, $height, 'gray50');
    $ok = magickcompositeimage($canvas, $map, QL_DisplaceCompositeOp, $x, $y);
    printf("%dx%d at %d,%d: %s %s\n", $width, $height, $x, $y, json_encode($ok), rows_of($canvas));
}

echo "-- composite onto the current images of both lists\n";
$canvas = picture(['...']);
magickaddimages($canvas, picture(['...']));
magickaddimages($canvas, picture(['...']));
magicksetimageindex($canvas, 1);
$source = picture(['b']);
magickaddimages($source, picture(['r']));
magicksetimageindex($source, 1);
var_dump(magickcompositeimage($canvas, $source, QL_OverCompositeOp, 1, 0), magickgetimageindex($canvas));
foreach ([0, 1, 2] as $index) {
    magicksetimageindex($canvas, $index);
    echo rows_of($canvas), ' ';
}
echo "\n";

echo "-- composite: refusals come before the wands are looked at\n";
$drawing = newdrawingwand();
foreach ([0, ...unnamed_values('CompositeOp', 2), 1000] as $compose) {
    var_dump(magickcompositeimage($drawing, $drawing, $compose, 0, 0));
}
var_dump(magickcompositeimage($canvas, $drawing, QL_OverCompositeOp, 0, 0));
var_dump(magickcompositeimage($canvas, newmagickwand(), QL_OverCompositeOp, 0, 0), magickgetexceptionstring($canvas) !== '');

echo "-- texture: the texture tiled over a canvas of the current image's size\n";
$tiled = magicktextureimage(picture(['.....', '.....', '.....']), picture(['rb', 'l#']));
echo get_resource_type($tiled), ' ', rows_of($tiled), "\n";
var_dump(magicktextureimage(picture(['.']), newmagickwand()), magicktextureimage(picture(['.']), $drawing));

echo "-- compare: the difference image and the distortion\n";
$red = picture(['rr', 'rr']);
$metrics = ['mean absolute' => QL_MeanAbsoluteErrorMetric, 'mean squared' => QL_MeanSquaredErrorMetric,
    'peak absolute' => QL_PeakAbsoluteErrorMetric, 'peak signal to noise' => QL_PeakSignalToNoiseRatioMetric,
    'root mean squared' => QL_RootMeanSquaredErrorMetric];
foreach ($metrics as $label => $metric) {
    [$same, $zero] = magickcompareimages($red, picture(['rr', 'rr']), $metric);
    [$other, $apart] = magickcompareimages($red, picture(['rr', 'rb']), $metric);
    printf("%-20s identical %s, one pixel apart %.4f\n", $label, is_infinite($zero) ? 'INF' : $zero, $apart);
}
$result = magickcompareimages($red, picture(['##', '##']), QL_MeanAbsoluteErrorMetric);
var_dump(count($result), array_keys($result), ismagickwand($result[0]), is_float($result[1]));
echo magickgetimagewidth($result[0]), 'x', magickgetimageheight($result[0]), "\n";
echo "red against black on the blue channel only, then on all channels:\n";
var_dump(magickcompareimages(picture(['r']), picture(['#']), QL_MeanAbsoluteErrorMetric, QL_BlueChannel)[1]);
var_dump(magickcompareimages(picture(['r']), picture(['#']), QL_MeanAbsoluteErrorMetric)[1] > 0);
var_dump(magickcompareimages($red, newmagickwand(), QL_MeanAbsoluteErrorMetric), magickgetexceptionstring($red));
echo "refusals: the metric before the wands, the channel after them\n";
var_dump(...array_map(fn ($metric) => magickcompareimages($drawing, $drawing, $metric), unnamed_values('Metric', 2)));
var_dump(magickcompareimages($red, $drawing, QL_MeanAbsoluteErrorMetric, 3));
var_dump(magickcompareimages($red, $red, QL_MeanAbsoluteErrorMetric, 3));
var_dump(magickcompareimages($red, $red, QL_MeanAbsoluteErrorMetric, QL_RedChannel | QL_GreenChannel));

echo "-- montage: the geometries say what to do\n";
$three = picture(['rr', 'rr']);
magickaddimages($three, picture(['bb', 'bb']));
magickaddimages($three, picture(['ll', 'll']));
magicksetimageindex($three, 1);
$layouts = [
    'tile 3x1, concatenated' => ['3x1', '', QL_ConcatenateMode, ''],
    'tile 1x3, concatenated' => ['1x3', '', QL_ConcatenateMode, ''],
    'thumbnails 4x4' => ['', '4x4', QL_ConcatenateMode, ''],
    'unframed' => ['3x1', '', QL_UnframeMode, ''],
];
foreach ($layouts as $label => [$tile, $thumbnail, $mode, $frame]) {
    $montage = magickmontageimage($three, $drawing, $tile, $thumbnail, $mode, $frame);
    printf("%-22s %dx%d %s %s\n", $label, magickgetimagewidth($montage), magickgetimageheight($montage), colour_of($montage),
        colour_of($montage, magickgetimagewidth($montage) - 1, magickgetimageheight($montage) - 1));
}
$framed = magickmontageimage($three, $drawing, '3x1', '', QL_FrameMode, '2x2+1+1');
var_dump(magickgetimagewidth($framed) > 6, magickgetimageindex($three), isdrawingwand($drawing));
echo "grids far larger than any image: no wand\n";
var_dump(magickmontageimage($three, $drawing, '1x268435456', '', QL_FrameMode, ''));
var_dump(magickmontageimage($three, $drawing, '65537x1', '', QL_FrameMode, ''));
var_dump(magickmontageimage($three, $drawing, '20000x20000', '', QL_FrameMode, ''));
echo "refusals, in their order\n";
var_dump(magickmontageimage($three, $three, '', '', 0, ''));
var_dump(magickmontageimage($drawing, $three, '', '', QL_FrameMode, '2x2'));
foreach ([0, 4] as $mode) {
    var_dump(magickmontageimage($drawing, $drawing, '2x2', '', $mode, ''));
}
var_dump(magickmontageimage($three, $three, '2x2', '', QL_FrameMode, ''));

echo "-- label and comment: kept with the current image\n";
$plain = picture(['r']);
var_dump(magicklabelimage($plain, 'a label'), magickcommentimage($plain, 'some words'));
magicksetimageformat($plain, 'MIFF');
preg_match_all('/^(label|comment)=\{(.*)\}$/m', magickgetimageblob($plain), $found, PREG_SET_ORDER);
foreach ($found as [, $key, $text]) {
    echo "$key: $text\n";
}
var_dump(magicklabelimage($drawing, ''), magickcommentimage($drawing, ''));
var_dump(magicklabelimage(newmagickwand(), 'x'), magickcommentimage($drawing, 'x'));

echo "-- arguments\n";
var_dump(magickappendimages($three, 'yes', 1), magickcombineimages($drawing, 3), magickcombineimages($drawing, 0));
var_dump(magickaverageimages($drawing), magickmorphimages($three, 'many'));
?>
--EXPECTF--
-- composite: the source's colours at the offset, the rest untouched
1,1                 true ..../.rb./.l#.
-1,2 (clipped)      true ..../..../b...
3,0 (clipped)       true ...r/...l/....
9,9 (outside)       true ..../..../....
far left            true ..../..../....
far right and up    true ..../..../....
far, y just inside  true ..../..../....
bool(true)
string(14) "..../..rb/..l#"
an operator that clears outside the source, far away: bool(true)
string(14) "####/####/####"
displacement maps of no displacement: those that end inside the image get FALSE and leave it as it was
4x3 at 0,0: true ..../..../....
5x4 at -1,-1: true ..../..../....
4x2 at 0,1: true ..../..../....
4x3 at -1,-1: false ..../..../....
2x2 at 1,1: false ..../..../....
4x2 at 0,0: false ..../..../....
2x2 at -9,0: true ..../..../....
-- composite onto the current images of both lists
bool(true)
int(1)
... .r. ... 
-- composite: refusals come before the wands are looked at
[256] magickcompositeimage(): the parameter sent did not correspond to the required CompositeOperator type
NULL
[256] magickcompositeimage(): the parameter sent did not correspond to the required CompositeOperator type
NULL
[256] magickcompositeimage(): the parameter sent did not correspond to the required CompositeOperator type
NULL
[256] magickcompositeimage(): the parameter sent did not correspond to the required CompositeOperator type
NULL
[256] magickcompositeimage(): function requires a MagickWand resource
NULL
bool(false)
bool(true)
-- texture: the texture tiled over a canvas of the current image's size
MagickWand resource rbrbr/l#l#l/rbrbr
[256] magicktextureimage(): function requires a MagickWand resource
bool(false)
NULL
-- compare: the difference image and the distortion
mean absolute        identical 0, one pixel apart 0.1667
mean squared         identical 0, one pixel apart 0.1667
peak absolute        identical 0, one pixel apart 1.0000
peak signal to noise identical INF, one pixel apart 7.7815
root mean squared    identical 0, one pixel apart 0.4082
int(2)
array(2) {
  [0]=>
  int(0)
  [1]=>
  int(1)
}
bool(true)
bool(true)
2x2
red against black on the blue channel only, then on all channels:
float(0)
bool(true)
bool(false)
string(%d) "wand contains no images %s"
refusals: the metric before the wands, the channel after them
[256] magickcompareimages(): the parameter sent did not correspond to the required MetricType type
[256] magickcompareimages(): the parameter sent did not correspond to the required MetricType type
NULL
NULL
[256] magickcompareimages(): function requires a MagickWand resource
NULL
[256] magickcompareimages(): the parameter sent did not correspond to the required ChannelType type
NULL
[256] magickcompareimages(): the parameter sent did not correspond to the required ChannelType type
NULL
-- montage: the geometries say what to do
tile 3x1, concatenated 6x2 red lime
tile 1x3, concatenated 2x6 red lime
thumbnails 4x4         12x4 red lime
unframed               384x126 white white
bool(true)
int(1)
bool(true)
grids far larger than any image: no wand
bool(false)
bool(false)
bool(false)
refusals, in their order
[256] magickmontageimage(): All of the geometry specification string parameter(s) cannot be empty strings / NULL; at least one must specify an action
NULL
[256] magickmontageimage(): function requires a MagickWand resource
NULL
[256] magickmontageimage(): the parameter sent did not correspond to the required MontageMode type
NULL
[256] magickmontageimage(): the parameter sent did not correspond to the required MontageMode type
NULL
[256] magickmontageimage(): function requires a DrawingWand resource
NULL
-- label and comment: kept with the current image
bool(true)
bool(true)
comment: some words
label: a label
[256] magicklabelimage(): Parameter cannot be an empty string
[256] magickcommentimage(): Parameter cannot be an empty string
NULL
NULL
[256] magickcommentimage(): function requires a MagickWand resource
bool(false)
NULL
-- arguments
[2] magickappendimages() expects at most 2 arguments, 3 given
[256] magickappendimages(): error in function call
[256] magickcombineimages(): the parameter sent did not correspond to the required ChannelType type
[256] magickcombineimages(): the parameter sent did not correspond to the required ChannelType type
NULL
NULL
NULL
[256] magickaverageimages(): function requires a MagickWand resource
[2] magickmorphimages(): Argument #2 must be of type float, string given
[256] magickmorphimages(): error in function call
NULL
NULL
