--TEST--
Texts the library interprets and file names it takes from settings: option values, label and caption images, the wand's file name in blob reads, under open_basedir
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// open_basedir cannot be loosened again, so the files are removed by the CLEAN section
$dir = sys_get_temp_dir() . '/quillet-interpreted-texts';
@mkdir("$dir/inside", 0777, true);
@mkdir("$dir/outside");
file_put_contents("$dir/outside/secret.txt", 'SECRET');
file_put_contents("$dir/outside/secret.cache", str_repeat("\xff", 64));
file_put_contents("$dir/inside/notes.txt", 'NOTES');
$png = (function () {
    $wand = ppm_wand(2, 2);
    magicksetimageformat($wand, 'PNG');
    return magickgetimageblob($wand);
})();
$mpc = (function () {
    $wand = ppm_wand(2, 2);
    magicksetimageformat($wand, 'MPC');
    return magickgetimageblob($wand);
})();
file_put_contents("$dir/inside/in.png", $png);
chdir("$dir/inside");
ini_set('open_basedir', "$dir/inside");
// (6.9 quotes names `so', 7 'so')
$show = fn ($text) => preg_replace(['/ @ error\/[^)]*\)/', '/line \d+\]/', "/`([^`']*)'/"], [')', 'line N]', "'$1'"], str_replace($dir, 'DIR', $text));
set_error_handler(function ($level, $text) use ($show) {
    // the host's own open_basedir warning comes first; the module's refusal follows
    if ($level === E_USER_ERROR) {
        echo "  [$level] ", $show($text), "\n";
    }
    return true;
});
$secret = '../outside/secret.txt';

echo "-- option values that name a file outside: refused, and not set\n";
$wand = newmagickwand();
foreach ([['comment', "@$secret"], ['label', "@$secret"], ['caption', " @$secret"], ['format', "@$secret"],
    ['Filename', "@$secret"], ['filename', "caption:@$secret"], ['filename', "pango:@$secret"],
    ['jpeg:q-table', $secret]] as [$key, $value]) {
    echo "$key: ";
    var_dump(magicksetoption($wand, $key, $value));
    echo '  now "', magickgetoption($wand, $key), "\"\n";
}
echo "the same through magicksetimageoption:\n";
var_dump(magicksetimageoption($wand, 'jpeg', 'q-table', $secret));
// the library splits "format:key=value" at the first "=": this sets the comment option
var_dump(magicksetimageoption($wand, "comment=@$secret", 'k', 'v'), magickgetoption($wand, 'comment'));
var_dump(magicksetimageoption($wand, 'png', 'compression-level', '9'), magickgetoption($wand, 'png:compression-level'));

echo "-- option values inside: the library gets the resolved file; a name that is no file stays text\n";
var_dump(magicksetoption($wand, 'comment', '@notes.txt'), $show(magickgetoption($wand, 'comment')));
var_dump(magicksetoption($wand, 'label', '@home'), magickgetoption($wand, 'label'));
var_dump(magicksetoption($wand, 'jpeg:q-table', 'table.xml'), $show(magickgetoption($wand, 'jpeg:q-table')));
var_dump(magicksetoption($wand, 'comment', ''), magickgetoption($wand, 'comment'));

echo "-- expressions in option values: loops and files refused, others evaluated\n";
$wand = newmagickwand();
foreach ([['comment', '%[fx:while(1,1)]'], ['label', 'size %[pixel:for(1,1,1)]'], ['caption', '%[hex:do(1,1)]'],
    ['format', '%[FX: While (1,1)]'], ['comment', '%[fx:@notes.txt]'], ['filename', 'caption:%[fx:while(1,1)]']] as [$key, $value]) {
    echo "$key $value: ";
    var_dump(magicksetoption($wand, $key, $value));
}
var_dump(magicksetoption($wand, 'comment', '%[fx:w*2] \\%[fx:while(1,1)]'));
magickreadimageblob($wand, $png);
var_dump(magickgetimageproperty($wand, 'comment'), magickgetimageproperty($wand, 'label'));

