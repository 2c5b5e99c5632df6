--TEST--
MagickWand life cycle: creating, copying, emptying, moving through and between image lists
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = newmagickwand('ignored', 1);
var_dump(magickgetnumberimages($wand));
foreach ([[255, 0, 0], [0, 255, 0], [0, 0, 255]] as $rgb) {
    magickreadimageblob($wand, ppm_blob(2, 2, $rgb));
}
echo "-- position\n";
var_dump(magickgetnumberimages($wand), magickgetimageindex($wand));
var_dump(magicksetimageindex($wand, 2), magickgetimageindex($wand), magickhasnextimage($wand), magickhaspreviousimage($wand));
var_dump(magickpreviousimage($wand), magickgetimageindex($wand));
var_dump(magicksetimageindex($wand, 7));
var_dump(magicksetlastiterator($wand), magickgetimageindex($wand));
var_dump(magicksetfirstiterator($wand), magickgetimageindex($wand), magicknextimage($wand), magickgetimageindex($wand));

echo "-- copies\n";
$clone = clonemagickwand($wand);
var_dump(magickgetnumberimages($clone));
$one = magickgetimage($wand);
var_dump(magickgetnumberimages($one), get_resource_type($one));
var_dump(magicksetimage($clone, $one), magickgetnumberimages($clone));
var_dump(magickremoveimage($clone), magickgetnumberimages($clone));

echo "-- between wands\n";
$target = newmagickwand();
var_dump(magickaddimage($target, $wand), magickgetnumberimages($target));
var_dump(magickaddimages($target, $wand), magickgetnumberimages($target));
var_dump(magickaddimages($target, $target), magickgetnumberimages($target));
var_dump(magickaddimage($target, newmagickwand()), magickgetnumberimages($target));

echo "-- emptying\n";
var_dump(clearmagickwand($wand), magickgetnumberimages($wand), ismagickwand($wand));
var_dump(magickremoveimage($wand), magicknextimage($wand), magickhasnextimage($wand));
var_dump(magickgetexceptionstring($wand));
var_dump(magickgetimage($wand));
?>
--EXPECTF--
float(0)
-- position
float(3)
int(0)
bool(true)
int(2)
bool(false)
bool(true)
bool(true)
int(1)
bool(false)
NULL
int(2)
NULL
int(0)
bool(true)
int(1)
-- copies
float(3)
float(1)
string(19) "MagickWand resource"
bool(true)
float(3)
bool(true)
float(2)
-- between wands
bool(true)
float(1)
bool(true)
float(4)
bool(true)
float(8)
[256] magickaddimage(): C API unable to retrieve the current active image of the 2nd MagickWand resource argument; unable to perform the copy operation (reason: wand contains no images `MagickWand-%d' @ error/magick-image.c/MagickGetImage/%d) [on C source line %d]
NULL
float(8)
-- emptying
NULL
float(0)
bool(true)
bool(false)
bool(false)
bool(false)
string(%d) "wand contains no images `MagickWand-%d' @ error/magick-image.c/MagickHasNextImage/%d"
bool(false)
