--TEST--
DrawingWands, quillet's own additions: border colour, opacity, density and font resolution, text direction and spacing, emptied commands, the exception
--FILE--
<?php
require __DIR__ . '/draw.inc';

echo "-- getters and setters of numbers\n";
$drawing = newdrawingwand();
$pairs = [
    'opacity' => ['drawgetopacity', 'drawsetopacity', 0.25],
    'text kerning' => ['drawgettextkerning', 'drawsettextkerning', -1.5],
    'interword spacing' => ['drawgettextinterwordspacing', 'drawsettextinterwordspacing', 4],
    'interline spacing' => ['drawgettextinterlinespacing', 'drawsettextinterlinespacing', 2.5],
];
foreach ($pairs as $label => [$get, $set, $value]) {
    $before = $get($drawing);
    $result = $set($drawing, $value);
    printf("%s: %s, set %s, now %s\n", $label, var_export($before, true), var_export($result, true), round($get($drawing), 4));
}
// refused before the wand is looked at
foreach ([['drawsetopacity', 1.01], ['drawsetopacity', -0.5], ['drawsettextkerning', NAN], ['drawsettextinterwordspacing', INF],
    ['drawsettextinterlinespacing', -2e9]] as [$set, $value]) {
    var_dump($set(newmagickwand(), $value));
}
var_dump(round(drawgetopacity($drawing), 4), drawgettextkerning($drawing));

echo "-- text direction\n";
var_dump(drawgettextdirection($drawing) === QL_UndefinedDirection);
var_dump(drawsettextdirection($drawing, QL_RightToLeftDirection), drawgettextdirection($drawing) === QL_RightToLeftDirection);
foreach ([0, max(named_values('Direction')) + 1] as $refused) {
    var_dump(drawsettextdirection($drawing, $refused));
}
var_dump(drawgettextdirection($drawing) === QL_RightToLeftDirection);

echo "-- density and font resolution\n";
var_dump(drawgetdensity($drawing), drawgetfontresolution($drawing));
var_dump(drawsetdensity($drawing, '144x96'), drawgetdensity($drawing), drawgetfontresolution($drawing));
var_dump(drawsetfontresolution($drawing, 300, 150.5), drawgetdensity($drawing), drawgetfontresolution($drawing));
var_dump(drawsetdensity($drawing, '200'), drawgetfontresolution($drawing));
foreach (['', 'high', '72x72+1+1', '50%', '0', '72x0', '10001', "72\n"] as $refused) {
    var_dump(drawsetdensity($drawing, $refused));
}
foreach ([[0, 72], [72, -1], [NAN, 72], [72, 10001]] as [$x, $y]) {
    var_dump(drawsetfontresolution($drawing, $x, $y));
}
var_dump(drawgetdensity($drawing));

echo "-- border colour\n";
$bordered = newdrawingwand();
var_dump(get_resource_type(drawgetbordercolor($bordered)));
var_dump(drawsetbordercolor($bordered, 'blue'), pixelgetcolorasstring(drawgetbordercolor($bordered)));
var_dump(drawsetbordercolor($bordered, newpixelwand('red')), pixelgetcolorasstring(drawgetbordercolor($bordered)));
var_dump(drawsetbordercolor($bordered, 'no-such-colour'), drawsetbordercolor($bordered), drawsetbordercolor($bordered, newmagickwand()));
var_dump(pixelgetcolorasstring(drawgetbordercolor($bordered)));

echo "-- what the setters record, and a drawing of them is drawn\n";
$text = newdrawingwand();
drawsetopacity($text, 0.5);
drawsetdensity($text, '96');
drawsettextdirection($text, QL_LeftToRightDirection);
drawsettextkerning($text, 1);
drawsettextinterwordspacing($text, 2);
drawsettextinterlinespacing($text, 3);
drawsetbordercolor($text, 'red');
drawsetfont($text, DRAW_FONT);
drawannotation($text, 0, 8, 'Hi');
echo commands($text), "\n";
$wand = canvas(20, 10);
var_dump(magickdrawimage($wand, $text), magickannotateimage($wand, $text, 0, 8, 0, "a\nb"));

echo "-- emptied commands; the settings stay\n";
drawresetvectorgraphics($text);
var_dump(commands($text), drawgetdensity($text), drawgettextkerning($text), magickdrawimage(canvas(), $text));
drawrectangle($text, 0, 0, 4, 4);
var_dump(commands($text), marks(drawn($text), [[2, 2], [6, 6]]));
// not inside a pattern definition: its body starts after its push in the commands
$patterned = newdrawingwand();
drawrectangle($patterned, 0, 0, 1, 1);
drawpushpattern($patterned, 'dots', 0, 0, 2, 2);
drawpoint($patterned, 0, 0);
var_dump(drawresetvectorgraphics($patterned), drawpoppattern($patterned), drawresetvectorgraphics($patterned), commands($patterned));
var_dump(drawresetvectorgraphics(newmagickwand()));

