--TEST--
Writing: the name chosen, numbered names, joined files, and names and position restored
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$dir = scratch_dir();
chdir($dir);
$files = fn () => implode(' ', array_map('basename', glob("$dir/*")));
$blobs = function (int $count) {
    $wand = newmagickwand();
    for ($i = 0; $i < $count; $i++) {
        magickreadimageblob($wand, ppm_blob(2, 2, [$i * 20, 0, 0]));
    }
    return $wand;
};

echo "-- a wand without images\n";
var_dump(magickwriteimage(newmagickwand(), 'x.png'), magickwriteimages(newmagickwand(), 'x.png'));

echo "-- no filename: the image's own\n";
$wand = newmagickwand();
magickreadimage($wand, image_file('own.png'));
unlink('own.png');
var_dump(magickwriteimage($wand), is_file('own.png'));
var_dump(magickwriteimage($wand, 'copy.png'), magickgetimagefilename($wand) === "$dir/own.png");

echo "-- no filename: numbered names from the wand's\n";
foreach ([[12, 'out.png'], [5, 'out.png'], [12, 'anim.jpeg'], [12, 'noext']] as [$count, $name]) {
    $wand = $blobs($count);
    magicksetfilename($wand, "$dir/$name");
    magicksetimageindex($wand, 3);
    var_dump(magickwriteimage($wand));
}
echo $files(), "\n";
$wand = $blobs(1);
var_dump(magickwriteimage($wand));

echo "-- every image to a file of its own, the position put back\n";
$wand = newmagickwand();
foreach (['a.png', 'b.gif', 'c.jpg'] as $name) {
    magickreadimage($wand, image_file($name));
    unlink($name);
}
magicksetimageindex($wand, 1);
magicksetfilename($wand, "$dir/wand.png");
var_dump(magickwriteimages($wand, ''), magickgetimageindex($wand));
echo $files(), "\n";
var_dump(magickwriteimages($wand, 'each.png'), magickgetimageindex($wand));
var_dump(magickwriteimages($wand), magickgetimageindex($wand));
var_dump(is_file('wand_0.png'), is_file('each_2.png'));
var_dump(magickwriteimages($blobs(2), ''));

echo "-- joined into one file\n";
$wand = $blobs(3);
var_dump(magickwriteimages($wand, 'joined.gif', true));
magicksetformat($wand, 'GIF');
var_dump(magickwriteimages($wand, '', true));
var_dump(magickwriteimages($wand, 'joined.gif', true), magickgetfilename($wand));
magicksetfilename($wand, "$dir/named.gif");
var_dump(magickwriteimages($wand, 'joined2.gif', true), magickgetfilename($wand));
$check = newmagickwand();
magickreadimage($check, 'joined.gif');
var_dump(magickgetnumberimages($check));
?>
--EXPECTF--
-- a wand without images
bool(false)
bool(false)
-- no filename: the image's own
bool(true)
bool(true)
bool(true)
bool(true)
-- no filename: numbered names from the wand's
bool(true)
bool(true)
bool(true)
bool(true)
anim.jpeg_03 copy.png noext_03 out_03.png out_3.png own.png
[256] magickwriteimage(): the filename argument was empty and, neither the filename of the current image (index 0) nor that of the MagickWand resource argument was set; either supply this function with a filename argument, set the current active image's filename, or, set the MagickWand's filename, BEFORE calling this function
NULL
-- every image to a file of its own, the position put back
bool(true)
int(1)
a.png anim.jpeg_03 b.gif c.jpg copy.png noext_03 out_03.png out_3.png own.png
bool(true)
int(1)
bool(true)
int(1)
bool(true)
bool(true)
[256] magickwriteimages(): the filename sent to this function was empty and, neither the image at MagickWand index 0's filename nor the MagickWand resource's filename was set; either supply this function with a filename argument or, set the image's filename or the MagickWand's filename, BEFORE calling this function
NULL
-- joined into one file
[256] magickwriteimages(): the MagickWand resource sent to this function did not have an image format set (via MagickSetFormat()); the MagickWand's image format must be set in order for MagickWriteImages() to continue with the join_images argument (the optional 3rd argument) as FALSE (its default)
NULL
[256] magickwriteimages(): the filename sent to the function was empty, and the MagickWand resource does not have a filename set; the MagickWand's images cannot be joined and written as 1 image
NULL
bool(true)
string(0) ""
bool(true)
string(%d) "%s/named.gif"
float(3)
