--TEST--
Filters and effects: what each one does to a small picture, channel variants, new wands from fx, stegano, stereo and preview
--FILE--
<?php
require __DIR__ . '/pictures.inc';
$edge = ['KKKKWWWW'];
$edges = array_fill(0, 8, 'KKKKWWWW');
$soft = array_fill(0, 8, '11113333');
$dot = ['WWWWWWW', 'WWWWWWW', 'WWWWWWW', 'WWWKWWW', 'WWWWWWW', 'WWWWWWW', 'WWWWWWW'];
$faint = ['2222222', '2222222', '2222222', '2225222', '2222222', '2222222', '2222222'];
$off_centre = array_fill(0, 8, 'KKWWWWWW');
$between = fn (float $value, float $low, float $high) => $value > $low && $value < $high;
$softened = fn ($w) => $between(grey_of($w, 3), 0.1, 0.5) && $between(grey_of($w, 4), 0.5, 0.9);
$sharpened = fn ($w) => grey_of($w, 3) < 0.2 && grey_of($w, 4) > 0.8 && near(rgb_of($w, 0), [0.251, 0.251, 0.251]);
$corners_kept = fn ($w) => near(rgb_of($w, 0, 0), [0, 0, 0]) && near(rgb_of($w, 7, 7), [1, 1, 1]);

echo "-- radius and sigma, with the optional channel\n";
show_effects([
    'blur: the edge softens' => [$edge, fn ($w) => magickblurimage($w, 1, 0.8), $softened],
    'blur with channel -1: the plain blur' => [$edge, fn ($w) => magickblurimage($w, 1, 0.8, -1), $softened],
    'blur of the red channel: only red moves' => [$edge, fn ($w) => magickblurimage($w, 1, 0.8, QL_RedChannel),
        fn ($w) => $between(rgb_of($w, 3)[0], 0.1, 0.5) && near(rgb_of($w, 3), [rgb_of($w, 3)[0], 0, 0])
            && near(rgb_of($w, 4), [rgb_of($w, 4)[0], 1, 1])],
    'gaussian blur: the edge softens' => [$edge, fn ($w) => magickgaussianblurimage($w, 1, 0.8), $softened],
    'gaussian blur of the blue channel' => [$edge, fn ($w) => magickgaussianblurimage($w, 1, 0.8, QL_BlueChannel),
        fn ($w) => near(rgb_of($w, 3), [0, 0, rgb_of($w, 3)[2]]) && rgb_of($w, 3)[2] > 0.1],
    'sharpen: each side of the edge moves away' => [$soft, fn ($w) => magicksharpenimage($w, 1, 0.8), $sharpened],
    'sharpen of the green channel' => [$soft, fn ($w) => magicksharpenimage($w, 1, 0.8, QL_GreenChannel),
        fn ($w) => rgb_of($w, 3)[1] < 0.2 && near(rgb_of($w, 3), [0.251, rgb_of($w, 3)[1], 0.251])],
    'unsharp mask: each side of the edge moves away' => [$soft, fn ($w) => magickunsharpmaskimage($w, 1, 0.8, 2, 0), $sharpened],
    'unsharp mask above a threshold of 1: nothing moves' => [$soft, fn ($w) => magickunsharpmaskimage($w, 1, 0.8, 2, 1),
        fn ($w) => near(rgb_of($w, 3), [0.251, 0.251, 0.251]) && near(rgb_of($w, 4), [0.749, 0.749, 0.749])],
    'unsharp mask of the red channel' => [$soft, fn ($w) => magickunsharpmaskimage($w, 1, 0.8, 2, 0, QL_RedChannel),
        fn ($w) => rgb_of($w, 3)[0] < 0.2 && near(rgb_of($w, 3), [rgb_of($w, 3)[0], 0.251, 0.251])],
    'motion blur across the edge: it smears' => [$edges, fn ($w) => magickmotionblurimage($w, 2, 1, 0),
        fn ($w) => $between(grey_of($w, 3, 4), 0.1, 0.9)],
    'motion blur along the edge: it stays' => [$edges, fn ($w) => magickmotionblurimage($w, 2, 1, 90),
        fn ($w) => near(rgb_of($w, 3, 4), [0, 0, 0]) && near(rgb_of($w, 4, 4), [1, 1, 1])],
    'charcoal: flat areas white, the edge drawn dark' => [$edges, fn ($w) => magickcharcoalimage($w, 1, 0.5),
        fn ($w) => near(rgb_of($w, 0, 4), [1, 1, 1]) && near(rgb_of($w, 7, 4), [1, 1, 1]) && grey_of($w, 4, 4) < 0.5],
    'emboss: flat areas mid grey, the edge in relief' => [$soft, fn ($w) => magickembossimage($w, 1, 0.5),
        fn ($w) => near(rgb_of($w, 0, 4), [0.5, 0.5, 0.5]) && grey_of($w, 3, 4) < 0.3 && grey_of($w, 4, 4) > 0.7],
]);

