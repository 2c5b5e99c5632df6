--TEST--
Colour and tone with the library's current calls: what each one does to known colours, channels, look-up wands, sparse colours, functions, matrices and decision lists, and what they refuse
--FILE--
<?php
require __DIR__ . '/pictures.inc';
$Q = QL_QuantumRange;
$is = fn (int $x, array $rgb, float $tolerance = 0.02) => fn ($w) => near(rgb_of($w, $x), $rgb, $tolerance);
$both = fn (callable ...$checks) => fn ($w) => array_product(array_map(fn ($check) => $check($w), $checks)) == 1;
$alpha_of = fn ($w, int $x = 0) => round(pixelgetalpha(magickgetimagepixelcolor($w, $x, 0)), 2);
/* A picture whose pixels are half transparent. */
$half_clear = function (array $rows) {
    $wand = picture($rows);
    foreach (PICTURE_COLOURS as $letter => $colour) {
        magickpainttransparentimage($wand, $colour, 0.5);
    }
    return $wand;
};
$cdl = fn (string $slope, string $saturation = '1') => '<?xml version="1.0"?><ColorCorrectionCollection><ColorCorrection id="a">'
    . "<SOPNode><Slope>$slope</Slope><Offset>0 0 0</Offset><Power>1 1 1</Power></SOPNode>"
    . "<SATNode><Saturation>$saturation</Saturation></SATNode></ColorCorrection></ColorCorrectionCollection>";

echo "-- tone curves\n";
show_effects([
    'colour space to grey: the image is grey, its grey kept' => [['1'], fn ($w) => magicktransformimagecolorspace($w, QL_GRAYColorspace),
        fn ($w) => magickgetimagecolorspace($w) === QL_GRAYColorspace && near(rgb_of($w), [0.251, 0.251, 0.251])],
    'colour space to CMYK: the image is CMYK' => [['R'], fn ($w) => magicktransformimagecolorspace($w, QL_CMYKColorspace),
        fn ($w) => magickgetimagecolorspace($w) === QL_CMYKColorspace],
    'brightness up: a dark grey lightens' => [['1'], fn ($w) => magickbrightnesscontrastimage($w, 30, 0), fn ($w) => grey_of($w) > 0.35],
    'contrast up: dark darker, light lighter' => [['13'], fn ($w) => magickbrightnesscontrastimage($w, 0, 50),
        fn ($w) => grey_of($w, 0) < 0.2 && grey_of($w, 1) > 0.8],
    'brightness of the red channel only' => [['1'], fn ($w) => magickbrightnesscontrastimage($w, 30, 0, QL_RedChannel),
        fn ($w) => rgb_of($w)[0] > 0.35 && near(array_slice(rgb_of($w), 1), [0.251, 0.251])],
    'auto level: two close greys to black and white' => [['4466'], fn ($w) => magickautolevelimage($w),
        $both($is(0, [0, 0, 0]), $is(2, [1, 1, 1]))],
    'auto level of the blue channel only' => [['4466'], fn ($w) => magickautolevelimage($w, QL_BlueChannel),
        $both($is(0, [0.4, 0.4, 0]), $is(2, [0.6, 0.6, 1]))],
    'auto gamma: a dark mean moves up' => [['11113'], fn ($w) => magickautogammaimage($w), fn ($w) => grey_of($w, 0) > 0.3],
    'auto gamma of the green channel' => [['11113'], fn ($w) => magickautogammaimage($w, QL_GreenChannel),
        fn ($w) => rgb_of($w)[1] > 0.3 && near([rgb_of($w)[0]], [0.251])],
    'contrast stretch with no pixels clipped: the extremes spread' => [['4466'], fn ($w) => magickcontraststretchimage($w, 0, 4),
        $both($is(0, [0, 0, 0]), $is(2, [1, 1, 1]))],
    'linear stretch: the extremes spread' => [['4466'], fn ($w) => magicklinearstretchimage($w, 1, 1),
        fn ($w) => grey_of($w, 0) < 0.05 && grey_of($w, 2) > 0.95],
    'sigmoidal contrast up around the middle' => [['13'], fn ($w) => magicksigmoidalcontrastimage($w, true, 10, $Q / 2),
        fn ($w) => grey_of($w, 0) < 0.1 && grey_of($w, 1) > 0.9],
    'sigmoidal contrast down' => [['13'], fn ($w) => magicksigmoidalcontrastimage($w, false, 10, $Q / 2),
        fn ($w) => grey_of($w, 0) > 0.3 && grey_of($w, 1) < 0.7],
    'levelize black and white into a quarter to three quarters' => [['#.'], fn ($w) => magicklevelizeimage($w, $Q / 4, 1, $Q * 3 / 4),
        $both($is(0, [0.25, 0.25, 0.25]), $is(1, [0.75, 0.75, 0.75]))],
    'levelize the red channel' => [['#.'], fn ($w) => magicklevelizeimage($w, $Q / 4, 1, $Q * 3 / 4, QL_RedChannel),
        $both($is(0, [0.25, 0, 0]), $is(1, [0.75, 1, 1]))],
    'level colours: greys of a quarter and three quarters stretch' => [['13'],
        fn ($w) => magicklevelimagecolors($w, 'gray25', newpixelwand('gray75'), false), $both($is(0, [0, 0, 0]), $is(1, [1, 1, 1]))],
    'level colours inverted: black to red, white to blue' => [['#.'], fn ($w) => magicklevelimagecolors($w, 'red', 'blue', true),
        $both($is(0, [1, 0, 0]), $is(1, [0, 0, 1]))],
    'level colours inverted, of the green channel' => [['#.'], fn ($w) => magicklevelimagecolors($w, 'red', 'blue', true, QL_GreenChannel),
        $both($is(0, [0, 0, 0]), $is(1, [1, 0, 1]))],
    'clamp: in range already, unchanged' => [['P'], fn ($w) => magickclampimage($w), $is(0, [0.8, 0.2, 0.4])],
    'clamp of one channel' => [['P'], fn ($w) => magickclampimage($w, QL_RedChannel), $is(0, [0.8, 0.2, 0.4])],
    'blue shift: red mutes' => [['R'], fn ($w) => magickblueshiftimage($w, 1.5), fn ($w) => rgb_of($w)[0] == 1 && rgb_of($w)[1] > 0.5],
]);

