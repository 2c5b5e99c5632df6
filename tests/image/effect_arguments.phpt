--TEST--
Filter and colour arguments: channels, enumerations, thresholds, kernels, bounded sizes, fx expressions, second wands
--FILE--
<?php
require __DIR__ . '/pictures.inc';
$Q = QL_QuantumRange;
$drawing = newdrawingwand();

echo "-- the optional channel: -1 and the listed channels are accepted, others refused after the wand\n";
$with_channel = [
    'magickblurimage' => [1, 1], 'magickgaussianblurimage' => [1, 1], 'magicksharpenimage' => [1, 1],
    'magickunsharpmaskimage' => [1, 1, 1, 0], 'magickradialblurimage' => [10], 'magickconvolveimage' => [[1]],
    'magickfximage' => ['u'], 'magickthresholdimage' => [$Q / 2], 'magickevaluateimage' => [QL_AddEvaluateOperator, 1],
    'magickgammaimage' => [1.2], 'magicklevelimage' => [0, 1, $Q], 'magicknegateimage' => [false],
];
foreach ($with_channel as $function => $arguments) {
    $results = [];
    foreach ([-1, QL_RedChannel, QL_AllChannels, QL_BlackChannel] as $channel) {
        $result = $function(picture(['2']), ...[...$arguments, $channel]);
        $results[] = is_resource($result) ? 'wand' : json_encode($result);
    }
    echo $function, ': ', implode(' ', $results), "\n";
    $function(picture(['2']), ...[...$arguments, 0]);
    $function(picture(['2']), ...[...$arguments, 3]);
    $function($drawing, ...[...$arguments, 256]);
}

echo "-- enumerations\n";
foreach ([0, 1, 6, 7] as $noise) {
    echo "noise $noise: ", json_encode(magickaddnoiseimage(picture(['2']), $noise)), "\n";
}
magickaddnoiseimage($drawing, 0);
foreach ([0, 1, 29, 30] as $preview) {
    $result = magickpreviewimages(picture(['2']), $preview);
    echo "preview $preview: ", is_resource($result) ? 'wand' : json_encode($result), "\n";
}
magickpreviewimages($drawing, 0);
// none, the lowest and the highest member, and the number after that
$bounds = fn ($values) => ['0' => 0, 'lowest' => min(array_filter($values)), 'highest' => max($values), 'past the highest' => max($values) + 1];
foreach ($bounds(named_values('EvaluateOperator')) as $label => $operator) {
    echo "operator $label: ", json_encode(magickevaluateimage(picture(['2']), $operator, 1)), "\n";
}
magickevaluateimage($drawing, max(named_values('EvaluateOperator')) + 1, 1);
foreach ($bounds(named_values('Colorspace')) as $label => $colorspace) {
    echo "colorspace $label: ", json_encode(magickquantizeimage(picture(['2']), 2, $colorspace, 0, false, false)),
        json_encode(magickquantizeimages(picture(['2']), 2, $colorspace, 0, false, false)), "\n";
}
magickquantizeimage($drawing, 2, 0, 0, false, false);
foreach ([-1, 0, 3, QL_GreenChannel] as $channel) {
    echo "separate $channel: ", json_encode(magickseparateimagechannel(picture(['2']), $channel)), "\n";
}
magickseparateimagechannel($drawing, -1);

echo "-- sepia and solarize thresholds: 0 to the quantum range, checked before the wand\n";
foreach (['magicksepiatoneimage', 'magicksolarizeimage'] as $function) {
    var_dump($function(picture(['2']), 0), $function(picture(['2']), $Q));
    $function($drawing, -0.5);
    $function($drawing, $Q + 1);
    $function($drawing, NAN);
}

echo "-- kernels and colour matrices: a square number of values, checked before the wand\n";
foreach ([[], [1, 2], [1, 2, 3], range(1, 5), range(1, 8)] as $values) {
    magickconvolveimage($drawing, $values);
    magickrecolorimage($drawing, $values);
}
var_dump(magickrecolorimage(picture(['W']), [1]), magickrecolorimage(picture(['W']), [1, 0, 0, 0, 1, 0, 0, 0, 1]));
magickconvolveimage(picture(['W']), array_fill(0, 9, 0.1), 3);
magickconvolveimage(picture(['W']), [1], 'red');

