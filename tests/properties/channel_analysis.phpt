--TEST--
Analysis per channel: ranges, kurtosis, statistics, texture features and distortions keyed by channel, the refusals and their order
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$q = QL_QuantumRange;
// 3 x 2 pixels: four red, two blue
$two = newmagickwand();
magickreadimageblob($two, "P6\n3 2\n255\n" . str_repeat("\xff\0\0", 4) . str_repeat("\0\0\xff", 2));
$red = ppm_wand(3, 2, [255, 0, 0]);
$fractions = fn (array $values) => json_encode(array_map(fn ($v) => round($v / $q, 4), $values));

echo "-- ranges: the whole image, or a channel (optional, or required by the channel name)\n";
echo $fractions(magickgetimagerange($two)), ' ', $fractions(magickgetimagerange($two, -1)), ' ', $fractions(magickgetimagerange($two, QL_GreenChannel)), "\n";
echo $fractions(magickgetimagechannelrange($two, QL_RedChannel)), ' ', $fractions(magickgetimagechannelrange($red, QL_BlueChannel)), "\n";
var_dump(magickgetimagerange($two) === magickgetimageextrema($two) ? 'as the extrema' : magickgetimagerange($two));

echo "-- kurtosis and skewness: a pair of floats (the skewness leans away from the larger part)\n";
[$kurtosis, $skewness] = magickgetimagechannelkurtosis($two, QL_RedChannel);
[, $blue_skewness] = magickgetimagechannelkurtosis($two, QL_BlueChannel);
var_dump(is_float($kurtosis) && $kurtosis < 0, $skewness < 0, $blue_skewness > 0);

echo "-- statistics keyed by channel, the same keys for each\n";
$statistics = magickgetimagechannelstatistics($two);
echo implode(' ', array_keys($statistics)), ': ', implode(' ', array_keys($statistics['red'])), "\n";
foreach ($statistics as $channel => $one) {
    printf("%-5s depth %d, %s to %s, mean %s, deviation %s, entropy %s\n", $channel, $one['depth'], $one['minima'] / $q,
        $one['maxima'] / $q, round($one['mean'] / $q, 4), round($one['standard_deviation'] / $q, 4), round($one['entropy'], 4));
}
var_dump(round($statistics['red']['skewness'], 4) === -round($statistics['blue']['skewness'], 4));
$grey = newmagickwand();
magicknewimage($grey, 2, 2, 'gray');
magicksetimagetype($grey, QL_GrayscaleType);
$grey_statistics = magickgetimagechannelstatistics($grey);
echo implode(' ', array_keys($grey_statistics)), ', red as green and blue: ',
    json_encode($grey_statistics['red'] == $grey_statistics['green'] && $grey_statistics['red'] == $grey_statistics['blue']), "\n";
$alpha = newmagickwand();
magicknewimage($alpha, 2, 2, 'rgba(255,0,0,0.25)');
$alpha_statistics = magickgetimagechannelstatistics($alpha);
echo implode(' ', array_keys($alpha_statistics)), ', alpha ', round($alpha_statistics['alpha']['mean'] / $q, 2), "\n";
$cmyk = newmagickwand();
magickreadimageblob($cmyk, "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE CMYK\nENDHDR\n\xff\xff\0\0\0\0\0\x80");
$cmyk_statistics = magickgetimagechannelstatistics($cmyk);
echo implode(' ', array_keys($cmyk_statistics)), ', black ', round($cmyk_statistics['black']['maxima'] / $q, 2), "\n";

echo "-- texture features at a distance, each in four directions, keyed by channel\n";
$features = magickgetimagechannelfeatures($two, 1);
echo implode(' ', array_keys($features)), ': ', count($features['red']), ' features, ', implode(' ', array_keys($features['red']['contrast'])), "\n";
echo 'red contrast ', json_encode(array_map(fn ($v) => round($v, 4), $features['red']['contrast'])), "\n";
echo 'green contrast ', json_encode(array_values($features['green']['contrast'])), "\n";
var_dump(array_keys(magickgetimagechannelfeatures($alpha, 0)));

