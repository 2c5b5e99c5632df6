--TEST--
Colour and tone operations: what each one does to known colours, channel variants, colour reduction, clipping paths
--FILE--
<?php
require __DIR__ . '/pictures.inc';
$Q = QL_QuantumRange;
$dark_light = ['13'];
$is = fn (int $x, array $rgb) => fn ($w) => near(rgb_of($w, $x), $rgb);
$both = fn (callable ...$checks) => fn ($w) => array_product(array_map(fn ($check) => $check($w), $checks)) == 1;
$colours = fn ($w) => count(array_unique(array_map('json_encode', pixels_of($w))));

echo "-- thresholds\n";
show_effects([
    'threshold at half: dark to black, light to white' => [$dark_light, fn ($w) => magickthresholdimage($w, $Q / 2),
        $both($is(0, [0, 0, 0]), $is(1, [1, 1, 1]))],
    'threshold of the red channel only' => [['P'], fn ($w) => magickthresholdimage($w, $Q / 2, QL_RedChannel), $is(0, [1, 0.2, 0.4])],
    'black threshold at gray50: only the dark grey turns black' => [$dark_light, fn ($w) => magickblackthresholdimage($w, 'gray50'),
        $both($is(0, [0, 0, 0]), $is(1, [0.749, 0.749, 0.749]))],
    'white threshold at gray50: only the light grey turns white' => [$dark_light, fn ($w) => magickwhitethresholdimage($w, 'gray50'),
        $both($is(0, [0.251, 0.251, 0.251]), $is(1, [1, 1, 1]))],
    'white threshold with a PixelWand' => [$dark_light, fn ($w) => magickwhitethresholdimage($w, newpixelwand('gray50')), $is(1, [1, 1, 1])],
    'adaptive threshold: every grey turns black or white' => [['1234W6K3'], fn ($w) => magickadaptivethresholdimage($w, 3, 1, 0),
        fn ($w) => array_diff(array_map('json_encode', pixels_of($w)), ['[0,0,0]', '[1,1,1]']) == []],
]);

echo "-- mixing in a colour\n";
show_effects([
    'colorize white with red at 50%' => [['W'], fn ($w) => magickcolorizeimage($w, 'red', 'gray50'), $is(0, [1, 0.5, 0.5])],
    'tint grey with red: red rises, the rest falls' => [['2'], fn ($w) => magicktintimage($w, 'red', 'gray50'),
        fn ($w) => rgb_of($w)[0] > 0.6 && rgb_of($w)[1] < 0.4 && rgb_of($w)[1] == rgb_of($w)[2]],
]);

