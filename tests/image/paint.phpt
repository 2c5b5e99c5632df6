--TEST--
Flood fills change the connected region and nothing else; colour replacements change the target colour; usage, colours and channels
--FILE--
<?php
require __DIR__ . '/pictures.inc';

/* A ring of black with a white centre, in white with a red pixel outside it. */
$ring = ['r....', '.###.', '.#.#.', '.###.', '.....'];
$blue = newpixelwand('blue');
$fills = [
    'colour: inside the ring' => fn ($w) => magickcolorfloodfillimage($w, 'blue', 0, null, 2, 2),
    'colour: outside the ring' => fn ($w) => magickcolorfloodfillimage($w, $blue, 0, null, 0, 4),
    'colour: the ring itself' => fn ($w) => magickcolorfloodfillimage($w, 'blue', 0, null, 1, 1),
    'colour: outside, to a black border' => fn ($w) => magickcolorfloodfillimage($w, 'blue', 0, 'black', 0, 4),
    'colour: on the border colour' => fn ($w) => magickcolorfloodfillimage($w, 'blue', 0, 'black', 1, 1),
    'colour: fuzz past every distance' => fn ($w) => magickcolorfloodfillimage($w, 'blue', 2 * QL_QuantumRange, null, 0, 4),
    'colour: seed outside the image' => fn ($w) => magickcolorfloodfillimage($w, 'blue', 0, null, 5, 0),
    'colour: seed at a huge offset' => fn ($w) => magickcolorfloodfillimage($w, 'blue', 0, null, PHP_INT_MIN, PHP_INT_MAX),
    'colour: fuzz NAN' => fn ($w) => magickcolorfloodfillimage($w, 'blue', NAN, null, 2, 2),
    'paint: every channel' => fn ($w) => magickpaintfloodfillimage($w, 'blue', 0, null, 0, 4),
    'paint: channel -1' => fn ($w) => magickpaintfloodfillimage($w, 'blue', 0, null, 0, 4, -1),
    'paint: green channel' => fn ($w) => magickpaintfloodfillimage($w, 'lime', 0, null, 0, 0, QL_GreenChannel),
    'paint: to a black border' => fn ($w) => magickpaintfloodfillimage($w, 'blue', 0, 'black', 0, 4, QL_AllChannels),
    'matte: alpha 0 inside' => fn ($w) => magickmattefloodfillimage($w, 0.0, 0, null, 2, 2),
    'matte: alpha 0, to a border' => fn ($w) => magickmattefloodfillimage($w, 0.0, 0, 'black', 0, 4),
    'matte: alpha 1' => fn ($w) => magickmattefloodfillimage($w, 1.0, 0, null, 0, 4),
    'opaque: white to blue' => fn ($w) => magickpaintopaqueimage($w, 'white', 'blue'),
    'opaque: fuzz past every distance' => fn ($w) => magickpaintopaqueimage($w, 'white', $blue, 2 * QL_QuantumRange),
    'transparent: white' => fn ($w) => magickpainttransparentimage($w, 'white'),
    'transparent: white, alpha 1' => fn ($w) => magickpainttransparentimage($w, 'white', 1.0),
    'transparent: red, fuzz 0' => fn ($w) => magickpainttransparentimage($w, 'red', 0.0, 0.0),
];
echo str_pad('before', 35), implode('/', $ring), "\n";
foreach ($fills as $label => $fill) {
    $wand = picture($ring);
    $ok = $fill($wand);
    printf("%-34s %s %s\n", $label, json_encode($ok), rows_of($wand));
}
echo "half transparent: ";
$wand = picture($ring);
magickmattefloodfillimage($wand, 0.5, 0, null, 2, 2);
echo colour_of($wand, 2, 2), ' ';
magickpainttransparentimage($wand, 'black', 0.25);
echo colour_of($wand, 1, 1), "\n";
echo "the script's PixelWand stays: ", pixelgetcolorasstring($blue), "\n";

echo "-- a list: the current image only\n";
$list = picture(['..']);
magickaddimages($list, picture(['..']));
magicksetimageindex($list, 0);
var_dump(magickcolorfloodfillimage($list, 'blue', 0, null, 0, 0));
magicksetimageindex($list, 1);
echo rows_of($list), ' ';
magicksetimageindex($list, 0);
echo rows_of($list), "\n";