echo "-- one radius\n";
show_effects([
    'edge: only the edge lights up' => [$edges, fn ($w) => magickedgeimage($w, 1),
        fn ($w) => near(rgb_of($w, 0, 4), [0, 0, 0]) && near(rgb_of($w, 7, 4), [0, 0, 0]) && grey_of($w, 4, 4) > 0.5],
    'median filter of radius 3: a lone dot goes' => [$dot, fn ($w) => magickmedianfilterimage($w, 3),
        fn ($w) => near(rgb_of($w, 3, 3), [1, 1, 1])],
    'oil paint: a lone dot goes' => [$dot, fn ($w) => magickoilpaintimage($w, 1), fn ($w) => near(rgb_of($w, 3, 3), [1, 1, 1])],
    'reduce noise: a textured patch flattens' => [['12312', '23123', '31W31', '12312', '23123'], fn ($w) => magickreducenoiseimage($w, 3),
        fn ($w) => count(array_unique(array_map('json_encode', pixels_of($w)))) < 3],
    'spread: pixels beside the edge move, far ones stay' => [array_fill(0, 32, 'KKKKWWWW'), fn ($w) => magickspreadimage($w, 2),
        function ($w) {
            $moved = false;
            foreach (pixels_of($w) as $at => $rgb) {
                [$x] = explode(',', $at);
                $moved = $moved || ($x == 3 && !near($rgb, [0, 0, 0])) || ($x == 4 && !near($rgb, [1, 1, 1]));
                if (($x == 0 && !near($rgb, [0, 0, 0])) || ($x == 7 && !near($rgb, [1, 1, 1]))) {
                    return false;
                }
            }
            return $moved;
        }],
]);

echo "-- one amount\n";
show_effects([
    'radial blur of 90 degrees: the top row turns grey' => [$edges, fn ($w) => magickradialblurimage($w, 90),
        fn ($w) => $between(grey_of($w, 3, 0), 0.1, 0.9) && near(rgb_of($w, 0, 4), [0, 0, 0])],
    'radial blur of the red channel' => [$edges, fn ($w) => magickradialblurimage($w, 90, QL_RedChannel),
        fn ($w) => $between(rgb_of($w, 3, 0)[0], 0.1, 0.9) && near(rgb_of($w, 3, 0), [rgb_of($w, 3, 0)[0], 0, 0])],
    'radial blur of -90 degrees: the same as 90' => [$edges, fn ($w) => magickradialblurimage($w, -90),
        function ($w) {
            $other = picture(array_fill(0, 8, 'KKKKWWWW'));
            magickradialblurimage($other, 90);
            return pixels_of($w) == pixels_of($other);
        }],
    'implode: pixels near the middle are drawn in' => [$off_centre, fn ($w) => magickimplodeimage($w, 0.8),
        fn ($w) => grey_of($w, 2, 3) < 0.9 && $corners_kept($w)],
    'negative implode: pixels are pushed out' => [$off_centre, fn ($w) => magickimplodeimage($w, -2),
        fn ($w) => grey_of($w, 1, 3) > 0.1 && $corners_kept($w)],
    'swirl: pixels near the middle turn about it' => [$off_centre, fn ($w) => magickswirlimage($w, 180),
        fn ($w) => grey_of($w, 1, 3) > 0.1 && $corners_kept($w)],
]);

