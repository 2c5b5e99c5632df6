--TEST--
Channel statistics and distortion: means, extrema and distortion metrics of the current image, the order of the checks
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// 3 x 2 pixels: four red, two blue
$two_colours = "P6\n3 2\n255\n" . str_repeat("\xff\0\0", 4) . str_repeat("\0\0\xff", 2);
$wand = newmagickwand();
magickreadimageblob($wand, $two_colours);
$in_range = fn (array $values) => array_map(fn ($v) => round($v / QL_QuantumRange, 4), $values);

echo "-- means and standard deviations, as fractions of the quantum range\n";
foreach (['red' => QL_RedChannel, 'green' => QL_GreenChannel, 'blue' => QL_BlueChannel, 'all' => QL_AllChannels] as $label => $channel) {
    echo "$label ", json_encode($in_range(magickgetimagechannelmean($wand, $channel))), "\n";
}
[$mean] = magickgetimagechannelmean($wand, QL_RedChannel);
var_dump(is_float($mean), $mean == 2 * QL_QuantumRange / 3);

echo "-- extrema: the whole image without a channel or with -1, else the channel\n";
var_dump(magickgetimageextrema($wand));
foreach (['omitted' => [], '-1' => [-1], 'all' => [QL_AllChannels], 'red' => [QL_RedChannel], 'green' => [QL_GreenChannel]] as $label => $channel) {
    echo "$label ", json_encode($in_range(magickgetimageextrema($wand, ...$channel))), "\n";
}

echo "-- distortion against the reference wand's current image\n";
$same = newmagickwand();
magickreadimageblob($same, ppm_blob(2, 2, [0, 255, 0]));
magickreadimageblob($same, $two_colours);
magicksetimageindex($same, 1);
$other = ppm_wand(3, 2, [0, 0, 255]);
$metrics = [
    'mean absolute' => QL_MeanAbsoluteErrorMetric,
    'mean squared' => QL_MeanSquaredErrorMetric,
    'peak absolute' => QL_PeakAbsoluteErrorMetric,
    'peak signal to noise' => QL_PeakSignalToNoiseRatioMetric,
    'root mean squared' => QL_RootMeanSquaredErrorMetric,
];
$shown = fn ($distortion) => (string) round($distortion, 4);
foreach ($metrics as $label => $metric) {
    printf("%-21s identical %s, itself %s, different %s, red %s, green %s\n", $label,
        $shown(magickgetimagedistortion($wand, $same, $metric)),
        $shown(magickgetimagedistortion($wand, $wand, $metric)),
        $shown(magickgetimagedistortion($wand, $other, $metric)),
        $shown(magickgetimagedistortion($wand, $other, $metric, QL_RedChannel)),
        $shown(magickgetimagedistortion($wand, $other, $metric, QL_GreenChannel)));
}
var_dump(magickgetimagedistortion($wand, $same, QL_PeakSignalToNoiseRatioMetric));
var_dump(magickgetimagedistortion($wand, $other, QL_MeanSquaredErrorMetric, -1) === magickgetimagedistortion($wand, $other, QL_MeanSquaredErrorMetric));
magicksetimageindex($same, 0);
var_dump(magickgetimagedistortion($wand, $same, QL_MeanAbsoluteErrorMetric) > 0);

echo "-- refusals\n";
$drawing = newdrawingwand();
var_dump(magickgetimagechannelmean($drawing, 0), magickgetimagechannelmean($drawing, 3), magickgetimagechannelmean($drawing, QL_RedChannel));
var_dump(magickgetimageextrema($drawing, 3), magickgetimageextrema($wand, 3), magickgetimageextrema($wand, 0));
[$unnamed] = unnamed_values('Metric', 1);
foreach ([0, ...unnamed_values('Metric', 3)] as $metric) {
    var_dump(magickgetimagedistortion($wand, $other, $metric));
}
var_dump(magickgetimagedistortion($wand, $drawing, $unnamed), magickgetimagedistortion($wand, $other, $unnamed, 3));
var_dump(magickgetimagedistortion($wand, $other, QL_MeanSquaredErrorMetric, 3));
var_dump(magickgetimagedistortion($wand, $other));
?>
--EXPECTF--
-- means and standard deviations, as fractions of the quantum range
red [0.6667,0.5164]
green [0,0]
blue [0.3333,0.5164]
all [0.3333,0.3443]
bool(true)
bool(true)
-- extrema: the whole image without a channel or with -1, else the channel
array(2) {
  [0]=>
  float(0)
  [1]=>
  float(%d)
}
omitted [0,1]
-1 [0,1]
all [0,1]
red [0,1]
green [0,0]
-- distortion against the reference wand's current image
mean absolute         identical 0, itself 0, different 0.4444, red 0.6667, green 0
mean squared          identical 0, itself 0, different 0.4444, red 0.6667, green 0
peak absolute         identical 0, itself 0, different 1, red 1, green 0
peak signal to noise  identical INF, itself INF, different 3.5218, red 1.7609, green INF
root mean squared     identical 0, itself 0, different 0.6667, red 0.8165, green 0
float(INF)
bool(true)
bool(true)
-- refusals
[256] magickgetimagechannelmean(): the parameter sent did not correspond to the required ChannelType type
[256] magickgetimagechannelmean(): the parameter sent did not correspond to the required ChannelType type
[256] magickgetimagechannelmean(): function requires a MagickWand resource
NULL
NULL
NULL
[256] magickgetimageextrema(): function requires a MagickWand resource
[256] magickgetimageextrema(): the parameter sent did not correspond to the required ChannelType type
[256] magickgetimageextrema(): the parameter sent did not correspond to the required ChannelType type
NULL
NULL
NULL
[256] magickgetimagedistortion(): the parameter sent did not correspond to the required MetricType type
NULL
[256] magickgetimagedistortion(): the parameter sent did not correspond to the required MetricType type
NULL
[256] magickgetimagedistortion(): the parameter sent did not correspond to the required MetricType type
NULL
[256] magickgetimagedistortion(): the parameter sent did not correspond to the required MetricType type
NULL
[256] magickgetimagedistortion(): function requires a MagickWand resource
[256] magickgetimagedistortion(): the parameter sent did not correspond to the required MetricType type
NULL
NULL
[256] magickgetimagedistortion(): the parameter sent did not correspond to the required ChannelType type
NULL
[2] magickgetimagedistortion() expects at least 3 arguments, 2 given
[256] magickgetimagedistortion(): error in function call
NULL
