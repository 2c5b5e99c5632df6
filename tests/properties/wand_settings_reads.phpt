--TEST--
Wand settings of the later API: resolution, size offset, point size, font, antialias, colourspace, type, depth, extract and background colour, read back and taken by the next read
--FILE--
<?php
require __DIR__ . '/properties.inc';

echo "-- a new wand\n";
$wand = newmagickwand();
foreach (['magickgetresolution', 'magickgetsizeoffset', 'magickgetpointsize', 'magickgetfont', 'magickgetantialias',
          'magickgetcolorspace', 'magickgettype'] as $getter) {
    echo "$getter: ", shown($getter, $getter($wand)), "\n";
}
echo 'magickgetbackgroundcolor: ', pixelgetcolorasstring(magickgetbackgroundcolor($wand)), "\n";

echo "-- set, then read back\n";
$font = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf';
foreach ([
    ['magicksetresolution', [150, 75], 'magickgetresolution'],
    ['magicksetsizeoffset', [6, 4, 12], 'magickgetsizeoffset'],
    ['magicksetsizeoffset', [6, 4, -3], 'magickgetsizeoffset'],
    ['magicksetpointsize', [30.5], 'magickgetpointsize'],
    ['magicksetfont', [$font], 'magickgetfont'],
    ['magicksetantialias', [false], 'magickgetantialias'],
    ['magicksetcolorspace', [QL_GRAYColorspace], 'magickgetcolorspace'],
    ['magicksettype', [QL_GrayscaleType], 'magickgettype'],
] as [$setter, $arguments, $getter]) {
    echo "$setter [", implode(',', array_map(fn ($argument) => shown($getter, $argument, 'json_encode'), $arguments)), "]: ", typed($setter($wand, ...$arguments)),
        ", $getter: ", shown($getter, $getter($wand)), "\n";
}
echo 'magickgetsize after the offset: ', typed(magickgetsize($wand)), "\n";
magicksetbackgroundcolor($wand, 'navy');
echo 'magickgetbackgroundcolor: ', pixelgetcolorasstring(magickgetbackgroundcolor($wand)), "\n";

echo "-- the next read takes them\n";
// a raw read of 2x1 samples: after the offset's bytes, at the depth's bits each
$raw = function (array $settings, string $bytes) {
    $wand = newmagickwand();
    magicksetformat($wand, 'GRAY');
    foreach ($settings as [$setter, $arguments]) {
        $setter($wand, ...$arguments);
    }
    // a read the library fails is reported with its reason, which each version words its own way
    set_error_handler(fn () => true);
    $read = magickreadimageblob($wand, $bytes);
    restore_error_handler();
    if ($read !== true) {
        return 'not read';
    }
    return sprintf('%.0fx%.0f, %s', magickgetimagewidth($wand), magickgetimageheight($wand), colour_of($wand, 1, 0));
};
echo 'offset 0: ', $raw([['magicksetsizeoffset', [2, 1, 0]]], "\x10\x20\x30\x40"), "\n";
echo 'offset 2: ', $raw([['magicksetsizeoffset', [2, 1, 2]]], "\x10\x20\x30\x40\x50\x60"), "\n";
echo 'depth 16: ', $raw([['magicksetsize', [2, 1]], ['magicksetdepth', [16]]], "\x10\x20\x30\x40"), "\n";
echo 'depth 8: ', $raw([['magicksetsize', [2, 1]], ['magicksetdepth', [8]]], "\x10\x20"), "\n";
foreach ([0, 65, -1] as $depth) {
    echo "depth $depth: ", $raw([['magicksetsize', [2, 1]], ['magicksetdepth', [$depth]]], "\x10\x20"), "\n";
}
$extracted = newmagickwand();
var_dump(magicksetextract($extracted, '2x1+1+1'));
magickreadimageblob($extracted, ppm_blob(4, 3));
printf("extract 2x1+1+1: %.0fx%.0f\n", magickgetimagewidth($extracted), magickgetimageheight($extracted));
var_dump(magicksetextract($extracted, ''));
magickreadimageblob($extracted, ppm_blob(4, 3));
magicksetlastiterator($extracted);
printf("extract removed: %.0fx%.0f\n", magickgetimagewidth($extracted), magickgetimageheight($extracted));
// text images: the point size sets the height, antialias the shades of grey
$label = function (array $settings) {
    $wand = newmagickwand();
    foreach ($settings as [$setter, $arguments]) {
        $setter($wand, ...$arguments);
    }
    magickreadimage($wand, 'label:Hi');
    return $wand;
};
var_dump(magickgetimageheight($label([['magicksetpointsize', [48]]])) > 2 * magickgetimageheight($label([['magicksetpointsize', [12]]])));
var_dump(magickgetimagecolors($label([['magicksetpointsize', [24]], ['magicksetantialias', [false]]])),
    magickgetimagecolors($label([['magicksetpointsize', [24]]])) > 2);
