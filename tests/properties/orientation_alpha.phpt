--TEST--
Orientation, alpha and further attributes: each set and read back and seen at work; the wand's own settings; wands without images; the refusals
--FILE--
<?php
require __DIR__ . '/properties.inc';

/* The alpha state of the current image and the alpha of its pixel at (1, 1), to three places. */
function alpha_of($wand): string
{
    $pixel = magickgetimagepixelcolor($wand, 1, 1);
    return json_encode([magickgetimagealphachannel($wand), round(pixelgetalpha($pixel), 3)]);
}

/* The current image encoded in a format and decoded again. */
function round_trip($wand, string $format)
{
    return decoded(encoded($wand, $format));
}

echo "-- set on the current image, read back\n";
$wand = ppm_wand();
foreach ([
    ['magicksetimageorientation', QL_RightTopOrientation, 'magickgetimageorientation'],
    ['magicksetimageorientation', QL_LeftBottomOrientation, 'magickgetimageorientation'],
    ['magicksetimagegravity', QL_SouthEastGravity, 'magickgetimagegravity'],
    ['magicksetimagegravity', QL_UndefinedGravity, 'magickgetimagegravity'],
    ['magicksetimageinterpolatemethod', QL_MeshInterpolatePixel, 'magickgetimageinterpolatemethod'],
    ['magicksetimageinterpolatemethod', QL_CatromInterpolatePixel, 'magickgetimageinterpolatemethod'],
    ['magicksetimageendian', QL_MSBEndian, 'magickgetimageendian'],
    ['magicksetimagefuzz', QL_QuantumRange / 10, 'magickgetimagefuzz'],
    ['magicksetimagefuzz', QL_QuantumRange, 'magickgetimagefuzz'],
    ['magicksetimagefuzz', 0, 'magickgetimagefuzz'],
] as [$setter, $value, $getter]) {
    $set = $setter($wand, $value);
    $got = $getter($wand);
    // a fuzz is a float in the quantum range, shown by its type only
    echo "$setter: ", typed($set), ", $getter: ", is_float($got) ? 'float' : typed($got), $got === $value || $got === (float) $value ? ' (as set)' : ' (other)', "\n";
}
echo "image orientation, gravity and interpolation as read: ", typed([magickgetimageorientation(ppm_wand()),
    magickgetimagegravity(ppm_wand()) === QL_UndefinedGravity, magickgetimageinterpolatemethod(ppm_wand()) === QL_UndefinedInterpolatePixel]), "\n";

echo "-- the orientation and the byte order reach the file\n";
$turned = ppm_wand();
magicksetimageorientation($turned, QL_LeftBottomOrientation);
var_dump(magickgetimageorientation(round_trip($turned, 'TIFF')) === QL_LeftBottomOrientation);
foreach ([QL_LSBEndian, QL_MSBEndian] as $endian) {
    $floats = ppm_wand(1, 1);
    magicksetimageendian($floats, $endian);
    // the scale of a PFM image is negative for little-endian samples
    echo json_encode(explode("\n", encoded($floats, 'PFM'))[2]), "\n";
}

echo "-- the wand's own settings\n";
$settings = newmagickwand();
echo typed([magickgetorientation($settings), magickgetgravity($settings), magickgetinterpolatemethod($settings)]), "\n";
var_dump(magicksetorientation($settings, QL_BottomRightOrientation), magicksetgravity($settings, QL_NorthGravity),
    magicksetinterpolatemethod($settings, QL_SplineInterpolatePixel));
var_dump(magickgetorientation($settings) === QL_BottomRightOrientation, magickgetgravity($settings) === QL_NorthGravity,
    magickgetinterpolatemethod($settings) === QL_SplineInterpolatePixel);

