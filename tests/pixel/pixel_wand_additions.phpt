--TEST--
PixelWands, quillet's own additions: full copies, HSL, the library's colour record, fuzz, normalised text, the exception
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$range = QL_QuantumRange;

echo "-- full copies of PixelWands of either kind\n";
$wand = newmagickwand();
magicknewimage($wand, 2, 1, 'blue');
$iterator = newpixeliterator($wand);
$row = pixelgetnextiteratorrow($iterator);
$cmyk = newpixelwand('cmyk(10%,20%,30%,40%)');
pixelsetcolorcount($cmyk, 7);
$copies = clonepixelwands([$cmyk, 'row' => $row[1]]);
var_dump(count($copies), array_map('get_resource_type', $copies));
// everything is copied: black and the colour count too, unlike clonepixelwand
var_dump(pixelgetcolorasstring($copies[0]) === pixelgetcolorasstring($cmyk), pixelgetblack($copies[0]) === pixelgetblack($cmyk),
    pixelgetcolorcount($copies[0]), pixelgetcolorasstring($copies[1]));
pixelsetcolor($copies[1], 'red');
var_dump(pixelgetcolorasstring($row[1]), destroypixelwands($copies), is_resource($copies[0]));
$closed = newpixelwand();
destroypixelwand($closed);
foreach ([[], [newpixelwand(), 'red'], [$wand], [$closed]] as $refused) {
    var_dump(clonepixelwands($refused));
}

echo "-- the colour copied from another wand\n";
$target = newpixelwand('white');
var_dump(pixelsetcolorfromwand($target, $cmyk), pixelgetcolorasstring($target) === pixelgetcolorasstring($cmyk));
var_dump(pixelsetcolorfromwand($target, $row[0]), pixelgetcolorasstring($target), pixelsetcolorfromwand($target, 'red'));

echo "-- hue, saturation and luminosity\n";
$hsl = newpixelwand();
var_dump(pixelsethsl($hsl, 0, 1, 0.5), pixelgetcolorasstring($hsl));
pixelsethsl($hsl, 2 / 3, 1, 0.25);
var_dump(pixelgetredquantum($hsl), abs(pixelgetbluequantum($hsl) - $range / 2) <= 1);
echo json_encode(array_map(fn ($v) => round($v, 4), pixelgethsl($hsl))), "\n";
print_r(pixelgethsl(newpixelwand('white')));
foreach ([[-0.01, 0, 0], [0, 1.01, 0], [0, 0, NAN], [INF, 0, 0]] as [$h, $s, $l]) {
    var_dump(pixelsethsl($hsl, $h, $s, $l));
}
var_dump(abs(pixelgetbluequantum($hsl) - $range / 2) <= 1);

echo "-- the library's colour record\n";
$orange = newpixelwand('#ff8000');
$record = pixelgetmagickcolor($orange);
var_dump(array_keys($record), $record['colorspace'] === QL_sRGBColorspace, $record['matte'], $record['depth'],
    $record['red'] === $range, $record['green'] === pixelgetgreenquantum($orange), $record['opacity'], $record['index']);
$half = pixelgetmagickcolor(newpixelwand('rgba(0,0,255,0.5)'));
var_dump($half['matte'], abs($half['opacity'] - $range / 2) <= 1);
$black = pixelgetmagickcolor($cmyk);
var_dump($black['colorspace'] === QL_CMYKColorspace, $black['index'] === pixelgetblackquantum($cmyk));
// a record set is read back as it was set
$set = ['colorspace' => QL_sRGBColorspace, 'matte' => true, 'fuzz' => 2.5, 'depth' => 16, 'red' => 0, 'green' => $range,
    'blue' => 1, 'opacity' => $range, 'index' => 3];
$plain = newpixelwand();
var_dump(pixelsetmagickcolor($plain, $set), pixelgetmagickcolor($plain) == $set, pixelgetfuzz($plain), pixelgetopacityquantum($plain),
    pixelgetalpha($plain), pixelgetgreenquantum($plain));
var_dump(pixelsetmagickcolor($plain, ['colorspace' => QL_CMYKColorspace, 'index' => $range] + $set), pixelgetblack($plain));
$five = 5;
$byref = $set;
$byref['red'] = &$five;
var_dump(pixelsetmagickcolor($plain, $byref), pixelgetredquantum($plain));
pixelsetmagickcolor($plain, $record);
var_dump(pixelgetcolorasstring($plain), pixelgetmagickcolor($plain) === $record);
// refused before the wand is looked at, and the wand keeps its colour
$unset = $set;
unset($unset['index']);
$refusals = [$unset, $set + ['alpha' => 0], [0 => 1] + $set, ['colorspace' => 9999] + $set, ['colorspace' => '13'] + $set,
    ['depth' => 0] + $set, ['depth' => 65] + $set, ['depth' => 16.0] + $set, ['matte' => 1] + $set, ['fuzz' => -1] + $set,
    ['fuzz' => INF] + $set, ['red' => -1] + $set, ['green' => $range + 1] + $set, ['opacity' => NAN] + $set, ['index' => '3'] + $set];
foreach ($refusals as $refused) {
    var_dump(pixelsetmagickcolor(newmagickwand(), $refused));
}
var_dump(pixelgetcolorasstring($plain));

echo "-- fuzz\n";
$fuzzy = newpixelwand('red');
var_dump(pixelgetfuzz($fuzzy), pixelsetfuzz($fuzzy, 0.25 * $range), pixelgetfuzz($fuzzy) === 0.25 * $range,
    pixelgetmagickcolor($fuzzy)['fuzz'] === 0.25 * $range);

