--TEST--
Explicit-count functions: usage messages, the first argument, numbers converted in place, size rules
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = colour_wand('white');
$drawing = newdrawingwand();

echo "-- usage messages name the calling function\n";
magickrotateimage($wand, 'red');
magickshearimage($wand, 'red', 1);
magickborderimage($wand, 'red', 1);
magickframeimage($wand, 'red', 1, 1, 1);
magicknewimage($wand, 1);
magicknewimage($wand, 1, 1, 'red', 1);
magicktintimage($wand, 'red');
magickcolorizeimage($wand, 'red', 'red', 'red');
drawsetfillcolor($drawing);

echo "-- the first argument\n";
var_dump(magickrotateimage('wand', 'red', 10));
var_dump(magickrotateimage($drawing, 'red', 10));
var_dump(drawsetfillcolor($wand, 'red'));
$gone = newmagickwand();
$stale = $gone;
destroymagickwand($gone);
var_dump(magickborderimage($stale, 'red', 1, 1));

echo "-- numbers are converted in place, the caller's variables stay as they are\n";
$degrees = '90';
$height = [1];
$copy = colour_wand('white');
magickscaleimage($copy, 4, 2);
var_dump(magickrotateimage($copy, 'red', $degrees), magickgetimagewidth($copy), $degrees);
var_dump(magickborderimage($copy, 'red', null, $height), magickgetimagewidth($copy), magickgetimageheight($copy), $height);

echo "-- border: refused only when neither side is at least 1 pixel\n";
foreach ([[0, 0], [0.5, 0.9], ['x', 'y'], [0, 1], [1, 0]] as [$width, $height]) {
    $border = colour_wand('white');
    echo json_encode([$width, $height]), ' ';
    var_dump(magickborderimage($border, 'red', $width, $height));
}

echo "-- new images: at least 1 x 1, made the current image\n";
$new = newmagickwand();
foreach ([[1, 0], [0.5, 10], [0, 0]] as [$width, $height]) {
    var_dump(magicknewimage($new, $width, $height));
}
var_dump(magicknewimage($new, 1, 1), magickgetimageindex($new), colour_of($new), magickgetimageformat($new));
magicknewimage($new, 2, 2, 'red');
magicknewimage($new, 3, 3, '');
var_dump(magickgetimageindex($new), colour_of($new));
var_dump(magicksetimageindex($new, 1), magicknewimage($new, 4, 4, null), magickgetimageindex($new), magickgetnumberimages($new));
var_dump(magickgetimagewidth($new), colour_of($new));
?>
--EXPECTF--
-- usage messages name the calling function
[256] magickrotateimage(): error in function call: function requires a MagickWand resource, a background color PixelWand resource (or ImageMagick color string), and the desired degrees of rotation
[256] magickshearimage(): error in function call: function requires a MagickWand resource, a background color PixelWand resource (or ImageMagick color string), and x and y shear values
[256] magickborderimage(): error in function call: function requires a MagickWand resource, a bordercolor PixelWand resource (or ImageMagick color string), and the desired border width and height
[256] magickframeimage(): error in function call: function requires a MagickWand resource, a matte color PixelWand resource (or ImageMagick color string), the desired frame width and height, and the desired inner and outer bevel sizes
[256] magicknewimage(): error in function call: function requires a MagickWand resource, a desired image width and height, and an optional background color PixelWand resource or ImageMagick color string
[256] magicknewimage(): error in function call: function requires a MagickWand resource, a desired image width and height, and an optional background color PixelWand resource or ImageMagick color string
[256] magicktintimage(): error in function call: function requires a MagickWand resource and a tint color PixelWand resource (or ImageMagick color string)
[256] magickcolorizeimage(): error in function call: function requires a MagickWand resource and a tint color PixelWand resource (or ImageMagick color string)
[256] drawsetfillcolor(): error in function call: function requires a DrawingWand resource, a fill color PixelWand resource (or ImageMagick color string)
-- the first argument
[256] magickrotateimage(): function requires a MagickWand resource as its first argument
NULL
[256] magickrotateimage(): function requires a MagickWand resource as its first argument
NULL
[256] drawsetfillcolor(): function requires a DrawingWand resource as its first argument
NULL
[256] magickborderimage(): %d is not a valid resource
[256] magickborderimage(): function requires a MagickWand resource as its first argument
NULL
-- numbers are converted in place, the caller's variables stay as they are
bool(true)
float(2)
string(2) "90"
bool(true)
float(2)
float(6)
array(1) {
  [0]=>
  int(1)
}
-- border: refused only when neither side is at least 1 pixel
[0,0] [256] magickborderimage(): cannot create an image border smaller than 1 pixel in width and height
NULL
[0.5,0.9] [256] magickborderimage(): cannot create an image border smaller than 1 pixel in width and height
NULL
["x","y"] [256] magickborderimage(): cannot create an image border smaller than 1 pixel in width and height
NULL
[0,1] bool(true)
[1,0] bool(true)
-- new images: at least 1 x 1, made the current image
[256] magicknewimage(): cannot create an image smaller than 1 x 1 pixels in area
NULL
[256] magicknewimage(): cannot create an image smaller than 1 x 1 pixels in area
NULL
[256] magicknewimage(): cannot create an image smaller than 1 x 1 pixels in area
NULL
bool(true)
int(0)
string(5) "black"
string(0) ""
int(2)
string(5) "black"
bool(true)
bool(true)
int(2)
float(4)
float(4)
string(5) "black"
