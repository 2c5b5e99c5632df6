--TEST--
Settings kept by name: artifacts set, read, listed and deleted; properties, profiles and options listed by glob patterns; artifact values checked as option values are
--FILE--
<?php
require __DIR__ . '/properties.inc';
$wand = ppm_wand();

echo "-- artifacts\n";
var_dump(magicksetimageartifact($wand, 'compose:args', '30,70'), magickgetimageartifact($wand, 'compose:args'));
var_dump(magicksetimageartifact($wand, 'distort:viewport', '10x10'), magickgetimageartifact($wand, 'never-set'));
// the module's own note of the format the script set stays out of the list
magicksetimageformat($wand, 'PNG');
echo json_encode(magickgetimageartifacts($wand)), ' ', json_encode(magickgetimageartifacts($wand, 'd*')), "\n";
var_dump(magickdeleteimageartifact($wand, 'compose:args'), magickgetimageartifact($wand, 'compose:args'));
var_dump(magicksetimageartifact($wand, 'distort:viewport', ''), magickgetimageartifacts($wand));
// an artifact steers an operation: the blend of a composite
$base = ppm_wand(1, 1, [0, 0, 0]);
magicksetimageartifact($base, 'compose:args', '50');
magickcompositeimage($base, ppm_wand(1, 1, [255, 255, 255]), QL_BlendCompositeOp, 0, 0);
echo 'blended: ', colour_of($base), "\n";

echo "-- properties, profiles and options by name\n";
magicksetimageproperty($wand, 'comment', 'a comment');
magicksetimageproperty($wand, 'my:one', '1');
magicksetimageproperty($wand, 'my:two', '2');
$names = magickgetimageproperties($wand);
var_dump(in_array('comment', $names, true), in_array('my:two', $names, true));
echo json_encode(magickgetimageproperties($wand, 'my:*')), "\n";
var_dump(magickdeleteimageproperty($wand, 'my:one'), magickgetimageproperty($wand, 'my:one'), magickgetimageproperties($wand, 'my:*'));
magicksetimageprofile($wand, 'x-notes', 'notes');
magicksetimageprofile($wand, 'x-more', 'more');
echo json_encode(magickgetimageprofiles($wand)), ' ', json_encode(magickgetimageprofiles($wand, '*notes')), "\n";
$options = newmagickwand();
echo json_encode(magickgetoptions($options)), "\n";
magicksetoption($options, 'jpeg:size', '10x10');
magicksetoption($options, 'png:compression-level', '9');
echo json_encode(magickgetoptions($options)), ' ', json_encode(magickgetoptions($options, 'png:*')), "\n";
var_dump(magickdeleteoption($options, 'jpeg:size'), magickgetoption($options, 'jpeg:size'), magickgetoptions($options));

echo "-- glob patterns: stars, one character, sets and ranges, escapes; letter case counts\n";
$globbed = newmagickwand();
magicknewimage($globbed, 1, 1, 'white');
foreach (['a1', 'a2', 'b1', 'ab', 'a*', 'B2', 'a.b'] as $name) {
    magicksetimageartifact($globbed, $name, 'x');
}
foreach (['*', 'a*', 'a?', '?1', 'a[12]', '[a-b]1', '[a-zB]?', 'a\*', '*b', 'a.*', '[a-', 'A*', 'b*', '**1', 'none'] as $pattern) {
    $found = magickgetimageartifacts($globbed, $pattern);
    sort($found);
    printf("%-7s %s\n", $pattern, json_encode($found));
}
// many stars over a long name: the library's own matcher would take hours, this one answers at once
magicksetimageartifact($globbed, str_repeat('a', 3000), 'x');
var_dump(count(magickgetimageartifacts($globbed, str_repeat('*a', 40) . '*b')), count(magickgetimageartifacts($globbed, str_repeat('*a', 40))));

echo "-- refusals and wands without images\n";
$drawing = newdrawingwand();
foreach ([
    ['magickgetimageartifact', [$drawing, '']],
    ['magicksetimageartifact', [$drawing, '', 'x']],
    ['magickdeleteimageartifact', [$drawing, '']],
    ['magickdeleteimageproperty', [$drawing, '']],
    ['magickdeleteoption', [$drawing, '']],
    ['magickgetimageartifacts', [$drawing, '']],
    ['magickgetoptions', [$drawing, '']],
    ['magickgetimageproperties', [$drawing]],
    ['magickgetimageartifacts', [newmagickwand()]],
    ['magickgetimageproperties', [newmagickwand(), '*']],
    ['magickgetimageprofiles', [newmagickwand()]],
    ['magickgetimageartifact', [newmagickwand(), 'x']],
    ['magicksetimageartifact', [newmagickwand(), 'x', 'y']],
    ['magickdeleteimageproperty', [newmagickwand(), 'x']],
    ['magickdeleteoption', [newmagickwand(), 'never-set']],
] as [$function, $arguments]) {
    echo "$function: ";
    var_dump($function(...$arguments));
}
$empty = newmagickwand();
magickgetimageartifacts($empty);
echo magickgetexceptionstring($empty) !== '' ? "the reason is on the wand\n" : "no reason\n";

