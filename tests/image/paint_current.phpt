--TEST--
Opaque and transparent paint and flood fills with the library's current arguments: targets, invert, borders, channels, positions, usage and colours
--FILE--
<?php
require __DIR__ . '/pictures.inc';

/* A ring of black with a white centre, in white with a red pixel outside it. */
$ring = ['r....', '.###.', '.#.#.', '.###.', '.....'];
$blue = newpixelwand('blue');
$paints = [
    'opaque: white to blue' => fn ($w) => magickopaquepaintimage($w, 'white', $blue, 0, false),
    'opaque inverted: all but white to blue' => fn ($w) => magickopaquepaintimage($w, 'white', 'blue', 0, true),
    'opaque: fuzz past every distance' => fn ($w) => magickopaquepaintimage($w, 'white', 'blue', 2 * QL_QuantumRange, false),
    'opaque of the red channel: black to red' => fn ($w) => magickopaquepaintimage($w, 'black', 'red', 0, false, QL_RedChannel),
    'opaque with channel -1' => fn ($w) => magickopaquepaintimage($w, 'red', 'blue', 0, false, -1),
    'transparent: white' => fn ($w) => magicktransparentpaintimage($w, 'white', 0, 0, false),
    'transparent inverted: all but black' => fn ($w) => magicktransparentpaintimage($w, 'black', 0, 0, true),
    'transparent: alpha 1 leaves it opaque' => fn ($w) => magicktransparentpaintimage($w, 'white', 1, 0, false),
    'fill: the seed pixel\'s region' => fn ($w) => magickfloodfillpaintimage($w, 'blue', 0, null, 2, 2, false),
    'fill: outside the ring' => fn ($w) => magickfloodfillpaintimage($w, $blue, 0, null, 0, 4, false),
    'fill inverted without a border: nothing' => fn ($w) => magickfloodfillpaintimage($w, 'blue', 0, null, 1, 1, true),
    'fill to a black border' => fn ($w) => magickfloodfillpaintimage($w, 'blue', 0, 'black', 0, 4, true),
    'fill the border colour\'s region' => fn ($w) => magickfloodfillpaintimage($w, 'blue', 0, 'black', 1, 1, false),
    'fill of the green channel' => fn ($w) => magickfloodfillpaintimage($w, 'lime', 0, null, 0, 0, false, QL_GreenChannel),
    'fill with channel -1' => fn ($w) => magickfloodfillpaintimage($w, 'blue', 0, null, 2, 2, false, -1),
    'fill: fuzz past every distance' => fn ($w) => magickfloodfillpaintimage($w, 'blue', 2 * QL_QuantumRange, null, 0, 4, false),
    'fill: fuzz NAN' => fn ($w) => magickfloodfillpaintimage($w, 'blue', NAN, null, 2, 2, false),
    'fill: seed outside the image' => fn ($w) => magickfloodfillpaintimage($w, 'blue', 0, null, 5, 0, false),
    'fill: seed at a negative offset' => fn ($w) => magickfloodfillpaintimage($w, 'blue', 0, null, -1, -1, false),
    'fill: seed at a huge offset' => fn ($w) => magickfloodfillpaintimage($w, 'blue', 0, 'black', PHP_INT_MIN, PHP_INT_MAX, true),
];
echo str_pad('before', 49), implode('/', $ring), "\n";
foreach ($paints as $label => $paint) {
    $wand = picture($ring);
    $ok = $paint($wand);
    printf("%-48s %s %s\n", $label, json_encode($ok), rows_of($wand));
}
echo "the script's PixelWand stays: ", pixelgetcolorasstring($blue), "\n";
echo "half transparent: ";
$wand = picture($ring);
magicktransparentpaintimage($wand, 'white', 0.5, 0, false);
echo colour_of($wand, 2, 2), ' ';
magickfloodfillpaintimage($wand, 'rgba(0,0,255,0.25)', 0, null, 1, 1, false);
echo colour_of($wand, 1, 1), "\n";

echo "-- no image: FALSE, the reason stays on the wand\n";
foreach ($paints as $label => $paint) {
    $empty = newmagickwand();
    if ($paint($empty) !== false || magickgetexceptionstring($empty) === '') {
        echo "$label: not a plain failure\n";
    }
}

echo "-- usage messages\n";
$wand = picture($ring);
magickopaquepaintimage($wand, 'white', 'blue', 0);
magickopaquepaintimage($wand, 'white', 'blue', 0, false, -1, 0);
magicktransparentpaintimage($wand, 'white', 0, 0);
magicktransparentpaintimage($wand, 'white', 0, 0, false, 0);
magickfloodfillpaintimage($wand, 'blue', 0, null, 0, 0);
magickfloodfillpaintimage($wand, 'blue', 0, null, 0, 0, false, -1, 0);
magickopaquepaintimage(newdrawingwand(), 'white', 'blue', 0, false);

echo "-- colours and channels\n";
$drawing = newdrawingwand();
magickopaquepaintimage($wand, 'white', $drawing, 0, false);
magicktransparentpaintimage($wand, $wand, 0, 0, false);
magickfloodfillpaintimage($wand, 'blue', 0, $drawing, 0, 0, false);
magickfloodfillpaintimage($wand, 'no-such-colour', 0, null, 0, 0, false);
magickopaquepaintimage($wand, 'white', 'blue', 0, false, 3);
magickfloodfillpaintimage($wand, 'no-such-colour', 0, null, 0, 0, false, 3);
magickfloodfillpaintimage($wand, 'blue', 0, null, 0, 0, false, 0);
echo "the picture is as it was: ", rows_of($wand), "\n";
echo "an empty border colour is a colour, not none: ";
$wand = picture($ring);
var_dump(magickfloodfillpaintimage($wand, 'blue', 0, '', 0, 4, true), rows_of($wand));

