--TEST--
magicktransformimage: a crop that cuts tiles, then a resize: every tile is resized, none is lost
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
foreach ([['2x2', '3x3'], ['1x1', '5x5'], ['4x4+2+2', '1x1'], ['2x2', ''], ['', '3x3']] as [$crop, $geometry]) {
    $tiles = magicktransformimage(ppm_wand(4, 4), $crop, $geometry);
    printf("crop '%s', resize '%s': %d images of %dx%d\n", $crop, $geometry, magickgetnumberimages($tiles),
        magickgetimagewidth($tiles), magickgetimageheight($tiles));
}
?>
--EXPECT--
crop '2x2', resize '3x3': 4 images of 3x3
crop '1x1', resize '5x5': 16 images of 5x5
crop '4x4+2+2', resize '1x1': 1 images of 1x1
crop '2x2', resize '': 4 images of 2x2
crop '', resize '3x3': 1 images of 3x3
