--TEST--
PixelIterators: a row's PixelWands are refused once the iterator reuses or frees them; an iterator outlives its MagickWand
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
/* Every handle id in a message is shown as N. */
set_error_handler(function (int $level, string $text): bool {
    echo "[$level] ", preg_replace('/\d+ is not a valid/', 'N is not a valid', $text), "\n";
    return true;
});
$uses = [
    'pixelgetred' => fn ($p) => pixelgetred($p),
    'pixelsetcolor' => fn ($p) => pixelsetcolor($p, 'blue'),
    'clonepixelwand' => fn ($p) => clonepixelwand($p),
    'ispixelwandsimilar' => fn ($p) => ispixelwandsimilar(newpixelwand(), $p),
    'a colour argument' => fn ($p) => magickcolorizeimage(ppm_wand(1, 1), $p, 'white'),
    'wandgetexceptiontype' => fn ($p) => wandgetexceptiontype($p),
];
function try_uses(array $uses, $pixel): void
{
    echo get_resource_type($pixel), "\n";
    foreach ($uses as $label => $use) {
        echo "$label: ", json_encode($use($pixel)), "\n";
    }
}

echo "-- the next row closes the previous row's handles\n";
$wand = ppm_wand(2, 3, [255, 0, 0]);
$iterator = newpixeliterator($wand);
$first = pixelgetnextiteratorrow($iterator);
$second = pixelgetnextiteratorrow($iterator);
try_uses($uses, $first[0]);
echo pixelgetcolorasstring($second[0]), "\n";

echo "-- no further row: the last row's handles stay, their wands still hold it\n";
$third = pixelgetnextiteratorrow($iterator);
var_dump(pixelgetnextiteratorrow($iterator));
echo pixelgetcolorasstring($third[1]), "\n";
echo get_resource_type($second[1]), "\n";

echo "-- clearing frees the row's wands\n";
clearpixeliterator($iterator);
echo json_encode(pixelgetred($third[1])), "\n";

echo "-- destroying the iterator frees them too\n";
$row = pixelgetnextiteratorrow($iterator);
destroypixeliterator($iterator);
try_uses($uses, $row[1]);

echo "-- and so does the release of its last reference\n";
$iterator = newpixeliterator($wand);
$row = pixelgetnextiteratorrow($iterator);
unset($iterator);
echo json_encode(pixelsetcolor($row[0], 'blue')), "\n";

echo "-- rows collected over a pass: only the last one is open\n";
$iterator = newpixeliterator($wand);
$rows = [];
while ($row = pixelgetnextiteratorrow($iterator)) {
    $rows[] = $row;
}
echo implode(' ', array_map(fn ($r) => get_resource_type($r[0]), $rows)), "\n";

echo "-- an iterator outlives its MagickWand: it walks and syncs the image it was made for\n";
$cases = [
    'destroyed' => fn ($w) => destroymagickwand($w),
    'cleared' => fn ($w) => clearmagickwand($w),
    'image removed' => fn ($w) => magickremoveimage($w),
    'image resized' => fn ($w) => magickresizeimage($w, 5, 5, QL_BoxFilter, 1),
    'image replaced' => fn ($w) => magicksetimage($w, ppm_wand(1, 1, [0, 255, 0])),
];
foreach ($cases as $label => $change) {
    $wand = ppm_wand(2, 2, [255, 0, 0]);
    $iterator = newpixeliterator($wand);
    $row = pixelgetnextiteratorrow($iterator);
    $change($wand);
    pixelsetcolor($row[0], 'blue');
    $synced = pixelsynciterator($iterator);
    pixelresetiterator($iterator);
    $again = pixelgetcolorasstring(pixelgetnextiteratorrow($iterator)[0]);
    $next = pixelgetcolorasstring(pixelgetnextiteratorrow($iterator)[0]);
    $left = get_resource_type($wand) == 'MagickWand resource' && magickgetnumberimages($wand) > 0 ? colour_of($wand) : 'none';
    printf("%-15s synced %s, reads %s then %s; the wand's own image: %s\n", $label, json_encode($synced), $again, $next, $left);
    destroypixeliterator($iterator);
}