echo "-- alpha: matte, opacity, a colour, the alpha channel types\n";
$matte = ppm_wand();
echo "as read: ", alpha_of($matte), ' ', typed(magickgetimagematte($matte)), "\n";
echo "matte on: ", typed(magicksetimagematte($matte, true)), ' ', alpha_of($matte), ' ', typed(magickgetimagematte($matte)), "\n";
echo "matte off: ", typed(magicksetimagematte($matte, false)), ' ', typed([magickgetimagealphachannel($matte), magickgetimagematte($matte)]), "\n";
$translucent = ppm_wand();
echo "opacity 0.25: ", typed(magicksetimageopacity($translucent, 0.25)), ' ', alpha_of($translucent), "\n";
echo "opacity 0 and 1: ", typed([magicksetimageopacity($translucent, 0), magicksetimageopacity($translucent, 1)]), ' ', alpha_of($translucent), "\n";
foreach (['blue', 'srgba(0,0,255,0.5)', newpixelwand('yellow')] as $colour) {
    $filled = ppm_wand();
    echo 'colour ', is_string($colour) ? $colour : 'a PixelWand', ': ', typed(magicksetimagecolor($filled, $colour)), ' ',
        colour_of($filled, 3, 2) === colour_of($filled, 0, 0) ? 'every pixel ' : 'not every pixel ',
        json_encode(array_map(fn ($value) => round($value, 3), [pixelgetred($p = magickgetimagepixelcolor($filled, 3, 2)),
            pixelgetgreen($p), pixelgetblue($p), pixelgetalpha($p)])), "\n";
}
foreach (['Activate', 'Transparent', 'Opaque', 'Reset', 'Set', 'Background', 'Copy', 'Shape'] as $type) {
    $image = ppm_wand();
    magicksetimageopacity($image, 0.25);
    echo "$type: ", typed(magicksetimagealphachannel($image, constant("QL_{$type}AlphaChannel"))), ' ', alpha_of($image), "\n";
}
$extracted = ppm_wand();
magicksetimageopacity($extracted, 0.25);
var_dump(magicksetimagealphachannel($extracted, QL_ExtractAlphaChannel), magickgetimagealphachannel($extracted),
    round(pixelgetred(magickgetimagepixelcolor($extracted, 1, 1)), 3));
$removed = ppm_wand();
magicksetimageopacity($removed, 0.25);
magicksetimagebackgroundcolor($removed, 'white');
var_dump(magicksetimagealphachannel($removed, QL_RemoveAlphaChannel), round(pixelgetgreen(magickgetimagepixelcolor($removed, 1, 1)), 3));
// an image without alpha gains an opaque one, and dividing by none leaves it as it was (7 read uninitialised memory)
foreach (['Activate', 'Disassociate'] as $type) {
    $opaque = ppm_wand();
    $before = colour_of($opaque, 1, 1);
    echo "$type without alpha: ", typed(magicksetimagealphachannel($opaque, constant("QL_{$type}AlphaChannel"))), ' ', alpha_of($opaque),
        colour_of($opaque, 1, 1) === $before ? ' colours kept' : ' colours changed', "\n";
}

echo "-- the depth of one channel\n";
$deep = colour_wand('srgb(0.1%,50%,99.9%)');
var_dump(magicksetimagechanneldepth($deep, QL_RedChannel, 8));
$depths = typed([magickgetimagechanneldepth($deep, QL_RedChannel), magickgetimagechanneldepth($deep, QL_BlueChannel)]);
echo $depths === host_text('channel depths after red at 8') ? "the library's channel depths" : $depths, "\n";
var_dump(magicksetimagechanneldepth($deep, QL_RedChannel, 12), magicksetimagechanneldepth(newdrawingwand(), QL_RedChannel, 12));
var_dump(magicksetimagechanneldepth($deep, 3, 16), magicksetimagechanneldepth($deep, -1, 16), magicksetimagechanneldepth(newdrawingwand(), 3, 16));
var_dump(magickgetimagechanneldepth($deep, -1), magickgetimagechanneldepth($deep, 0));

echo "-- the length of what the image was read from\n";
$path = image_file('length.png', 5, 5);
$read = newmagickwand();
magickreadimage($read, $path);
var_dump(magickgetimagelength($read) === (float) filesize($path), magickgetimagelength(decoded(ppm_blob(2, 2))) === (float) strlen(ppm_blob(2, 2)));