echo "-- thresholds and segmentation\n";
$levels = fn ($w) => array_values(array_unique(array_map(fn ($rgb) => $rgb[0], pixels_of($w))));
show_effects([
    'ordered posterize with 2 levels: greys dither to black and white' => [['1234'], fn ($w) => magickorderedposterizeimage($w, 'o4x4'),
        fn ($w) => array_diff($levels($w), [0.0, 1.0]) == []],
    'ordered posterize with 3 levels: a middle level appears' => [['2222'], fn ($w) => magickorderedposterizeimage($w, 'o4x4,3'),
        fn ($w) => in_array(0.5, $levels($w)) || in_array(0.498, $levels($w))],
    'ordered posterize of the red channel' => [['2'], fn ($w) => magickorderedposterizeimage($w, 'threshold', QL_RedChannel),
        fn ($w) => in_array(rgb_of($w)[0], [0.0, 1.0]) && near(array_slice(rgb_of($w), 1), [0.502, 0.502])],
    'random threshold between 0 and the range: black or white' => [['1234'], fn ($w) => magickrandomthresholdimage($w, 0, $Q),
        fn ($w) => array_diff($levels($w), [0.0, 1.0]) == []],
    'random threshold from a quarter to three quarters: dark to black' => [['1'], fn ($w) => magickrandomthresholdimage($w, $Q * 0.3, $Q * 0.7),
        $is(0, [0, 0, 0])],
    'random threshold of the blue channel' => [['3'], fn ($w) => magickrandomthresholdimage($w, $Q * 0.3, $Q * 0.7, QL_BlueChannel),
        $is(0, [0.749, 0.749, 1])],
    'segment six greys into fewer clusters' => [['1234561234561', '6543216543216'],
        fn ($w) => magicksegmentimage($w, QL_RGBColorspace, false, 1, 1.5), fn ($w) => count(array_unique(array_map('json_encode', pixels_of($w)))) < 6],
]);