echo "-- a handle destroyed by the error handler while the numbers are converted\n";
$wand = picture($ring);
$closing = null;
set_error_handler(function (int $level, string $text) use (&$closing): bool {
    echo "[$level] $text\n";
    if (is_resource($closing)) {
        get_resource_type($closing) === 'PixelWand resource' ? destroypixelwand($closing) : destroymagickwand($closing);
    }
    $closing = null;
    return true;
});
$closing = newpixelwand('blue');
var_dump(magickfloodfillpaintimage($wand, $closing, new stdClass(), null, 0, 4, false));
$closing = newpixelwand('white');
var_dump(magickopaquepaintimage($wand, $closing, 'blue', new stdClass(), false));
echo rows_of($wand), "\n";
$closing = $wand;
var_dump(magicklevelimagecolors($wand, 'black', 'white', false, new stdClass()));
?>
--EXPECTF--
before                                           r..../.###./.#.#./.###./.....
opaque: white to blue                            true rbbbb/b###b/b#b#b/b###b/bbbbb
opaque inverted: all but white to blue           true b..../.bbb./.b.b./.bbb./.....
opaque: fuzz past every distance                 true bbbbb/bbbbb/bbbbb/bbbbb/bbbbb
opaque of the red channel: black to red          true r..../.rrr./.r.r./.rrr./.....
opaque with channel -1                           true b..../.###./.#.#./.###./.....
transparent: white                               true rtttt/t###t/t#t#t/t###t/ttttt
transparent inverted: all but black              true ttttt/t###t/t#t#t/t###t/ttttt
transparent: alpha 1 leaves it opaque            true r..../.###./.#.#./.###./.....
fill: the seed pixel's region                    true r..../.###./.#b#./.###./.....
fill: outside the ring                           true rbbbb/b###b/b#.#b/b###b/bbbbb
fill inverted without a border: nothing          true r..../.###./.#.#./.###./.....
fill to a black border                           true bbbbb/b###b/b#.#b/b###b/bbbbb
fill the border colour's region                  true r..../.bbb./.b.b./.bbb./.....
fill of the green channel                        true y..../.###./.#.#./.###./.....
fill with channel -1                             true r..../.###./.#b#./.###./.....
fill: fuzz past every distance                   true bbbbb/bbbbb/bbbbb/bbbbb/bbbbb
fill: fuzz NAN                                   true r..../.###./.#b#./.###./.....
fill: seed outside the image                     false r..../.###./.#.#./.###./.....
fill: seed at a negative offset                  false r..../.###./.#.#./.###./.....
fill: seed at a huge offset                      false r..../.###./.#.#./.###./.....
the script's PixelWand stays: srgb(0,0,255)
half transparent: srgba(255,255,255,0.%d) srgba(0,0,255,0.2%d)
-- no image: FALSE, the reason stays on the wand
-- usage messages
[256] magickopaquepaintimage(): error in function call: function requires a MagickWand resource, a target color PixelWand resource (or ImageMagick color string), a fill color PixelWand resource (or ImageMagick color string), a fuzz value, an invert flag, and an optional channel
[256] magickopaquepaintimage(): error in function call: function requires a MagickWand resource, a target color PixelWand resource (or ImageMagick color string), a fill color PixelWand resource (or ImageMagick color string), a fuzz value, an invert flag, and an optional channel
[256] magicktransparentpaintimage(): error in function call: function requires a MagickWand resource, a target color PixelWand resource (or ImageMagick color string), an alpha value, a fuzz value, and an invert flag
[256] magicktransparentpaintimage(): error in function call: function requires a MagickWand resource, a target color PixelWand resource (or ImageMagick color string), an alpha value, a fuzz value, and an invert flag
[256] magickfloodfillpaintimage(): error in function call: function requires a MagickWand resource, a fill color PixelWand resource (or ImageMagick color string), a fuzz value, NULL or a bordercolor PixelWand resource (or ImageMagick color string), the x and y ordinates of the starting pixel, an invert flag, and an optional channel
[256] magickfloodfillpaintimage(): error in function call: function requires a MagickWand resource, a fill color PixelWand resource (or ImageMagick color string), a fuzz value, NULL or a bordercolor PixelWand resource (or ImageMagick color string), the x and y ordinates of the starting pixel, an invert flag, and an optional channel
[256] magickopaquepaintimage(): function requires a MagickWand resource as its first argument
-- colours and channels
[256] magickopaquepaintimage(): invalid resource type as argument #3; a PixelWand resource is required
[256] magicktransparentpaintimage(): invalid resource type as argument #2; a PixelWand resource is required
[256] magickfloodfillpaintimage(): invalid resource type as argument #4; a PixelWand resource is required
[256] magickfloodfillpaintimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' %s) [on C source line %d]
[256] magickopaquepaintimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickfloodfillpaintimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' %s) [on C source line %d]
[256] magickfloodfillpaintimage(): the parameter sent did not correspond to the required ChannelType type
the picture is as it was: r..../.###./.#.#./.###./.....
an empty border colour is a colour, not none: bool(true)
string(29) "%s"
-- a handle destroyed by the error handler while the numbers are converted
%A
NULL
%A
NULL
r..../.###./.#.#./.###./.....
%A
NULL