echo "-- the exception\n";
$failed = newdrawingwand();
var_dump(drawpoppattern($failed), drawgetexceptiontype($failed) > 0);
var_dump(drawclearexception($failed), drawgetexceptiontype($failed), drawclearexception(newpixelwand()));
?>
--EXPECTF--
-- getters and setters of numbers
opacity: 1.0, set NULL, now 0.25
text kerning: 0.0, set NULL, now -1.5
interword spacing: 0.0, set NULL, now 4
interline spacing: 0.0, set NULL, now 2.5
[256] drawsetopacity(): value of color/alpha/opacity argument (1.010000) was invalid. Value must be normalized to "0 <= color_val <= 1"
NULL
[256] drawsetopacity(): value of color/alpha/opacity argument (-0.500000) was invalid. Value must be normalized to "0 <= color_val <= 1"
NULL
[256] drawsettextkerning(): value of kerning argument (NAN) was invalid. It must match "-1073741824 <= kerning <= 1073741824"
NULL
[256] drawsettextinterwordspacing(): value of interword_spacing argument (INF) was invalid. It must match "-1073741824 <= interword_spacing <= 1073741824"
NULL
[256] drawsettextinterlinespacing(): value of interline_spacing argument (-2.0e+9) was invalid. It must match "-1073741824 <= interline_spacing <= 1073741824"
NULL
float(0.25)
float(-1.5)
-- text direction
bool(true)
NULL
bool(true)
[256] drawsettextdirection(): the parameter sent did not correspond to the required DirectionType type
NULL
[256] drawsettextdirection(): the parameter sent did not correspond to the required DirectionType type
NULL
bool(true)
-- density and font resolution
string(0) ""
array(2) {
  [0]=>
  float(72)
  [1]=>
  float(72)
}
bool(true)
string(6) "144x96"
array(2) {
  [0]=>
  float(144)
  [1]=>
  float(96)
}
bool(true)
string(9) "300x150.5"
array(2) {
  [0]=>
  float(300)
  [1]=>
  float(150.5)
}
bool(true)
array(2) {
  [0]=>
  float(200)
  [1]=>
  float(200)
}
[256] drawsetdensity(): Parameter cannot be an empty string
NULL
[256] drawsetdensity(): density ("high") was invalid. It must be a geometry such as "72x72", each value above 0 and no more than 10000
NULL
[256] drawsetdensity(): density ("72x72+1+1") was invalid. It must be a geometry such as "72x72", each value above 0 and no more than 10000
NULL
[256] drawsetdensity(): density ("50%") was invalid. It must be a geometry such as "72x72", each value above 0 and no more than 10000
NULL
[256] drawsetdensity(): density ("0") was invalid. It must be a geometry such as "72x72", each value above 0 and no more than 10000
NULL
[256] drawsetdensity(): density ("72x0") was invalid. It must be a geometry such as "72x72", each value above 0 and no more than 10000
NULL
[256] drawsetdensity(): density ("10001") was invalid. It must be a geometry such as "72x72", each value above 0 and no more than 10000
NULL
[256] drawsetdensity(): Parameter cannot contain quotes, backslashes or control characters
NULL
[256] drawsetfontresolution(): resolution (0) was invalid. It must match "0 < resolution <= 10000"
NULL
[256] drawsetfontresolution(): resolution (-1) was invalid. It must match "0 < resolution <= 10000"
NULL
[256] drawsetfontresolution(): resolution (NAN) was invalid. It must match "0 < resolution <= 10000"
NULL
[256] drawsetfontresolution(): resolution (10001) was invalid. It must match "0 < resolution <= 10000"
NULL
string(3) "200"
-- border colour
string(18) "PixelWand resource"
NULL
string(13) "srgb(0,0,255)"
NULL
string(13) "srgb(255,0,0)"
[256] drawsetbordercolor(): C API could not set PixelWand to desired fill color (reason: %s) [on C source line %d]
[256] drawsetbordercolor(): error in function call: function requires a DrawingWand resource and a border color PixelWand resource (or ImageMagick color string)
[256] drawsetbordercolor(): invalid resource type as argument #2; a PixelWand resource is required
NULL
NULL
NULL
string(13) "srgb(255,0,0)"
-- what the setters record, and a drawing of them is drawn
opacity 0.5
density '96'
direction 'left-to-right'
kerning 1.000000
interword-spacing 2.000000
interline-spacing 3.000000
border-color 'red'
font '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'
text 0 8 'Hi'
bool(true)
bool(true)
-- emptied commands; the settings stay
string(0) ""
string(2) "96"
float(1)
bool(false)
string(17) "rectangle 0 0 4 4"
string(2) "#."
[256] drawresetvectorgraphics(): the commands cannot be emptied inside a pattern definition; pop the pattern first
NULL
bool(true)
NULL
string(0) ""
[256] drawresetvectorgraphics(): function requires a DrawingWand resource
NULL
-- the exception
bool(false)
bool(true)
[256] drawclearexception(): function requires a DrawingWand resource
bool(true)
NULL
NULL