echo "-- colour look-ups\n";
$ramp = picture(['rlb']);
$hald = newmagickwand();
magickreadimage($hald, 'hald:2');
magicknegateimage($hald);
show_effects([
    'clut: black to the table\'s first colour, white to its last' => [['#.'], fn ($w) => magickclutimage($w, $ramp),
        $both($is(0, [1, 0, 0]), $is(1, [0, 0, 1]))],
    'clut of the green channel only' => [['#.'], fn ($w) => magickclutimage($w, $ramp, QL_GreenChannel),
        $both($is(0, [0, 0, 0]), $is(1, [1, 0, 1]))],
    'hald clut of a negated identity: colours negate' => [['R.'], fn ($w) => magickhaldclutimage($w, $hald),
        $both($is(0, [0, 1, 1]), $is(1, [0, 0, 0]))],
    'hald clut of the red channel only' => [['R'], fn ($w) => magickhaldclutimage($w, $hald, QL_RedChannel), $is(0, [0, 0, 0])],
    'colour matrix swapping red and green' => [['R'], fn ($w) => magickcolormatriximage($w, [0, 1, 0, 1, 0, 0, 0, 0, 1]), $is(0, [0, 1, 0])],
    'colour matrix of 6x6: identity with an offset column' => [['#'], fn ($w) => magickcolormatriximage($w, [
        1, 0, 0, 0, 0, 0.5, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1]), $is(0, [0.5, 0, 0])],
    'decision list: slope 2 on red' => [['2'], fn ($w) => magickcolordecisionlistimage($w, $cdl('2 1 1')), $is(0, [1, 0.502, 0.502])],
    'decision list with a comment: saturation 0 greys' => [['R'],
        fn ($w) => magickcolordecisionlistimage($w, '<!-- graded -->' . $cdl('1 1 1', '0')), fn ($w) => rgb_of($w)[0] == rgb_of($w)[1]],
]);
echo "the look-up wands stay as they were: ", rows_of($ramp), "\n";

