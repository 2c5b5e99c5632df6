--TEST--
Image attributes: each one set on the current image and read back with its type; a wand without images; the refusals
--FILE--
<?php
require __DIR__ . '/properties.inc';

$getters = ['magickgetimagecolorspace', 'magickgetimagecompose', 'magickgetimagecompression',
    'magickgetimagecompressionquality', 'magickgetimagedelay', 'magickgetimagedepth', 'magickgetimagedispose',
    'magickgetimagegamma', 'magickgetimageinterlacescheme', 'magickgetimageiterations', 'magickgetimagepage',
    'magickgetimagerenderingintent', 'magickgetimageresolution', 'magickgetimagescene',
    'magickgetimagetickspersecond', 'magickgetimagetype', 'magickgetimageunits', 'magickgetimagevirtualpixelmethod'];
$setters = [
    ['magicksetimagecolorspace', [QL_GRAYColorspace], 'magickgetimagecolorspace'],
    ['magicksetimagecompose', [QL_XorCompositeOp], 'magickgetimagecompose'],
    ['magicksetimagecompression', [QL_RLECompression], 'magickgetimagecompression'],
    ['magicksetimagecompressionquality', [75.99], 'magickgetimagecompressionquality'],
    ['magicksetimagedelay', [100], 'magickgetimagedelay'],
    ['magicksetimagedelay', [4294967296.5], 'magickgetimagedelay'],
    ['magicksetimagedepth', [16], 'magickgetimagedepth'],
    ['magicksetimagedispose', [QL_PreviousDispose], 'magickgetimagedispose'],
    ['magicksetimagedispose', [QL_UndefinedDispose], 'magickgetimagedispose'],
    ['magicksetimagegamma', [2.2], 'magickgetimagegamma'],
    ['magicksetimageinterlacescheme', [QL_LineInterlace], 'magickgetimageinterlacescheme'],
    ['magicksetimageiterations', [3.7], 'magickgetimageiterations'],
    ['magicksetimagepage', [640.9, 480, -3, 12], 'magickgetimagepage'],
    ['magicksetimagepage', [3e9, 1, 0, 0], 'magickgetimagepage'],
    ['magicksetimagerenderingintent', [QL_RelativeIntent], 'magickgetimagerenderingintent'],
    ['magicksetimageresolution', [300, 72.5], 'magickgetimageresolution'],
    ['magicksetimagescene', [7], 'magickgetimagescene'],
    ['magicksetimagetickspersecond', [25.9], 'magickgetimagetickspersecond'],
    ['magicksetimagetype', [QL_GrayscaleType], 'magickgetimagetype'],
    ['magicksetimageunits', [QL_PixelsPerCentimeterResolution], 'magickgetimageunits'],
    ['magicksetimagevirtualpixelmethod', [QL_TileVirtualPixelMethod], 'magickgetimagevirtualpixelmethod'],
    ['magicksetimagebias', [0.25], null],
];

echo "-- a wand without images\n";
$empty = newmagickwand();
foreach ($getters as $getter) {
    echo "$getter: ", typed($getter($empty)), "\n";
}
foreach ($setters as [$setter, $arguments]) {
    echo "$setter: ", typed($setter($empty, ...$arguments)), "\n";
}
echo magickgetexceptionstring($empty) === '' ? 'no exception' : 'wand contains no images', "\n";

echo "-- an image as it was read\n";
$wand = ppm_wand();
foreach ($getters as $getter) {
    echo "$getter: ", shown($getter, $getter($wand)), "\n";
}

echo "-- set, then read back\n";
foreach ($setters as [$setter, $arguments, $getter]) {
    echo "$setter [", implode(',', array_map(fn ($argument) => shown($getter ?? '', $argument, 'json_encode'), $arguments)),
        "]: ", typed($setter($wand, ...$arguments));
    echo $getter === null ? '' : ", $getter: " . shown($getter, $getter($wand)), "\n";
}
var_dump(magickgetimagecolorspace($wand) === QL_GRAYColorspace, magickgetimagecompose($wand) === QL_XorCompositeOp,
    magickgetimagevirtualpixelmethod($wand) === QL_TileVirtualPixelMethod);

