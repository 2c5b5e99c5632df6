--TEST--
PixelWand channels: every getter and setter, normalised and Quantum, and their range checks
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = newpixelwand();
$range = QL_QuantumRange;
foreach (['alpha', 'black', 'blue', 'cyan', 'green', 'magenta', 'opacity', 'red', 'yellow'] as $channel) {
    $set = "pixelset$channel";
    $get = "pixelget$channel";
    $setQuantum = "pixelset{$channel}quantum";
    $getQuantum = "pixelget{$channel}quantum";
    $results = [$set($wand, 0.25), round($get($wand), 4), $setQuantum($wand, 1000), $getQuantum($wand), $setQuantum($wand, 254.9), $getQuantum($wand)];
    echo str_pad($channel, 8), json_encode($results), "\n";
}

echo "-- normalised: 0 to 1 inclusive, checked before the handle\n";
$stream = fopen('php://memory', 'r');
foreach ([0, 1, -0.01, 1.01, NAN] as $value) {
    echo json_encode(is_nan($value) ? 'NAN' : $value), ': ';
    var_dump(pixelsetred($stream, $value));
}
echo "-- Quantum: 0 to the quantum range inclusive\n";
foreach ([0, $range, $range + 1, -1, NAN] as $value) {
    echo is_nan($value) ? 'NAN' : ($value == $range ? 'range' : ($value > $range ? 'range + 1' : $value)), ': ';
    $result = pixelsetgreenquantum($wand, $value);
    var_dump($result, pixelgetgreenquantum($wand) == min(max($value, 0), $range) || is_nan($value) || $value > $range || $value < 0);
}

echo "-- colormap index and colour count\n";
foreach ([0, $range, $range + 1] as $index) {
    var_dump(pixelsetindex($wand, $index), pixelgetindex($wand) === (float) min($index, $range));
}
var_dump(pixelsetcolorcount($wand, 12), pixelgetcolorcount($wand));
?>
--EXPECTF--
alpha   [null,0.25,null,1000,null,254]
black   [null,0.25,null,1000,null,254]
blue    [null,0.25,null,1000,null,254]
cyan    [null,0.25,null,1000,null,254]
green   [null,0.25,null,1000,null,254]
magenta [null,0.25,null,1000,null,254]
opacity [null,0.25,null,1000,null,254]
red     [null,0.25,null,1000,null,254]
yellow  [null,0.25,null,1000,null,254]
-- normalised: 0 to 1 inclusive, checked before the handle
0: [256] pixelsetred(): function requires a PixelWand resource
NULL
1: [256] pixelsetred(): function requires a PixelWand resource
NULL
-0.01: [256] pixelsetred(): value of color/alpha/opacity argument (-0.010000) was invalid. Value must be normalized to "0 <= color_val <= 1"
NULL
1.01: [256] pixelsetred(): value of color/alpha/opacity argument (1.010000) was invalid. Value must be normalized to "0 <= color_val <= 1"
NULL
"NAN": [256] pixelsetred(): value of color/alpha/opacity argument (nan) was invalid. Value must be normalized to "0 <= color_val <= 1"
NULL
-- Quantum: 0 to the quantum range inclusive
0: NULL
bool(true)
range: NULL
bool(true)
range + 1: [256] pixelsetgreenquantum(): value of Quantum color/alpha/opacity argument (%d) was invalid. Quantum color values must match "0 <= color_val <= %d"
NULL
bool(true)
-1: [256] pixelsetgreenquantum(): value of Quantum color/alpha/opacity argument (-1) was invalid. Quantum color values must match "0 <= color_val <= %d"
NULL
bool(true)
NAN: [256] pixelsetgreenquantum(): value of Quantum color/alpha/opacity argument (nan) was invalid. Quantum color values must match "0 <= color_val <= %d"
NULL
bool(true)
-- colormap index and colour count
NULL
bool(true)
NULL
bool(true)
[256] pixelsetindex(): the value of the colormap index argument (%d) was invalid. The colormap index value must match "0 <= index <= %d"
NULL
bool(true)
NULL
float(12)