echo "-- sparse colours and functions\n";
show_effects([
    'barycentric between red, lime and blue corners' => [['....', '....'],
        fn ($w) => magicksparsecolorimage($w, QL_BarycentricColorInterpolate, [0, 0, 1, 0, 0, 3, 0, 0, 1, 0, 0, 1, 0, 0, 1]),
        $both($is(0, [1, 0, 0]), $is(3, [0, 1, 0]))],
    'voronoi: each half the colour of its point' => [['....'],
        fn ($w) => magicksparsecolorimage($w, QL_VoronoiColorInterpolate, [0, 0, 1, 0, 0, 3, 0, 0, 0, 1]),
        $both($is(0, [1, 0, 0]), $is(1, [1, 0, 0]), $is(2, [0, 0, 1]), $is(3, [0, 0, 1]))],
    'shepards of the red channel: one value a point' => [['..'],
        fn ($w) => magicksparsecolorimage($w, QL_ShepardsColorInterpolate, [0, 0, 0, 1, 0, 0], QL_RedChannel), $is(0, [0, 1, 1])],
    'bilinear between a red left and a blue right column' => [['....'],
        fn ($w) => magicksparsecolorimage($w, QL_BilinearColorInterpolate, [0, 0, 1, 0, 0, 3, 0, 0, 0, 1, 0, 1, 1, 0, 0, 3, 1, 0, 0, 1]),
        $both($is(0, [1, 0, 0]), $is(3, [0, 0, 1]), fn ($w) => rgb_of($w, 1)[0] > rgb_of($w, 2)[0])],
    'inverse on a CMYK image: four values a point' => [function () {
        $w = picture(['..']);
        magicktransformimagecolorspace($w, QL_CMYKColorspace);
        return $w;
    }, fn ($w) => magicksparsecolorimage($w, QL_InverseColorInterpolate, [0, 0, 0, 1, 1, 0]),
        fn ($w) => magickgetimagecolorspace($w) === QL_CMYKColorspace],
    'function: polynomial 2u - 0.25' => [['2'], fn ($w) => magickfunctionimage($w, QL_PolynomialFunction, [2, -0.25]), $is(0, [0.754, 0.754, 0.754])],
    'function: sinusoid a quarter turn on, half amplitude' => [['#'], fn ($w) => magickfunctionimage($w, QL_SinusoidFunction, [1, 90, 0.5, 0.5]),
        $is(0, [1, 1, 1])],
    'function: arcsin of the middle stays' => [['2'], fn ($w) => magickfunctionimage($w, QL_ArcsinFunction, [1, 0.5, 1, 0.5]),
        $is(0, [0.502, 0.502, 0.502])],
    'function: a steep arctan with one parameter' => [['#2'], fn ($w) => magickfunctionimage($w, QL_ArctanFunction, [10]),
        fn ($w) => grey_of($w, 0) < 0.05 && abs(grey_of($w, 1) - 0.5) < 0.05],
    'function of the blue channel' => [['2'], fn ($w) => magickfunctionimage($w, QL_PolynomialFunction, [0], QL_BlueChannel),
        $is(0, [0.502, 0.502, 0])],
]);

echo "-- alpha: untouched without a channel, taken as alpha on request\n";
$w = $half_clear(['r']);
magicksparsecolorimage($w, QL_ShepardsColorInterpolate, [0, 0, 0, 0, 1]);
echo 'sparse colour: alpha ', $alpha_of($w), ' blue ', rgb_of($w)[2], "\n";
var_dump(magicksparsecolorimage($w, QL_ShepardsColorInterpolate, [0, 0, 0, 0, 1], QL_AllChannels));
magicksparsecolorimage($w, QL_ShepardsColorInterpolate, [0, 0, 0, 0, 1, 0.25], QL_AllChannels);
echo 'with alpha among the channels: alpha ', $alpha_of($w), "\n";
foreach (['function' => fn ($w) => magickfunctionimage($w, QL_PolynomialFunction, [1]),
    'level colours' => fn ($w) => magicklevelimagecolors($w, 'black', 'white', true),
    'brightness' => fn ($w) => magickbrightnesscontrastimage($w, 50, 0)] as $label => $call) {
    $w = $half_clear(['r']);
    $call($w);
    echo "$label: alpha ", $alpha_of($w), "\n";
}