echo "-- only the current image of the list changes\n";
$list = ppm_wand();
magickreadimageblob($list, ppm_blob(2, 2));
magickreadimageblob($list, ppm_blob(1, 1));
magicksetimageindex($list, 1);
var_dump(magicksetimagedelay($list, 33), magicksetimagescene($list, 9));
foreach ([0, 1, 2] as $index) {
    magicksetimageindex($list, $index);
    echo "image $index: ", typed([magickgetimagedelay($list), magickgetimagescene($list)]), "\n";
}

echo "-- the depth of the image and of its channels\n";
$deep = colour_wand('srgb(0.1%,50%,99.9%)');
echo typed([magickgetimagedepth($deep), magickgetimagedepth($deep, -1), magickgetimagedepth($deep, QL_AllChannels)]), "\n";
var_dump(magicksetimagedepth($deep, 8, QL_RedChannel));
// 6.9 measures the depth of each channel; 7 has one depth for the image
$depths = typed([magickgetimagedepth($deep, QL_RedChannel), magickgetimagedepth($deep, QL_BlueChannel)]);
echo $depths === host_text('channel depths after red at 8') ? "the library's channel depths" : $depths, "\n";
var_dump(magicksetimagedepth($deep, 8), magickgetimagedepth($deep));
var_dump(magickgetimagedepth($deep, 0), magickgetimagedepth($deep, 3));
var_dump(magicksetimagedepth($deep, 12), magicksetimagedepth(newdrawingwand(), 0), magicksetimagedepth('no wand', 12, 3));
var_dump(magicksetimagedepth($deep, 16, 3), magicksetimagedepth(newdrawingwand(), 16, 3));

echo "-- enumerations are tested after the wand\n";
$drawing = newdrawingwand();
foreach ([
    ['magicksetimagecolorspace', [$drawing, 0]],
    ['magicksetimagecolorspace', [$wand, 0]],
    ['magicksetimagecompose', [$wand, 0]],
    ['magicksetimagecompose', [$wand, -1]],
    ['magicksetimagecompression', [$wand, 0]],
    ['magicksetimagedispose', [$wand, -1]],
    ['magicksetimageinterlacescheme', [$wand, 0]],
    ['magicksetimagerenderingintent', [$wand, 0]],
    ['magicksetimagetype', [$wand, 0]],
    ['magicksetimageunits', [$wand, 0]],
    ['magicksetimageunits', [$wand, QL_PixelsPerCentimeterResolution + 1]],
    ['magicksetimagevirtualpixelmethod', [$wand, 0]],
    ...array_map(fn ($method) => ['magicksetimagevirtualpixelmethod', [$wand, $method]], $unnamed = unnamed_values('VirtualPixelMethod', 3)),
] as [$function, $arguments]) {
    echo "$function " . ($function === 'magicksetimagevirtualpixelmethod' && in_array($arguments[1], $unnamed, true) ? 'unnamed' : json_encode(is_int($arguments[1]) ? $arguments[1] : null)) . ": ";
    var_dump($function(...$arguments));
}
foreach ([QL_ConstantVirtualPixelMethod, QL_EdgeVirtualPixelMethod, QL_MirrorVirtualPixelMethod, QL_TileVirtualPixelMethod] as $method) {
    echo typed([magicksetimagevirtualpixelmethod($wand, $method), magickgetimagevirtualpixelmethod($wand) === $method]), "\n";
}