echo "-- an INFO write whose format was refused holds no file's text\n";
$wand = newmagickwand();
magicksetoption($wand, 'format', "@$secret");
magickreadimageblob($wand, $png);
magicksetimageformat($wand, 'INFO');
var_dump(str_contains(magickgetimageblob($wand), 'SECRET'));

echo "-- label and caption images\n";
foreach (["label:@$secret", "caption:@$secret", "LABEL: @$secret", 'label:%[fx:while(1,1)]', 'caption:%[pixel:do(1,1)]'] as $name) {
    echo "$name: ";
    var_dump(magickreadimage(newmagickwand(), $name));
}
var_dump(magickreadimages(newmagickwand(), ['xc:red', "label:@$secret"]));
// a file inside reaches the library, whose own policy may still refuse it
$refused = false;
set_error_handler(function ($level, $text) use (&$refused) {
    $refused = $refused || str_contains($text, 'PHP cannot read');
    return true;
});
magickreadimage(newmagickwand(), 'label:@notes.txt');
echo 'label:@notes.txt refused by the module: ', json_encode($refused), "\n";
set_error_handler(function ($level, $text) use ($show) {
    if ($level === E_USER_ERROR) {
        echo "  [$level] ", $show($text), "\n";
    }
    return true;
});

echo "-- the wand's file name in blob reads\n";
foreach ([["label:@$secret", $png], ["caption:@$secret", $png], ['label:%[fx:while(1,1)]', $png],
    ['mpc:../outside/secret', $mpc], ['../outside/secret.png', $png], ['xc:red', $png], ['in.png', $png]] as [$name, $blob]) {
    $wand = newmagickwand();
    magicksetfilename($wand, $name);
    echo "$name: ";
    var_dump(magickreadimageblob($wand, $blob));
}

// the library read with the resolved name; the wand keeps the script's
var_dump($show(magickgetimagefilename($wand)), magickgetfilename($wand));

echo "-- writes take the wand's file name as a path, blobs only a coder from it\n";
$wand = newmagickwand();
magickreadimageblob($wand, $png);
magicksetfilename($wand, "label:@$secret");
var_dump(magickwriteimage($wand), is_dir('label:@..'));
$blob = magickgetimageblob($wand);
var_dump(substr($blob, 1, 3), str_contains($blob, 'SECRET'));

echo "-- pings take names as reads do: the text a label would read is a file that passes the policy\n";
var_dump(magickpingimage(newmagickwand(), "label:@$secret"));

