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
$dir = scratch_dir();
$cases = [
    'palette with alpha' => tiff(QL_PaletteMatteType),
    'palette with alpha, big-endian' => tiff(QL_PaletteMatteType, 'msb'),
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