echo "-- no image: FALSE, the reason stays on the wand\n";
foreach ($fills as $label => $fill) {
    $empty = newmagickwand();
    if ($fill($empty) !== false || magickgetexceptionstring($empty) === '') {
        echo "$label: not a plain failure\n";
    }
}
echo magickgetexceptionstring($empty), "\n";

echo "-- usage messages\n";
$wand = picture($ring);
magickcolorfloodfillimage($wand, 'blue', 0, null, 0);
magickmattefloodfillimage($wand, 0, 0, null, 0, 0, 0);
magickpaintfloodfillimage($wand, 'blue', 0, null, 0);
magickpaintfloodfillimage($wand, 'blue', 0, null, 0, 0, -1, 0);
magickpaintopaqueimage($wand, 'blue');
magickpaintopaqueimage($wand, 'blue', 'red', 0, 0);
magickpainttransparentimage($wand);
magickpainttransparentimage($wand, 'blue', 0, 0, 0);
var_dump(magickcolorfloodfillimage(newdrawingwand(), 'blue', 0, null, 0, 0));

echo "-- colour arguments\n";
$drawing = newdrawingwand();
var_dump(magickcolorfloodfillimage($wand, $drawing, 0, null, 0, 0));
var_dump(magickcolorfloodfillimage($wand, 'blue', 0, $wand, 0, 0));
var_dump(magickmattefloodfillimage($wand, 0, 0, $drawing, 0, 0));
var_dump(magickpaintopaqueimage($wand, 'white', $wand));
var_dump(magickpainttransparentimage($wand, $drawing));
var_dump(magickcolorfloodfillimage($wand, 'no-such-colour', 0, null, 0, 0));
echo "an empty border colour is a colour, not none: ";
$wand = picture($ring);
var_dump(magickcolorfloodfillimage($wand, 'blue', 0, '', 0, 4), rows_of($wand));
echo "FALSE as a border colour is a colour too: ";
$wand = picture($ring);
var_dump(magickcolorfloodfillimage($wand, 'blue', 0, false, 2, 2), rows_of($wand));

echo "-- channels: refused after both colours\n";
foreach ([0, 3, 1000] as $channel) {
    var_dump(magickpaintfloodfillimage($wand, 'blue', 0, null, 0, 0, $channel));
}
var_dump(magickpaintfloodfillimage($wand, 'no-such-colour', 0, null, 0, 0, 3));

