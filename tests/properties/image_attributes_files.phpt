--TEST--
Image attributes in files: written, read back, and seen in what the image does
--FILE--
<?php
require __DIR__ . '/properties.inc';

echo "-- GIF keeps the delay (in its own ticks), the iterations and the disposal\n";
$animation = ppm_wand();
magickreadimageblob($animation, ppm_blob(4, 3, [0, 0, 255]));
magicksetimageindex($animation, 0);
magicksetimagedelay($animation, 25);
magicksetimagetickspersecond($animation, 50);
magicksetimageiterations($animation, 3);
magicksetimagedispose($animation, QL_BackgroundDispose);
magicksetformat($animation, 'GIF');
magickresetiterator($animation);
$back = decoded(magickgetimagesblob($animation));
magicksetimageindex($back, 0);
echo typed([magickgetimagedelay($back), magickgetimagetickspersecond($back), magickgetimageiterations($back),
    magickgetimagedispose($back) === QL_BackgroundDispose]), "\n";

echo "-- PNG keeps the resolution, its units and the gamma\n";
$png = ppm_wand();
magicksetimageresolution($png, 100, 50);
magicksetimageunits($png, QL_PixelsPerCentimeterResolution);
magicksetimagegamma($png, 0.5);
$back = decoded(encoded($png, 'PNG'));
// 7 writes an sRGB PNG without the image's own gamma: it reads back as sRGB's
echo typed([magickgetimageresolution($back), magickgetimageunits($back) === QL_PixelsPerCentimeterResolution,
    round(magickgetimagegamma($back), 6) === host_text('gamma of a PNG written with 0.5')]), "\n";

echo "-- MIFF keeps the scene, colour space, page, depth and rendering intent\n";
$miff = ppm_wand();
magicksetimagescene($miff, 7);
magicksetimagecolorspace($miff, QL_GRAYColorspace);
magicksetimagepage($miff, 10, 9, -2, 4);
magicksetimagedepth($miff, 16);
magicksetimagerenderingintent($miff, QL_AbsoluteIntent);
$back = decoded(encoded($miff, 'MIFF'));
echo typed([magickgetimagescene($back), magickgetimagecolorspace($back) === QL_GRAYColorspace,
    magickgetimagepage($back), magickgetimagedepth($back), magickgetimagerenderingintent($back) === QL_AbsoluteIntent]), "\n";

echo "-- TIFF keeps the compression, JPEG the quality\n";
$tiff = ppm_wand();
magicksetimagecompression($tiff, QL_ZipCompression);
// 7's TIFF coder takes the compression from the wand's setting only
var_dump(magickgetimagecompression(decoded(encoded($tiff, 'TIFF'))) === host_text('TIFF compression of an image set to zip'));
foreach ([35, 85] as $quality) {
    $jpeg = ppm_wand(16, 16, [10, 200, 30]);
    magicksetimagecompressionquality($jpeg, $quality);
    echo "quality $quality: ", typed(magickgetimagecompressionquality(decoded(encoded($jpeg, 'JPEG')))), "\n";
}

echo "-- the library's description shows the compose operator and the interlace scheme\n";
$json = ppm_wand();
magicksetimagecompose($json, QL_MultiplyCompositeOp);
magicksetimageinterlacescheme($json, QL_PlaneInterlace);
$description = described($json);
echo $description['compose'], ' ', $description['interlace'], "\n";

echo "-- a new type converts the pixels\n";
$grey = ppm_wand(2, 2, [255, 0, 0]);
var_dump(magicksetimagetype($grey, QL_GrayscaleType), colour_of($grey), magickgetimagetype($grey) === QL_GrayscaleType);
$bilevel = ppm_wand(2, 2, [60, 60, 60]);
var_dump(magicksetimagetype($bilevel, QL_BilevelType), colour_of($bilevel));

echo "-- the bias is added by the next convolution of the current image\n";
$half = ppm_wand(2, 2, [0, 0, 0]);
var_dump(magicksetimagebias($half, QL_QuantumRange / 2));
magickconvolveimage($half, [0.0]);
echo colour_of($half), "\n";
$none = ppm_wand(2, 2, [0, 0, 0]);
magickconvolveimage($none, [0.0]);
echo colour_of($none), "\n";
?>
--EXPECT--
-- GIF keeps the delay (in its own ticks), the iterations and the disposal
[float(50), float(100), float(3), bool(true)]
-- PNG keeps the resolution, its units and the gamma
[[float(100), float(50)], bool(true), bool(true)]
-- MIFF keeps the scene, colour space, page, depth and rendering intent
[float(7), bool(true), [float(10), float(9), int(-2), int(4)], int(16), bool(true)]
-- TIFF keeps the compression, JPEG the quality
bool(true)
quality 35: float(35)
quality 85: float(85)
-- the library's description shows the compose operator and the interlace scheme
Multiply Plane
-- a new type converts the pixels
bool(true)
string(13) "gray(21.265%)"
bool(true)
bool(true)
string(7) "gray(0)"
-- the bias is added by the next convolution of the current image
bool(true)
srgb(50.0008%,50.0008%,50.0008%)
black
