--TEST--
Extreme values: sizes the library cannot give leave the image as it was, added pixels are black, huge and non-finite numbers are held as the library's types hold them
--FILE--
<?php
require __DIR__ . '/properties.inc';

/* How many pixels of each colour the current image has. */
function colours($wand): array
{
    $copy = magickgetimage($wand);
    magicksetimageformat($copy, 'TXT');
    preg_match_all('/^\d+,\d+: \S+\s+\S+\s+(\S+)$/m', magickgetimageblob($copy), $match);
    destroymagickwand($copy);
    $counts = array_count_values($match[1]);
    ksort($counts);
    return $counts;
}

echo "-- a larger size keeps the old pixels; the added ones are black, whatever the memory held before\n";
$garbage = ppm_wand(64, 64, [200, 100, 50]);
magickblurimage($garbage, 2, 1);
destroymagickwand($garbage);
$wand = ppm_wand(4, 3, [0, 255, 0]);
var_dump(magicksetimageextent($wand, 32, 40), magickgetimagewidth($wand), magickgetimageheight($wand));
echo json_encode(colours($wand)), "\n";
echo colour_of($wand, 3, 2), ' ', colour_of($wand, 4, 2), ' ', colour_of($wand, 3, 3), ' ', colour_of($wand, 31, 39), "\n";
var_dump(magicksetimagesize($wand, 2, 50));
echo magickgetimagewidth($wand), 'x', magickgetimageheight($wand), ' ', json_encode(colours($wand)), "\n";

echo "-- a palette image grows in its first colour, a CMYK image with all channels zero\n";
$palette = ppm_wand(2, 2, [255, 0, 0]);
magicksetimagetype($palette, QL_PaletteType);
var_dump(magicksetimageextent($palette, 3, 3));
echo json_encode(colours($palette)), "\n";
$cmyk = ppm_wand(2, 2, [255, 0, 0]);
magicksetimagecolorspace($cmyk, QL_CMYKColorspace);
$black = fn($wand) => json_encode(array_values(array_unique(array_map(
    fn($colour) => explode(',', trim($colour, 'cmyk()'))[3], array_keys(colours($wand))))));
echo "labelled CMYK, the black channel starts at zero: ", $black($cmyk), ", ", count(colours($cmyk)), " colour\n";
var_dump(magicksetimageextent($cmyk, 3, 3));
echo "grown: ", $black($cmyk), ", ", count(colours($cmyk)), " colours\n";

echo "-- sizes the library refuses leave the image and its pixels as they were\n";
foreach ([[0, 5], [5, 0], [-1, 5], [100000, 5], [PHP_INT_MAX, PHP_INT_MAX], [1 << 40, 1 << 40]] as [$columns, $rows]) {
    $wand = ppm_wand(4, 3, [0, 255, 0]);
    echo "$columns x $rows: ", typed(magicksetimageextent($wand, $columns, $rows)), ' ',
        magickgetimagewidth($wand), 'x', magickgetimageheight($wand), ' ', json_encode(colours($wand)), "\n";
}
$empty = newmagickwand();
var_dump(magicksetimageextent($empty, 2, 2), magickgetexceptionstring($empty) !== '');

echo "-- truncated to the library's unsigned counts: negative and NaN give 0, the largest values the largest count\n";
$wand = ppm_wand();
foreach (['magicksetimagedelay' => 'magickgetimagedelay', 'magicksetimageiterations' => 'magickgetimageiterations',
          'magicksetimagescene' => 'magickgetimagescene',
          'magicksetimagecompressionquality' => 'magickgetimagecompressionquality'] as $setter => $getter) {
    $seen = [];
    foreach ([-1, NAN, 1e30, INF, 18446744073709551615.0] as $value) {
        $setter($wand, $value);
        $seen[] = $getter($wand);
    }
    echo "$getter: ", typed($seen), "\n";
}
$seen = [];
foreach ([NAN, 0, 1e30, 2.9] as $ticks) {
    magicksetimagetickspersecond($wand, $ticks);
    $seen[] = magickgetimagetickspersecond($wand);
}
echo "magickgetimagetickspersecond: ", typed($seen), "\n";
magicksetimagepage($wand, 1e30, NAN, PHP_INT_MIN, PHP_INT_MAX);
echo "magickgetimagepage: ", typed(magickgetimagepage($wand)), "\n";
$settings = newmagickwand();
magicksetcompressionquality($settings, 1e30);
echo "magickgetcompressionquality: ", typed(magickgetcompressionquality($settings)), "\n";