echo "-- sizes that set the work for every pixel are bounded, before the wand is looked at\n";
$bounded = [
    'magickblurimage radius' => fn ($w, $v) => magickblurimage($w, $v, 1),
    'magickblurimage sigma' => fn ($w, $v) => magickblurimage($w, 0, $v, QL_RedChannel),
    'magickmotionblurimage sigma' => fn ($w, $v) => magickmotionblurimage($w, 0, $v, 45),
    'magickunsharpmaskimage radius' => fn ($w, $v) => magickunsharpmaskimage($w, $v, 1, 1, 0),
    'magickadaptivethresholdimage height' => fn ($w, $v) => magickadaptivethresholdimage($w, 3, $v, 0),
    'magickgaussianblurimage sigma' => fn ($w, $v) => magickgaussianblurimage($w, 0, $v),
    'magicksharpenimage radius' => fn ($w, $v) => magicksharpenimage($w, $v, 1),
    'magickcharcoalimage sigma' => fn ($w, $v) => magickcharcoalimage($w, 0, $v),
    'magickembossimage sigma' => fn ($w, $v) => magickembossimage($w, 0, $v),
    'magickedgeimage radius' => fn ($w, $v) => magickedgeimage($w, $v),
    'magickmedianfilterimage radius' => fn ($w, $v) => magickmedianfilterimage($w, $v),
    'magickoilpaintimage radius' => fn ($w, $v) => magickoilpaintimage($w, $v),
    'magickreducenoiseimage radius' => fn ($w, $v) => magickreducenoiseimage($w, $v),
    'magickshadowimage sigma' => fn ($w, $v) => magickshadowimage($w, 50, $v, 0, 0),
    'magickradialblurimage angle' => fn ($w, $v) => magickradialblurimage($w, $v),
];
foreach ($bounded as $label => $call) {
    $bound = str_contains($label, 'angle') ? 360 : (preg_match('/blur|unsharp|adaptive/', $label) && !str_contains($label, 'gaussian') ? 1000 : 100);
    echo $label, ' at -', $bound, ' and ', $bound, ': ', json_encode($call(picture(['2']), -$bound)), ' ', json_encode($call(picture(['2']), $bound)), "\n";
}
magickblurimage($drawing, 0, 1e308);
magickblurimage($drawing, -1e308, 1);
magickgaussianblurimage($drawing, 100.5, 1);
magickembossimage($drawing, 0, INF);
magickmedianfilterimage($drawing, NAN);
magickradialblurimage($drawing, -360.5);
magickadaptivethresholdimage($drawing, 1e9, 3, 0);

echo "-- fx expressions: not empty, not read from a file, and no loops\n";
$fx = fn (string $expression) => is_resource($result = magickfximage(picture(['W']), $expression)) ? colour_of($result) : json_encode($result);
foreach (['u*0.5', 'u.dog', 'dog', '@' . __FILE__, ' @x', 'p{while(1,1),0}', '~WHILE(1,1)', 'while(0,1)', 'q=0; While (q<3, q=q+1); q', 'for(q=0,q<3,q=q+1)', 'DO(q=1,0)'] as $expression) {
    echo "'$expression': ", $fx($expression), "\n";
}
magickfximage($drawing, '');

echo "-- second wands\n";
var_dump(magicksteganoimage(picture(['W']), $drawing, 0), magickstereoimage(picture(['W']), $drawing), magickmapimage(picture(['W']), $drawing));
$map = picture(['KW']);
var_dump(magickmapimage(picture(['2']), $map, true), ismagickwand($map));

echo "-- colour arguments and counts\n";
magickblackthresholdimage(picture(['W']));
magickwhitethresholdimage(picture(['W']), 'red', 'red');
var_dump(magickblackthresholdimage(picture(['W']), 'no such colour'));
var_dump(magickblackthresholdimage(picture(['W']), $drawing));
var_dump(magickcolorizeimage(picture(['W']), 'red', picture(['W'])));
$blank = picture(['2']);
var_dump(magickblackthresholdimage($blank, ''), near(rgb_of($blank), [0.502, 0.502, 0.502]));

