--TEST--
File policy: open_basedir refusals show the resolved name; relative names resolve against the current directory
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// open_basedir cannot be loosened again, so the files are removed by the CLEAN section
$dir = sys_get_temp_dir() . '/quillet-file-policy';
@mkdir("$dir/inside", 0777, true);
foreach (['inside/in.png', 'out.png'] as $name) {
    magickwriteimage(ppm_wand(), "$dir/$name");
}
ini_set('open_basedir', "$dir/inside");
chdir("$dir/inside");
$wand = newmagickwand();

$show = fn ($text) => str_replace($dir, 'DIR', $text);
set_error_handler(function ($level, $text) use ($show) {
    echo "[$level] ", $show($text), "\n";
    return true;
});

echo "-- reading\n";
var_dump(magickreadimage($wand, 'in.png'));
var_dump(magickreadimage($wand, '../out.png'));
var_dump(magickreadimage($wand, 'png:../out.png'));
var_dump(magickreadimage($wand, 'png:in.png'));
var_dump(magickreadimages($wand, ['in.png', '../out.png', 'in.png']));
var_dump(magickgetnumberimages($wand));
var_dump(magickpingimage($wand, '../out.png'));
var_dump(magickpingimage($wand, 'in.png'));

echo "-- a name that cannot be resolved\n";
var_dump(magickreadimage($wand, str_repeat('x', 5000)));

echo "-- writing\n";
// the current image above was pinged, and a pinged image has no pixels to write
$wand = newmagickwand();
magickreadimage($wand, 'in.png');
var_dump(magickwriteimage($wand, '../written.png'));
var_dump(magickwriteimages($wand, '../written.png', true));
var_dump(magickwriteimage($wand, 'written.png'), is_file("$dir/inside/written.png"));
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . '/quillet-file-policy';
array_map('unlink', array_merge(glob("$dir/*.png"), glob("$dir/inside/*.png")));
rmdir("$dir/inside");
rmdir($dir);
?>
--EXPECTF--
-- reading
bool(true)
[2] magickreadimage(): open_basedir restriction in effect. File(DIR/out.png) is not within the allowed path(s): (DIR/inside)
[256] magickreadimage(): PHP cannot read DIR/out.png; possible php.ini restrictions
NULL
[2] magickreadimage(): open_basedir restriction in effect. File(DIR/out.png) is not within the allowed path(s): (DIR/inside)
[256] magickreadimage(): PHP cannot read DIR/out.png; possible php.ini restrictions
NULL
bool(true)
[2] magickreadimages(): open_basedir restriction in effect. File(DIR/out.png) is not within the allowed path(s): (DIR/inside)
[256] magickreadimages(): PHP cannot read DIR/out.png; possible php.ini restrictions
NULL
float(3)
[2] magickpingimage(): open_basedir restriction in effect. File(DIR/out.png) is not within the allowed path(s): (DIR/inside)
[256] magickpingimage(): PHP cannot read DIR/out.png; possible php.ini restrictions
bool(false)
bool(true)
-- a name that cannot be resolved
[256] magickreadimage(): PHP cannot read ; possible php.ini restrictions
NULL
-- writing
[2] magickwriteimage(): open_basedir restriction in effect. File(DIR/written.png) is not within the allowed path(s): (DIR/inside)
[256] magickwriteimage(): PHP cannot write the image at MagickWand index %d to "DIR/written.png"; possible php.ini restrictions
NULL
[2] magickwriteimages(): open_basedir restriction in effect. File(DIR/written.png) is not within the allowed path(s): (DIR/inside)
[256] magickwriteimages(): PHP cannot write the MagickWand's images to "DIR/written.png"; possible php.ini restrictions
NULL
bool(true)
bool(true)
