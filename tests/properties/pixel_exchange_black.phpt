--TEST--
Pixels set with a CMYK map on an image without black: the pixels not set have no black rather than what the heap held
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$range = magickgetquantumrange();
foreach (['CMYK', 'K', 'cmy'] as $map) {
    $wand = newmagickwand();
    magicknewimage($wand, 3, 2, 'white');
    $values = array_fill(0, strlen($map), 1);
    var_dump(magicksetimagepixels($wand, 1, 0, 1, 1, $map, QL_CharPixel, $values));
    $pixels = magickgetimagepixels($wand, 0, 0, 3, 2, 'CMYK', QL_DoublePixel);
    // the black of every pixel, by position
    $black = [];
    for ($at = 3; $at < count($pixels); $at += 4) {
        $black[] = round($pixels[$at], 4);
    }
    printf("%s: %s, black %s\n", $map, magickgetimagecolorspace($wand) === QL_CMYKColorspace ? 'CMYK' : 'not CMYK', implode(' ', $black));
}
?>
--EXPECT--
bool(true)
CMYK: CMYK, black 0 0.0039 0 0 0 0
bool(true)
K: CMYK, black 0 0.0039 0 0 0 0
bool(true)
cmy: CMYK, black 0 0 0 0 0 0