echo "-- wands without images, and look-up wands without images\n";
$calls = [
    'magicktransformimagecolorspace' => fn ($w) => magicktransformimagecolorspace($w, QL_sRGBColorspace),
    'magickbrightnesscontrastimage' => fn ($w) => magickbrightnesscontrastimage($w, 1, 1, QL_RedChannel),
    'magickautolevelimage' => fn ($w) => magickautolevelimage($w),
    'magickautogammaimage' => fn ($w) => magickautogammaimage($w, QL_RedChannel),
    'magickcontraststretchimage' => fn ($w) => magickcontraststretchimage($w, 1, 1),
    'magicklinearstretchimage' => fn ($w) => magicklinearstretchimage($w, 1, 1),
    'magicksigmoidalcontrastimage' => fn ($w) => magicksigmoidalcontrastimage($w, true, 3, 0),
    'magicklevelizeimage' => fn ($w) => magicklevelizeimage($w, 0, 1, $Q),
    'magicklevelimagecolors' => fn ($w) => magicklevelimagecolors($w, 'red', 'blue', false, QL_RedChannel),
    'magickclutimage' => fn ($w) => magickclutimage($w, $ramp),
    'magickhaldclutimage' => fn ($w) => magickhaldclutimage($w, $hald, QL_RedChannel),
    'magickcolormatriximage' => fn ($w) => magickcolormatriximage($w, [1]),
    'magickcolordecisionlistimage' => fn ($w) => magickcolordecisionlistimage($w, $cdl('1 1 1')),
    'magicksparsecolorimage' => fn ($w) => magicksparsecolorimage($w, QL_VoronoiColorInterpolate, [0, 0, 1]),
    'magickfunctionimage' => fn ($w) => magickfunctionimage($w, QL_PolynomialFunction, [1], QL_RedChannel),
    'magickclampimage' => fn ($w) => magickclampimage($w),
    'magickorderedposterizeimage' => fn ($w) => magickorderedposterizeimage($w, 'o4x4'),
    'magickrandomthresholdimage' => fn ($w) => magickrandomthresholdimage($w, 0, $Q),
    'magickblueshiftimage' => fn ($w) => magickblueshiftimage($w, 1.5),
    'magicksegmentimage' => fn ($w) => magicksegmentimage($w, QL_RGBColorspace, false, 1, 1.5),
];
foreach ($calls as $function => $call) {
    $empty = newmagickwand();
    if ($call($empty) !== false || magickgetexceptionstring($empty) === '') {
        echo "$function: not a plain failure\n";
    }
}
foreach (['magickclutimage', 'magickhaldclutimage'] as $function) {
    $wand = picture(['#.']);
    var_dump($function($wand, newmagickwand()), magickgetexceptiontype($wand) !== 0, rows_of($wand));
}
echo "a wand as its own look-up: ", json_encode(magickclutimage($ramp, $ramp)), "\n";

echo "-- refusals\n";
$wand = picture(['2']);
magicktransformimagecolorspace($wand, QL_UndefinedColorspace);
magicktransformimagecolorspace($wand, unnamed_values('Colorspace', 1)[0]);
magickfunctionimage($wand, QL_UndefinedFunction, [1]);
magickfunctionimage($wand, QL_PolynomialFunction, []);
magickfunctionimage($wand, QL_SinusoidFunction, [1, 2, 3, 4, 5]);
magickfunctionimage($wand, QL_ArctanFunction, [1, 2, 3, 4, 5]);
magickfunctionimage($wand, QL_PolynomialFunction, [1], 3);
magicksparsecolorimage($wand, QL_UndefinedColorInterpolate, [0, 0, 1, 1, 1]);
magicksparsecolorimage($wand, QL_ShepardsColorInterpolate, []);
magicksparsecolorimage($wand, QL_ShepardsColorInterpolate, [0, 0, 1, 1]);
magicksparsecolorimage($wand, QL_ShepardsColorInterpolate, [0, 0, 1, 1, 1, 0]);
magicksparsecolorimage($wand, QL_ShepardsColorInterpolate, [0, 0, 1, 1, 1], QL_RedChannel);
magicksparsecolorimage($wand, QL_PolynomialColorInterpolate, [1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1]);
magickcolormatriximage($wand, []);
magickcolormatriximage($wand, [1, 2, 3]);
magickcolormatriximage($wand, array_fill(0, 49, 1));
magickcolordecisionlistimage($wand, '');
magickcolordecisionlistimage($wand, '<!DOCTYPE c [<!ENTITY s "2 1 1">]>' . str_replace('2 1 1', '&s;', $cdl('2 1 1')));
magickcolordecisionlistimage($wand, '<!-- a comment --><!ENTITY s "1">' . $cdl('1 1 1'));
magickcolordecisionlistimage($wand, '<![CDATA[x]]>' . $cdl('1 1 1'));
magickcolordecisionlistimage($wand, $cdl('1 1 1') . '<!-- never closed <!DOCTYPE c>');
magickorderedposterizeimage($wand, '');
magicksegmentimage($wand, QL_RGBColorspace, true, 1, 1.5);
magicksegmentimage($wand, QL_UndefinedColorspace, false, 1, 1.5);
magickautolevelimage($wand, 0);
magicklevelimagecolors($wand, 'red', 'blue');
magicklevelimagecolors($wand, 'red', 'blue', false, QL_RedChannel, 1);
magicklevelimagecolors($wand, newdrawingwand(), 'blue', false);
magicklevelimagecolors($wand, 'red', 'blue', false, 3);
magickclutimage($wand, newdrawingwand());
echo "the picture is as it was: ", json_encode(rgb_of($wand)), "\n";
echo "unknown threshold maps fail in the library: ";
var_dump(magickorderedposterizeimage($wand, '/etc/passwd'), str_contains(magickgetexceptionstring($wand), 'ordered-dither'));