echo "-- numbers are converted, the caller's variables stay\n";
$fuzz = '0';
$x = '2';
$wand = picture($ring);
var_dump(magickcolorfloodfillimage($wand, 'blue', $fuzz, null, $x, 2.9), $fuzz, $x, colour_of($wand, 2, 2));
?>
--EXPECTF--
before                             r..../.###./.#.#./.###./.....
colour: inside the ring            true r..../.###./.#b#./.###./.....
colour: outside the ring           true rbbbb/b###b/b#.#b/b###b/bbbbb
colour: the ring itself            true r..../.bbb./.b.b./.bbb./.....
colour: outside, to a black border true bbbbb/b###b/b#.#b/b###b/bbbbb
colour: on the border colour       true r..../.###./.#.#./.###./.....
colour: fuzz past every distance   true bbbbb/bbbbb/bbbbb/bbbbb/bbbbb
colour: seed outside the image     false r..../.###./.#.#./.###./.....
colour: seed at a huge offset      false r..../.###./.#.#./.###./.....
colour: fuzz NAN                   true r..../.###./.#b#./.###./.....
paint: every channel               true rbbbb/b###b/b#.#b/b###b/bbbbb
paint: channel -1                  true rbbbb/b###b/b#.#b/b###b/bbbbb
paint: green channel               true y..../.###./.#.#./.###./.....
paint: to a black border           true bbbbb/b###b/b#.#b/b###b/bbbbb
matte: alpha 0 inside              true r..../.###./.#t#./.###./.....
matte: alpha 0, to a border        true ttttt/t###t/t#.#t/t###t/ttttt
matte: alpha 1                     true r..../.###./.#.#./.###./.....
opaque: white to blue              true rbbbb/b###b/b#b#b/b###b/bbbbb
opaque: fuzz past every distance   true bbbbb/bbbbb/bbbbb/bbbbb/bbbbb
transparent: white                 true rtttt/t###t/t#t#t/t###t/ttttt
transparent: white, alpha 1        true r..../.###./.#.#./.###./.....
transparent: red, fuzz 0           true t..../.###./.#.#./.###./.....
half transparent: srgba(255,255,255,0.500008) srgba(0,0,0,0.250004)
the script's PixelWand stays: srgb(0,0,255)
-- a list: the current image only
bool(true)
.. bb
-- no image: FALSE, the reason stays on the wand
wand contains no images %s
-- usage messages
[256] magickcolorfloodfillimage(): error in function call: function requires a MagickWand resource, a fill color PixelWand resource (or ImageMagick color string), a fuzz value, NULL or a bordercolor PixelWand resource (or ImageMagick color string), and the x and y ordinates of the starting pixel
[256] magickmattefloodfillimage(): error in function call: function requires a MagickWand resource, an alpha value, a fuzz value, a bordercolor PixelWand resource (or ImageMagick color string), and the x and y ordinates of the starting pixel
[256] magickpaintfloodfillimage(): error in function call: function requires a MagickWand resource, a fill color PixelWand resource (or ImageMagick color string), a fuzz value, NULL or a bordercolor PixelWand resource (or ImageMagick color string), and the x and y ordinates of the starting pixel
[256] magickpaintfloodfillimage(): error in function call: function requires a MagickWand resource, a fill color PixelWand resource (or ImageMagick color string), a fuzz value, NULL or a bordercolor PixelWand resource (or ImageMagick color string), and the x and y ordinates of the starting pixel
[256] magickpaintopaqueimage(): error in function call: function requires a MagickWand resource, a target color PixelWand resource (or ImageMagick color string), a fill color PixelWand resource (or ImageMagick color string), and an optional fuzz value
[256] magickpaintopaqueimage(): error in function call: function requires a MagickWand resource, a target color PixelWand resource (or ImageMagick color string), a fill color PixelWand resource (or ImageMagick color string), and an optional fuzz value
[256] magickpainttransparentimage(): error in function call: function requires a MagickWand resource, a target color PixelWand resource (or ImageMagick color string), an optional alpha value, and an optional fuzz value
[256] magickpainttransparentimage(): error in function call: function requires a MagickWand resource, a target color PixelWand resource (or ImageMagick color string), an optional alpha value, and an optional fuzz value
[256] magickcolorfloodfillimage(): function requires a MagickWand resource as its first argument
NULL
-- colour arguments
[256] magickcolorfloodfillimage(): invalid resource type as argument #2; a PixelWand resource is required
NULL
[256] magickcolorfloodfillimage(): invalid resource type as argument #4; a PixelWand resource is required
NULL
[256] magickmattefloodfillimage(): invalid resource type as argument #4; a PixelWand resource is required
NULL
[256] magickpaintopaqueimage(): invalid resource type as argument #3; a PixelWand resource is required
NULL
[256] magickpainttransparentimage(): invalid resource type as argument #2; a PixelWand resource is required
NULL
[256] magickcolorfloodfillimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' %s) [on C source line %d]
NULL
an empty border colour is a colour, not none: bool(true)
string(29) "bbbbb/b###b/b#.#b/b###b/bbbbb"
FALSE as a border colour is a colour too: bool(true)
string(29) "r..../.###./.#b#./.###./....."
-- channels: refused after both colours
[256] magickpaintfloodfillimage(): the parameter sent did not correspond to the required ChannelType type
NULL
[256] magickpaintfloodfillimage(): the parameter sent did not correspond to the required ChannelType type
NULL
[256] magickpaintfloodfillimage(): the parameter sent did not correspond to the required ChannelType type
NULL
[256] magickpaintfloodfillimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' %s) [on C source line %d]
NULL
-- numbers are converted, the caller's variables stay
bool(true)
string(1) "0"
string(1) "2"
string(4) "blue"
