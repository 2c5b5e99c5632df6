--TEST--
Blobs and output: encoded strings, echoed bytes, formats and file names as before, mime types
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$dir = scratch_dir();

echo "-- a wand without images: all six answer FALSE\n";
$empty = newmagickwand();
foreach (['magickgetimageblob', 'magickgetimagesblob', 'magickechoimageblob', 'magickechoimagesblob',
          'magickdisplayimage', 'magickdisplayimages'] as $function) {
    var_dump($function($empty));
}

echo "-- the current image in its own format, the list in the wand's\n";
$wand = newmagickwand();
magickreadimageblob($wand, file_get_contents(image_file('red.png')));
magicksetimagefilename($wand, 'kept.png');
$png = magickgetimageblob($wand);
var_dump(substr($png, 0, 8) === "\x89PNG\r\n\x1a\n", magickgetimagefilename($wand), magickgetimageformat($wand));
var_dump(magickgetimagesblob($wand));
var_dump(magickechoimagesblob($wand));

echo "-- echoed bytes are those of the blob, a first byte of 0 included\n";
// PNG files carry the time they were made: compared here as PPM
magicksetimageformat($wand, 'PPM');
ob_start();
$echoed = magickechoimageblob($wand);
var_dump(ob_get_clean() === magickgetimageblob($wand), $echoed);
magicksetimageformat($wand, 'TGA');
ob_start();
magickechoimageblob($wand);
$tga = ob_get_clean();
var_dump($tga[0] === "\0", $tga === magickgetimageblob($wand));
magicksetformat($wand, 'GIF');
ob_start();
$echoed = magickechoimagesblob($wand);
$gif = ob_get_clean();
var_dump($echoed, substr($gif, 0, 6), $gif === magickgetimagesblob($wand), magickgetfilename($wand));

echo "-- mime types\n";
$wand = newmagickwand();
magickreadimageblob($wand, ppm_blob(2, 2));
magicksetimageformat($wand, 'TGA');
magicksetformat($wand, 'GIF');
var_dump(magickgetimagemimetype($wand), magickgetmimetype($wand));
var_dump(magickgetmimetype($empty));
var_dump(magickgetimagemimetype($empty));
?>
--EXPECT--
-- a wand without images: all six answer FALSE
bool(false)
bool(false)
bool(false)
bool(false)
bool(false)
bool(false)
-- the current image in its own format, the list in the wand's
bool(true)
string(8) "kept.png"
string(3) "PNG"
[256] magickgetimagesblob(): the MagickWand resource sent to this function did not have an image format set (via MagickSetFormat()); the MagickWand's image format must be set in order for MagickGetImagesBlob() to continue
NULL
[256] magickechoimagesblob(): the MagickWand resource sent to this function did not have an image format set (via MagickSetFormat()); the MagickWand's image format must be set in order for MagickEchoImagesBlob() to continue
NULL
-- echoed bytes are those of the blob, a first byte of 0 included
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
string(6) "GIF89a"
bool(true)
string(0) ""
-- mime types
string(11) "image/x-tga"
string(9) "image/gif"
[1024] magickgetmimetype(): a format may need to be set; the format returned by the MagickGetFormat() function was ""
NULL
[1024] magickgetimagemimetype(): a format may need to be set; the format returned by the MagickGetImageFormat() function was ""
NULL