echo "-- tone\n";
show_effects([
    'contrast up: dark darker, light lighter' => [$dark_light, fn ($w) => magickcontrastimage($w, true),
        fn ($w) => grey_of($w, 0) < 0.24 && grey_of($w, 1) > 0.76],
    'contrast down (the default): both move to the middle' => [$dark_light, fn ($w) => magickcontrastimage($w),
        fn ($w) => grey_of($w, 0) > 0.26 && grey_of($w, 1) < 0.74],
    'equalize: two close greys spread apart' => [['4466'], fn ($w) => magickequalizeimage($w),
        fn ($w) => grey_of($w, 2) - grey_of($w, 0) > 0.4],
    'normalize: two close greys stretch to black and white' => [['4466'], fn ($w) => magicknormalizeimage($w),
        $both($is(0, [0, 0, 0]), $is(2, [1, 1, 1]))],
    'evaluate: add a quarter of the range' => [['1'], fn ($w) => magickevaluateimage($w, QL_AddEvaluateOperator, $Q / 4),
        $is(0, [0.5, 0.5, 0.5])],
    'evaluate: multiply by 0.5' => [['W'], fn ($w) => magickevaluateimage($w, QL_MultiplyEvaluateOperator, 0.5), $is(0, [0.5, 0.5, 0.5])],
    'evaluate on the red channel only' => [['1'], fn ($w) => magickevaluateimage($w, QL_AddEvaluateOperator, $Q / 4, QL_RedChannel),
        $is(0, [0.5, 0.251, 0.251])],
    'gamma 2: middle grey brightens to its square root' => [['2'], fn ($w) => magickgammaimage($w, 2), $is(0, [0.708, 0.708, 0.708])],
    'gamma 2 on the blue channel' => [['2'], fn ($w) => magickgammaimage($w, 2, QL_BlueChannel), $is(0, [0.502, 0.502, 0.708])],
    'level from a quarter to three quarters' => [['123'], fn ($w) => magicklevelimage($w, $Q / 4, 1, $Q * 3 / 4),
        $both($is(0, [0, 0, 0]), $is(1, [0.502, 0.502, 0.502]), $is(2, [1, 1, 1]))],
    'level of the green channel' => [['1'], fn ($w) => magicklevelimage($w, $Q / 4, 1, $Q * 3 / 4, QL_GreenChannel),
        $is(0, [0.251, 0, 0.251])],
    'modulate the hue by 180 degrees: red to cyan' => [['R'], fn ($w) => magickmodulateimage($w, 100, 100, 200), $is(0, [0, 1, 1])],
    'modulate the saturation to 0: red to grey' => [['R'], fn ($w) => magickmodulateimage($w, 100, 0, 100), $is(0, [0.5, 0.5, 0.5])],
    'negate: red to cyan, grey inverted' => [['R1'], fn ($w) => magicknegateimage($w), $both($is(0, [0, 1, 1]), $is(1, [0.749, 0.749, 0.749]))],
    'negate only greys: red stays' => [['R1'], fn ($w) => magicknegateimage($w, true),
        $both($is(0, [1, 0, 0]), $is(1, [0.749, 0.749, 0.749]))],
    'negate the red channel: white to cyan' => [['W'], fn ($w) => magicknegateimage($w, false, QL_RedChannel), $is(0, [0, 1, 1])],
    'negate with channel -1: the plain negate' => [['W'], fn ($w) => magicknegateimage($w, false, -1), $is(0, [0, 0, 0])],
]);

echo "-- fewer colours\n";
show_effects([
    'posterize to 2 levels' => [['43'], fn ($w) => magickposterizeimage($w, 2.9), $both($is(0, [0, 0, 0]), $is(1, [1, 1, 1]))],
    'quantize four greys to 2 colours' => [['1234'], fn ($w) => magickquantizeimage($w, 2, QL_GRAYColorspace, 0, false, false),
        fn ($w) => $colours($w) == 2],
    'map onto black and white' => [['1243'], fn ($w) => magickmapimage($w, picture(['KW'])),
        $both($is(0, [0, 0, 0]), $is(1, [1, 1, 1]), $is(2, [0, 0, 0]), $is(3, [1, 1, 1]))],
    'cycle the colour map of a two-colour picture by 1' => [['KKWW'], function ($w) {
        magickquantizeimage($w, 2, QL_RGBColorspace, 0, false, false);
        return magickcyclecolormapimage($w, 1);
    }, $both($is(0, [1, 1, 1]), $is(3, [0, 0, 0]))],
    'recolor with a matrix that swaps red and blue' => [['R'], fn ($w) => magickrecolorimage($w, [0, 0, 1, 0, 1, 0, 1, 0, 0]), $is(0, [0, 0, 1])],
    'recolor with [0.5]: the red halves' => [['W'], fn ($w) => magickrecolorimage($w, ['0.5']), $is(0, [0.5, 1, 1])],
    'separate the red channel: its grey' => [['P'], fn ($w) => magickseparateimagechannel($w, QL_RedChannel), $is(0, [0.8, 0.8, 0.8])],
    'separate the blue channel' => [['P'], fn ($w) => magickseparateimagechannel($w, QL_BlueChannel), $is(0, [0.4, 0.4, 0.4])],
]);

