--TEST--
Wand settings: each one read back with its type, and taken by the next read or write
--FILE--
<?php
require __DIR__ . '/properties.inc';

echo "-- a new wand\n";
$wand = newmagickwand();
foreach (['magickgetcompression', 'magickgetcompressionquality', 'magickgetinterlacescheme', 'magickgetpage',
          'magickgetsize', 'magickgetwandsize', 'magickgetsamplingfactors'] as $getter) {
    echo "$getter: ", typed($getter($wand)), "\n";
}
echo "magickgetoption: ", typed(magickgetoption($wand, 'never-set')), "\n";

echo "-- set, then read back\n";
foreach ([
    ['magicksetcompression', [QL_LosslessJPEGCompression], 'magickgetcompression'],
    ['magicksetcompressionquality', [85.9], 'magickgetcompressionquality'],
    ['magicksetcompressionquality', [4294967296.0], 'magickgetcompressionquality'],
    ['magicksetinterlacescheme', [QL_PlaneInterlace], 'magickgetinterlacescheme'],
    ['magicksetpage', [640.7, 480, -3, 12], 'magickgetpage'],
    ['magicksetpage', [2147483647.0, 1, 0, 0], 'magickgetpage'],
    ['magicksetsize', [640, 480], 'magickgetsize'],
    ['magicksetwandsize', [3, 2], 'magickgetwandsize'],
    ['magicksetwandsize', [5, 4], 'magickgetsize'],
    ['magicksetsamplingfactors', [['2', 1, 1.5]], 'magickgetsamplingfactors'],
    ['magicksetsamplingfactors', [[]], 'magickgetsamplingfactors'],
] as [$setter, $arguments, $getter]) {
    echo "$setter [", implode(',', array_map(fn ($argument) => shown($getter, $argument, 'json_encode'), $arguments)),
        "]: ", typed($setter($wand, ...$arguments)), ", $getter: ", shown($getter, $getter($wand)), "\n";
}
var_dump(magicksetoption($wand, 'jpeg:colors', '16'), magickgetoption($wand, 'jpeg:colors'));
var_dump(magicksetoption($wand, 'jpeg:colors', ''), magickgetoption($wand, 'jpeg:colors'));
var_dump(magicksetpassphrase($wand, 'secret'), magicksettype($wand, QL_GrayscaleType));

echo "-- the next read takes the resolution, page, quality, compression, background and options\n";
$wand = newmagickwand();
magicksetresolution($wand, 150, 75);
magicksetpage($wand, 10, 8, 2, 3);
magicksetcompressionquality($wand, 40);
magicksetcompression($wand, QL_ZipCompression);
magicksetoption($wand, 'delay', '40');
$blue = newpixelwand('blue');
var_dump(magicksetbackgroundcolor($wand, $blue), pixelgetcolorasstring($blue));
magickreadimageblob($wand, ppm_blob(4, 3));
echo typed([magickgetimageresolution($wand), magickgetimagepage($wand), magickgetimagecompressionquality($wand),
    magickgetimagecompression($wand) === QL_ZipCompression, magickgetimagedelay($wand)]), "\n";
echo described($wand)['backgroundColor'], "\n";
var_dump(magicksetbackgroundcolor($wand, 'lime'));
magickreadimageblob($wand, ppm_blob(4, 3));
magicksetlastiterator($wand);
echo described($wand)['backgroundColor'], "\n";

echo "-- the size tells a raw read its geometry\n";
$raw = newmagickwand();
$pixels = "\xff\xff\x00\x00\x00\x00" . "\x00\x00\x00\x00\xff\xff";
var_dump(magicksetsize($raw, 2, 1), magicksetformat($raw, 'RGB'), magickreadimageblob($raw, $pixels));
var_dump(magickgetimagewidth($raw), magickgetimageheight($raw), magickgetimageblob($raw) === $pixels);