echo "-- properties are kept as given: the library reads no file for them\n";
$wand = newmagickwand();
magickreadimageblob($wand, $png);
var_dump(magicksetimageproperty($wand, 'comment', "@$secret"), magickgetimageproperty($wand, 'comment'));
magicksetimageformat($wand, 'MIFF');
var_dump(str_contains(magickgetimageblob($wand), 'SECRET'));
echo "but for a profile property, whose file the library reads into a profile:\n";
var_dump(magicksetimageproperty($wand, 'profile', "icc:$secret"), magicksetimageattribute($wand, 'Profile', $secret));
var_dump(magickgetimageprofile($wand, 'icc'));
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . '/quillet-interpreted-texts';
foreach (['inside', 'outside'] as $folder) {
    foreach (glob("$dir/$folder/*") as $file) {
        unlink($file);
    }
    @rmdir("$dir/$folder");
}
@rmdir($dir);
?>
--EXPECT--
-- option values that name a file outside: refused, and not set
comment:   [256] magicksetoption(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
bool(false)
  now ""
label:   [256] magicksetoption(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
bool(false)
  now ""
caption:   [256] magicksetoption(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
bool(false)
  now ""
format:   [256] magicksetoption(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
bool(false)
  now ""
Filename:   [256] magicksetoption(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
bool(false)
  now ""
filename:   [256] magicksetoption(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
bool(false)
  now ""
filename:   [256] magicksetoption(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
bool(false)
  now ""
jpeg:q-table:   [256] magicksetoption(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
bool(false)
  now ""
the same through magicksetimageoption:
  [256] magicksetimageoption(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
bool(false)
  [256] magicksetimageoption(): PHP cannot read DIR/outside/secret.txt:k=v; possible php.ini restrictions
bool(false)
string(0) ""
bool(true)
string(1) "9"
-- option values inside: the library gets the resolved file; a name that is no file stays text
bool(true)
string(21) "@DIR/inside/notes.txt"
bool(true)
string(5) "@home"
bool(true)
string(20) "DIR/inside/table.xml"
bool(true)
string(0) ""
-- expressions in option values: loops and files refused, others evaluated
comment %[fx:while(1,1)]:   [256] magicksetoption(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
bool(false)
label size %[pixel:for(1,1,1)]:   [256] magicksetoption(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
bool(false)
caption %[hex:do(1,1)]:   [256] magicksetoption(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
bool(false)
format %[FX: While (1,1)]:   [256] magicksetoption(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
bool(false)
comment %[fx:@notes.txt]:   [256] magicksetoption(): an expression read from a file ("@name") is not accepted; pass the expression itself
bool(false)
filename caption:%[fx:while(1,1)]:   [256] magicksetoption(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
bool(false)
bool(true)
string(18) "4 %[fx:while(1,1)]"
string(0) ""
-- an INFO write whose format was refused holds no file's text
  [256] magicksetoption(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
bool(false)
-- label and caption images
label:@../outside/secret.txt:   [256] magickreadimage(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
NULL
caption:@../outside/secret.txt:   [256] magickreadimage(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
NULL
LABEL: @../outside/secret.txt:   [256] magickreadimage(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
NULL
label:%[fx:while(1,1)]:   [256] magickreadimage(): PHP cannot read label:%[fx:while(1,1)]; the expression holds a loop (do, for or while), which may never end; loops are not accepted
NULL
caption:%[pixel:do(1,1)]:   [256] magickreadimage(): PHP cannot read caption:%[pixel:do(1,1)]; the expression holds a loop (do, for or while), which may never end; loops are not accepted
NULL
  [256] magickreadimages(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
NULL
label:@notes.txt refused by the module: false
-- the wand's file name in blob reads
label:@../outside/secret.txt:   [256] magickreadimageblob(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
NULL
caption:@../outside/secret.txt:   [256] magickreadimageblob(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
NULL
label:%[fx:while(1,1)]:   [256] magickreadimageblob(): PHP cannot read label:%[fx:while(1,1)]; the expression holds a loop (do, for or while), which may never end; loops are not accepted
NULL
mpc:../outside/secret:   [256] magickreadimageblob(): PHP cannot read DIR/outside/secret; possible php.ini restrictions
NULL
../outside/secret.png:   [256] magickreadimageblob(): PHP cannot read DIR/outside/secret.png; possible php.ini restrictions
NULL
xc:red: bool(true)
in.png: bool(true)
string(17) "DIR/inside/in.png"
string(6) "in.png"
-- writes take the wand's file name as a path, blobs only a coder from it
  [256] magickwriteimage(): C API cannot write the image at MagickWand index 0 to filename "label:@../outside/secret_0.txt" (reason: unable to open image 'DIR/inside/label:@../outside/secret_0.txt': No such file or directory) [on C source line N]
NULL
bool(false)
string(3) "PNG"
bool(false)
-- pings take names as reads do: the text a label would read is a file that passes the policy
  [256] magickpingimage(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
bool(false)
-- properties are kept as given: the library reads no file for them
bool(true)
string(22) "@../outside/secret.txt"
bool(false)
but for a profile property, whose file the library reads into a profile:
  [256] magicksetimageproperty(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
  [256] magicksetimageattribute(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
bool(false)
bool(false)
string(0) ""
