--TEST--
TIFF palette images with extra samples, which the library's decoder overflows its buffer on, are refused before it decodes them
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
/* A TIFF of the type, in the byte order, made by the module itself. */
function tiff(int $type, string $endian = 'lsb'): string
{
    $wand = ppm_wand(4, 4, [200, 40, 40]);
    magicksetoption($wand, 'tiff:endian', $endian);
    magicksettype($wand, $type);
    magicksetimagetype($wand, $type);
    magicksetimageformat($wand, 'TIFF');
    return magickgetimageblob($wand);
}
/*
 * A 4x4 palette TIFF with an alpha sample, written out here: ImageMagick 7 writes a palette image
 * with alpha as RGBA.
 */
function palette_tiff_with_alpha(string $endian = 'lsb'): string
{
    $short = $endian === 'lsb' ? 'v' : 'n';
    $long = $endian === 'lsb' ? 'V' : 'N';
    $pixels = str_repeat("\x01\xff", 16);
    $colormap = pack("$short*", ...array_fill(0, 3 * 256, 0x8000));
    $entries = [
        [256, 3, 1, 4], [257, 3, 1, 4], [258, 3, 2, 'bits'], [259, 3, 1, 1], [262, 3, 1, 3], [273, 4, 1, 'pixels'],
        [277, 3, 1, 2], [278, 3, 1, 4], [279, 4, 1, strlen($pixels)], [284, 3, 1, 1], [320, 3, 3 * 256, 'colormap'],
        [338, 3, 1, 2],
    ];
    $directory = 8;
    $data = $directory + 2 + 12 * count($entries) + 4;
    $places = ['bits' => $data, 'pixels' => $data + 4, 'colormap' => $data + 4 + strlen($pixels)];
    $bytes = ($endian === 'lsb' ? 'II' : 'MM') . pack($short, 42) . pack($long, $directory) . pack($short, count($entries));
    foreach ($entries as [$tag, $type, $count, $value]) {
        $value = $places[$value] ?? $value;
        $field = $type === 3 && $count === 1 ? pack($short, $value) . "\0\0" : pack($long, $value);
        $bytes .= pack($short, $tag) . pack($short, $type) . pack($long, $count) . $field;
    }
    return $bytes . pack($long, 0) . pack("$short*", 8, 8) . $pixels . $colormap;
}
$dir = scratch_dir();
$cases = [
    'palette with alpha' => palette_tiff_with_alpha(),
    'palette with alpha, big-endian' => palette_tiff_with_alpha('msb'),
    'palette' => tiff(QL_PaletteType),
    'true colour with alpha' => tiff(QL_TrueColorMatteType),
];
foreach ($cases as $label => $bytes) {
    file_put_contents("$dir/picture.tif", $bytes);
    echo "-- $label\n";
    var_dump(magickreadimageblob(newmagickwand(), $bytes));
    var_dump(magickreadimage(newmagickwand(), "$dir/picture.tif[0]"));
    var_dump(magickpingimage(newmagickwand(), "$dir/picture.tif"));
}
?>
--EXPECTF--
-- palette with alpha
[256] magickreadimageblob(): PHP cannot read the supplied BLOB argument; it is a TIFF palette image with extra samples (such as alpha), which the library cannot decode safely
NULL
[256] magickreadimage(): PHP cannot read %s/picture.tif[0]; it is a TIFF palette image with extra samples (such as alpha), which the library cannot decode safely
NULL
[256] magickpingimage(): PHP cannot read %s/picture.tif; it is a TIFF palette image with extra samples (such as alpha), which the library cannot decode safely
bool(false)
-- palette with alpha, big-endian
[256] magickreadimageblob(): PHP cannot read the supplied BLOB argument; it is a TIFF palette image with extra samples (such as alpha), which the library cannot decode safely
NULL
[256] magickreadimage(): PHP cannot read %s/picture.tif[0]; it is a TIFF palette image with extra samples (such as alpha), which the library cannot decode safely
NULL
[256] magickpingimage(): PHP cannot read %s/picture.tif; it is a TIFF palette image with extra samples (such as alpha), which the library cannot decode safely
bool(false)
-- palette
bool(true)
bool(true)
bool(true)
-- true colour with alpha
bool(true)
bool(true)
bool(true)