echo "-- wands without images\n";
$empty = newmagickwand();
foreach ([
    'magickgetimageorientation' => fn ($w) => magickgetimageorientation($w),
    'magicksetimageorientation' => fn ($w) => magicksetimageorientation($w, QL_TopLeftOrientation),
    'magickgetimagealphachannel' => fn ($w) => magickgetimagealphachannel($w),
    'magicksetimagealphachannel' => fn ($w) => magicksetimagealphachannel($w, QL_ActivateAlphaChannel),
    'magickgetimagematte' => fn ($w) => magickgetimagematte($w),
    'magicksetimagematte' => fn ($w) => magicksetimagematte($w, true),
    'magicksetimageopacity' => fn ($w) => magicksetimageopacity($w, 0.5),
    'magickgetimagegravity' => fn ($w) => magickgetimagegravity($w),
    'magicksetimagegravity' => fn ($w) => magicksetimagegravity($w, QL_CenterGravity),
    'magickgetimageinterpolatemethod' => fn ($w) => magickgetimageinterpolatemethod($w),
    'magicksetimageinterpolatemethod' => fn ($w) => magicksetimageinterpolatemethod($w, QL_MeshInterpolatePixel),
    'magickgetimageendian' => fn ($w) => magickgetimageendian($w),
    'magicksetimageendian' => fn ($w) => magicksetimageendian($w, QL_LSBEndian),
    'magickgetimagefuzz' => fn ($w) => magickgetimagefuzz($w),
    'magicksetimagefuzz' => fn ($w) => magicksetimagefuzz($w, 1),
    'magickgetimagechanneldepth' => fn ($w) => magickgetimagechanneldepth($w, QL_RedChannel),
    'magicksetimagechanneldepth' => fn ($w) => magicksetimagechanneldepth($w, QL_RedChannel, 8),
    'magickgetimagelength' => fn ($w) => magickgetimagelength($w),
    'magicksetimagecolor' => fn ($w) => magicksetimagecolor($w, 'red'),
] as $name => $call) {
    printf("%-32s %-6s %s\n", $name, var_export($call($empty), true),
        str_starts_with((string) magickgetexceptionstring($empty), 'wand contains no images') ? 'no images' : 'other: ' . magickgetexceptionstring($empty));
}
echo "the wand's settings need none: ", typed([magicksetorientation($empty, QL_TopLeftOrientation), magicksetgravity($empty, QL_CenterGravity),
    magicksetinterpolatemethod($empty, QL_MeshInterpolatePixel)]), "\n";
$pinged = newmagickwand();
magickpingimage($pinged, image_file('pinged.png'));
echo "a pinged image: ", typed([magicksetimagecolor($pinged, 'blue'), magicksetimageopacity($pinged, 0.5),
    magicksetimagealphachannel($pinged, QL_TransparentAlphaChannel)]), "\n";

