--TEST--
PixelIterators: regions of odd sizes and offsets get FALSE or an iterator whose rows the library answers for, never an abort
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = ppm_wand(4, 3, [255, 0, 0]);
$regions = [
    'width 0' => [0, 0, 0, 1],
    'height 0' => [0, 0, 1, 0],
    'width 0.9' => [0, 0, 0.9, 1],
    'height -1' => [0, 0, 1, -1],
    'width NAN' => [0, 0, NAN, 1],
    'width 2e18, beyond any width limit' => [0, 0, 2e18, 1],
    'width 1e30' => [0, 0, 1e30, 1],
    'width INF' => [0, 0, INF, 1],
    'x at the end of the coordinates' => [PHP_INT_MAX, 0, 1, 1],
    'y at the end of the coordinates' => [0, PHP_INT_MAX, 1, 1],
    'height reaching past the coordinates' => [0, 2, 1, PHP_INT_MAX],
    'x one before the end' => [PHP_INT_MAX - 1, 0, 1, 1],
    'x at the start of the coordinates' => [PHP_INT_MIN, PHP_INT_MIN, 2, 2],
    'height 2e18' => [0, 0, 1, 2e18],
    'far outside the image' => [-100, 50, 2, 2],
    'the whole image' => [0, 0, 4, 3],
];
foreach ($regions as $label => [$x, $y, $width, $height]) {
    $iterator = newpixelregioniterator($wand, $x, $y, $width, $height);
    if ($iterator === false) {
        printf("%-38s FALSE\n", $label);
        continue;
    }
    $row = pixelgetnextiteratorrow($iterator);
    $colours = $row === false ? 'no row' : implode(' ', array_map('pixelgetcolorasstring', $row));
    pixelsetlastiteratorrow($iterator);
    $last = pixelgetpreviousiteratorrow($iterator);
    $rows = sprintf("%s; last rows %s", $colours, $last === false ? 'none' : count($last));
    // 6.9 has no row there, 7 a row of virtual pixels
    if ($label === 'x one before the end' && $rows === host_text('rows at x one before the end')) {
        $rows = "the library's rows";
    }
    printf("%-38s %s; sync %s\n", $label, $rows, json_encode(pixelsynciterator($iterator)));
}
echo colour_of($wand, 3, 2), "\n";
?>
--EXPECT--
width 0                                FALSE
height 0                               FALSE
width 0.9                              FALSE
height -1                              FALSE
width NAN                              FALSE
width 2e18, beyond any width limit     FALSE
width 1e30                             FALSE
width INF                              FALSE
x at the end of the coordinates        FALSE
y at the end of the coordinates        FALSE
height reaching past the coordinates   FALSE
x one before the end                   the library's rows; sync false
x at the start of the coordinates      no row; last rows none; sync false
height 2e18                            srgb(255,0,0); last rows 1; sync false
far outside the image                  srgb(255,0,0) srgb(255,0,0); last rows 2; sync false
the whole image                        srgb(255,0,0) srgb(255,0,0) srgb(255,0,0) srgb(255,0,0); last rows 4; sync true
red
