--TEST--
The tiles a montage's directory names (a montage's own, or one a MIFF file carries) pass open_basedir before the library describes the image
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
$dir = sys_get_temp_dir() . '/quillet-montage-directories';
@mkdir("$dir/inside", 0777, true);
magickwriteimage(ppm_wand(2, 2), "$dir/secret.png");
magickwriteimage(ppm_wand(2, 2), "$dir/inside/tile.png");
// a MIFF file lists a montage's tiles after its header, each name ended by the byte 0xff
$miff = (function () {
    $wand = ppm_wand(2, 2);
    magicksetimageformat($wand, 'MIFF');
    return magickgetimageblob($wand);
})();
$header = strpos($miff, ":\x1a");
$listing = fn (string $names) => str_replace('id=ImageMagick', 'id=ImageMagick montage=2x2+0+0', substr($miff, 0, $header))
    . ":\x1a$names\0" . substr($miff, $header + 2);
file_put_contents("$dir/inside/outside.miff", $listing("$dir/secret.png\xff"));
file_put_contents("$dir/inside/coder.miff", $listing("msl:tile.png\xff"));
file_put_contents("$dir/inside/inside.miff", $listing("tile.png\xff"));
chdir("$dir/inside");
ini_set('open_basedir', "$dir/inside");
set_error_handler(function ($level, $text) use ($dir) {
    if ($level === E_USER_ERROR) {
        echo '  ', str_replace($dir, 'DIR', $text), "\n";
    }
    return true;
});
$montage = function (string $tile_name) {
    $wand = newmagickwand();
    magickreadimage($wand, 'tile.png');
    magicksetimagefilename($wand, $tile_name);
    return magickmontageimage($wand, newdrawingwand(), '1x1', '2x2', QL_UnframeMode, '0x0');
};
$read = function (string $name) {
    $wand = newmagickwand();
    magickreadimage($wand, $name);
    return $wand;
};
$uses = [
    'identify' => fn ($wand) => is_string(magickidentifyimage($wand)),
    'describe' => fn ($wand) => is_string(magickdescribeimage($wand)),
    'a JSON blob' => fn ($wand) => magicksetimageformat($wand, 'JSON') && is_string(magickgetimageblob($wand)),
    'a JSON file' => fn ($wand) => magickwriteimage($wand, 'out.json'),
    'a joined JSON file' => fn ($wand) => magicksetformat($wand, 'JSON') && magickwriteimages($wand, 'all.json', true),
];
$images = [
    'a MIFF file listing a tile outside' => fn () => $read('outside.miff'),
    'a MIFF file listing a tile by a refused coder' => fn () => $read('coder.miff'),
    'a montage of an image named after a file outside' => fn () => $montage("$dir/secret.png"),
    'a MIFF file listing a tile inside' => fn () => $read('inside.miff'),
    'a montage of an image inside' => fn () => $montage('tile.png'),
];
foreach ($images as $label => $image) {
    echo "$label:\n";
    foreach ($uses as $use => $call) {
        echo "$use: ", json_encode($call($image())), "\n";
    }
}
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . '/quillet-montage-directories';
foreach (glob("$dir/inside/*") as $file) {
    unlink($file);
}
@unlink("$dir/secret.png");
@rmdir("$dir/inside");
@rmdir($dir);
?>
--EXPECT--
a MIFF file listing a tile outside:
identify:   magickidentifyimage(): PHP cannot read DIR/secret.png; possible php.ini restrictions
false
describe:   magickdescribeimage(): PHP cannot read DIR/secret.png; possible php.ini restrictions
false
a JSON blob:   magickgetimageblob(): PHP cannot read DIR/secret.png; possible php.ini restrictions
false
a JSON file:   magickwriteimage(): PHP cannot read DIR/secret.png; possible php.ini restrictions
null
a joined JSON file:   magickwriteimages(): PHP cannot read DIR/secret.png; possible php.ini restrictions
false
a MIFF file listing a tile by a refused coder:
identify:   magickidentifyimage(): PHP cannot read msl:tile.png; it specifies an unknown or disallowed ImageMagick pseudo-format
false
describe:   magickdescribeimage(): PHP cannot read msl:tile.png; it specifies an unknown or disallowed ImageMagick pseudo-format
false
a JSON blob:   magickgetimageblob(): PHP cannot read msl:tile.png; it specifies an unknown or disallowed ImageMagick pseudo-format
false
a JSON file:   magickwriteimage(): PHP cannot read msl:tile.png; it specifies an unknown or disallowed ImageMagick pseudo-format
null
a joined JSON file:   magickwriteimages(): PHP cannot read msl:tile.png; it specifies an unknown or disallowed ImageMagick pseudo-format
false
a montage of an image named after a file outside:
identify:   magickidentifyimage(): PHP cannot read DIR/secret.png; possible php.ini restrictions
false
describe:   magickdescribeimage(): PHP cannot read DIR/secret.png; possible php.ini restrictions
false
a JSON blob:   magickgetimageblob(): PHP cannot read DIR/secret.png; possible php.ini restrictions
false
a JSON file:   magickwriteimage(): PHP cannot read DIR/secret.png; possible php.ini restrictions
null
a joined JSON file:   magickwriteimages(): PHP cannot read DIR/secret.png; possible php.ini restrictions
false
a MIFF file listing a tile inside:
identify: true
describe: true
a JSON blob: true
a JSON file: true
a joined JSON file: true
a montage of an image inside:
identify: true
describe: true
a JSON blob: true
a JSON file: true
a joined JSON file: true
