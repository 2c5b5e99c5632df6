--TEST--
Names the library would open otherwise: suffixes, escapes and wildcards under open_basedir; coders chosen by extension, bytes or the wand's format
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// open_basedir cannot be loosened again, so the files are removed by the CLEAN section
$dir = sys_get_temp_dir() . '/quillet-library-names';
@mkdir("$dir/inside", 0777, true);
@mkdir("$dir/outside");
magickwriteimage(ppm_wand(2, 2, [0, 255, 0]), "$dir/outside/secret.png");
symlink("$dir/outside/secret.png", "$dir/inside/link.png");
symlink("$dir/outside/secret.png", "$dir/inside/link_1.png");
magickwriteimage(ppm_wand(2, 2), "$dir/inside/own.png");
$mvg = "push graphic-context\nviewbox 0 0 2 2\nimage over 0,0 2,2 '$dir/outside/secret.png'\npop graphic-context\n";
// the library reads MVG only when told to (a prefix or a format), never by the extension
file_put_contents("$dir/inside/drawing.mvg", $mvg);
// a file named for a program that the library would start to show it
copy("$dir/inside/own.png", "$dir/inside/own.browse");
chdir("$dir/inside");
ini_set('open_basedir', "$dir/inside");
$show = fn ($text) => str_replace($dir, 'DIR', $text);
set_error_handler(function ($level, $text) use ($show) {
    echo "[$level] ", $show($text), "\n";
    return true;
});

echo "-- read names: only the files the policy allows are opened\n";
foreach (['link.png[0]', 'png:link.png[0]', 'link.png[1x1+0+0]', 'own.png[0]', 'link_%d.png[1]', 'link_?.png',
    'drawing.mvg', 'own.browse'] as $name) {
    $wand = newmagickwand();
    echo "$name: ";
    var_dump(magickreadimage($wand, $name), magickgetnumberimages($wand));
}
echo "ping link.png[0]: ";
var_dump(magickpingimage(newmagickwand(), 'link.png[0]'));

echo "-- blobs: the wand's format and the bytes choose the coder\n";
foreach (['MVG' => $mvg, 'MSL' => '<?xml version="1.0"?><image><read filename="secret.png"/></image>', 'TEXT' => 'text'] as $format => $blob) {
    $wand = newmagickwand();
    magicksetformat($wand, $format);
    echo "$format: ";
    var_dump(magickreadimageblob($wand, $blob), magickgetnumberimages($wand));
}

echo "mvg: in the wand's file name: ";
$wand = newmagickwand();
magicksetfilename($wand, 'mvg:x');
var_dump(magickreadimageblob($wand, $mvg), magickgetnumberimages($wand));

echo "-- write names with the library's escapes\n";
$wand = ppm_wand();
var_dump(magickwriteimage($wand, 'w_%d.png'), magickwriteimage($wand, 'plain.png'));
var_dump(array_values(array_diff(scandir('.'), ['.', '..', 'link.png', 'link_1.png', 'own.png', 'drawing.mvg', 'own.browse'])));
?>
--EXPECT--
-- read names: only the files the policy allows are opened
link.png[0]: [2] magickreadimage(): open_basedir restriction in effect. File(DIR/inside/link.png) is not within the allowed path(s): (DIR/inside)
[256] magickreadimage(): PHP cannot read DIR/inside/link.png[0]; possible php.ini restrictions
NULL
float(0)
png:link.png[0]: [2] magickreadimage(): open_basedir restriction in effect. File(DIR/inside/link.png) is not within the allowed path(s): (DIR/inside)
[256] magickreadimage(): PHP cannot read DIR/inside/link.png[0]; possible php.ini restrictions
NULL
float(0)
link.png[1x1+0+0]: [2] magickreadimage(): open_basedir restriction in effect. File(DIR/inside/link.png) is not within the allowed path(s): (DIR/inside)
[256] magickreadimage(): PHP cannot read DIR/inside/link.png[1x1+0+0]; possible php.ini restrictions
NULL
float(0)
own.png[0]: bool(true)
float(1)
link_%d.png[1]: [256] magickreadimage(): PHP cannot read DIR/inside/link_%d.png[1]; possible php.ini restrictions
NULL
float(0)
link_?.png: [256] magickreadimage(): PHP cannot read DIR/inside/link_?.png; possible php.ini restrictions
NULL
float(0)
drawing.mvg: NULL
float(0)
own.browse: [256] magickreadimage(): PHP cannot read own.browse; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
float(0)
ping link.png[0]: [2] magickpingimage(): open_basedir restriction in effect. File(DIR/inside/link.png) is not within the allowed path(s): (DIR/inside)
[256] magickpingimage(): PHP cannot read DIR/inside/link.png[0]; possible php.ini restrictions
bool(false)
-- blobs: the wand's format and the bytes choose the coder
MVG: [256] magickreadimageblob(): PHP cannot read the supplied BLOB argument; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
float(0)
MSL: [256] magickreadimageblob(): PHP cannot read the supplied BLOB argument; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
float(0)
TEXT: [256] magickreadimageblob(): PHP cannot read the supplied BLOB argument; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
float(0)
mvg: in the wand's file name: [256] magickreadimageblob(): PHP cannot read the supplied BLOB argument; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
float(0)
-- write names with the library's escapes
[256] magickwriteimage(): PHP cannot write the image at MagickWand index 0 to "DIR/inside/w_%d.png"; possible php.ini restrictions
NULL
bool(true)
array(1) {
  [0]=>
  string(9) "plain.png"
}
--CLEAN--
<?php
$dir = sys_get_temp_dir() . '/quillet-library-names';
foreach (['inside', 'outside'] as $folder) {
    foreach (glob("$dir/$folder/*") as $file) {
        unlink($file);
    }
    @rmdir("$dir/$folder");
}
@rmdir($dir);
?>