echo "-- normalised text\n";
// with alpha the last value is the opacity
$normalised = fn (string $colour) => implode(',', array_map(fn ($v) => round($v, 3), explode(',', pixelgetcolorasnormalizedstring(newpixelwand($colour)))));
var_dump($normalised('#ff0000'), $normalised('rgba(255,0,0,0.25)'));
var_dump($normalised('cmyk(0,0,0,255)'));

echo "-- the exception\n";
var_dump(pixelsetcolor($fuzzy, 'no-such-colour'), pixelgetexceptiontype($fuzzy) > 0);
var_dump(pixelclearexception($fuzzy), pixelgetexceptiontype($fuzzy));
var_dump(pixelclearexception($row[0]), pixelclearexception($wand));
?>
--EXPECTF--
-- full copies of PixelWands of either kind
int(2)
array(2) {
  [0]=>
  string(18) "PixelWand resource"
  [1]=>
  string(18) "PixelWand resource"
}
bool(true)
bool(true)
float(7)
string(13) "srgb(0,0,255)"
string(13) "srgb(0,0,255)"
NULL
bool(false)
[256] clonepixelwands(): array argument must contain at least 1 PixelWand resource
NULL
[256] clonepixelwands(): function can only act on an array of PixelWand resources
NULL
[256] clonepixelwands(): function can only act on an array of PixelWand resources
NULL
[256] clonepixelwands(): 12 is not a valid resource
[256] clonepixelwands(): 12 is not a valid resource
[256] clonepixelwands(): function can only act on an array of PixelWand resources
NULL
-- the colour copied from another wand
NULL
bool(true)
[2] pixelsetcolorfromwand(): Argument #2 must be of type resource, string given
[256] pixelsetcolorfromwand(): error in function call
NULL
string(13) "srgb(0,0,255)"
NULL
-- hue, saturation and luminosity
NULL
string(13) "srgb(255,0,0)"
float(0)
bool(true)
{"hue":0.6667,"saturation":1,"luminosity":0.25}
Array
(
    [hue] => 0
    [saturation] => 0
    [luminosity] => 1
)
[256] pixelsethsl(): value of hue/saturation/luminosity argument (-0.010000) was invalid. Value must be normalized to "0 <= value <= 1"
NULL
[256] pixelsethsl(): value of hue/saturation/luminosity argument (1.010000) was invalid. Value must be normalized to "0 <= value <= 1"
NULL
[256] pixelsethsl(): value of hue/saturation/luminosity argument (nan) was invalid. Value must be normalized to "0 <= value <= 1"
NULL
[256] pixelsethsl(): value of hue/saturation/luminosity argument (inf) was invalid. Value must be normalized to "0 <= value <= 1"
NULL
bool(true)
-- the library's colour record
array(9) {
  [0]=>
  string(10) "colorspace"
  [1]=>
  string(5) "matte"
  [2]=>
  string(4) "fuzz"
  [3]=>
  string(5) "depth"
  [4]=>
  string(3) "red"
  [5]=>
  string(5) "green"
  [6]=>
  string(4) "blue"
  [7]=>
  string(7) "opacity"
  [8]=>
  string(5) "index"
}
bool(true)
bool(false)
int(8)
bool(true)
bool(true)
float(0)
float(0)
bool(true)
bool(true)
bool(true)
bool(true)
NULL
bool(true)
float(2.5)
float(65535)
float(0)
float(65535)
NULL
float(1)
NULL
float(5)
string(15) "srgb(255,128,0)"
bool(true)
[256] pixelsetmagickcolor(): the color array must hold exactly the keys colorspace, matte, fuzz, depth, red, green, blue, opacity and index
NULL
[256] pixelsetmagickcolor(): the color array must hold exactly the keys colorspace, matte, fuzz, depth, red, green, blue, opacity and index
NULL
[256] pixelsetmagickcolor(): the color array must hold exactly the keys colorspace, matte, fuzz, depth, red, green, blue, opacity and index
NULL
[256] pixelsetmagickcolor(): the parameter sent did not correspond to the required ColorspaceType type
NULL
[256] pixelsetmagickcolor(): the colorspace and depth of the color array must be ints
NULL
[256] pixelsetmagickcolor(): the depth of the color array (0) was invalid. It must match "1 <= depth <= 64"
NULL
[256] pixelsetmagickcolor(): the depth of the color array (65) was invalid. It must match "1 <= depth <= 64"
NULL
[256] pixelsetmagickcolor(): the colorspace and depth of the color array must be ints
NULL
[256] pixelsetmagickcolor(): the matte of the color array must be a bool
NULL
[256] pixelsetmagickcolor(): the fuzz of the color array (-1) was invalid. It must be a finite number of 0 or more
NULL
[256] pixelsetmagickcolor(): the fuzz of the color array (INF) was invalid. It must be a finite number of 0 or more
NULL
[256] pixelsetmagickcolor(): the red of the color array (-1) was invalid. It must match "0 <= red <= 65535"
NULL
[256] pixelsetmagickcolor(): the green of the color array (65536) was invalid. It must match "0 <= green <= 65535"
NULL
[256] pixelsetmagickcolor(): the opacity of the color array (NAN) was invalid. It must match "0 <= opacity <= 65535"
NULL
[256] pixelsetmagickcolor(): the index of the color array must be a number
NULL
string(15) "srgb(255,128,0)"
-- fuzz
float(0)
NULL
bool(true)
bool(true)
-- normalised text
string(5) "1,0,0"
string(10) "1,0,0,0.75"
string(7) "0,0,0,1"
-- the exception
bool(false)
bool(true)
bool(true)
NULL
[256] pixelclearexception(): function requires a PixelWand resource
[256] pixelclearexception(): function requires a PixelWand resource
NULL
NULL
