--TEST--
Fatal errors: temporary PixelWands, arrays and library texts are released before the error ends the script
--SKIPIF--
<?php
if (getenv('USE_ZEND_ALLOC') === '0') die('skip the suite already runs under valgrind');
if (!is_executable('/usr/bin/valgrind')) die('skip valgrind is not installed');
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// each case ends its script with an E_USER_ERROR, no error handler installed
$cases = [
    'second colour unknown' => "magicktintimage(\$w, 'red', 'no-such-colour');",
    'second colour of another kind' => "magicktintimage(\$w, 'red', \$w);",
    'background unknown' => "magicknewimage(\$w, 1, 1, 'no-such-colour');",
    'border unknown' => "magickborderimage(\$w, 'no-such-colour', 1, 1);",
    'channel refused after the kernel' => "magickconvolveimage(\$w, [1, 1, 1, 1, 1, 1, 1, 1, 1], 3);",
    'library failure after a read' => "magickreadimage(\$w, 'png:' . __DIR__ . '/missing.png');",
    'format unusable while writing' => "magickwriteimage(\$w, __DIR__ . '/x');",
    'channel refused after two colours' => "magickpaintfloodfillimage(\$w, 'red', 0, 'blue', 0, 0, 3);",
    'border unknown after a fill colour' => "magickcolorfloodfillimage(\$w, 'red', 0, 'no-such-colour', 0, 0);",
    'option value refused' => "magicksetimageoption(\$w, 'x', 'y', 'z'); magicksetoption(\$w, 'comment', '%[fx:while(1,1)]');",
    'text image refused' => "magickreadimage(\$w, 'label:%[fx:while(1,1)]');",
    "wand's file name refused in a blob read" => "magicksetfilename(\$w, 'caption:%[fx:while(1,1)]'); magickreadimageblob(\$w, 'x');",
    // the warning of the last value, in the second band, runs the output handler, which destroys the wand
    'wand gone while a list is constituted' => "\$GLOBALS['v'] = \$w; ob_start(function (\$b) { if (isset(\$GLOBALS['v'])) "
        . "{ destroymagickwand(\$GLOBALS['v']); unset(\$GLOBALS['v']); } return \$b; }, 1); magickconstituteimage(\$w, 1000, 300, "
        . "'R', QL_CharPixel, [...array_fill(0, 299999, 1), new stdClass()]);",
];
$dir = scratch_dir();
foreach ($cases as $label => $code) {
    file_put_contents("$dir/case.php", "<?php\n\$w = newmagickwand();\nmagicknewimage(\$w, 2, 2, 'white');\n$code\necho 'not reached';\n");
    $command = 'USE_ZEND_ALLOC=0 ZEND_DONT_UNLOAD_MODULES=1 valgrind --leak-check=full --show-leak-kinds=definite '
        . '--num-callers=40 ' . escapeshellarg(PHP_BINARY) . ' -n -d extension=' . escapeshellarg(module_path())
        . ' ' . escapeshellarg("$dir/case.php") . ' 2>&1';
    $report = shell_exec($command);
    // the host itself loses the text of a fatal error and the compiled script; anything of ours counts
    $ours = 0;
    foreach (preg_split('/\n(?===\d+== \S.* are definitely lost)/', $report) as $record) {
        if (str_contains($record, 'definitely lost in loss record')
            && preg_match('/libMagick|quillet::/', $record) && !str_contains($record, 'zend_error')) {
            $ours++;
        }
    }
    printf("%s: %s, %s\n", $label, module_fatal_error($report) ? 'fatal' : 'NOT THE MODULE\'S FATAL ERROR',
        $ours === 0 ? 'nothing of the module lost' : "$ours blocks of the module lost");
}
?>
--EXPECT--
second colour unknown: fatal, nothing of the module lost
second colour of another kind: fatal, nothing of the module lost
background unknown: fatal, nothing of the module lost
border unknown: fatal, nothing of the module lost
channel refused after the kernel: fatal, nothing of the module lost
library failure after a read: fatal, nothing of the module lost
format unusable while writing: fatal, nothing of the module lost
channel refused after two colours: fatal, nothing of the module lost
border unknown after a fill colour: fatal, nothing of the module lost
option value refused: fatal, nothing of the module lost
text image refused: fatal, nothing of the module lost
wand's file name refused in a blob read: fatal, nothing of the module lost
wand gone while a list is constituted: fatal, nothing of the module lost