echo "-- distortions keyed by channel; one channel's alone\n";
$distortions = magickgetimagechanneldistortions($two, $red, QL_MeanSquaredErrorMetric);
echo json_encode(array_map(fn ($v) => round($v, 4), $distortions)), "\n";
var_dump(magickgetimagechanneldistortion($two, $red, QL_BlueChannel, QL_MeanSquaredErrorMetric) === $distortions['blue']);
var_dump(magickgetimagechanneldistortion($two, $red, QL_BlueChannel, QL_MeanSquaredErrorMetric)
    === magickgetimagedistortion($two, $red, QL_MeanSquaredErrorMetric, QL_BlueChannel));
$faint = newmagickwand();
magicknewimage($faint, 2, 2, 'rgba(50%,50%,50%,0.25)');
$stronger = magickgetimage($faint);
magicksetimagepixelcolor($stronger, 0, 0, 'rgba(50%,50%,50%,0.75)');
$rounded = fn (array $values) => json_encode(array_map(fn ($v) => round($v, 4), $values));
echo 'alpha apart: ', $rounded(magickgetimagechanneldistortions($faint, $stronger, QL_MeanAbsoluteErrorMetric)), "\n";
$other_cmyk = newmagickwand();
magickreadimageblob($other_cmyk, "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE CMYK\nENDHDR\n\xff\0\0\0\0\0\x40\0");
echo 'CMYK: ', $rounded(magickgetimagechanneldistortions($cmyk, $other_cmyk, QL_MeanAbsoluteErrorMetric)), "\n";
echo 'images that do not differ: ', json_encode(array_map('is_infinite', magickgetimagechanneldistortions($two, $two, QL_PeakSignalToNoiseRatioMetric))), "\n";

echo "-- a comparison of one channel: a new wand of the differences and the distortion\n";
$compared = magickcompareimagechannels($two, $red, QL_BlueChannel, QL_MeanSquaredErrorMetric);
var_dump(count($compared), get_resource_type($compared[0]), $compared[1] === $distortions['blue']);
printf("%dx%d\n", magickgetimagewidth($compared[0]), magickgetimageheight($compared[0]));

echo "-- wands without images, pinged images\n";
$empty = newmagickwand();
var_dump(magickgetimagerange($empty), magickgetimagechannelkurtosis($empty, QL_RedChannel), magickgetimagechannelstatistics($empty),
    magickgetimagechannelfeatures($empty, 1), magickgetimagechanneldistortions($empty, $red, QL_MeanSquaredErrorMetric),
    magickgetimagechanneldistortions($red, $empty, QL_MeanSquaredErrorMetric), magickcompareimagechannels($empty, $red, QL_RedChannel, QL_MeanSquaredErrorMetric));
echo magickgetexceptionstring($empty) !== '' ? "the wand says why\n" : "no reason\n";
$png = image_file('picture.png', 7, 5);
foreach ([
    'range' => fn ($w) => magickgetimagerange($w),
    'channel range' => fn ($w) => magickgetimagechannelrange($w, QL_RedChannel),
    'kurtosis' => fn ($w) => magickgetimagechannelkurtosis($w, QL_RedChannel),
    'statistics' => fn ($w) => magickgetimagechannelstatistics($w),
    'features' => fn ($w) => magickgetimagechannelfeatures($w, 1),
    'distortion' => fn ($w) => magickgetimagechanneldistortion($w, $w, QL_RedChannel, QL_MeanSquaredErrorMetric),
    'distortions' => fn ($w) => magickgetimagechanneldistortions($w, $w, QL_MeanSquaredErrorMetric),
] as $label => $call) {
    $pinged = newmagickwand();
    magickpingimage($pinged, $png);
    printf("%-13s %s, %s\n", $label, json_encode($call($pinged)), strtok(magickgetexceptionstring($pinged), '('));
}

echo "-- refusals: the channel by its name before the wand, the metric and channel of a distortion after the wands\n";
$drawing = newdrawingwand();
[$unnamed_metric] = unnamed_values('Metric', 1);
var_dump(magickgetimagechannelrange($drawing, 3), magickgetimagechannelkurtosis($drawing, 0), magickgetimagechannelrange($drawing, QL_RedChannel));
var_dump(magickgetimagerange($two, 3), magickgetimagerange($drawing, 3));
var_dump(magickgetimagechanneldistortion($two, $drawing, 3, $unnamed_metric), magickgetimagechanneldistortion($two, $red, 3, $unnamed_metric),
    magickgetimagechanneldistortion($two, $red, QL_RedChannel, $unnamed_metric));
