--TEST--
Calls whose failure is known beforehand are answered without the library call that would lose memory
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$reason = fn ($wand) => preg_replace('/ `.*/', '', (string) magickgetexceptionstring($wand));

echo "-- an empty wand has no current image to replace\n";
$empty = newmagickwand();
var_dump(magicksetimage($empty, ppm_wand()), $reason($empty), magickgetnumberimages($empty));

echo "-- formats the library cannot write\n";
foreach (['XC', 'INLINE'] as $format) {
    $wand = ppm_wand();
    magicksetimageformat($wand, $format);
    var_dump(magickgetimageblob($wand), $reason($wand));
    var_dump(magickechoimageblob($wand));
}

echo "-- encodings into a blob that the library would abort the process on\n";
$wand = ppm_wand();
magicksetimageformat($wand, 'HTML');
var_dump(magickgetimageblob($wand));
// the wand's file name does not choose the format of one image's blob: it stays the image's own
$wand = ppm_wand();
magicksetfilename($wand, 'page.html');
var_dump(substr(magickgetimageblob($wand), 0, 2));
$wand = ppm_wand();
magicksetimageformat($wand, 'RGB');
magicksetinterlacescheme($wand, QL_PartitionInterlace);
var_dump(magickgetimageblob($wand), magickechoimageblob($wand));
?>
--EXPECTF--
-- an empty wand has no current image to replace
bool(false)
string(23) "wand contains no images"
float(0)
-- formats the library cannot write
bool(false)
string(40) "no encode delegate for this image format"
[256] magickechoimageblob(): a MagickWand exception occurred: no encode delegate for this image format `XC' @ %s
NULL
bool(false)
string(24) "image type not supported"
[256] magickechoimageblob(): a MagickWand exception occurred: image type not supported `/dev/null' @ %s
NULL
-- encodings into a blob that the library would abort the process on
[256] magickgetimageblob(): images cannot be encoded into a BLOB in the HTML format; write them to a file instead
NULL
string(2) "P6"
[256] magickgetimageblob(): images with the partition interlace scheme cannot be encoded into a BLOB in the RGB format; write them to files instead
[256] magickechoimageblob(): images with the partition interlace scheme cannot be encoded into a BLOB in the RGB format; write them to files instead
NULL
NULL
