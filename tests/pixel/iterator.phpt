--TEST--
PixelIterators: passes that change pixels and sync them back, region iterators, positions, clearing and destroying
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
/* The colours of the image, row by row. */
function picture($wand): string
{
    $rows = [];
    for ($y = 0; $y < magickgetimageheight($wand); $y++) {
        $row = [];
        for ($x = 0; $x < magickgetimagewidth($wand); $x++) {
            $row[] = colour_of($wand, $x, $y);
        }
        $rows[] = implode(' ', $row);
    }
    return implode("\n", $rows) . "\n";
}

echo "-- a whole-image pass: every row, then FALSE\n";
$wand = ppm_wand(3, 2, [255, 0, 0]);
$iterator = newpixeliterator($wand);
echo get_resource_type($iterator), "\n";
$y = 0;
while (($row = pixelgetnextiteratorrow($iterator)) !== false) {
    echo count($row), ' ', get_resource_type($row[0]), ' ', implode(',', array_keys($row)), "\n";
    foreach ($row as $x => $pixel) {
        if (($x + $y) % 2 == 0) {
            pixelsetcolor($pixel, 'blue');
        } else {
            pixelsetgreenquantum($pixel, QL_QuantumRange);
        }
    }
    var_dump(pixelsynciterator($iterator));
    $y++;
}
echo picture($wand);

echo "-- back up the image: the previous rows, from the row after the last\n";
$row = pixelgetpreviousiteratorrow($iterator);
echo pixelgetcolorasstring($row[0]), "\n";
$row = pixelgetpreviousiteratorrow($iterator);
echo pixelgetcolorasstring($row[0]), "\n";
var_dump(pixelgetpreviousiteratorrow($iterator));

echo "-- positions: NULL from the moves, a status from pixelsetiteratorrow\n";
var_dump(pixelsetlastiteratorrow($iterator));
echo pixelgetcolorasstring(pixelgetnextiteratorrow($iterator)[1]), "\n";
var_dump(pixelresetiterator($iterator));
echo pixelgetcolorasstring(pixelgetnextiteratorrow($iterator)[1]), "\n";
var_dump(pixelsetfirstiteratorrow($iterator));
echo pixelgetcolorasstring(pixelgetnextiteratorrow($iterator)[1]), "\n";
var_dump(pixelsetiteratorrow($iterator, 0), pixelsetiteratorrow($iterator, 2), pixelsetiteratorrow($iterator, -1));
// the row set is the current one: the next is the one after it
echo pixelgetcolorasstring(pixelgetnextiteratorrow($iterator)[2]), "\n";
var_dump(pixelgetnextiteratorrow($iterator));

echo "-- a row synced to another position carries its colours there\n";
pixelresetiterator($iterator);
$row = pixelgetnextiteratorrow($iterator);
pixelsetcolor($row[0], 'white');
pixelsetiteratorrow($iterator, 1);
var_dump(pixelsynciterator($iterator));
echo picture($wand);

echo "-- a region: 10.9 columns are 10; only the region changes\n";
$wand = ppm_wand(12, 3, [0, 0, 0]);
$region = newpixelregioniterator($wand, 1, 1, 10.9, 1.5);
$rows = 0;
while ($row = pixelgetnextiteratorrow($region)) {
    $rows++;
    echo count($row), "\n";
    foreach ($row as $pixel) {
        pixelsetcolor($pixel, 'white');
    }
    pixelsynciterator($region);
}
echo "$rows row\n";
echo picture($wand);

echo "-- a region reaching beyond the image: its rows are read, not synced\n";
$wand = ppm_wand(2, 2, [255, 0, 0]);
$region = newpixelregioniterator($wand, 1, 1, 3, 2);
$row = pixelgetnextiteratorrow($region);
echo implode(' ', array_map('pixelgetcolorasstring', $row)), "\n";
var_dump(pixelsynciterator($region));

echo "-- clearing starts over with fresh PixelWands\n";
$wand = ppm_wand(2, 2, [255, 0, 0]);
$iterator = newpixeliterator($wand);
pixelgetnextiteratorrow($iterator);
pixelgetnextiteratorrow($iterator);
var_dump(clearpixeliterator($iterator));
$row = pixelgetnextiteratorrow($iterator);
echo pixelgetcolorasstring($row[0]), "\n";

echo "-- row PixelWands work with the PixelWand functions, but are not the script's to destroy\n";
$copy = clonepixelwand($row[1]);
echo get_resource_type($copy), ' ', colour_text($copy), "\n";
var_dump(ispixelwand($row[0]), ispixelwandsimilar($row[0], $row[1]), wandgetexceptiontype($row[0]));
var_dump(destroypixelwand($row[0]), pixelgetexceptiontype($row[0]));
var_dump(destroypixelwands([$row[1]]));
echo pixelgetcolorasstring($row[0]), "\n";
$tinted = ppm_wand(1, 1, [0, 0, 255]);
var_dump(magickcolorizeimage($tinted, $row[0], 'white'), colour_of($tinted));

echo "-- destroying\n";
var_dump(destroypixeliterator($iterator), ispixeliterator($iterator));
var_dump(pixelgetnextiteratorrow($wand), newpixeliterator($iterator));

echo "-- a wand without images has no iterator; the reason stays on the wand\n";
$empty = newmagickwand();
var_dump(newpixeliterator($empty), newpixelregioniterator($empty, 0, 0, 1, 1), magickgetexceptionstring($empty) !== '');
?>
--EXPECTF--
-- a whole-image pass: every row, then FALSE
PixelIterator resource
3 PixelIterator PixelWand resource 0,1,2
bool(true)
3 PixelIterator PixelWand resource 0,1,2
bool(true)
blue yellow blue
yellow blue yellow
-- back up the image: the previous rows, from the row after the last
srgb(255,255,0)
srgb(0,0,255)
bool(false)
-- positions: NULL from the moves, a status from pixelsetiteratorrow
NULL
srgb(0,0,255)
NULL
srgb(255,255,0)
NULL
srgb(255,255,0)
bool(true)
bool(false)
bool(false)
srgb(255,255,0)
bool(false)
-- a row synced to another position carries its colours there
bool(true)
blue yellow blue
white yellow blue
-- a region: 10.9 columns are 10; only the region changes
10
1 row
black black black black black black black black black black black black
black white white white white white white white white white white black
black black black black black black black black black black black black
-- a region reaching beyond the image: its rows are read, not synced
srgb(255,0,0) srgb(255,0,0) srgb(255,0,0)
bool(false)
-- clearing starts over with fresh PixelWands
NULL
srgb(255,0,0)
-- row PixelWands work with the PixelWand functions, but are not the script's to destroy
PixelWand resource srgb(255,0,0)
bool(true)
bool(true)
int(0)
[256] destroypixelwand(): function requires a PixelWand resource; (NOTE: PixelWands derived from PixelIterators are also invalid)
[256] pixelgetexceptiontype(): function requires a PixelWand resource
NULL
NULL
[256] destroypixelwands(): function can only act on an array of PixelWand resources; (NOTE: PixelWands derived from PixelIterators are also invalid)
NULL
srgb(255,0,0)
bool(true)
string(3) "red"
-- destroying
[256] ispixeliterator(): %d is not a valid resource
bool(true)
bool(false)
[256] pixelgetnextiteratorrow(): function requires a PixelIterator resource
[256] newpixeliterator(): %d is not a valid resource
[256] newpixeliterator(): function requires a MagickWand resource
NULL
NULL
-- a wand without images has no iterator; the reason stays on the wand
bool(false)
bool(false)
bool(true)
