--TEST--
Wand settings refused: empty keys and passphrases, sizes and resolutions out of range before the wand, enumerations after it
--FILE--
<?php
require __DIR__ . '/properties.inc';
$wand = newmagickwand();
$drawing = newdrawingwand();

echo "-- value checks come before the wand is looked at\n";
foreach ([
    ['magickgetoption', [$drawing, '']],
    ['magicksetoption', [$drawing, '', 'value']],
    ['magicksetpassphrase', [$drawing, '']],
    ['magicksetresolution', [$drawing, 0, 72]],
    ['magicksetresolution', [$drawing, 72, -1]],
    ['magicksetresolution', [$drawing, NAN, 72]],
    ['magicksetsize', [$drawing, 0, 5]],
    ['magicksetsize', [$drawing, 5, -1]],
    ['magicksetwandsize', [$drawing, 1, 0]],
    ['magicksetresolution', [$drawing, 72, 72]],
    ['magicksetsize', [$drawing, 1, 1]],
] as [$function, $arguments]) {
    echo "$function: ";
    var_dump($function(...$arguments));
}

echo "-- enumerations are tested after the wand\n";
foreach ([
    ['magicksetcompression', [$drawing, 0]],
    ['magicksetcompression', [$wand, 0]],
    ['magicksetcompression', [$wand, unnamed_values('Compression', 1)[0]]],
    ['magicksetcompression', [$wand, QL_LosslessJPEGCompression]],
    ['magicksetinterlacescheme', [$drawing, 9]],
    ['magicksetinterlacescheme', [$wand, 0]],
    ['magicksetinterlacescheme', [$wand, QL_PartitionInterlace + 1]],
    ['magicksetinterlacescheme', [$wand, QL_PartitionInterlace]],
    ['magicksettype', [$wand, 0]],
    ['magicksettype', [$wand, QL_OptimizeType + 1]],
    ['magicksettype', [$wand, QL_OptimizeType]],
] as [$function, $arguments]) {
    echo "$function: ";
    var_dump($function(...$arguments));
}
var_dump(magickgetcompression($wand) === QL_LosslessJPEGCompression, magickgetinterlacescheme($wand) === QL_PartitionInterlace);

echo "-- a very long list of sampling factors is refused and the factors stay\n";
magicksetsamplingfactors($wand, [2, 1]);
var_dump(magicksetsamplingfactors($wand, array_fill(0, 4097, 1.0)), magickgetsamplingfactors($wand));
var_dump(magicksetsamplingfactors($wand, array_fill(0, 4096, 1.0)), count(magickgetsamplingfactors($wand)));

echo "-- the background colour: its count, its wand, its colour\n";
var_dump(magicksetbackgroundcolor($wand));
var_dump(magicksetbackgroundcolor($drawing, 'red'));
var_dump(magicksetbackgroundcolor('red', 'red'));
var_dump(magicksetbackgroundcolor($wand, $drawing));
var_dump(magicksetbackgroundcolor($wand, 'no-such-colour'));
var_dump(magicksetbackgroundcolor($wand, ''));

echo "-- parse failures\n";
var_dump(magicksetresolution($wand, 'wide', 72));
var_dump(magickgetsize());
?>
--EXPECTF--
-- value checks come before the wand is looked at
magickgetoption: [256] magickgetoption(): Parameter cannot be an empty string
NULL
magicksetoption: [256] magicksetoption(): Parameter cannot be an empty string
NULL
magicksetpassphrase: [256] magicksetpassphrase(): Parameter cannot be an empty string
NULL
magicksetresolution: [256] magicksetresolution(): this function does not accept arguments with values less than or equal to 0
NULL
magicksetresolution: [256] magicksetresolution(): this function does not accept arguments with values less than or equal to 0
NULL
magicksetresolution: [256] magicksetresolution(): this function does not accept arguments with values less than or equal to 0
NULL
magicksetsize: [256] magicksetsize(): this function does not accept arguments with values less than 1
NULL
magicksetsize: [256] magicksetsize(): this function does not accept arguments with values less than 1
NULL
magicksetwandsize: [256] magicksetwandsize(): this function does not accept arguments with values less than 1
NULL
magicksetresolution: [256] magicksetresolution(): function requires a MagickWand resource
NULL
magicksetsize: [256] magicksetsize(): function requires a MagickWand resource
NULL
-- enumerations are tested after the wand
magicksetcompression: [256] magicksetcompression(): function requires a MagickWand resource
NULL
magicksetcompression: [256] magicksetcompression(): the parameter sent did not correspond to the required CompressionType type
NULL
magicksetcompression: [256] magicksetcompression(): the parameter sent did not correspond to the required CompressionType type
NULL
magicksetcompression: bool(true)
magicksetinterlacescheme: [256] magicksetinterlacescheme(): function requires a MagickWand resource
NULL
magicksetinterlacescheme: [256] magicksetinterlacescheme(): the parameter sent did not correspond to the required InterlaceType type
NULL
magicksetinterlacescheme: [256] magicksetinterlacescheme(): the parameter sent did not correspond to the required InterlaceType type
NULL
magicksetinterlacescheme: bool(true)
magicksettype: [256] magicksettype(): the parameter sent did not correspond to the required ImageType type
NULL
magicksettype: [256] magicksettype(): the parameter sent did not correspond to the required ImageType type
NULL
magicksettype: bool(true)
bool(true)
bool(true)
-- a very long list of sampling factors is refused and the factors stay
bool(false)
array(2) {
  [0]=>
  float(2)
  [1]=>
  float(1)
}
bool(true)
int(4096)
-- the background colour: its count, its wand, its colour
[256] magicksetbackgroundcolor(): error in function call: function requires a MagickWand resource and a background color PixelWand resource (or ImageMagick color string)
NULL
[256] magicksetbackgroundcolor(): function requires a MagickWand resource as its first argument
NULL
[256] magicksetbackgroundcolor(): function requires a MagickWand resource as its first argument
NULL
[256] magicksetbackgroundcolor(): invalid resource type as argument #2; a PixelWand resource is required
NULL
[256] magicksetbackgroundcolor(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' @ warning/color.c/%s) [on C source line %d]
NULL
bool(true)
-- parse failures
[2] magicksetresolution(): Argument #2 must be of type float, string given
[256] magicksetresolution(): error in function call
NULL
[2] magickgetsize() expects exactly 1 argument, 0 given
[256] magickgetsize(): error in function call
NULL