echo "-- the write takes the quality, interlace, type and sampling factors\n";
function jpeg_of(array $settings): string
{
    $wand = newmagickwand();
    foreach ($settings as $setter => $value) {
        $setter($wand, $value);
    }
    magickreadimageblob($wand, ppm_blob(16, 16, [128, 128, 128]));
    return encoded($wand, 'JPEG');
}
function frame_of(string $jpeg): string
{
    $at = strpos($jpeg, "\xFF\xC0") ?: strpos($jpeg, "\xFF\xC2");
    $components = ord($jpeg[$at + 9]);
    $sampling = [];
    for ($i = 0; $i < $components; $i++) {
        $sampling[] = bin2hex($jpeg[$at + 11 + 3 * $i]);
    }
    return ($jpeg[$at + 1] === "\xC2" ? 'progressive' : 'baseline') . ", $components components, sampling "
        . implode(' ', $sampling);
}
foreach ([
    [],
    ['magicksetinterlacescheme' => QL_LineInterlace],
    ['magicksettype' => QL_TrueColorType],
    ['magicksettype' => QL_TrueColorType, 'magicksetsamplingfactors' => [2, 1, 1]],
    ['magicksettype' => QL_TrueColorType, 'magicksetsamplingfactors' => [1, 1, 1]],
] as $settings) {
    // the library's reading of factors 2,1,1 (2x2 on 6.9, 2x1 on 7) by that name
    echo json_encode($settings), ": ", str_replace(host_text('jpeg sampling of 2,1,1'), 'sampling of 2,1,1', frame_of(jpeg_of($settings))), "\n";
}
foreach ([30, 90] as $quality) {
    echo "quality $quality: ", typed(magickgetimagecompressionquality(decoded(jpeg_of(['magicksetcompressionquality' => $quality])))), "\n";
}
$png = ppm_wand();
magicksetinterlacescheme($png, QL_LineInterlace);
echo "PNG interlace method: ", ord(encoded($png, 'PNG')[28]), "\n";
?>
--EXPECT--
-- a new wand
magickgetcompression: int(0)
magickgetcompressionquality: float(0)
magickgetinterlacescheme: int(1)
magickgetpage: [float(0), float(0), int(0), int(0)]
magickgetsize: [float(0), float(0)]
magickgetwandsize: [float(0), float(0)]
magickgetsamplingfactors: []
magickgetoption: string(0) ""
-- set, then read back
magicksetcompression [QL_LosslessJPEGCompression]: bool(true), magickgetcompression: QL_LosslessJPEGCompression
magicksetcompressionquality [85.9]: bool(true), magickgetcompressionquality: float(85)
magicksetcompressionquality [4294967296]: bool(true), magickgetcompressionquality: float(4294967296)
magicksetinterlacescheme [3]: bool(true), magickgetinterlacescheme: int(3)
magicksetpage [640.7,480,-3,12]: bool(true), magickgetpage: [float(640), float(480), int(-3), int(12)]
magicksetpage [2147483647,1,0,0]: bool(true), magickgetpage: [float(2147483647), float(1), int(0), int(0)]
magicksetsize [640,480]: bool(true), magickgetsize: [float(640), float(480)]
magicksetwandsize [3,2]: bool(true), magickgetwandsize: [float(3), float(2)]
magicksetwandsize [5,4]: bool(true), magickgetsize: [float(5), float(4)]
magicksetsamplingfactors [["2",1,1.5]]: bool(true), magickgetsamplingfactors: [float(2), float(1), float(1.5)]
magicksetsamplingfactors [[]]: bool(true), magickgetsamplingfactors: [float(2), float(1), float(1.5)]
bool(true)
string(2) "16"
bool(true)
string(0) ""
bool(true)
bool(true)
-- the next read takes the resolution, page, quality, compression, background and options
bool(true)
string(13) "srgb(0,0,255)"
[[float(150), float(75)], [float(10), float(8), int(2), int(3)], float(40), bool(true), float(40)]
#0000FF
bool(true)
#00FF00
-- the size tells a raw read its geometry
bool(true)
bool(true)
bool(true)
float(2)
float(1)
bool(true)
-- the write takes the quality, interlace, type and sampling factors
[]: baseline, 1 components, sampling 11
{"magicksetinterlacescheme":2}: progressive, 1 components, sampling 11
{"magicksettype":6}: baseline, 3 components, sampling 11 11 11
{"magicksettype":6,"magicksetsamplingfactors":[2,1,1]}: baseline, 3 components, sampling of 2,1,1
{"magicksettype":6,"magicksetsamplingfactors":[1,1,1]}: baseline, 3 components, sampling 11 11 11
quality 30: float(30)
quality 90: float(90)
PNG interlace method: 1