echo "-- quantize every image of the wand to one palette\n";
$wand = picture(['1234']);
magickreadimageblob($wand, "P6\n4 1\n255\n" . str_repeat(pack('C3', 10, 200, 30), 4));
magicksetimageindex($wand, 0);
var_dump(magickquantizeimages($wand, 2, QL_RGBColorspace, 0, false, false), $colours($wand), magickgetimageindex($wand));
magicksetimageindex($wand, 1);
var_dump(rgb_of($wand)[1] < 0.7);

echo "-- clipping paths: an 8BIM path over the left half\n";
function clip_path_profile(array $corners): string
{
    $fixed = fn (float $fraction) => pack('N', (int) round($fraction * 16777216));
    $records = pack('n', 6) . str_repeat("\0", 24) . pack('n', 0) . pack('n', count($corners)) . str_repeat("\0", 22);
    foreach ($corners as [$x, $y]) {
        $records .= pack('n', 1) . str_repeat($fixed($y) . $fixed($x), 3);
    }
    return '8BIM' . pack('n', 2000) . "\x04path\0" . pack('N', strlen($records)) . $records;
}
$left_half = clip_path_profile([[0, 0], [0.5, 0], [0.5, 1], [0, 1]]);
foreach (['clip' => fn ($w) => magickclipimage($w), 'clip path #1 inside' => fn ($w) => magickclippathimage($w, '#1', true),
    'clip path #1 outside' => fn ($w) => magickclippathimage($w, '#1', false)] as $label => $clip) {
    $wand = picture(['WWWWWWWW', 'WWWWWWWW']);
    magickprofileimage($wand, '8bim', $left_half);
    echo $label, ': ', json_encode($clip($wand)), ', then negate changes ';
    magicknegateimage($wand);
    echo grey_of($wand, 0, 1) == 0 ? 'the left' : 'not the left', ' and ', grey_of($wand, 7, 1) == 0 ? 'the right' : 'not the right', "\n";
}
$plain = picture(['W']);
var_dump(magickclipimage($plain), magickclippathimage($plain, '#1', true), magickgetexceptionstring($plain));
?>
--EXPECTF--
-- thresholds
threshold at half: dark to black, light to white     true
threshold of the red channel only                    true
black threshold at gray50: only the dark grey turns black true
white threshold at gray50: only the light grey turns white true
white threshold with a PixelWand                     true
adaptive threshold: every grey turns black or white  true
-- mixing in a colour
colorize white with red at 50%                       true
tint grey with red: red rises, the rest falls        true
-- tone
contrast up: dark darker, light lighter              true
contrast down (the default): both move to the middle true
equalize: two close greys spread apart               true
normalize: two close greys stretch to black and white true
evaluate: add a quarter of the range                 true
evaluate: multiply by 0.5                            true
evaluate on the red channel only                     true
gamma 2: middle grey brightens to its square root    true
gamma 2 on the blue channel                          true
level from a quarter to three quarters               true
level of the green channel                           true
modulate the hue by 180 degrees: red to cyan         true
modulate the saturation to 0: red to grey            true
negate: red to cyan, grey inverted                   true
negate only greys: red stays                         true
negate the red channel: white to cyan                true
negate with channel -1: the plain negate             true
-- fewer colours
posterize to 2 levels                                true
quantize four greys to 2 colours                     true
map onto black and white                             true
cycle the colour map of a two-colour picture by 1    true
recolor with a matrix that swaps red and blue        true
recolor with [0.5]: the red halves                   true
separate the red channel: its grey                   true
separate the blue channel                            true
-- quantize every image of the wand to one palette
bool(true)
int(1)
int(0)
bool(true)
-- clipping paths: an 8BIM path over the left half
clip: true, then negate changes the left and not the right
clip path #1 inside: true, then negate changes the left and not the right
clip path #1 outside: true, then negate changes not the left and the right
bool(false)
bool(false)
string(%d) "no clip path defined%s"
