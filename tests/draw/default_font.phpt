--TEST--
Text without a font is drawn in the library's default font; a font that is no readable file is refused and the wand keeps its font
--FILE--
<?php
require __DIR__ . '/draw.inc';
echo "-- the default font\n";
$annotated = canvas(120, 40);
var_dump(magickannotateimage($annotated, newdrawingwand(), 10, 30, 0, 'Hello'));
$drawing = newdrawingwand();
drawannotation($drawing, 10, 30, 'Hello');
$drawn = drawn($drawing, 120, 40);
printf("colours %s, %s; same pixels %s\n", json_encode(magickgetimagecolors($annotated) > 1),
    json_encode(magickgetimagecolors($drawn) > 1), json_encode(magickgetimagesignature($annotated) === magickgetimagesignature($drawn)));
$width = magickgetstringwidth(newmagickwand(), newdrawingwand(), 'Hello');
var_dump($width > 10 && $width < 100);

echo "-- fonts that are no readable file\n";
$dir = scratch_dir();
$drawing = newdrawingwand();
drawsetfont($drawing, DRAW_FONT);
chdir($dir);
foreach (['/no/such/font.ttf', 'missing.ttf', $dir] as $font) {
    var_dump(drawsetfont($drawing, $font));
}
var_dump(drawgetfont($drawing) === DRAW_FONT);
// the name passes the file policy before the handle is looked at, and is looked for after it
drawsetfont(canvas(), 'missing.ttf');
?>
--EXPECTF--
-- the default font
bool(true)
colours true, true; same pixels true
bool(true)
-- fonts that are no readable file
[256] drawsetfont(): unable to read font `/no/such/font.ttf' (No such file or directory)
bool(false)
[256] drawsetfont(): unable to read font `%s/missing.ttf' (No such file or directory)
bool(false)
[256] drawsetfont(): unable to read font `%s' (Is a directory)
bool(false)
bool(true)
[256] drawsetfont(): function requires a DrawingWand resource