echo "-- costs: points and terms for every pixel\n";
$large = newmagickwand();
magicknewimage($large, 1000, 1000, 'white');
$points = array_merge(...array_fill(0, 300, [1, 2, 0.5, 0.5, 0.5]));
magicksparsecolorimage($large, QL_InverseColorInterpolate, $points);
magickfunctionimage($large, QL_PolynomialFunction, array_fill(0, 300, 0.001));
echo "fitted methods take many points: ";
var_dump(is_bool(magicksparsecolorimage($large, QL_BarycentricColorInterpolate, $points)));
?>
--EXPECTF--
-- tone curves
colour space to grey: the image is grey, its grey kept true
colour space to CMYK: the image is CMYK              true
brightness up: a dark grey lightens                  true
contrast up: dark darker, light lighter              true
brightness of the red channel only                   true
auto level: two close greys to black and white       true
auto level of the blue channel only                  true
auto gamma: a dark mean moves up                     true
auto gamma of the green channel                      true
contrast stretch with no pixels clipped: the extremes spread true
linear stretch: the extremes spread                  true
sigmoidal contrast up around the middle              true
sigmoidal contrast down                              true
levelize black and white into a quarter to three quarters true
levelize the red channel                             true
level colours: greys of a quarter and three quarters stretch true
level colours inverted: black to red, white to blue  true
level colours inverted, of the green channel         true
clamp: in range already, unchanged                   true
clamp of one channel                                 true
blue shift: red mutes                                true
-- thresholds and segmentation
ordered posterize with 2 levels: greys dither to black and white true
ordered posterize with 3 levels: a middle level appears true
ordered posterize of the red channel                 true
random threshold between 0 and the range: black or white true
random threshold from a quarter to three quarters: dark to black true
random threshold of the blue channel                 true
segment six greys into fewer clusters                true
-- colour look-ups
clut: black to the table's first colour, white to its last true
clut of the green channel only                       true
hald clut of a negated identity: colours negate      true
hald clut of the red channel only                    true
colour matrix swapping red and green                 true
colour matrix of 6x6: identity with an offset column true
decision list: slope 2 on red                        true
decision list with a comment: saturation 0 greys     true
the look-up wands stay as they were: rlb
-- sparse colours and functions
barycentric between red, lime and blue corners       true
voronoi: each half the colour of its point           true
shepards of the red channel: one value a point       true
bilinear between a red left and a blue right column  true
inverse on a CMYK image: four values a point         true
function: polynomial 2u - 0.25                       true
function: sinusoid a quarter turn on, half amplitude true
function: arcsin of the middle stays                 true
function: a steep arctan with one parameter          true
function of the blue channel                         true
-- alpha: untouched without a channel, taken as alpha on request
sparse colour: alpha 0.5 blue 1
[256] magicksparsecolorimage(): function requires an array of 6 numbers for each point (x, y and a value for each of 4 channels); 5 numbers were given
NULL
with alpha among the channels: alpha 0.25
function: alpha 0.5
level colours: alpha 0.5
brightness: alpha 0.5
-- wands without images, and look-up wands without images
bool(false)
bool(true)
string(2) "#."
bool(false)
bool(true)
string(2) "#."
a wand as its own look-up: true
-- refusals
[256] magicktransformimagecolorspace(): the parameter sent did not correspond to the required ColorspaceType type
[256] magicktransformimagecolorspace(): the parameter sent did not correspond to the required ColorspaceType type
[256] magickfunctionimage(): the parameter sent did not correspond to the required MagickFunction type
[256] magickfunctionimage(): the array parameter was empty
[256] magickfunctionimage(): function requires 1 to 4 parameters for this function; 5 were given
[256] magickfunctionimage(): function requires 1 to 4 parameters for this function; 5 were given
[256] magickfunctionimage(): the parameter sent did not correspond to the required ChannelType type
[256] magicksparsecolorimage(): the parameter sent did not correspond to the required SparseColorMethod type
[256] magicksparsecolorimage(): the array parameter was empty
[256] magicksparsecolorimage(): function requires an array of 5 numbers for each point (x, y and a value for each of 3 channels); 4 numbers were given
[256] magicksparsecolorimage(): function requires an array of 5 numbers for each point (x, y and a value for each of 3 channels); 6 numbers were given
[256] magicksparsecolorimage(): function requires an array of 3 numbers for each point (x, y and a value for each of 1 channels); 5 numbers were given
[256] magicksparsecolorimage(): the polynomial sparse colour of the library reads past its points and makes wrong colours; it is not accepted (the barycentric and bilinear methods fit the points)
[256] magickcolormatriximage(): the array parameter was empty
[256] magickcolormatriximage(): array parameter length was not square; array must contain a square number amount of doubles
[256] magickcolormatriximage(): array parameter was too large; a color matrix may contain at most 36 (6x6) doubles
[256] magickcolordecisionlistimage(): Parameter cannot be an empty string
[256] magickcolordecisionlistimage(): the color decision list may hold elements, text and comments only; a document type or other declaration is not accepted
[256] magickcolordecisionlistimage(): the color decision list may hold elements, text and comments only; a document type or other declaration is not accepted
[256] magickcolordecisionlistimage(): the color decision list may hold elements, text and comments only; a document type or other declaration is not accepted
[256] magickcolordecisionlistimage(): the color decision list may hold elements, text and comments only; a document type or other declaration is not accepted
[256] magickorderedposterizeimage(): Parameter cannot be an empty string
[256] magicksegmentimage(): verbose segmentation is not supported: the library would write its report to the process's standard output
[256] magicksegmentimage(): the parameter sent did not correspond to the required ColorspaceType type
[256] magickautolevelimage(): the parameter sent did not correspond to the required ChannelType type
[256] magicklevelimagecolors(): error in function call: function requires a MagickWand resource, a black color PixelWand resource (or ImageMagick color string), a white color PixelWand resource (or ImageMagick color string), an invert flag, and an optional channel
[256] magicklevelimagecolors(): error in function call: function requires a MagickWand resource, a black color PixelWand resource (or ImageMagick color string), a white color PixelWand resource (or ImageMagick color string), an invert flag, and an optional channel
[256] magicklevelimagecolors(): invalid resource type as argument #2; a PixelWand resource is required
[256] magicklevelimagecolors(): the parameter sent did not correspond to the required ChannelType type
[256] magickclutimage(): function requires a MagickWand resource
the picture is as it was: [0.502,0.502,0.502]
unknown threshold maps fail in the library: bool(false)
bool(true)
-- costs: points and terms for every pixel
[256] magicksparsecolorimage(): 300 points over an image of 1000000 pixels would take 3e+08 steps, more than the 2.68e+08 a call may take
[256] magickfunctionimage(): 300 polynomial terms over an image of 1000000 pixels would take 3e+08 steps, more than the 2.68e+08 a call may take
fitted methods take many points: bool(true)
