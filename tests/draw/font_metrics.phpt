--TEST--
Font metrics: thirteen values, the single values agree with them, an empty wand stays empty
--FILE--
<?php
require __DIR__ . '/draw.inc';
$drawing = newdrawingwand();
drawsetfont($drawing, DRAW_FONT);
drawsetfontsize($drawing, 20);
$empty = newmagickwand();
$metrics = magickqueryfontmetrics($empty, $drawing, 'Hello');
var_dump(count($metrics), array_keys($metrics) === range(0, 12), array_filter($metrics, 'is_float') === $metrics);
printf("char %.0fx%.0f, ascent %.0f, descent %.0f, text %.0fx%.0f, advance %.0f\n", ...array_slice($metrics, 0, 7));
echo 'images after: ', magickgetnumberimages($empty), "\n";
$singles = ['magickgetcharwidth', 'magickgetcharheight', 'magickgettextascent', 'magickgettextdescent', 'magickgetstringwidth',
    'magickgetstringheight', 'magickgetmaxtextadvance'];
foreach ($singles as $index => $name) {
    $value = $name($empty, $drawing, 'Hello');
    printf("%-24s %s %s\n", $name, get_debug_type($value), json_encode($value === $metrics[$index]));
}
echo 'images after: ', magickgetnumberimages($empty), "\n";

echo "-- a wider text, a larger font, several lines\n";
var_dump(magickgetstringwidth($empty, $drawing, 'Hello, world') > $metrics[4]);
drawsetfontsize($drawing, 40);
var_dump(magickgetstringheight($empty, $drawing, 'Hello') > $metrics[5]);
drawsetfontsize($drawing, 20);
$one = magickqueryfontmetrics($empty, $drawing, "Hello\nthere");
$lines = magickqueryfontmetrics($empty, $drawing, "Hello\nthere", true);
var_dump($lines[5] > $one[5], magickgetstringheight($empty, $drawing, "Hello\nthere", true) === $lines[5]);

echo "-- a wand with images keeps them as they were\n";
$wand = canvas(30, 20);
magicknewimage($wand, 5, 5, 'red');
magicksetimageindex($wand, 0);
var_dump(magickqueryfontmetrics($wand, $drawing, 'Hello') == $metrics);
echo magickgetnumberimages($wand), ' ', magickgetimageindex($wand), ' ', magickgetimagewidth($wand), "\n";

echo "-- failures and refusals\n";
// a file that is no font: the library cannot render with it
$not_a_font = newdrawingwand();
drawsetfont($not_a_font, __FILE__);
var_dump(magickgetstringwidth($empty, $not_a_font, 'Hello'), magickgetexceptionstring($empty) !== '', magickgetnumberimages($empty));
magickgetstringwidth($drawing, $empty, '');
magickqueryfontmetrics($drawing, $drawing, 'x');
magickgetcharwidth($empty, $empty, 'x');
magickgettextascent($empty);
?>
--EXPECT--
int(13)
bool(true)
bool(true)
char 20x20, ascent 19, descent -5, text 51x23, advance 37
images after: 0
magickgetcharwidth       float true
magickgetcharheight      float true
magickgettextascent      float true
magickgettextdescent     float true
magickgetstringwidth     float true
magickgetstringheight    float true
magickgetmaxtextadvance  float true
images after: 0
-- a wider text, a larger font, several lines
bool(true)
bool(true)
bool(true)
bool(true)
-- a wand with images keeps them as they were
bool(true)
2 0 30
-- failures and refusals
bool(false)
bool(true)
float(0)
[256] magickgetstringwidth(): Parameter cannot be an empty string
[256] magickqueryfontmetrics(): function requires a MagickWand resource
[256] magickgetcharwidth(): function requires a DrawingWand resource
[2] magickgettextascent() expects at least 3 arguments, 1 given
[256] magickgettextascent(): error in function call
