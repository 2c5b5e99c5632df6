--TEST--
Text and font attributes, the font file policy, and the wand's description
--INI--
open_basedir=
--FILE--
<?php
require __DIR__ . '/draw.inc';
$drawing = newdrawingwand();
$shown = fn ($value) => is_float($value) ? sprintf('%.1Ff', $value) : json_encode($value);
$pairs = [
    'font family' => ['drawsetfontfamily', 'DejaVu Sans', 'drawgetfontfamily'],
    'font size' => ['drawsetfontsize', 20, 'drawgetfontsize'],
    'font stretch' => ['drawsetfontstretch', QL_AnyStretch, 'drawgetfontstretch'],
    'font style' => ['drawsetfontstyle', QL_ObliqueStyle, 'drawgetfontstyle'],
    'font weight' => ['drawsetfontweight', 700, 'drawgetfontweight'],
    'gravity' => ['drawsetgravity', QL_SouthEastGravity, 'drawgetgravity'],
    'gravity undefined' => ['drawsetgravity', QL_UndefinedGravity, 'drawgetgravity'],
    'alignment' => ['drawsettextalignment', QL_RightAlign, 'drawgettextalignment'],
    'antialias off' => ['drawsettextantialias', false, 'drawgettextantialias'],
    'decoration' => ['drawsettextdecoration', QL_LineThroughDecoration, 'drawgettextdecoration'],
    'encoding' => ['drawsettextencoding', 'UTF-8', 'drawgettextencoding'],
];
foreach ($pairs as $label => [$set, $value, $get]) {
    $before = $get($drawing);
    $result = $set($drawing, $value);
    printf("%-18s %-8s -> %-13s (%s)\n", $label, $shown($before), $shown($get($drawing)), json_encode($result));
}
drawsettextantialias($drawing);
var_dump(drawgettextantialias($drawing));
drawsettextundercolor($drawing, 'yellow');
echo pixelgetcolorasstring(drawgettextundercolor($drawing)), "\n";
drawsettextundercolor($drawing, 'not a colour');
drawsettextundercolor($drawing);
echo pixelgetcolorasstring(drawgettextundercolor($drawing)), "\n";

echo "-- what the text looks like\n";
$text = function (callable $style) {
    $drawing = newdrawingwand();
    drawsetfont($drawing, DRAW_FONT);
    drawsetfontsize($drawing, 10);
    $style($drawing);
    drawannotation($drawing, 8, 9, 'II');
    $image = drawn($drawing, 20, 12);
    return implode(' ', array_map(fn ($y) => row($image, $y), [2, 7, 10]));
};
$styles = [
    'plain' => fn ($d) => null,
    'underlined' => fn ($d) => drawsettextdecoration($d, QL_UnderlineDecoration),
    'under colour' => fn ($d) => drawsettextundercolor($d, 'yellow'),
    'aligned right' => fn ($d) => drawsettextalignment($d, QL_RightAlign),
    'gravity east' => fn ($d) => drawsetgravity($d, QL_EastGravity),
    'size 4' => fn ($d) => drawsetfontsize($d, 4),
];
foreach ($styles as $label => $style) {
    printf("%-14s %s\n", $label, $text($style));
}

echo "-- the description, read and set\n";
$drawing = newdrawingwand();
drawsetfillcolor($drawing, 'red');
drawrectangle($drawing, 0, 0, 4, 4);
$description = drawgetvectorgraphics($drawing);
echo preg_match('~^<drawing-wand>.*<fill>' . array_search('red', host_text('drawn colours')) . '</fill>.*</drawing-wand>$~s', $description), "\n";
$copy = newdrawingwand();
var_dump(drawsetvectorgraphics($copy, $description));
echo commands($copy), "\n", colour_of(drawn($copy), 2, 2), "\n";
var_dump(drawsetvectorgraphics($copy), commands($copy), drawsetvectorgraphics($copy, ''), drawsetvectorgraphics($copy, 'not xml'));
$dashed = '<drawing-wand><stroke-dasharray>0,0</stroke-dasharray><vector-graphics>line 0,0 9,9</vector-graphics></drawing-wand>';
var_dump(drawsetvectorgraphics($copy, $dashed), drawgetstrokedasharray($copy), commands($copy));
pushdrawingwand($copy);
drawsetstrokedasharray($copy, [1, 1]);
var_dump(drawsetvectorgraphics($copy, '<drawing-wand><stroke-dasharray>4 2</stroke-dasharray></drawing-wand>'), drawgetstrokedasharray($copy));

