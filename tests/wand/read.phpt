--TEST--
Reading: files, lists of files, prefixed names, blobs and pings; the position and format afterwards
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$dir = scratch_dir();
$jpeg = image_file('photo.jpg');
$png = image_file('red.png');
chdir($dir);

echo "-- one file into an empty wand takes over its format\n";
$wand = newmagickwand();
var_dump(magickreadimage($wand, 'photo.jpg'), magickgetnumberimages($wand), magickgetimageindex($wand));
var_dump(magickgetformat($wand), magickgetmimetype($wand));
echo "-- a second file: the position ends on the last image, the wand keeps its format\n";
var_dump(magickreadimage($wand, $png), magickgetimageindex($wand), magickgetformat($wand));

echo "-- failures\n";
var_dump(magickreadimage($wand, 'missing.png'));
var_dump(str_contains(magickgetexceptionstring($wand), 'missing.png'));
var_dump(magickreadimage($wand, ''));
var_dump(magickreadimage('wand', ''));
var_dump(magickreadimage($wand, 'png:missing.png'));

echo "-- lists\n";
$list = newmagickwand();
var_dump(magickreadimages($list, ['red.png', '', 'photo.jpg']), magickgetnumberimages($list));
var_dump(magickreadimages($list, ['red.png', 7]));
var_dump(magickreadimages(fopen('php://memory', 'r'), []));
var_dump(magickreadimages($list, ['photo.jpg', 'photo.jpg']), magickgetnumberimages($list), magickgetimageindex($list));

echo "-- a prefixed multi-image file: the position ends on the last image read\n";
$frames = newmagickwand();
foreach ([[255, 0, 0], [0, 255, 0], [0, 0, 255]] as $rgb) {
    magickreadimageblob($frames, ppm_blob(4, 3, $rgb));
}
magicksetformat($frames, 'GIF');
var_dump(magickwriteimages($frames, 'anim.gif', true));
$wand = newmagickwand();
magickreadimage($wand, 'red.png');
magickreadimage($wand, 'red.png');
magicksetimageindex($wand, 0);
var_dump(magickreadimage($wand, 'gif:anim.gif'), magickgetnumberimages($wand), magickgetimageindex($wand));
var_dump(magickgetimageformat($wand), magicknextimage($wand), magickgetimageformat($wand));
$empty = newmagickwand();
var_dump(magickreadimage($empty, 'GIF:anim.gif'), magickgetnumberimages($empty), magickgetformat($empty));

echo "-- blobs\n";
$blob = newmagickwand();
var_dump(magickreadimageblob($blob, ''));
var_dump(magickreadimageblob($blob, 'not an image'));
var_dump(magickreadimageblob($blob, file_get_contents('red.png')), magickreadimageblob($blob, file_get_contents('photo.jpg')));
var_dump(magickgetnumberimages($blob), magickgetimageindex($blob), magickgetformat($blob));

echo "-- pings\n";
$ping = newmagickwand();
var_dump(magickpingimage($ping, 'photo.jpg'), magickgetnumberimages($ping));
var_dump(magickpingimage($ping, 'missing.jpg'));
var_dump(magickpingimage($ping, ''));
?>
--EXPECTF--
-- one file into an empty wand takes over its format
bool(true)
float(1)
int(0)
string(4) "JPEG"
string(10) "image/jpeg"
-- a second file: the position ends on the last image, the wand keeps its format
bool(true)
int(1)
string(4) "JPEG"
-- failures
NULL
bool(true)
[256] magickreadimage(): Parameter cannot be an empty string
NULL
[2] magickreadimage(): Argument #1 must be of type resource, string given
[256] magickreadimage(): error in function call
NULL
[256] magickreadimage(): C API cannot read the format "png:missing.png" (reason: unable to open image %s/missing.png%s: No such file or directory @ error/blob.c/OpenBlob/%d) [on C source line %d]
NULL
-- lists
[256] magickreadimages(): image filename at index 1 of argument array was empty
NULL
float(1)
NULL
[256] magickreadimages(): function requires an array containing at least 1 image filename
NULL
bool(true)
float(4)
int(3)
-- a prefixed multi-image file: the position ends on the last image read
bool(true)
bool(true)
float(5)
int(3)
string(3) "GIF"
bool(true)
string(3) "PNG"
bool(true)
float(3)
string(0) ""
-- blobs
[256] magickreadimageblob(): Parameter cannot be an empty string
NULL
[256] magickreadimageblob(): C API unable to read the supplied BLOB argument (reason: %s) [on C source line %d]
NULL
bool(true)
bool(true)
float(2)
int(0)
string(0) ""
-- pings
bool(true)
float(1)
bool(false)
[256] magickpingimage(): Parameter cannot be an empty string
NULL