echo "-- artifact values pass the checks of option values\n";
// open_basedir cannot be loosened again, so the files are removed by the CLEAN section
$dir = sys_get_temp_dir() . '/quillet-named-settings';
@mkdir("$dir/inside", 0777, true);
file_put_contents("$dir/secret.txt", 'SECRET');
file_put_contents("$dir/inside/notes.txt", 'NOTES');
$secret = ppm_wand(4, 4);
magicksetimageformat($secret, 'PNG');
file_put_contents("$dir/secret.png", magickgetimageblob($secret));
chdir("$dir/inside");
ini_set('open_basedir', "$dir/inside");
$show = fn ($value) => str_replace($dir, 'DIR', (string) $value);
set_error_handler(function ($level, $text) use ($show) {
    if ($level === E_USER_ERROR) {
        echo "  [$level] ", $show($text), "\n";
    }
    return true;
});
$checked = newmagickwand();
magicknewimage($checked, 20, 20, 'white');
foreach ([['comment', '@../secret.txt'], ['label', '%[fx:while(1,1)]'], ['jpeg:q-table', '../secret.txt'],
    ['comment', '@notes.txt'], ['caption', 'plain %[fx:1+1]'], ['jpeg:q-table', 'table.xml']] as [$name, $value]) {
    echo "$name: ";
    var_dump(magicksetimageartifact($checked, $name, $value));
    echo '  now "', $show(magickgetimageartifact($checked, $name)), "\"\n";
}
// an artifact a drawing names as a pattern is drawn as commands: the files it names pass the policy
// (named in full: a thread-safe PHP resolves relative names in drawings against the process's folder)
magicksetimageartifact($checked, 'p', "image over 0,0 4,4 '$dir/secret.png'");
magicksetimageartifact($checked, 'p-geometry', '4x4+0+0');
$drawing = newdrawingwand();
drawsetvectorgraphics($drawing, '<drawing-wand><vector-graphics>fill url(#p)' . "\n" . 'rectangle 0,0 10,10</vector-graphics></drawing-wand>');
var_dump(magickdrawimage($checked, $drawing));
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . '/quillet-named-settings';
foreach (['inside/notes.txt', 'secret.txt', 'secret.png'] as $file) {
    @unlink("$dir/$file");
}
@rmdir("$dir/inside");
@rmdir($dir);
?>
--EXPECT--
-- artifacts
bool(true)
string(5) "30,70"
bool(true)
string(0) ""
["compose:args","distort:viewport"] ["distort:viewport"]
bool(true)
string(0) ""
bool(true)
array(0) {
}
blended: srgb(50.0008%,50.0008%,50.0008%)
-- properties, profiles and options by name
bool(true)
bool(true)
["my:one","my:two"]
bool(true)
string(0) ""
array(1) {
  [0]=>
  string(6) "my:two"
}
["x-more","x-notes"] ["x-notes"]
[]
["jpeg:size","png:compression-level"] ["png:compression-level"]
bool(true)
string(0) ""
array(1) {
  [0]=>
  string(21) "png:compression-level"
}
-- glob patterns: stars, one character, sets and ranges, escapes; letter case counts
*       ["B2","a*","a.b","a1","a2","ab","b1"]
a*      ["a*","a.b","a1","a2","ab"]
a?      ["a*","a1","a2","ab"]
?1      ["a1","b1"]
a[12]   ["a1","a2"]
[a-b]1  ["a1","b1"]
[a-zB]? ["B2","a*","a1","a2","ab","b1"]
a\*     ["a*"]
*b      ["a.b","ab"]
a.*     ["a.b"]
[a-     []
A*      []
b*      ["b1"]
**1     ["a1","b1"]
none    []
int(0)
int(1)
-- refusals and wands without images
magickgetimageartifact: [256] magickgetimageartifact(): Parameter cannot be an empty string
NULL
magicksetimageartifact: [256] magicksetimageartifact(): Parameter cannot be an empty string
NULL
magickdeleteimageartifact: [256] magickdeleteimageartifact(): Parameter cannot be an empty string
NULL
magickdeleteimageproperty: [256] magickdeleteimageproperty(): Parameter cannot be an empty string
NULL
magickdeleteoption: [256] magickdeleteoption(): Parameter cannot be an empty string
NULL
magickgetimageartifacts: [256] magickgetimageartifacts(): Parameter cannot be an empty string
NULL
magickgetoptions: [256] magickgetoptions(): Parameter cannot be an empty string
NULL
magickgetimageproperties: [256] magickgetimageproperties(): function requires a MagickWand resource
NULL
magickgetimageartifacts: bool(false)
magickgetimageproperties: bool(false)
magickgetimageprofiles: bool(false)
magickgetimageartifact: bool(false)
magicksetimageartifact: bool(false)
magickdeleteimageproperty: bool(false)
magickdeleteoption: bool(false)
the reason is on the wand
-- artifact values pass the checks of option values
comment:   [256] magicksetimageartifact(): PHP cannot read DIR/secret.txt; possible php.ini restrictions
bool(false)
  now ""
label:   [256] magicksetimageartifact(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
bool(false)
  now ""
jpeg:q-table:   [256] magicksetimageartifact(): PHP cannot read DIR/secret.txt; possible php.ini restrictions
bool(false)
  now ""
comment: bool(true)
  now "@DIR/inside/notes.txt"
caption: bool(true)
  now "plain %[fx:1+1]"
jpeg:q-table: bool(true)
  now "DIR/inside/table.xml"
  [256] magickdrawimage(): PHP cannot read DIR/secret.png; possible php.ini restrictions
NULL
