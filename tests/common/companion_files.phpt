--TEST--
Files a coder opens next to the name (MPC's pixel cache, the planes of a partition-interlaced raw image) pass open_basedir like the name
--SKIPIF--
<?php
// relative names inside images and drawings: there chdir() moves only the thread's own directory, not
// the one the library resolves them against (drawing_files_threaded.phpt covers that rule)
if (PHP_ZTS) die('skip a thread-safe host resolves these names against the process directory');
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// open_basedir cannot be loosened again, so the files are removed by the CLEAN section
$dir = sys_get_temp_dir() . '/quillet-companion-files';
@mkdir("$dir/inside", 0777, true);
$wand = ppm_wand(2, 2, [0, 0, 255]);
magicksetimageformat($wand, 'MPC');
magickwriteimage($wand, "$dir/secret.mpc");
magickwriteimage($wand, "$dir/inside/own.mpc");
copy("$dir/secret.mpc", "$dir/inside/linked.mpc");
copy("$dir/secret.mpc", "$dir/inside/linked");
@symlink("$dir/secret.cache", "$dir/inside/linked.cache");
$plane = str_repeat("\x80", 4);
foreach (['R', 'G', 'B'] as $channel) {
    file_put_contents("$dir/secret.$channel", $plane);
    file_put_contents("$dir/inside/own.$channel", $plane);
    @symlink("$dir/secret.$channel", "$dir/inside/planes.$channel");
}
chdir("$dir/inside");
ini_set('open_basedir', "$dir/inside");
set_error_handler(function ($level, $text) use ($dir) {
    if ($level === E_USER_ERROR) {
        echo '  ', str_replace($dir, 'DIR', $text), "\n";
    }
    return true;
});
$partitioned = function () {
    $wand = newmagickwand();
    magicksetsize($wand, 2, 2);
    magicksetinterlacescheme($wand, QL_PartitionInterlace);
    return $wand;
};
$reads = [
    'an MPC file whose cache is a link outside' => fn () => magickreadimage(newmagickwand(), 'linked.mpc'),
    'the same with a prefix' => fn () => magickreadimage(newmagickwand(), 'mpc:linked'),
    'the same pinged' => fn () => magickpingimage(newmagickwand(), 'linked.mpc'),
    'a blob read by the wand\'s file name' => function () {
        $wand = newmagickwand();
        magicksetfilename($wand, 'mpc:linked');
        return magickreadimageblob($wand, file_get_contents('linked.mpc'));
    },
    'an image a drawing names' => function () {
        $drawing = newdrawingwand();
        drawsetvectorgraphics($drawing, "<drawing-wand><vector-graphics>image over 0,0 2,2 'linked.mpc'</vector-graphics></drawing-wand>");
        $wand = newmagickwand();
        magicknewimage($wand, 2, 2, 'white');
        return magickdrawimage($wand, $drawing);
    },
    'raw planes that are links outside' => fn () => magickreadimage($partitioned(), 'rgb:planes'),
    'an MPC file with its own cache' => fn () => magickreadimage(newmagickwand(), 'own.mpc'),
    'raw planes inside' => fn () => magickreadimage($partitioned(), 'rgb:own'),
];
foreach ($reads as $label => $read) {
    echo "$label:\n";
    var_dump($read());
}
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . '/quillet-companion-files';
foreach (array_merge(glob("$dir/inside/*"), glob("$dir/secret.*")) as $file) {
    unlink($file);
}
@rmdir("$dir/inside");
@rmdir($dir);
?>
--EXPECT--
an MPC file whose cache is a link outside:
  magickreadimage(): PHP cannot read DIR/secret.cache; possible php.ini restrictions
NULL
the same with a prefix:
  magickreadimage(): PHP cannot read DIR/secret.cache; possible php.ini restrictions
NULL
the same pinged:
  magickpingimage(): PHP cannot read DIR/secret.cache; possible php.ini restrictions
bool(false)
a blob read by the wand's file name:
  magickreadimageblob(): PHP cannot read DIR/secret.cache; possible php.ini restrictions
NULL
an image a drawing names:
  magickdrawimage(): PHP cannot read DIR/secret.cache; possible php.ini restrictions
NULL
raw planes that are links outside:
  magickreadimage(): PHP cannot read DIR/secret.R; possible php.ini restrictions
NULL
an MPC file with its own cache:
bool(true)
raw planes inside:
bool(true)
