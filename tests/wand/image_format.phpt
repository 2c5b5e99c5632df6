--TEST--
The image-format fallback: the image's own format, else the wand's for the moment, else a refusal
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$dir = scratch_dir();
$wand = newmagickwand();
magicknewimage($wand, 2, 2, 'red');
var_dump(magickgetimageformat($wand), magickgetformat($wand));

echo "-- neither the image nor the wand has a format\n";
var_dump(magickwriteimage($wand, "$dir/none.out"));
var_dump(magickwriteimages($wand, "$dir/none.out"));
var_dump(magickgetimageblob($wand));
var_dump(magickechoimageblob($wand));
var_dump(magickdisplayimage($wand));

echo "-- the wand's format, applied for the moment\n";
magicksetformat($wand, 'PNG');
magicksetimagefilename($wand, 'kept.name');
var_dump(magickwriteimage($wand, "$dir/written.out"), substr(file_get_contents("$dir/written.out"), 1, 3));
var_dump(magickgetimageformat($wand), magickgetimagefilename($wand));
var_dump(substr(magickgetimageblob($wand), 1, 3), magickgetimageformat($wand), magickgetimagefilename($wand));
magicknewimage($wand, 2, 2, 'blue');
var_dump(magickwriteimages($wand, "$dir/each.out"), substr(file_get_contents("$dir/each_0.out"), 1, 3));
magicksetimageindex($wand, 0);
var_dump(magickgetimageformat($wand));

echo "-- an image with a format of its own is written in it\n";
$own = newmagickwand();
magicknewimage($own, 2, 2, 'red');
magicksetimageformat($own, 'GIF');
var_dump(magickwriteimage($own, "$dir/own.out"), substr(file_get_contents("$dir/own.out"), 0, 3), magickgetimageformat($own));
?>
--EXPECTF--
string(0) ""
string(0) ""
-- neither the image nor the wand has a format
[256] magickwriteimage: neither the MagickWand resource sent to this function, nor its current active image (index 0) had an image format set (via MagickSetFormat() or MagickSetImageFormat()); the function checks for the current active image's image format, and then for the MagickWand's image format -- one of them must be set in order for MagickWriteImage() to continue
NULL
[256] magickwriteimages: neither the MagickWand resource sent to this function, nor its current active image (index 0) had an image format set (via MagickSetFormat() or MagickSetImageFormat()); the function checks for the current active image's image format, and then for the MagickWand's image format -- one of them must be set in order for MagickWriteImages() to continue
NULL
[256] magickgetimageblob: neither the MagickWand resource sent to this function, nor its current active image (index 0) had an image format set (via MagickSetFormat() or MagickSetImageFormat()); the function checks for the current active image's image format, and then for the MagickWand's image format -- one of them must be set in order for MagickGetImageBlob() to continue
NULL
[256] magickechoimageblob: neither the MagickWand resource sent to this function, nor its current active image (index 0) had an image format set (via MagickSetFormat() or MagickSetImageFormat()); the function checks for the current active image's image format, and then for the MagickWand's image format -- one of them must be set in order for MagickEchoImageBlob() to continue
NULL
[256] magickdisplayimage: neither the MagickWand resource sent to this function, nor its current active image (index 0) had an image format set (via MagickSetFormat() or MagickSetImageFormat()); the function checks for the current active image's image format, and then for the MagickWand's image format -- one of them must be set in order for MagickDisplayImage() to continue
NULL
-- the wand's format, applied for the moment
bool(true)
string(3) "PNG"
string(0) ""
string(9) "kept.name"
string(3) "PNG"
string(0) ""
string(9) "kept.name"
bool(true)
string(3) "PNG"
string(0) ""
-- an image with a format of its own is written in it
bool(true)
string(3) "GIF"
string(3) "GIF"