echo "-- resolutions are tested before the wand\n";
var_dump(magicksetimageresolution($drawing, 0, 1), magicksetimageresolution($drawing, 1, NAN), magicksetimageresolution($drawing, 1, 1));
?>
--EXPECT--
-- a wand without images
magickgetimagecolorspace: bool(false)
magickgetimagecompose: bool(false)
magickgetimagecompression: bool(false)
magickgetimagecompressionquality: bool(false)
magickgetimagedelay: bool(false)
magickgetimagedepth: bool(false)
magickgetimagedispose: bool(false)
magickgetimagegamma: bool(false)
magickgetimageinterlacescheme: bool(false)
magickgetimageiterations: bool(false)
magickgetimagepage: bool(false)
magickgetimagerenderingintent: bool(false)
magickgetimageresolution: bool(false)
magickgetimagescene: bool(false)
magickgetimagetickspersecond: bool(false)
magickgetimagetype: bool(false)
magickgetimageunits: bool(false)
magickgetimagevirtualpixelmethod: bool(false)
magicksetimagecolorspace: bool(false)
magicksetimagecompose: bool(false)
magicksetimagecompression: bool(false)
magicksetimagecompressionquality: bool(false)
magicksetimagedelay: bool(false)
magicksetimagedelay: bool(false)
magicksetimagedepth: bool(false)
magicksetimagedispose: bool(false)
magicksetimagedispose: bool(false)
magicksetimagegamma: bool(false)
magicksetimageinterlacescheme: bool(false)
magicksetimageiterations: bool(false)
magicksetimagepage: bool(false)
magicksetimagepage: bool(false)
magicksetimagerenderingintent: bool(false)
magicksetimageresolution: bool(false)
magicksetimagescene: bool(false)
magicksetimagetickspersecond: bool(false)
magicksetimagetype: bool(false)
magicksetimageunits: bool(false)
magicksetimagevirtualpixelmethod: bool(false)
magicksetimagebias: bool(false)
wand contains no images
-- an image as it was read
magickgetimagecolorspace: QL_sRGBColorspace
magickgetimagecompose: QL_OverCompositeOp
magickgetimagecompression: QL_UndefinedCompression
magickgetimagecompressionquality: float(0)
magickgetimagedelay: float(0)
magickgetimagedepth: int(8)
magickgetimagedispose: int(0)
magickgetimagegamma: float(0.454545)
magickgetimageinterlacescheme: int(1)
magickgetimageiterations: float(0)
magickgetimagepage: [float(4), float(3), int(0), int(0)]
magickgetimagerenderingintent: int(2)
magickgetimageresolution: [float(0), float(0)]
magickgetimagescene: float(0)
magickgetimagetickspersecond: float(100)
magickgetimagetype: int(6)
magickgetimageunits: int(0)
magickgetimagevirtualpixelmethod: QL_UndefinedVirtualPixelMethod
-- set, then read back
magicksetimagecolorspace [QL_GRAYColorspace]: bool(true), magickgetimagecolorspace: QL_GRAYColorspace
magicksetimagecompose [QL_XorCompositeOp]: bool(true), magickgetimagecompose: QL_XorCompositeOp
magicksetimagecompression [QL_RLECompression]: bool(true), magickgetimagecompression: QL_RLECompression
magicksetimagecompressionquality [75.99]: bool(true), magickgetimagecompressionquality: float(75)
magicksetimagedelay [100]: bool(true), magickgetimagedelay: float(100)
magicksetimagedelay [4294967296.5]: bool(true), magickgetimagedelay: float(4294967296)
magicksetimagedepth [16]: bool(true), magickgetimagedepth: int(16)
magicksetimagedispose [3]: bool(true), magickgetimagedispose: int(3)
magicksetimagedispose [0]: bool(true), magickgetimagedispose: int(0)
magicksetimagegamma [2.2]: bool(true), magickgetimagegamma: float(2.2)
magicksetimageinterlacescheme [2]: bool(true), magickgetimageinterlacescheme: int(2)
magicksetimageiterations [3.7]: bool(true), magickgetimageiterations: float(3)
magicksetimagepage [640.9,480,-3,12]: bool(true), magickgetimagepage: [float(640), float(480), int(-3), int(12)]
magicksetimagepage [3000000000,1,0,0]: bool(true), magickgetimagepage: [float(3000000000), float(1), int(0), int(0)]
magicksetimagerenderingintent [4]: bool(true), magickgetimagerenderingintent: int(4)
magicksetimageresolution [300,72.5]: bool(true), magickgetimageresolution: [float(300), float(72.5)]
magicksetimagescene [7]: bool(true), magickgetimagescene: float(7)
magicksetimagetickspersecond [25.9]: bool(true), magickgetimagetickspersecond: float(25)
magicksetimagetype [2]: bool(true), magickgetimagetype: int(2)
magicksetimageunits [2]: bool(true), magickgetimageunits: int(2)
magicksetimagevirtualpixelmethod [QL_TileVirtualPixelMethod]: bool(true), magickgetimagevirtualpixelmethod: QL_TileVirtualPixelMethod
magicksetimagebias [0.25]: bool(true)
bool(true)
bool(true)
bool(true)
-- only the current image of the list changes
bool(true)
bool(true)
image 0: [float(0), float(0)]
image 1: [float(33), float(9)]
image 2: [float(0), float(0)]
-- the depth of the image and of its channels
[int(16), int(16), int(16)]
bool(true)
the library's channel depths
bool(true)
int(8)
[256] magickgetimagedepth(): the parameter sent did not correspond to the required ChannelType type
[256] magickgetimagedepth(): the parameter sent did not correspond to the required ChannelType type
NULL
NULL
[256] magicksetimagedepth(): image channel depth argument cannot be 12; it must be either 8, 16, or 32
[256] magicksetimagedepth(): image channel depth argument cannot be 0; it must be either 8, 16, or 32
[2] magicksetimagedepth(): Argument #1 must be of type resource, string given
[256] magicksetimagedepth(): error in function call
bool(false)
bool(false)
NULL
[256] magicksetimagedepth(): the parameter sent did not correspond to the required ChannelType type
[256] magicksetimagedepth(): function requires a MagickWand resource
NULL
NULL
-- enumerations are tested after the wand
magicksetimagecolorspace 0: [256] magicksetimagecolorspace(): function requires a MagickWand resource
NULL
magicksetimagecolorspace 0: [256] magicksetimagecolorspace(): the parameter sent did not correspond to the required ColorspaceType type
NULL
magicksetimagecompose 0: [256] magicksetimagecompose(): the parameter sent did not correspond to the required CompositeOperator type
NULL
magicksetimagecompose -1: [256] magicksetimagecompose(): the parameter sent did not correspond to the required CompositeOperator type
NULL
magicksetimagecompression 0: [256] magicksetimagecompression(): the parameter sent did not correspond to the required CompressionType type
NULL
magicksetimagedispose -1: [256] magicksetimagedispose(): the parameter sent did not correspond to the required DisposeType type
NULL
magicksetimageinterlacescheme 0: [256] magicksetimageinterlacescheme(): the parameter sent did not correspond to the required InterlaceType type
NULL
magicksetimagerenderingintent 0: [256] magicksetimagerenderingintent(): the parameter sent did not correspond to the required RenderingIntent type
NULL
magicksetimagetype 0: [256] magicksetimagetype(): the parameter sent did not correspond to the required ImageType type
NULL
magicksetimageunits 0: [256] magicksetimageunits(): the parameter sent did not correspond to the required ResolutionType type
NULL
magicksetimageunits 3: [256] magicksetimageunits(): the parameter sent did not correspond to the required ResolutionType type
NULL
magicksetimagevirtualpixelmethod 0: [256] magicksetimagevirtualpixelmethod(): the parameter sent did not correspond to the required VirtualPixelMethod type
NULL
magicksetimagevirtualpixelmethod unnamed: [256] magicksetimagevirtualpixelmethod(): the parameter sent did not correspond to the required VirtualPixelMethod type
NULL
magicksetimagevirtualpixelmethod unnamed: [256] magicksetimagevirtualpixelmethod(): the parameter sent did not correspond to the required VirtualPixelMethod type
NULL
magicksetimagevirtualpixelmethod unnamed: [256] magicksetimagevirtualpixelmethod(): the parameter sent did not correspond to the required VirtualPixelMethod type
NULL
[bool(true), bool(true)]
[bool(true), bool(true)]
[bool(true), bool(true)]
[bool(true), bool(true)]
-- resolutions are tested before the wand
[256] magicksetimageresolution(): this function does not accept arguments with values less than or equal to 0
[256] magicksetimageresolution(): this function does not accept arguments with values less than or equal to 0
[256] magicksetimageresolution(): function requires a MagickWand resource
NULL
NULL
NULL