echo "-- doubles are held as given\n";
magicksetimageresolution($wand, 1e300, INF);
magicksetimagegamma($wand, NAN);
echo typed([magickgetimageresolution($wand), magickgetimagegamma($wand)]), "\n";
magicksetsamplingfactors($settings, [NAN, INF, -1e300]);
echo typed(magickgetsamplingfactors($settings)), "\n";
var_dump(magicksetresolution($settings, INF, 1e300));

echo "-- images with extreme attributes encode and decode, or fail without harm\n";
$extreme = ppm_wand();
magickreadimageblob($extreme, ppm_blob(4, 3, [0, 0, 255]));
magickresetiterator($extreme);
while (magicknextimage($extreme)) {
    magicksetimagedelay($extreme, 1e30);
    magicksetimageiterations($extreme, 1e30);
    magicksetimagetickspersecond($extreme, 0);
    magicksetimagecompressionquality($extreme, 1e30);
    magicksetimageresolution($extreme, 1e300, 4.9e-324);
    magicksetimagegamma($extreme, NAN);
    magicksetimagescene($extreme, 1e30);
}
$settings_wand = $extreme;
magicksetcompressionquality($settings_wand, 1e30);
magicksetsamplingfactors($settings_wand, [1e300, NAN]);
foreach (['PNG', 'JPEG', 'GIF', 'TIFF', 'MIFF', 'WEBP', 'MNG', 'BMP', 'PSD', 'TGA', 'PCX', 'SGI'] as $format) {
    magicksetformat($extreme, $format);
    magickresetiterator($extreme);
    $blob = magickgetimagesblob($extreme);
    $back = newmagickwand();
    magicksetformat($back, $format);
    set_error_handler(fn() => true);
    $read = is_string($blob) && magickreadimageblob($back, $blob);
    restore_error_handler();
    $outcome = is_string($blob) ? 'encoded, ' . ($read ? 'decoded' : 'not decoded') : 'not encoded';
    // 7 decodes the PSD that 6.9 writes of it, 6.9 does not
    echo "$format: ", $format === 'PSD' && $outcome === host_text('PSD of the extreme image') ? "as the library's version does" : $outcome, "\n";
}
?>
--EXPECT--
-- a larger size keeps the old pixels; the added ones are black, whatever the memory held before
bool(true)
float(32)
float(40)
{"black":1268,"lime":12}
lime black black black
bool(true)
2x50 {"black":94,"lime":6}
-- a palette image grows in its first colour, a CMYK image with all channels zero
bool(true)
{"red":9}
labelled CMYK, the black channel starts at zero: ["0"], 1 colour
bool(true)
grown: ["0"], 2 colours
-- sizes the library refuses leave the image and its pixels as they were
0 x 5: bool(false) 4x3 {"lime":12}
5 x 0: bool(false) 4x3 {"lime":12}
-1 x 5: bool(false) 4x3 {"lime":12}
100000 x 5: bool(false) 4x3 {"lime":12}
9223372036854775807 x 9223372036854775807: bool(false) 4x3 {"lime":12}
1099511627776 x 1099511627776: bool(false) 4x3 {"lime":12}
bool(false)
bool(true)
-- truncated to the library's unsigned counts: negative and NaN give 0, the largest values the largest count
magickgetimagedelay: [float(0), float(0), float(1.8446744073709552E+19), float(1.8446744073709552E+19), float(1.8446744073709552E+19)]
magickgetimageiterations: [float(0), float(0), float(1.8446744073709552E+19), float(1.8446744073709552E+19), float(1.8446744073709552E+19)]
magickgetimagescene: [float(0), float(0), float(1.8446744073709552E+19), float(1.8446744073709552E+19), float(1.8446744073709552E+19)]
magickgetimagecompressionquality: [float(0), float(0), float(1.8446744073709552E+19), float(1.8446744073709552E+19), float(1.8446744073709552E+19)]
magickgetimagetickspersecond: [float(0), float(0), float(9.223372036854776E+18), float(2)]
magickgetimagepage: [float(1.8446744073709552E+19), float(0), int(-9223372036854775808), int(9223372036854775807)]
magickgetcompressionquality: float(1.8446744073709552E+19)
-- doubles are held as given
[[float(1.0E+300), float(INF)], float(NAN)]
[float(NAN), float(INF), float(-1.0E+300)]
bool(true)
-- images with extreme attributes encode and decode, or fail without harm
PNG: encoded, decoded
JPEG: not encoded
GIF: encoded, decoded
TIFF: encoded, decoded
MIFF: encoded, decoded
WEBP: not encoded
MNG: encoded, decoded
BMP: encoded, decoded
PSD: as the library's version does
TGA: encoded, decoded
PCX: encoded, decoded
SGI: encoded, decoded
