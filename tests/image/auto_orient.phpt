--TEST--
Auto-orientation: each of the eight orientations turns the image upright and leaves it top-left; the EXIF orientation of a JPEG written after it
--FILE--
<?php
require __DIR__ . '/../quillet.inc';

/* An EXIF profile with one entry, the orientation. */
function exif_orientation(int $orientation): string
{
    return "Exif\0\0MM\0\x2a\0\0\0\x08" . pack('n', 1) . pack('nnN', 0x0112, 3, 1) . pack('nn', $orientation, 0) . pack('N', 0);
}

/* Where the one red pixel of an image is. */
function red_at($wand): string
{
    for ($y = 0; $y < magickgetimageheight($wand); $y++) {
        for ($x = 0; $x < magickgetimagewidth($wand); $x++) {
            if (colour_of($wand, $x, $y) === colour_of(ppm_wand(1, 1), 0, 0)) {
                return "($x,$y)";
            }
        }
    }
    return 'nowhere';
}

echo "-- a 3 x 2 image, red at (0,0), in each orientation\n";
foreach (['TopLeft', 'TopRight', 'BottomRight', 'BottomLeft', 'LeftTop', 'RightTop', 'RightBottom', 'LeftBottom'] as $name) {
    $wand = ppm_wand(3, 2, [255, 255, 255]);
    $iterator = newpixeliterator($wand);
    $row = pixelgetnextiteratorrow($iterator);
    pixelsetcolor($row[0], 'red');
    pixelsynciterator($iterator);
    magicksetimageorientation($wand, constant("QL_{$name}Orientation"));
    $turned = magickautoorientimage($wand);
    printf("%-11s %s %sx%s red at %s, orientation %s\n", $name, json_encode($turned), magickgetimagewidth($wand), magickgetimageheight($wand),
        red_at($wand), magickgetimageorientation($wand) === QL_TopLeftOrientation ? 'top-left' : magickgetimageorientation($wand));
}

echo "-- a JPEG whose EXIF data says it is turned\n";
$photo = ppm_wand(4, 2);
magicksetimageprofile($photo, 'exif', exif_orientation(6));
magicksetimageorientation($photo, QL_RightTopOrientation);
magicksetimageformat($photo, 'JPEG');
$read = newmagickwand();
magickreadimageblob($read, magickgetimageblob($photo));
var_dump(magickgetimageorientation($read) === QL_RightTopOrientation, magickgetimageproperty($read, 'exif:Orientation'));
var_dump(magickautoorientimage($read), [magickgetimagewidth($read), magickgetimageheight($read)], magickgetimageproperty($read, 'exif:Orientation'));
$again = newmagickwand();
magickreadimageblob($again, magickgetimageblob($read));
var_dump(magickgetimageorientation($again) === QL_TopLeftOrientation, magickgetimageproperty($again, 'exif:Orientation'),
    [magickgetimagewidth($again), magickgetimageheight($again)]);
var_dump(magickautoorientimage($again), [magickgetimagewidth($again), magickgetimageheight($again)]);

echo "-- the current image of a list alone, and a wand without images\n";
$list = ppm_wand(3, 2);
magickreadimageblob($list, ppm_blob(3, 2));
magicksetimageorientation($list, QL_RightTopOrientation);
magicksetimageindex($list, 0);
magicksetimageorientation($list, QL_RightTopOrientation);
var_dump(magickautoorientimage($list));
foreach ([0, 1] as $index) {
    magicksetimageindex($list, $index);
    echo "image $index: ", magickgetimagewidth($list), 'x', magickgetimageheight($list), "\n";
}
$empty = newmagickwand();
var_dump(magickautoorientimage($empty), rtrim(strtok(magickgetexceptionstring($empty), "`'")));
var_dump(magickautoorientimage(newdrawingwand()));
?>
--EXPECT--
-- a 3 x 2 image, red at (0,0), in each orientation
TopLeft     true 3x2 red at (0,0), orientation top-left
TopRight    true 3x2 red at (2,0), orientation top-left
BottomRight true 3x2 red at (2,1), orientation top-left
BottomLeft  true 3x2 red at (0,1), orientation top-left
LeftTop     true 2x3 red at (0,0), orientation top-left
RightTop    true 2x3 red at (1,0), orientation top-left
RightBottom true 2x3 red at (1,2), orientation top-left
LeftBottom  true 2x3 red at (0,2), orientation top-left
-- a JPEG whose EXIF data says it is turned
bool(true)
string(1) "6"
bool(true)
array(2) {
  [0]=>
  float(2)
  [1]=>
  float(4)
}
string(1) "1"
bool(true)
string(1) "1"
array(2) {
  [0]=>
  float(2)
  [1]=>
  float(4)
}
bool(true)
array(2) {
  [0]=>
  float(2)
  [1]=>
  float(4)
}
-- the current image of a list alone, and a wand without images
bool(true)
image 0: 2x3
image 1: 3x2
bool(false)
string(23) "wand contains no images"
[256] magickautoorientimage(): function requires a MagickWand resource
NULL