echo "-- other arguments\n";
show_effects([
    'wave of amplitude 2: the picture grows by 4 rows' => [$edges, fn ($w) => magickwaveimage($w, 2, 8),
        fn ($w) => magickgetimagewidth($w) == 8 && magickgetimageheight($w) == 12],
    'shadow of sigma 1: a translucent picture 4 larger' => [array_fill(0, 4, 'KKKKWWWW'), fn ($w) => magickshadowimage($w, 50, 1, 2, 2),
        fn ($w) => magickgetimagewidth($w) == 12 && magickgetimageheight($w) == 8 && str_contains(colour_of($w, 6, 4), 'a(')],
    'despeckle: a lone dot fades' => [$dot, fn ($w) => magickdespeckleimage($w), fn ($w) => grey_of($w, 3, 3) > 0.03],
    'enhance: a faint dot is drawn to its surroundings' => [$faint, fn ($w) => magickenhanceimage($w),
        fn ($w) => grey_of($w, 3, 3) < 0.53 && grey_of($w, 3, 3) > 0.502],
    'enhance of a picture under 5 x 5: FALSE, unchanged' => [['5555', '5555'], fn ($w) => magickenhanceimage($w),
        fn ($w) => near(rgb_of($w, 1, 1), [0.549, 0.549, 0.549])],
    'gaussian noise: a flat picture turns grainy' => [array_fill(0, 4, '2222222222222222'), fn ($w) => magickaddnoiseimage($w, QL_GaussianNoise),
        fn ($w) => count(array_unique(array_map('json_encode', pixels_of($w)))) > 8],
    'sepia tone: grey turns brown' => [['2'], fn ($w) => magicksepiatoneimage($w, QL_QuantumRange * 0.8),
        fn ($w) => rgb_of($w)[0] > rgb_of($w)[1] && rgb_of($w)[1] > rgb_of($w)[2]],
    'solarize at 0: every colour inverts' => [['W1'], fn ($w) => magicksolarizeimage($w, 0),
        fn ($w) => near(rgb_of($w, 0), [0, 0, 0]) && near(rgb_of($w, 1), [0.749, 0.749, 0.749])],
    'solarize at half: only the light colour inverts' => [['W1'], fn ($w) => magicksolarizeimage($w, QL_QuantumRange / 2),
        fn ($w) => near(rgb_of($w, 0), [0, 0, 0]) && near(rgb_of($w, 1), [0.251, 0.251, 0.251])],
    'solarize at the quantum range: nothing inverts' => [['W1'], fn ($w) => magicksolarizeimage($w, QL_QuantumRange),
        fn ($w) => near(rgb_of($w, 0), [1, 1, 1]) && near(rgb_of($w, 1), [0.251, 0.251, 0.251])],
    'convolve with [0.5]: the colour halves' => [['W'], fn ($w) => magickconvolveimage($w, [0.5]), fn ($w) => near(rgb_of($w), [0.5, 0.5, 0.5])],
    'convolve the red channel with [0.5]' => [['W'], fn ($w) => magickconvolveimage($w, [0.5], QL_RedChannel), fn ($w) => near(rgb_of($w), [0.5, 1, 1])],
    'convolve with a 3 x 3 shift: the edge moves right' => [['KKKWWW'], fn ($w) => magickconvolveimage($w, ['a' => 0, 0, 0, 0, 0, 1, 0, 0, '0']),
        fn ($w) => near(rgb_of($w, 3), [0, 0, 0]) && near(rgb_of($w, 4), [1, 1, 1])],
]);