var_dump(magickgetimagechanneldistortions($two, $red, $unnamed_metric), magickgetimagechanneldistortions($two, $red, 0));
var_dump(magickcompareimagechannels($drawing, $red, 3, QL_MeanSquaredErrorMetric), magickcompareimagechannels($drawing, $red, QL_RedChannel, $unnamed_metric));
var_dump(magickgetimagechannelfeatures($two), magickgetimagechannelstatistics($two, 1));
?>
--EXPECT--
-- ranges: the whole image, or a channel (optional, or required by the channel name)
[0,1] [0,1] [0,0]
[0,1] [0,0]
string(14) "as the extrema"
-- kurtosis and skewness: a pair of floats (the skewness leans away from the larger part)
bool(true)
bool(true)
bool(true)
-- statistics keyed by channel, the same keys for each
red green blue all: depth minima maxima mean standard_deviation kurtosis skewness entropy
red   depth 1, 0 to 1, mean 0.6667, deviation 0.5164, entropy 0.9183
green depth 1, 0 to 0, mean 0, deviation 0, entropy 0
blue  depth 1, 0 to 1, mean 0.3333, deviation 0.5164, entropy 0.9183
all   depth 1, 0 to 1, mean 0.3333, deviation 0.3443, entropy 0.6122
bool(true)
red green blue all, red as green and blue: true
red green blue alpha all, alpha 0.25
red green blue black all, black 0.5
-- texture features at a distance, each in four directions, keyed by channel
red green blue: 14 features, horizontal vertical left_diagonal right_diagonal
red contrast {"horizontal":0.25,"vertical":0.6667,"left_diagonal":1,"right_diagonal":2}
green contrast [0,0,0,0]
array(4) {
  [0]=>
  string(3) "red"
  [1]=>
  string(5) "green"
  [2]=>
  string(4) "blue"
  [3]=>
  string(5) "alpha"
}
-- distortions keyed by channel; one channel's alone
{"red":0.3333,"green":0,"blue":0.3333,"all":0.2222}
bool(true)
bool(true)
alpha apart: {"red":0.0625,"green":0.0625,"blue":0.0625,"alpha":0.125,"all":0.0781}
CMYK: {"red":0,"green":0.5,"blue":0.1255,"black":0.251,"all":0.2191}
images that do not differ: {"red":true,"green":true,"blue":true,"all":true}
-- a comparison of one channel: a new wand of the differences and the distortion
int(2)
string(19) "MagickWand resource"
bool(true)
3x2
-- wands without images, pinged images
bool(false)
bool(false)
bool(false)
bool(false)
bool(false)
bool(false)
bool(false)
the wand says why
range         false, the image has no pixels 
channel range false, the image has no pixels 
kurtosis      false, the image has no pixels 
statistics    false, the image has no pixels 
features      false, the image has no pixels 
distortion    false, the image has no pixels 
distortions   false, the image has no pixels 
-- refusals: the channel by its name before the wand, the metric and channel of a distortion after the wands
[256] magickgetimagechannelrange(): the parameter sent did not correspond to the required ChannelType type
[256] magickgetimagechannelkurtosis(): the parameter sent did not correspond to the required ChannelType type
[256] magickgetimagechannelrange(): function requires a MagickWand resource
NULL
NULL
NULL
[256] magickgetimagerange(): the parameter sent did not correspond to the required ChannelType type
[256] magickgetimagerange(): function requires a MagickWand resource
NULL
NULL
[256] magickgetimagechanneldistortion(): function requires a MagickWand resource
[256] magickgetimagechanneldistortion(): the parameter sent did not correspond to the required ChannelType type
[256] magickgetimagechanneldistortion(): the parameter sent did not correspond to the required MetricType type
NULL
NULL
NULL
[256] magickgetimagechanneldistortions(): the parameter sent did not correspond to the required MetricType type
[256] magickgetimagechanneldistortions(): the parameter sent did not correspond to the required MetricType type
NULL
NULL
[256] magickcompareimagechannels(): the parameter sent did not correspond to the required ChannelType type
[256] magickcompareimagechannels(): the parameter sent did not correspond to the required MetricType type
NULL
NULL
[2] magickgetimagechannelfeatures() expects exactly 2 arguments, 1 given
[256] magickgetimagechannelfeatures(): error in function call
[2] magickgetimagechannelstatistics() expects exactly 1 argument, 2 given
[256] magickgetimagechannelstatistics(): error in function call
NULL
NULL