echo "-- clipping path names\n";
magickclippathimage($drawing, '', true);
var_dump(magickclippathimage(picture(['W']), '#1', true));
?>
--EXPECTF--
-- the optional channel: -1 and the listed channels are accepted, others refused after the wand
magickblurimage: true true true true
[256] magickblurimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickblurimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickblurimage(): function requires a MagickWand resource
magickgaussianblurimage: true true true true
[256] magickgaussianblurimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickgaussianblurimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickgaussianblurimage(): function requires a MagickWand resource
magicksharpenimage: true true true true
[256] magicksharpenimage(): the parameter sent did not correspond to the required ChannelType type
[256] magicksharpenimage(): the parameter sent did not correspond to the required ChannelType type
[256] magicksharpenimage(): function requires a MagickWand resource
magickunsharpmaskimage: true true true true
[256] magickunsharpmaskimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickunsharpmaskimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickunsharpmaskimage(): function requires a MagickWand resource
magickradialblurimage: true true true true
[256] magickradialblurimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickradialblurimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickradialblurimage(): function requires a MagickWand resource
magickconvolveimage: true true true true
[256] magickconvolveimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickconvolveimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickconvolveimage(): function requires a MagickWand resource
magickfximage: wand wand wand wand
[256] magickfximage(): the parameter sent did not correspond to the required ChannelType type
[256] magickfximage(): the parameter sent did not correspond to the required ChannelType type
[256] magickfximage(): function requires a MagickWand resource
magickthresholdimage: true true true true
[256] magickthresholdimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickthresholdimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickthresholdimage(): function requires a MagickWand resource
magickevaluateimage: true true true true
[256] magickevaluateimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickevaluateimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickevaluateimage(): function requires a MagickWand resource
magickgammaimage: true true true true
[256] magickgammaimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickgammaimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickgammaimage(): function requires a MagickWand resource
magicklevelimage: true true true true
[256] magicklevelimage(): the parameter sent did not correspond to the required ChannelType type
[256] magicklevelimage(): the parameter sent did not correspond to the required ChannelType type
[256] magicklevelimage(): function requires a MagickWand resource
magicknegateimage: true true true true
[256] magicknegateimage(): the parameter sent did not correspond to the required ChannelType type
[256] magicknegateimage(): the parameter sent did not correspond to the required ChannelType type
[256] magicknegateimage(): function requires a MagickWand resource
-- enumerations
noise 0: [256] magickaddnoiseimage(): the parameter sent did not correspond to the required NoiseType type
null
noise 1: true
noise 6: true
noise 7: [256] magickaddnoiseimage(): the parameter sent did not correspond to the required NoiseType type
null
[256] magickaddnoiseimage(): function requires a MagickWand resource
[256] magickpreviewimages(): the parameter sent did not correspond to the required PreviewType type
preview 0: null
preview 1: wand
preview 29: wand
[256] magickpreviewimages(): the parameter sent did not correspond to the required PreviewType type
preview 30: null
[256] magickpreviewimages(): the parameter sent did not correspond to the required PreviewType type
operator 0: [256] magickevaluateimage(): the parameter sent did not correspond to the required MagickEvaluateOperator type
null
operator lowest: true
operator highest: true
operator past the highest: [256] magickevaluateimage(): the parameter sent did not correspond to the required MagickEvaluateOperator type
null
[256] magickevaluateimage(): the parameter sent did not correspond to the required MagickEvaluateOperator type
colorspace 0: [256] magickquantizeimage(): the parameter sent did not correspond to the required ColorspaceType type
null[256] magickquantizeimages(): the parameter sent did not correspond to the required ColorspaceType type
null
colorspace lowest: truetrue
colorspace highest: truetrue
colorspace past the highest: [256] magickquantizeimage(): the parameter sent did not correspond to the required ColorspaceType type
null[256] magickquantizeimages(): the parameter sent did not correspond to the required ColorspaceType type
null
[256] magickquantizeimage(): the parameter sent did not correspond to the required ColorspaceType type
separate -1: [256] magickseparateimagechannel(): the parameter sent did not correspond to the required ChannelType type
null
separate 0: [256] magickseparateimagechannel(): the parameter sent did not correspond to the required ChannelType type
null
separate 3: [256] magickseparateimagechannel(): the parameter sent did not correspond to the required ChannelType type
null
separate 2: true
[256] magickseparateimagechannel(): function requires a MagickWand resource
-- sepia and solarize thresholds: 0 to the quantum range, checked before the wand
bool(true)
bool(true)
[256] magicksepiatoneimage(): value of threshold argument (-0) was invalid. Threshold value must match "0 <= threshold <= 65535"
[256] magicksepiatoneimage(): value of threshold argument (65536) was invalid. Threshold value must match "0 <= threshold <= 65535"
[256] magicksepiatoneimage(): value of threshold argument (nan) was invalid. Threshold value must match "0 <= threshold <= 65535"
bool(true)
bool(true)
[256] magicksolarizeimage(): value of threshold argument (-0) was invalid. Threshold value must match "0 <= threshold <= 65535"
[256] magicksolarizeimage(): value of threshold argument (65536) was invalid. Threshold value must match "0 <= threshold <= 65535"
[256] magicksolarizeimage(): value of threshold argument (nan) was invalid. Threshold value must match "0 <= threshold <= 65535"
-- kernels and colour matrices: a square number of values, checked before the wand
[256] magickconvolveimage(): the array parameter was empty
[256] magickrecolorimage(): the array parameter was empty
[256] magickconvolveimage(): array parameter length was not square; array must contain a square number amount of doubles
[256] magickrecolorimage(): array parameter length was not square; array must contain a square number amount of doubles
[256] magickconvolveimage(): array parameter length was not square; array must contain a square number amount of doubles
[256] magickrecolorimage(): array parameter length was not square; array must contain a square number amount of doubles
[256] magickconvolveimage(): array parameter length was not square; array must contain a square number amount of doubles
[256] magickrecolorimage(): array parameter length was not square; array must contain a square number amount of doubles
[256] magickconvolveimage(): array parameter length was not square; array must contain a square number amount of doubles
[256] magickrecolorimage(): array parameter length was not square; array must contain a square number amount of doubles
bool(true)
bool(true)
[256] magickconvolveimage(): the parameter sent did not correspond to the required ChannelType type
[2] magickconvolveimage(): Argument #3 must be of type int, string given
[256] magickconvolveimage(): error in function call
-- sizes that set the work for every pixel are bounded, before the wand is looked at
magickblurimage radius at -1000 and 1000: true true
magickblurimage sigma at -1000 and 1000: true true
magickmotionblurimage sigma at -1000 and 1000: true true
magickunsharpmaskimage radius at -1000 and 1000: true true
magickadaptivethresholdimage height at -1000 and 1000: true true
magickgaussianblurimage sigma at -100 and 100: true true
magicksharpenimage radius at -100 and 100: true true
magickcharcoalimage sigma at -100 and 100: true true
magickembossimage sigma at -100 and 100: true true
magickedgeimage radius at -100 and 100: true true
magickmedianfilterimage radius at -100 and 100: false true
magickoilpaintimage radius at -100 and 100: true true
magickreducenoiseimage radius at -100 and 100: false true
magickshadowimage sigma at -100 and 100: true true
magickradialblurimage angle at -360 and 360: true true
[256] magickblurimage(): value of sigma argument (1.0e+308) was invalid. It must match "-1000 <= sigma <= 1000"
[256] magickblurimage(): value of radius argument (-1.0e+308) was invalid. It must match "-1000 <= radius <= 1000"
[256] magickgaussianblurimage(): value of radius argument (100.5) was invalid. It must match "-100 <= radius <= 100"
[256] magickembossimage(): value of sigma argument (INF) was invalid. It must match "-100 <= sigma <= 100"
[256] magickmedianfilterimage(): value of radius argument (NAN) was invalid. It must match "-100 <= radius <= 100"
[256] magickradialblurimage(): value of angle argument (-360.5) was invalid. It must match "-360 <= angle <= 360"
[256] magickadaptivethresholdimage(): value of width argument (1.0e+9) was invalid. It must match "-1000 <= width <= 1000"
-- fx expressions: not empty, not read from a file, and no loops
'u*0.5': srgb(50.0008%,50.0008%,50.0008%)
'u.dog': false
'dog': [256] magickfximage(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
null
'@%seffect_arguments.php': [256] magickfximage(): an expression read from a file ("@name") is not accepted; pass the expression itself
null
' @x': [256] magickfximage(): an expression read from a file ("@name") is not accepted; pass the expression itself
null
'p{while(1,1),0}': [256] magickfximage(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
null
'~WHILE(1,1)': [256] magickfximage(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
null
'while(0,1)': [256] magickfximage(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
null
'q=0; While (q<3, q=q+1); q': [256] magickfximage(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
null
'for(q=0,q<3,q=q+1)': [256] magickfximage(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
null
'DO(q=1,0)': [256] magickfximage(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
null
[256] magickfximage(): Parameter cannot be an empty string
-- second wands
[256] magicksteganoimage(): function requires a MagickWand resource
[256] magickstereoimage(): function requires a MagickWand resource
[256] magickmapimage(): function requires a MagickWand resource
NULL
NULL
NULL
bool(true)
bool(true)
-- colour arguments and counts
[256] magickblackthresholdimage(): error in function call: function requires a MagickWand resource, a threshold color PixelWand resource (or ImageMagick color string)
[256] magickwhitethresholdimage(): error in function call: function requires a MagickWand resource and a threshold color PixelWand resource (or ImageMagick color string)
[256] magickblackthresholdimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no such colour' @ warning/color.c/GetColorCompliance/%d) [on C source line %d]
NULL
[256] magickblackthresholdimage(): invalid resource type as argument #2; a PixelWand resource is required
NULL
[256] magickcolorizeimage(): invalid resource type as argument #3; a PixelWand resource is required
NULL
bool(true)
bool(true)
-- clipping path names
[256] magickclippathimage(): Parameter cannot be an empty string
bool(false)