echo "-- refusals: enumerations after the wand, ranges before it\n";
$drawing = newdrawingwand();
foreach ([
    ['magicksetimageorientation', [$drawing, 0]],
    ['magicksetimageorientation', [$wand, 0]],
    ['magicksetimageorientation', [$wand, QL_LeftBottomOrientation + 1]],
    ['magicksetorientation', [$wand, 0]],
    ['magicksetimagealphachannel', [$wand, 0]],
    ['magicksetimagealphachannel', [$wand, -1]],
    ['magicksetimagegravity', [$wand, -1]],
    ['magicksetgravity', [$wand, 99]],
    ['magicksetimageinterpolatemethod', [$wand, 0]],
    ['magicksetinterpolatemethod', [$wand, 99]],
    ['magicksetimageendian', [$wand, 0]],
    ['magicksetimageendian', [$wand, QL_MSBEndian + 1]],
    ['magicksetimagefuzz', [$drawing, -1]],
    ['magicksetimagefuzz', [$wand, NAN]],
    ['magicksetimagefuzz', [$wand, QL_QuantumRange + 1]],
    ['magicksetimageopacity', [$drawing, 1.5]],
    ['magicksetimageopacity', [$wand, -0.1]],
    ['magicksetimageopacity', [$wand, NAN]],
    ['magicksetimageopacity', [$drawing, 0.5]],
    ['magicksetimagecolor', [$wand]],
    ['magicksetimagecolor', [$drawing, 'red']],
    ['magicksetimagecolor', [$wand, $drawing]],
    ['magicksetimagecolor', [$wand, 'no such colour']],
] as [$function, $arguments]) {
    echo "$function: ";
    ob_start();
    $result = $function(...$arguments);
    echo str_replace([(string) (QL_QuantumRange + 1), (string) QL_QuantumRange], ['Q + 1', 'Q'], ob_get_clean() . typed($result)), "\n";
}
?>
--EXPECTF--
-- set on the current image, read back
magicksetimageorientation: bool(true), magickgetimageorientation: int(6) (as set)
magicksetimageorientation: bool(true), magickgetimageorientation: int(8) (as set)
magicksetimagegravity: bool(true), magickgetimagegravity: int(9) (as set)
magicksetimagegravity: bool(true), magickgetimagegravity: int(0) (as set)
magicksetimageinterpolatemethod: bool(true), magickgetimageinterpolatemethod: int(%d) (as set)
magicksetimageinterpolatemethod: bool(true), magickgetimageinterpolatemethod: int(%d) (as set)
magicksetimageendian: bool(true), magickgetimageendian: int(2) (as set)
magicksetimagefuzz: bool(true), magickgetimagefuzz: float (as set)
magicksetimagefuzz: bool(true), magickgetimagefuzz: float (as set)
magicksetimagefuzz: bool(true), magickgetimagefuzz: float (as set)
image orientation, gravity and interpolation as read: [int(0), bool(true), bool(true)]
-- the orientation and the byte order reach the file
bool(true)
"-1.0"
"1.0"
-- the wand's own settings
[int(0), int(0), int(0)]
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
-- alpha: matte, opacity, a colour, the alpha channel types
as read: [false,1] bool(false)
matte on: bool(true) [true,1] bool(true)
matte off: bool(true) [bool(false), bool(false)]
opacity 0.25: bool(true) [true,0.25]
opacity 0 and 1: [bool(true), bool(true)] [true,1]
colour blue: bool(true) every pixel [0,0,1,1]
colour srgba(0,0,255,0.5): bool(true) every pixel [0,0,1,0.5]
colour a PixelWand: bool(true) every pixel [1,1,0,1]
Activate: bool(true) [true,0.25]
Transparent: bool(true) [true,0]
Opaque: bool(true) [true,1]
Reset: bool(true) [true,1]
Set: bool(true) [true,0.25]
Background: bool(true) [true,0.25]
Copy: bool(true) [true,0.213]
Shape: bool(true) [true,0.213]
bool(true)
bool(false)
float(0.25)
bool(true)
float(0.75)
Activate without alpha: bool(true) [true,1] colours kept
Disassociate without alpha: bool(true) [false,1] colours kept
-- the depth of one channel
bool(true)
the library's channel depths
[256] magicksetimagechanneldepth(): image channel depth argument cannot be 12; it must be either 8, 16, or 32
[256] magicksetimagechanneldepth(): image channel depth argument cannot be 12; it must be either 8, 16, or 32
bool(false)
bool(false)
[256] magicksetimagechanneldepth(): the parameter sent did not correspond to the required ChannelType type
[256] magicksetimagechanneldepth(): the parameter sent did not correspond to the required ChannelType type
[256] magicksetimagechanneldepth(): function requires a MagickWand resource
NULL
NULL
NULL
[256] magickgetimagechanneldepth(): the parameter sent did not correspond to the required ChannelType type
[256] magickgetimagechanneldepth(): the parameter sent did not correspond to the required ChannelType type
NULL
NULL
-- the length of what the image was read from
bool(true)
bool(true)
-- wands without images
magickgetimageorientation        false  no images
magicksetimageorientation        false  no images
magickgetimagealphachannel       false  no images
magicksetimagealphachannel       false  no images
magickgetimagematte              false  no images
magicksetimagematte              false  no images
magicksetimageopacity            false  no images
magickgetimagegravity            false  no images
magicksetimagegravity            false  no images
magickgetimageinterpolatemethod  false  no images
magicksetimageinterpolatemethod  false  no images
magickgetimageendian             false  no images
magicksetimageendian             false  no images
magickgetimagefuzz               false  no images
magicksetimagefuzz               false  no images
magickgetimagechanneldepth       false  no images
magicksetimagechanneldepth       false  no images
magickgetimagelength             false  no images
magicksetimagecolor              false  no images
the wand's settings need none: [bool(true), bool(true), bool(true)]
a pinged image: [bool(true), bool(true), bool(true)]
-- refusals: enumerations after the wand, ranges before it
magicksetimageorientation: [256] magicksetimageorientation(): function requires a MagickWand resource
NULL
magicksetimageorientation: [256] magicksetimageorientation(): the parameter sent did not correspond to the required OrientationType type
NULL
magicksetimageorientation: [256] magicksetimageorientation(): the parameter sent did not correspond to the required OrientationType type
NULL
magicksetorientation: [256] magicksetorientation(): the parameter sent did not correspond to the required OrientationType type
NULL
magicksetimagealphachannel: [256] magicksetimagealphachannel(): the parameter sent did not correspond to the required AlphaChannelType type
NULL
magicksetimagealphachannel: [256] magicksetimagealphachannel(): the parameter sent did not correspond to the required AlphaChannelType type
NULL
magicksetimagegravity: [256] magicksetimagegravity(): the parameter sent did not correspond to the required GravityType type
NULL
magicksetgravity: [256] magicksetgravity(): the parameter sent did not correspond to the required GravityType type
NULL
magicksetimageinterpolatemethod: [256] magicksetimageinterpolatemethod(): the parameter sent did not correspond to the required InterpolatePixelMethod type
NULL
magicksetinterpolatemethod: [256] magicksetinterpolatemethod(): the parameter sent did not correspond to the required InterpolatePixelMethod type
NULL
magicksetimageendian: [256] magicksetimageendian(): the parameter sent did not correspond to the required EndianType type
NULL
magicksetimageendian: [256] magicksetimageendian(): the parameter sent did not correspond to the required EndianType type
NULL
magicksetimagefuzz: [256] magicksetimagefuzz(): value of fuzz argument (-1) was invalid. Fuzz value must match "0 <= fuzz <= Q"
NULL
magicksetimagefuzz: [256] magicksetimagefuzz(): value of fuzz argument (nan) was invalid. Fuzz value must match "0 <= fuzz <= Q"
NULL
magicksetimagefuzz: [256] magicksetimagefuzz(): value of fuzz argument (Q + 1) was invalid. Fuzz value must match "0 <= fuzz <= Q"
NULL
magicksetimageopacity: [256] magicksetimageopacity(): value of opacity argument (1.500000) was invalid. Value must be normalized to "0 <= opacity <= 1"
NULL
magicksetimageopacity: [256] magicksetimageopacity(): value of opacity argument (-0.100000) was invalid. Value must be normalized to "0 <= opacity <= 1"
NULL
magicksetimageopacity: [256] magicksetimageopacity(): value of opacity argument (nan) was invalid. Value must be normalized to "0 <= opacity <= 1"
NULL
magicksetimageopacity: [256] magicksetimageopacity(): function requires a MagickWand resource
NULL
magicksetimagecolor: [256] magicksetimagecolor(): error in function call: function requires a MagickWand resource and a color PixelWand resource (or ImageMagick color string)
NULL
magicksetimagecolor: [256] magicksetimagecolor(): function requires a MagickWand resource as its first argument
NULL
magicksetimagecolor: [256] magicksetimagecolor(): invalid resource type as argument #2; a PixelWand resource is required
NULL
magicksetimagecolor: [256] magicksetimagecolor(): C API could not set PixelWand to desired fill color%s
NULL