echo "-- new wands; the source stays as it was\n";
$source = picture(['W1']);
$fx = magickfximage($source, 'u*0.5');
var_dump(get_resource_type($fx), near(rgb_of($fx, 0), [0.5, 0.5, 0.5]), near(rgb_of($fx, 1), [0.125, 0.125, 0.125]), near(rgb_of($source), [1, 1, 1]));
$fx = magickfximage($source, 'u*0.5', QL_RedChannel);
var_dump(near(rgb_of($fx, 0), [0.5, 1, 1]));
var_dump(magickfximage($source, 'u*('), magickgetexceptionstring($source) !== '');
$hidden = magicksteganoimage($source, picture(['KW', 'WK']), 0);
var_dump(get_resource_type($hidden), pixels_of($hidden) == pixels_of($source) || near(rgb_of($hidden, 1), rgb_of($source, 1), 0.01));
$anaglyph = magickstereoimage(picture(['W']), picture(['K']));
var_dump(near(rgb_of($anaglyph), [1, 0, 0]));
$preview = magickpreviewimages($source, QL_RotatePreview);
var_dump(magickgetnumberimages($preview), magickgetimagewidth($preview) > 2, magickgetimagewidth($source));
destroymagickwand($preview);
destroymagickwand($fx);
var_dump(magickblurimage($source, 1, 1), ismagickwand($hidden));
echo "-- an empty wand: FALSE, with the library's reason on the wand\n";
$empty = newmagickwand();
var_dump(magickfximage($empty, 'u'), magickpreviewimages($empty, QL_BlurPreview), magickstereoimage($empty, $source),
    magicksteganoimage($source, $empty, 0), magickgetexceptionstring($source) !== '');
var_dump(magicksharpenimage($empty, 1, 1), magickgetexceptionstring($empty));
?>
--EXPECTF--
-- radius and sigma, with the optional channel
blur: the edge softens                               true
blur with channel -1: the plain blur                 true
blur of the red channel: only red moves              true
gaussian blur: the edge softens                      true
gaussian blur of the blue channel                    true
sharpen: each side of the edge moves away            true
sharpen of the green channel                         true
unsharp mask: each side of the edge moves away       true
unsharp mask above a threshold of 1: nothing moves   true
unsharp mask of the red channel                      true
motion blur across the edge: it smears               true
motion blur along the edge: it stays                 true
charcoal: flat areas white, the edge drawn dark      true
emboss: flat areas mid grey, the edge in relief      true
-- one radius
edge: only the edge lights up                        true
median filter of radius 3: a lone dot goes           true
oil paint: a lone dot goes                           true
reduce noise: a textured patch flattens              true
spread: pixels beside the edge move, far ones stay   true
-- one amount
radial blur of 90 degrees: the top row turns grey    true
radial blur of the red channel                       true
radial blur of -90 degrees: the same as 90           true
implode: pixels near the middle are drawn in         true
negative implode: pixels are pushed out              true
swirl: pixels near the middle turn about it          true
-- other arguments
wave of amplitude 2: the picture grows by 4 rows     true
shadow of sigma 1: a translucent picture 4 larger    true
despeckle: a lone dot fades                          true
enhance: a faint dot is drawn to its surroundings    true
enhance of a picture under 5 x 5: FALSE, unchanged   false
gaussian noise: a flat picture turns grainy          true
sepia tone: grey turns brown                         true
solarize at 0: every colour inverts                  true
solarize at half: only the light colour inverts      true
solarize at the quantum range: nothing inverts       true
convolve with [0.5]: the colour halves               true
convolve the red channel with [0.5]                  true
convolve with a 3 x 3 shift: the edge moves right    true
-- new wands; the source stays as it was
string(19) "MagickWand resource"
bool(true)
bool(true)
bool(true)
bool(true)
bool(false)
bool(true)
string(19) "MagickWand resource"
bool(true)
bool(true)
float(1)
bool(true)
float(2)
bool(true)
bool(true)
-- an empty wand: FALSE, with the library's reason on the wand
bool(false)
bool(false)
bool(false)
bool(false)
bool(true)
bool(false)
string(%d) "%Scontains no images%s"