echo "-- refusals\n";
$wand = canvas();
drawsetfontweight($wand, 99);
drawsetfontweight($drawing, 901);
drawsetfontweight($drawing, 100);
drawsetfontweight($drawing, 900);
foreach (['drawsetfontstretch' => [0, 11], 'drawsetfontstyle' => [0, 5], 'drawsettextalignment' => [0, 4], 'drawsettextdecoration' => [0, 5], 'drawsetgravity' => [-1, 11]] as $name => $values) {
    foreach ($values as $value) {
        $name($drawing, $value);
    }
    $name($wand, $values[0]);
}
var_dump(drawsetfontstretch($drawing, 10));
foreach (['drawsetfontfamily', 'drawsettextencoding'] as $name) {
    $name($wand, '');
}
drawgetfont($wand);
echo "-- fonts are files, resolved and checked before the library sees them\n";
var_dump(drawgetfont($drawing));
var_dump(drawsetfont($drawing, DRAW_FONT), drawgetfont($drawing));
drawsetfont($drawing, dirname(DRAW_FONT) . '/DejaVuSans-Bold.ttf');
chdir(dirname(DRAW_FONT));
var_dump(drawsetfont($drawing, basename(DRAW_FONT)), drawgetfont($drawing));
drawsetfont(canvas(), '');
var_dump(drawsetfont(canvas(), DRAW_FONT));
ini_set('open_basedir', __DIR__);
var_dump(drawsetfont($drawing, '/etc/passwd'), drawgetfont($drawing));
var_dump(drawsetfont(canvas(), '/etc/passwd'));

?>
--EXPECTF--
font family        ""       -> "DejaVu Sans" (true)
font size          12.0f    -> 20.0f         (null)
font stretch       0        -> 10            (null)
font style         0        -> 3             (null)
font weight        0.0f     -> 700.0f        (null)
gravity            0        -> 9             (null)
gravity undefined  9        -> 0             (null)
alignment          0        -> 3             (null)
antialias off      true     -> false         (null)
decoration         1        -> 4             (null)
encoding           ""       -> "UTF-8"       (null)
bool(true)
srgb(255,255,0)
[256] drawsettextundercolor(): C API could not set PixelWand to desired fill color (reason: unrecognized color `not a colour' @ warning/color.c/GetColorCompliance/%d) [on C source line %d]
[256] drawsettextundercolor(): error in function call: function requires a DrawingWand resource and a undercolor PixelWand resource (or ImageMagick color string)
srgb(255,255,0)
-- what the text looks like
plain          ........##.##....... ........##.##....... ....................
underlined     ........##.##....... ........##.##....... ........#######.....
under colour   ........#######..... ........#######..... ........#######.....
aligned right  ..##.##............. ..##.##............. ....................
gravity east   .................... .................... .....##.##..........
size 4         .................... ........##.......... ....................
-- the description, read and set
1
bool(true)
fill 'red'
rectangle 0 0 4 4
red
bool(false)
string(28) "fill 'red'
rectangle 0 0 4 4"
bool(false)
bool(false)
bool(true)
array(0) {
}
string(12) "line 0,0 9,9"
bool(true)
array(2) {
  [0]=>
  float(4)
  [1]=>
  float(2)
}
-- refusals
[256] drawsetfontweight(): font_weight value ("99") was invalid. Value must match ""100" <= font_weight <= "900""
[256] drawsetfontweight(): font_weight value ("901") was invalid. Value must match ""100" <= font_weight <= "900""
[256] drawsetfontstretch(): the parameter sent did not correspond to the required StretchType type
[256] drawsetfontstretch(): the parameter sent did not correspond to the required StretchType type
[256] drawsetfontstretch(): function requires a DrawingWand resource
[256] drawsetfontstyle(): the parameter sent did not correspond to the required StyleType type
[256] drawsetfontstyle(): the parameter sent did not correspond to the required StyleType type
[256] drawsetfontstyle(): function requires a DrawingWand resource
[256] drawsettextalignment(): the parameter sent did not correspond to the required AlignType type
[256] drawsettextalignment(): the parameter sent did not correspond to the required AlignType type
[256] drawsettextalignment(): function requires a DrawingWand resource
[256] drawsettextdecoration(): the parameter sent did not correspond to the required DecorationType type
[256] drawsettextdecoration(): the parameter sent did not correspond to the required DecorationType type
[256] drawsettextdecoration(): function requires a DrawingWand resource
[256] drawsetgravity(): the parameter sent did not correspond to the required GravityType type
[256] drawsetgravity(): the parameter sent did not correspond to the required GravityType type
[256] drawsetgravity(): function requires a DrawingWand resource
NULL
[256] drawsetfontfamily(): Parameter cannot be an empty string
[256] drawsettextencoding(): Parameter cannot be an empty string
[256] drawgetfont(): function requires a DrawingWand resource
-- fonts are files, resolved and checked before the library sees them
string(0) ""
bool(true)
string(47) "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
bool(true)
string(47) "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
[256] drawsetfont(): Parameter cannot be an empty string
[256] drawsetfont(): function requires a DrawingWand resource
NULL
[2] drawsetfont(): open_basedir restriction in effect. File(/etc/passwd) is not within the allowed path(s): (%s)
[256] drawsetfont(): PHP cannot read /etc/passwd; possible php.ini restrictions
bool(false)
string(47) "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
[2] drawsetfont(): open_basedir restriction in effect. File(/etc/passwd) is not within the allowed path(s): (%s)
[256] drawsetfont(): PHP cannot read /etc/passwd; possible php.ini restrictions
bool(false)