echo "-- the end of the request: open iterators, open and closed rows\n";
$wand = ppm_wand(3, 3);
$kept = newpixeliterator($wand);
$open = pixelgetnextiteratorrow($kept);
$region = newpixelregioniterator($wand, 1, 1, 2, 2);
$closed = pixelgetnextiteratorrow($region);
pixelgetnextiteratorrow($region);
destroymagickwand($wand);
echo "done\n";
?>
--EXPECT--
-- the next row closes the previous row's handles
Unknown
pixelgetred: [256] pixelgetred(): N is not a valid resource
[256] pixelgetred(): N is not a valid resource
[256] pixelgetred(): function requires a PixelWand resource
null
pixelsetcolor: [256] pixelsetcolor(): N is not a valid resource
[256] pixelsetcolor(): N is not a valid resource
[256] pixelsetcolor(): function requires a PixelWand resource
null
clonepixelwand: [256] clonepixelwand(): N is not a valid resource
[256] clonepixelwand(): N is not a valid resource
[256] clonepixelwand(): function requires a PixelWand resource
null
ispixelwandsimilar: [256] ispixelwandsimilar(): N is not a valid resource
[256] ispixelwandsimilar(): N is not a valid resource
[256] ispixelwandsimilar(): function requires a PixelWand resource
null
a colour argument: [256] magickcolorizeimage(): N is not a valid resource
[256] magickcolorizeimage(): N is not a valid resource
[256] magickcolorizeimage(): invalid resource type as argument #2; a PixelWand resource is required
null
wandgetexceptiontype: [256] wandgetexceptiontype(): N is not a valid Quillet module resource (i.e. the resource sent to this function must be a DrawingWand, MagickWand, PixelWand, or PixelIterator resource)
null
srgb(255,0,0)
-- no further row: the last row's handles stay, their wands still hold it
bool(false)
srgb(255,0,0)
Unknown
-- clearing frees the row's wands
[256] pixelgetred(): N is not a valid resource
[256] pixelgetred(): N is not a valid resource
[256] pixelgetred(): function requires a PixelWand resource
null
-- destroying the iterator frees them too
Unknown
pixelgetred: [256] pixelgetred(): N is not a valid resource
[256] pixelgetred(): N is not a valid resource
[256] pixelgetred(): function requires a PixelWand resource
null
pixelsetcolor: [256] pixelsetcolor(): N is not a valid resource
[256] pixelsetcolor(): N is not a valid resource
[256] pixelsetcolor(): function requires a PixelWand resource
null
clonepixelwand: [256] clonepixelwand(): N is not a valid resource
[256] clonepixelwand(): N is not a valid resource
[256] clonepixelwand(): function requires a PixelWand resource
null
ispixelwandsimilar: [256] ispixelwandsimilar(): N is not a valid resource
[256] ispixelwandsimilar(): N is not a valid resource
[256] ispixelwandsimilar(): function requires a PixelWand resource
null
a colour argument: [256] magickcolorizeimage(): N is not a valid resource
[256] magickcolorizeimage(): N is not a valid resource
[256] magickcolorizeimage(): invalid resource type as argument #2; a PixelWand resource is required
null
wandgetexceptiontype: [256] wandgetexceptiontype(): N is not a valid Quillet module resource (i.e. the resource sent to this function must be a DrawingWand, MagickWand, PixelWand, or PixelIterator resource)
null
-- and so does the release of its last reference
[256] pixelsetcolor(): N is not a valid resource
[256] pixelsetcolor(): N is not a valid resource
[256] pixelsetcolor(): function requires a PixelWand resource
null
-- rows collected over a pass: only the last one is open
Unknown Unknown PixelIterator PixelWand resource
-- an iterator outlives its MagickWand: it walks and syncs the image it was made for
destroyed       synced true, reads srgb(0,0,255) then srgb(255,0,0); the wand's own image: none
cleared         synced true, reads srgb(0,0,255) then srgb(255,0,0); the wand's own image: none
image removed   synced true, reads srgb(0,0,255) then srgb(255,0,0); the wand's own image: none
image resized   synced true, reads srgb(0,0,255) then srgb(255,0,0); the wand's own image: red
image replaced  synced true, reads srgb(0,0,255) then srgb(255,0,0); the wand's own image: lime
-- the end of the request: open iterators, open and closed rows
done
