--TEST--
Font metrics of a text of several lines: the thirteen values of the flagged query, each line counted, the same checks
--FILE--
<?php
require __DIR__ . '/draw.inc';
$drawing = newdrawingwand();
drawsetfont($drawing, DRAW_FONT);
drawsetfontsize($drawing, 20);
$empty = newmagickwand();
$lines = magickquerymultilinefontmetrics($empty, $drawing, "Hello\nthere");
var_dump(count($lines), array_keys($lines) === range(0, 12), array_filter($lines, 'is_float') === $lines);
var_dump($lines === magickqueryfontmetrics($empty, $drawing, "Hello\nthere", true), magickgetnumberimages($empty));
$one = magickquerymultilinefontmetrics($empty, $drawing, 'Hello');
$three = magickquerymultilinefontmetrics($empty, $drawing, "Hello\nthere\nyou");
var_dump($one[5] < $lines[5], $lines[5] < $three[5]);
// more space between the lines makes the text taller
drawsettextinterlinespacing($drawing, 10);
var_dump(magickquerymultilinefontmetrics($empty, $drawing, "Hello\nthere")[5] > $lines[5]);

echo "-- refusals\n";
var_dump(magickquerymultilinefontmetrics(newpixelwand(), newpixelwand(), ''));
var_dump(magickquerymultilinefontmetrics($empty, $empty, 'x'));
var_dump(magickquerymultilinefontmetrics($drawing, $drawing, 'x'));
var_dump(magickquerymultilinefontmetrics($empty, $drawing, 'x', true));
$outside = newdrawingwand();
drawsetvectorgraphics($outside, '<drawing-wand><font>-misc-fixed-medium</font></drawing-wand>');
var_dump(magickquerymultilinefontmetrics($empty, $outside, 'x'));
// the layout of every glyph costs time and memory outside PHP's limit by the character
$long = str_repeat("W\n", (1 << 19) + 1);
var_dump(magickquerymultilinefontmetrics($empty, $drawing, $long), magickgetstringwidth($empty, $drawing, $long));
ini_set('memory_limit', (memory_get_usage() >> 20) + 8 . 'M');
var_dump(magickqueryfontmetrics($empty, $drawing, str_repeat('W', 1 << 19)));
?>
--EXPECTF--
int(13)
bool(true)
bool(true)
bool(true)
float(0)
bool(true)
bool(true)
bool(true)
-- refusals
[256] magickquerymultilinefontmetrics(): Parameter cannot be an empty string
NULL
[256] magickquerymultilinefontmetrics(): function requires a DrawingWand resource
NULL
[256] magickquerymultilinefontmetrics(): function requires a MagickWand resource
NULL
[2] magickquerymultilinefontmetrics() expects exactly 3 arguments, 4 given
[256] magickquerymultilinefontmetrics(): error in function call
NULL
[256] magickquerymultilinefontmetrics(): PHP cannot use the font -misc-fixed-medium; the library fetches such fonts from an X server or a PostScript interpreter
NULL
[256] magickquerymultilinefontmetrics(): the text is 1048578 bytes long, more than the 1048576 a measure may take
[256] magickgetstringwidth(): the text is 1048578 bytes long, more than the 1048576 a measure may take
NULL
NULL
[256] magickqueryfontmetrics(): measuring a text of 524288 bytes needs more memory than the request may still take
NULL
