--TEST--
Drawings under open_basedir on a thread-safe host: the library resolves a relative name against the process's directory, which chdir() does not move there, so the name is checked where the library will look
--SKIPIF--
<?php
if (!PHP_ZTS) die('skip not a thread-safe host: drawing_files.phpt');
?>
--FILE--
<?php
require __DIR__ . '/draw.inc';
// open_basedir cannot be loosened again, so the files are removed by the CLEAN section
$process = getcwd();
$dir = sys_get_temp_dir() . '/quillet-drawing-files-threaded';
@mkdir("$dir/inside", 0777, true);
$blue = ppm_wand(4, 4, [0, 0, 255]);
magicksetformat($blue, 'PNG');
magickwriteimage($blue, "$dir/inside/inside.png");
copy(DRAW_FONT, "$dir/inside/inside.ttf");
chdir("$dir/inside");
ini_set('open_basedir', "$dir/inside");
set_error_handler(function (int $level, string $text) use ($dir, $process): bool {
    echo '  ', strtr($text, [$dir => 'DIR', $process => 'PROCESS']), "\n";
    return true;
});
$cases = [
    'an image by relative name' => ["image over 0,0 4,4 'inside.png'", null],
    'a font by relative name' => ["text 1,10 'x'", 'inside.ttf'],
    'an image and a font by absolute name' => ["image over 0,0 4,4 '$dir/inside/inside.png'\ntext 1,10 'x'", "$dir/inside/inside.ttf"],
];
foreach ($cases as $label => [$commands, $font]) {
    echo "$label:\n";
    $drawing = newdrawingwand();
    $font = $font === null ? '' : '<font>' . htmlspecialchars($font) . '</font>';
    drawsetvectorgraphics($drawing, "<drawing-wand>$font<vector-graphics>" . htmlspecialchars($commands) . '</vector-graphics></drawing-wand>');
    $wand = canvas(20, 20);
    var_dump(magickdrawimage($wand, $drawing));
}
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . '/quillet-drawing-files-threaded';
foreach (glob("$dir/inside/*") as $file) {
    unlink($file);
}
@rmdir("$dir/inside");
@rmdir($dir);
?>
--EXPECT--
an image by relative name:
  magickdrawimage(): open_basedir restriction in effect. File(PROCESS/inside.png) is not within the allowed path(s): (DIR/inside)
  magickdrawimage(): PHP cannot read PROCESS/inside.png; possible php.ini restrictions
NULL
a font by relative name:
  magickdrawimage(): open_basedir restriction in effect. File(PROCESS/inside.ttf) is not within the allowed path(s): (DIR/inside)
  magickdrawimage(): PHP cannot read PROCESS/inside.ttf; possible php.ini restrictions
NULL
an image and a font by absolute name:
bool(true)
