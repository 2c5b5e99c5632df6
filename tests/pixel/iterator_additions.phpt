--TEST--
PixelIterators, quillet's own additions: copies, the current row and its number, the exception
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
function colour($wand, int $x, int $y): string
{
    return pixelgetcolorasstring(magickgetimagepixelcolor($wand, $x, $y));
}
$wand = newmagickwand();
magicknewimage($wand, 3, 3, 'black');
$iterator = newpixeliterator($wand);

echo "-- the row number and the current row\n";
var_dump(pixelgetiteratorrow($iterator));
$first = pixelgetnextiteratorrow($iterator);
$second = pixelgetnextiteratorrow($iterator);
$current = pixelgetcurrentiteratorrow($iterator);
// the current row is handed out as new resources, and the row before it is closed
var_dump(pixelgetiteratorrow($iterator), count($current), is_resource($second[0]), get_resource_type($current[0]));
pixelsetred($current[0], 1);
var_dump(pixelsynciterator($iterator), colour($wand, 0, 1));
var_dump(pixelsetiteratorrow($iterator, 2), pixelgetiteratorrow($iterator), count(pixelgetcurrentiteratorrow($iterator)));
// past the last row and before the first there is none: no row outside the image is read or written
var_dump(pixelgetnextiteratorrow($iterator), pixelgetiteratorrow($iterator), pixelgetcurrentiteratorrow($iterator));
pixelsetfirstiteratorrow($iterator);
$rows = [count(pixelgetpreviousiteratorrow($iterator)), pixelgetpreviousiteratorrow($iterator)];
var_dump($rows, pixelgetiteratorrow($iterator), pixelgetcurrentiteratorrow($iterator));
$region = newpixelregioniterator($wand, 1, 1, 2, 2);
$rows = [count(pixelgetnextiteratorrow($region)), pixelgetpreviousiteratorrow($region)];
var_dump($rows, pixelgetiteratorrow($region), pixelgetcurrentiteratorrow($region));

echo "-- copies\n";
pixelsetiteratorrow($iterator, 1);
$row = pixelgetcurrentiteratorrow($iterator);
$copy = clonepixeliterator($iterator);
var_dump(get_resource_type($copy), pixelgetiteratorrow($copy));
// the copy's rows are its own: handing them out leaves the original's open
$copied = pixelgetcurrentiteratorrow($copy);
var_dump(count($copied), is_resource($row[0]), pixelgetcolorasstring($copied[0]));
pixelsetblue($copied[2], 1);
var_dump(pixelsynciterator($copy), colour($wand, 2, 1), pixelgetcolorasstring($row[2]));
// the copy walks on by itself, and outlives the original and the MagickWand
destroypixeliterator($iterator);
var_dump(is_resource($row[0]), is_resource($copied[0]));
destroymagickwand($wand);
$count = 0;
for (pixelresetiterator($copy); ($next = pixelgetnextiteratorrow($copy)) !== false; $count++) {
    pixelsetgreen($next[1], 1);
    pixelsynciterator($copy);
}
var_dump($count, pixelgetcurrentiteratorrow($copy));
pixelsetlastiteratorrow($copy);
var_dump(pixelgetcolorasstring(pixelgetcurrentiteratorrow($copy)[1]));
$copyofcopy = clonepixeliterator($copy);
destroypixeliterator($copy);
var_dump(pixelgetiteratorrow($copyofcopy), count(pixelgetcurrentiteratorrow($copyofcopy)));
var_dump(clonepixeliterator($copy), clonepixeliterator(newmagickwand()));

echo "-- the exception\n";
$other = newmagickwand();
magicknewimage($other, 1, 1, 'white');
$outside = newpixelregioniterator($other, 5, 5, 1, 1);
$row = pixelgetnextiteratorrow($outside);
var_dump(pixelsynciterator($outside), pixelgetiteratorexceptiontype($outside) > 0);
var_dump(pixelcleariteratorexception($outside), pixelgetiteratorexceptiontype($outside));
var_dump(pixelcleariteratorexception($other));
?>
--EXPECTF--
-- the row number and the current row
int(0)
int(1)
int(3)
bool(false)
string(32) "PixelIterator PixelWand resource"
bool(true)
string(13) "srgb(255,0,0)"
bool(true)
int(2)
int(3)
bool(false)
int(3)
bool(false)
array(2) {
  [0]=>
  int(3)
  [1]=>
  bool(false)
}
int(-1)
bool(false)
array(2) {
  [0]=>
  int(2)
  [1]=>
  bool(false)
}
int(-1)
bool(false)
-- copies
string(22) "PixelIterator resource"
int(1)
int(3)
bool(true)
string(13) "srgb(255,0,0)"
bool(true)
string(13) "srgb(0,0,255)"
string(11) "srgb(0,0,0)"
bool(false)
bool(true)
int(3)
bool(false)
string(13) "srgb(0,255,0)"
int(2)
int(3)
[256] clonepixeliterator(): 29 is not a valid resource
[256] clonepixeliterator(): function requires a PixelIterator resource
[256] clonepixeliterator(): function requires a PixelIterator resource
NULL
NULL
-- the exception
bool(false)
bool(true)
bool(true)
NULL
[256] pixelcleariteratorexception(): function requires a PixelIterator resource
NULL