$mono = '/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf';
var_dump(magickgetimagewidth($label([['magicksetfont', [$mono]]])) !== magickgetimagewidth($label([['magicksetfont', [$font]]])));
magicksetbackgroundcolor($wand, 'navy');
magickreadimage($wand, 'label:Hi');
echo 'label background: ', colour_of($wand, 0, 0), "\n";
// odd point sizes: the library answers for itself
set_error_handler(fn () => true);
foreach ([NAN, INF, -INF, -1.0, 0.0, 1e308] as $size) {
    $odd = newmagickwand();
    magicksetpointsize($odd, $size);
    echo var_export($size, true), ': ', magickreadimage($odd, 'label:Hi') === true ? 'read' : 'not read', "\n";
}
restore_error_handler();

echo "-- refusals\n";
$drawing = newdrawingwand();
foreach ([
    ['magicksetfont', [$drawing, '']],
    ['magicksetfont', [$wand, 'no-such-font.ttf']],
    ['magicksetsizeoffset', [$drawing, 0, 1, 0]],
    ['magicksetsizeoffset', [$drawing, 1, -1, 0]],
    ['magicksetcolorspace', [$wand, unnamed_values('Colorspace', 1)[0]]],
    ['magicksetpointsize', [$drawing, 12]],
    ['magicksetantialias', [$wand, []]],
] as [$function, $arguments]) {
    echo "$function: ";
    var_dump($function(...$arguments));
}
echo 'the font is still ', magickgetfont($wand), "\n";
$quoted = scratch_dir() . "/it's.ttf";
copy($font, $quoted);
echo 'a quote in the font name: ';
var_dump(magicksetfont($wand, $quoted));
?>
--EXPECTF--
-- a new wand
magickgetresolution: [float(72), float(72)]
magickgetsizeoffset: int(0)
magickgetpointsize: float(0)
magickgetfont: string(0) ""
magickgetantialias: bool(true)
magickgetcolorspace: QL_UndefinedColorspace
magickgettype: int(0)
magickgetbackgroundcolor: srgb(255,255,255)
-- set, then read back
magicksetresolution [150,75]: bool(true), magickgetresolution: [float(150), float(75)]
magicksetsizeoffset [6,4,12]: bool(true), magickgetsizeoffset: int(12)
magicksetsizeoffset [6,4,-3]: bool(true), magickgetsizeoffset: int(-3)
magicksetpointsize [30.5]: bool(true), magickgetpointsize: float(30.5)
magicksetfont ["\/usr\/share\/fonts\/truetype\/dejavu\/DejaVuSans.ttf"]: bool(true), magickgetfont: string(47) "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
magicksetantialias [false]: bool(true), magickgetantialias: bool(false)
magicksetcolorspace [QL_GRAYColorspace]: bool(true), magickgetcolorspace: QL_GRAYColorspace
magicksettype [2]: bool(true), magickgettype: int(2)
magickgetsize after the offset: [float(6), float(4)]
magickgetbackgroundcolor: srgb(0,0,128)
-- the next read takes them
offset 0: 2x1, gray(25.0736%)
offset 2: 2x1, gray(37.6226%)
depth 16: 2x1, gray(25.0736%)
depth 8: 2x1, gray(32)
depth 0: not read
depth 65: not read
depth -1: not read
bool(true)
extract 2x1+1+1: 2x1
bool(true)
extract removed: 4x3
bool(true)
float(2)
bool(true)
bool(true)
label background: navy
NAN: read
INF: not read
-INF: read
-1.0: read
0.0: read
1.0E+308: not read
-- refusals
magicksetfont: [256] magicksetfont(): Parameter cannot be an empty string
NULL
magicksetfont: [256] magicksetfont(): unable to read font `%sno-such-font.ttf' (No such file or directory)
bool(false)
magicksetsizeoffset: [256] magicksetsizeoffset(): this function does not accept arguments with values less than 1
NULL
magicksetsizeoffset: [256] magicksetsizeoffset(): this function does not accept arguments with values less than 1
NULL
magicksetcolorspace: [256] magicksetcolorspace(): the parameter sent did not correspond to the required ColorspaceType type
NULL
magicksetpointsize: [256] magicksetpointsize(): function requires a MagickWand resource
NULL
magicksetantialias: [2] magicksetantialias(): Argument #2 must be of type bool, array given
[256] magicksetantialias(): error in function call
NULL
the font is still /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
a quote in the font name: [256] magicksetfont(): Parameter cannot contain quotes, backslashes or control characters
bool(false)
