--TEST--
Calls whose cost grew with a number or an image past what they can usefully do are bounded, with the same pixels
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$signature = fn ($wand) => substr(magickgetimagesignature($wand), 0, 16);
$range = magickgetquantumrange();
$pixels = [];
for ($i = 0; $i < 30 * 20; $i++) {
    array_push($pixels, ($i * 37) % ($range + 1), $i % ($range + 1), $range - $i);
}
$gradient = function () use ($pixels) {
    $wand = newmagickwand();
    magicknewimage($wand, 30, 20, 'white');
    magicksetimagepixels($wand, 0, 0, 30, 20, 'RGB', QL_ShortPixel, $pixels);
    return $wand;
};

echo "-- shifts past the quantum depth: the pixels of the shortest such shift, at once\n";
foreach ([QL_LeftShiftEvaluateOperator => 'left', QL_RightShiftEvaluateOperator => 'right'] as $operator => $name) {
    $depth = (int) log($range + 1, 2);
    $shifted = [];
    foreach ([$depth + 1, 2 ** 31, 1e300] as $value) {
        $wand = $gradient();
        $result = magickevaluateimage($wand, $operator, $value);
        $shifted[] = $result ? md5(json_encode(magickgetimagepixels($wand, 0, 0, 30, 20, 'RGB', QL_ShortPixel))) : 'FALSE';
    }
    $once = $gradient();
    magickevaluateimage($once, $operator, $depth - 1);
    printf("%s: %s; a shorter shift differs: %s\n", $name, count(array_unique($shifted)) === 1 ? 'the same pixels' : implode(' ', $shifted),
        var_export(md5(json_encode(magickgetimagepixels($once, 0, 0, 30, 20, 'RGB', QL_ShortPixel))) !== $shifted[0], true));
}

echo "-- a kernel over an area measured against the image it runs over\n";
$large = newmagickwand();
magicknewimage($large, 800, 800, 'gray');
var_dump(magicksharpenimage($large, 0, 100));
var_dump(magickgaussianblurimage($large, 0, 100, QL_RedChannel));
var_dump(magickmedianfilterimage($large, 100));
var_dump(magicksharpenimage($large, 0, 2));
$small = ppm_wand(20, 20);
var_dump(magicksharpenimage($small, 0, 100));

echo "-- a small tile with alpha over a large image: the same pixels as one composition a place\n";
$tile = newmagickwand();
magicknewimage($tile, 5, 3, '#ff000080');
magicksetimagepixels($tile, 0, 0, 2, 1, 'RGBA', QL_CharPixel, [0, 255, 0, 200, 0, 0, 255, 10]);
$canvas = newmagickwand();
magicknewimage($canvas, 203, 151, 'blue');
$textured = magicktextureimage($canvas, $tile);
$reference = magickgetimage($canvas);
for ($y = 0; $y < 151; $y += 3) {
    for ($x = 0; $x < 203; $x += 5) {
        magickcompositeimage($reference, $tile, QL_OverCompositeOp, $x, $y);
    }
}
var_dump($signature($textured) === $signature($reference));
?>
--EXPECTF--
-- shifts past the quantum depth: the pixels of the shortest such shift, at once
left: the same pixels; a shorter shift differs: true
right: the same pixels; a shorter shift differs: true
-- a kernel over an area measured against the image it runs over
[256] magicksharpenimage(): a kernel 225 pixels wide over an image of 640000 pixels would take %s steps, more than the %s a call may take
bool(false)
[256] magickgaussianblurimage(): a kernel 225 pixels wide over an image of 640000 pixels would take %s steps, more than the %s a call may take
bool(false)
[256] magickmedianfilterimage(): a kernel 201 pixels wide over an image of 640000 pixels would take %s steps, more than the %s a call may take
bool(false)
bool(true)
bool(true)
-- a small tile with alpha over a large image: the same pixels as one composition a place
bool(true)
