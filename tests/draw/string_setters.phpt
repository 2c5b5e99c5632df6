--TEST--
String setters: no string can end the token the library writes it into and add commands of its own
--FILE--
<?php
require __DIR__ . '/draw.inc';
$dir = scratch_dir();
$secret = image_file('secret.png');
// each attempt ends its token and adds an image primitive naming a file
$image = "image over 0,0 4,4 '$secret'";
$attempts = [
    'drawsetfontfamily' => fn ($d) => drawsetfontfamily($d, "Sans'\n$image\nfont-family 'x"),
    'drawsetfontfamily, backslash' => fn ($d) => drawsetfontfamily($d, 'Sans\\'),
    'drawsettextencoding' => fn ($d) => drawsettextencoding($d, "UTF-8'\n$image\nencoding 'x"),
    'drawsetclippath' => fn ($d) => drawsetclippath($d, "c)\n$image\n#"),
    'drawpushclippath' => fn ($d) => drawpushclippath($d, "c\"\n$image\n#"),
    'drawpushpattern' => fn ($d) => drawpushpattern($d, "p 0 0 1 1\n$image\n#", 0, 0, 1, 1),
    'drawcomment' => fn ($d) => drawcomment($d, "note\n$image"),
    'drawcomment, carriage return' => fn ($d) => drawcomment($d, "note\r"),
    'drawsetfont' => fn ($d) => drawsetfont($d, "$dir/x'\n$image\nfont 'y"),
    'drawsetdensity' => fn ($d) => drawsetdensity($d, "72'\n$image\ndensity '72"),
    'drawsetdensity, a geometry with more' => fn ($d) => drawsetdensity($d, "72x72 image over 0,0 4,4 $secret"),
];
foreach ($attempts as $label => $attempt) {
    $drawing = newdrawingwand();
    echo "$label: ";
    $result = $attempt($drawing);
    echo get_debug_type($result), ', ', str_contains(commands($drawing), 'image') ? 'added an image' : 'no command added', "\n";
}

echo "-- an annotation's text is escaped by the library and stays text\n";
$drawing = newdrawingwand();
drawannotation($drawing, 1, 8, "a'\n$image\\");
echo substr_count(commands($drawing), "\n"), ' line break (inside the text), ';
var_dump(magickdrawimage(canvas(), $drawing));

echo "-- ordinary values pass\n";
$drawing = newdrawingwand();
drawsetfontfamily($drawing, 'DejaVu Sans');
drawsettextencoding($drawing, 'UTF-8');
drawcomment($drawing, "it's a \"note\"");
drawpushclippath($drawing, 'clip-1');
drawrectangle($drawing, 0, 0, 5, 5);
drawpopclippath($drawing);
drawsetclippath($drawing, 'clip-1');
var_dump(drawpushpattern($drawing, 'dots_2.b', 0, 0, 2, 2));
drawpoppattern($drawing);
var_dump(drawsetfillpatternurl($drawing, '#dots_2.b'), drawgetfontfamily($drawing), drawgetclippath($drawing));
var_dump(magickdrawimage(canvas(), $drawing));
?>
--EXPECTF--
drawsetfontfamily: [256] drawsetfontfamily(): Parameter cannot contain quotes, backslashes or control characters
null, no command added
drawsetfontfamily, backslash: [256] drawsetfontfamily(): Parameter cannot contain quotes, backslashes or control characters
null, no command added
drawsettextencoding: [256] drawsettextencoding(): Parameter cannot contain quotes, backslashes or control characters
null, no command added
drawsetclippath: [256] drawsetclippath(): Parameter cannot contain white space, quotes, backslashes, brackets, separators or control characters
null, no command added
drawpushclippath: [256] drawpushclippath(): Parameter cannot contain white space, quotes, backslashes, brackets, separators or control characters
null, no command added
drawpushpattern: [256] drawpushpattern(): Parameter cannot contain white space, quotes, backslashes, brackets, separators or control characters
null, no command added
drawcomment: [256] drawcomment(): Parameter cannot contain line breaks or other control characters
null, no command added
drawcomment, carriage return: [256] drawcomment(): Parameter cannot contain line breaks or other control characters
null, no command added
drawsetfont: [256] drawsetfont(): Parameter cannot contain quotes, backslashes or control characters
bool, no command added
drawsetdensity: [256] drawsetdensity(): Parameter cannot contain quotes, backslashes or control characters
null, no command added
drawsetdensity, a geometry with more: [256] drawsetdensity(): density ("72x72 image over 0,0 4,4 %s") was invalid. It must be a geometry such as "72x72", each value above 0 and no more than 10000
null, no command added
-- an annotation's text is escaped by the library and stays text
1 line break (inside the text), bool(true)
-- ordinary values pass
bool(true)
bool(true)
string(11) "DejaVu Sans"
string(6) "clip-1"
bool(true)
