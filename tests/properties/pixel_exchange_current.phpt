--TEST--
Pixels in bulk under the current names (export, import), which answer as magickgetimagepixels and magicksetimagepixels; one pixel's colour set
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = ppm_wand(4, 3, [10, 20, 30]);
$shown = fn ($result) => is_array($result) ? (count($result) > 8 ? count($result) . ' values' : json_encode($result)) : json_encode($result);

echo "-- export as magickgetimagepixels: inside, reaching past, outside, huge, unknown letters, bad storage\n";
$cases = [
    'inside' => [1, 1, 2, 1, 'RGB', QL_CharPixel],
    'reaching past' => [3, 2, 2, 2, 'R', QL_CharPixel],
    'far outside' => [100, -100, 1, 1, 'R', QL_ShortPixel],
    'huge' => [0, 0, 1e9, 1e9, 'RGB', QL_CharPixel],
    'unknown letter' => [0, 0, 1, 1, 'RGBX', QL_CharPixel],
    'empty map' => [0, 0, 1, 1, '', QL_CharPixel],
    'storage 6' => [0, 0, 1, 1, 'RGB', 6],
];
foreach ($cases as $label => $arguments) {
    $exported = magickexportimagepixels($wand, ...$arguments);
    $got = magickgetimagepixels($wand, ...$arguments);
    printf("%-14s %s%s\n", $label, $shown($exported), $exported === $got ? '' : ' differs from ' . $shown($got));
}

echo "-- import as magicksetimagepixels: the same pixels set, or the same refusal\n";
$cases = [
    'inside' => [1, 1, 2, 1, 'RGB', QL_CharPixel, [1, 2, 3, 4, 5, 6]],
    'reaching past' => [3, 2, 2, 1, 'R', QL_CharPixel, [7, 8]],
    'far outside' => [100, 100, 1, 1, 'R', QL_CharPixel, [9]],
    'short list' => [0, 0, 2, 2, 'RGB', QL_CharPixel, [1, 2, 3]],
    'empty list' => [0, 0, 1, 1, 'RGB', QL_CharPixel, []],
    'unknown letter' => [0, 0, 1, 1, 'RGBX', QL_CharPixel, [1, 2, 3, 4]],
    'storage 0' => [0, 0, 1, 1, 'RGB', 0, [1, 2, 3]],
];
foreach ($cases as $label => $arguments) {
    $imported = ppm_wand(4, 3, [10, 20, 30]);
    $set = ppm_wand(4, 3, [10, 20, 30]);
    $answer = magickimportimagepixels($imported, ...$arguments);
    $same = $answer === magicksetimagepixels($set, ...$arguments)
        && magickgetimagesignature($imported) === magickgetimagesignature($set);
    printf("%-14s %s, %s, %s\n", $label, json_encode($answer), $same ? 'as set' : 'differs',
        json_encode(magickexportimagepixels($imported, 1, 1, 2, 1, 'RGB', QL_CharPixel)));
}
$png = image_file('picture.png', 7, 5);
$pinged = newmagickwand();
magickpingimage($pinged, $png);
var_dump(magickexportimagepixels($pinged, 0, 0, 1, 1, 'R', QL_CharPixel), strtok(magickgetexceptionstring($pinged), '('));

echo "-- one pixel's colour: a PixelWand or a colour string; a pixel outside the image is not set\n";
$colour = newpixelwand();
pixelsetcolor($colour, 'lime');
var_dump(magicksetimagepixelcolor($wand, 0, 0, $colour), magicksetimagepixelcolor($wand, 3, 2, 'blue'));
echo pixelgetcolorasstring(magickgetimagepixelcolor($wand, 0, 0)), ' ', pixelgetcolorasstring(magickgetimagepixelcolor($wand, 3, 2)), ' ',
    pixelgetcolorasstring(magickgetimagepixelcolor($wand, 1, 0)), "\n";
foreach ([[4, 0], [0, 3], [-1, 0], [PHP_INT_MAX, PHP_INT_MIN]] as [$x, $y]) {
    var_dump(magicksetimagepixelcolor($wand, $x, $y, 'blue'));
}
var_dump(magicksetimagepixelcolor(newmagickwand(), 0, 0, 'blue'), strtok(magickgetexceptionstring($wand), '`'));
echo "-- refusals\n";
var_dump(magicksetimagepixelcolor($wand, 0, 0, 'no-such-colour'), magicksetimagepixelcolor($wand, 0, 0), magicksetimagepixelcolor(newdrawingwand(), 0, 0, 'red'));
var_dump(magicksetimagepixelcolor($wand, 0, 0, newdrawingwand()));
?>
--EXPECTF--
-- export as magickgetimagepixels: inside, reaching past, outside, huge, unknown letters, bad storage
inside         [10,20,30,10,20,30]
reaching past  [10,10,10,10]
far outside    [2570]
[256] magickexportimagepixels(): could not allocate memory for array of unsigned char
[256] magickgetimagepixels(): could not allocate memory for array of unsigned char
huge           null
[256] magickexportimagepixels(): map parameter string can only contain the letters A B C G I K M O P R Y; see docs for details
[256] magickgetimagepixels(): map parameter string can only contain the letters A B C G I K M O P R Y; see docs for details
unknown letter null
[256] magickexportimagepixels(): Parameter cannot be an empty string
[256] magickgetimagepixels(): Parameter cannot be an empty string
empty map      null
[256] magickexportimagepixels(): Invalid StorageType argument supplied to function
[256] magickgetimagepixels(): Invalid StorageType argument supplied to function
storage 6      null
-- import as magicksetimagepixels: the same pixels set, or the same refusal
inside         true, as set, [1,2,3,4,5,6]
reaching past  false, as set, [10,20,30,10,20,30]
far outside    false, as set, [10,20,30,10,20,30]
[256] magickimportimagepixels(): actual size of pixel array (3) does not match expected size (12)
[256] magicksetimagepixels(): actual size of pixel array (3) does not match expected size (12)
short list     null, as set, [10,20,30,10,20,30]
[256] magickimportimagepixels(): pixel array parameter was empty
[256] magicksetimagepixels(): pixel array parameter was empty
empty list     null, as set, [10,20,30,10,20,30]
[256] magickimportimagepixels(): map parameter string can only contain the letters A B C G I K M O P R Y; see docs for details
[256] magicksetimagepixels(): map parameter string can only contain the letters A B C G I K M O P R Y; see docs for details
unknown letter null, as set, [10,20,30,10,20,30]
[256] magickimportimagepixels(): Invalid StorageType argument supplied to function
[256] magicksetimagepixels(): Invalid StorageType argument supplied to function
storage 0      null, as set, [10,20,30,10,20,30]
bool(false)
string(24) "the image has no pixels "
-- one pixel's colour: a PixelWand or a colour string; a pixel outside the image is not set
bool(true)
bool(true)
srgb(0,255,0) srgb(0,0,255) srgb(10,20,30)
bool(false)
bool(false)
bool(false)
bool(false)
bool(false)
string(25) "pixels are not authentic "
-- refusals
[256] magicksetimagepixelcolor(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' @ warning/color.c/GetColorCompliance/%d) [on C source line %d]
[256] magicksetimagepixelcolor(): error in function call: function requires a MagickWand resource, the x and y ordinates of the pixel, and a color PixelWand resource (or ImageMagick color string)
[256] magicksetimagepixelcolor(): function requires a MagickWand resource as its first argument
NULL
NULL
NULL
[256] magicksetimagepixelcolor(): invalid resource type as argument #4; a PixelWand resource is required
NULL
