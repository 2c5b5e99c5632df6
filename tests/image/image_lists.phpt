--TEST--
List operations: each new wand shows the effect of the whole list, from whatever image the wand is on; the source keeps its images and its place
--FILE--
<?php
require __DIR__ . '/../quillet.inc';

/* A wand of images made one after another, each $width wide (or one width per colour) and 2 high. */
function list_of(array $colours, $widths = 2)
{
    $wand = newmagickwand();
    foreach ($colours as $at => $colour) {
        magicknewimage($wand, is_array($widths) ? $widths[$at] : $widths, 2, $colour);
    }
    return $wand;
}

/* What a script sees of a result: how many images, the size of the first, colours along its top row and down its left side. */
function describe($result): string
{
    if (!is_resource($result)) {
        return json_encode($result);
    }
    magickresetiterator($result);
    magicknextimage($result);
    $width = magickgetimagewidth($result);
    $height = magickgetimageheight($result);
    $colours = [];
    foreach ([[0, 0], [3, 0], [4, 0], [7, 0], [0, 2], [0, 4]] as [$x, $y]) {
        if ($x < $width && $y < $height) {
            $colours[] = colour_of($result, $x, $y);
        }
    }
    return sprintf('%d image(s), %dx%d, %s', magickgetnumberimages($result), $width, $height, implode(' ', $colours));
}

/* The wand's place as the next steps see it: its index, then what magicknextimage answers and where it leads. */
function place($wand): string
{
    $index = magickgetimageindex($wand);
    $next = json_encode(magicknextimage($wand));
    return "$index $next " . magickgetimageindex($wand);
}

$positions = [
    'first' => fn ($w) => magicksetfirstiterator($w),
    'middle' => fn ($w) => magicksetimageindex($w, 1),
    'last' => fn ($w) => magicksetlastiterator($w),
    'past the end' => fn ($w) => magicknextimage($w),
];
$drawing = newdrawingwand();
/* blue 4 wide, lime 3, red 2: started from the middle the library would see only lime and red */
$mixed = [['blue', 'lime', 'red'], [4, 3, 2]];
/* black, white, white: red from the first, green from the second, blue from the third */
$grey = [['black', 'white', 'white'], 2];
$operations = [
    'append' => [$mixed, fn ($w) => magickappendimages($w)],
    'append, stacked' => [$mixed, fn ($w) => magickappendimages($w, true)],
    'average' => [$grey, fn ($w) => magickaverageimages($w)],
    'coalesce' => [$mixed, fn ($w) => magickcoalesceimages($w)],
    'combine all channels' => [$grey, fn ($w) => magickcombineimages($w, QL_AllChannels)],
    'combine red' => [$grey, fn ($w) => magickcombineimages($w, QL_RedChannel)],
    'deconstruct' => [$mixed, fn ($w) => magickdeconstructimages($w)],
    'flatten' => [$mixed, fn ($w) => magickflattenimages($w)],
    'morph, 1 frame' => [$mixed, fn ($w) => magickmorphimages($w, 1)],
    'morph, 2.9 frames' => [$mixed, fn ($w) => magickmorphimages($w, 2.9)],
    'mosaic' => [$mixed, fn ($w) => magickmosaicimages($w)],
    'montage, one column' => [$mixed, fn ($w) => magickmontageimage($w, $drawing, '1x', '', QL_ConcatenateMode, '')],
];
foreach ($operations as $label => [[$colours, $widths], $operation]) {
    $seen = [];
    $kept = true;
    foreach ($positions as $position) {
        $wand = list_of($colours, $widths);
        $twin = list_of($colours, $widths);
        $position($wand);
        $position($twin);
        $seen[describe($operation($wand))] = true;
        $kept = $kept && magickgetnumberimages($wand) == 3 && place($wand) === place($twin);
    }
    printf("%-21s %s%s%s\n", $label, implode(' / ', array_keys($seen)), count($seen) > 1 ? ' (differs by position)' : '',
        $kept ? '' : ' (the source changed)');
}

echo "-- one image\n";
foreach ($operations as $label => [$fixture, $operation]) {
    printf("%-21s %s\n", $label, describe($operation(list_of(['lime'], 3))));
}

echo "-- no image: FALSE, no message\n";
foreach ($operations as $label => [$fixture, $operation]) {
    printf("%-21s %s\n", $label, describe($operation(newmagickwand())));
}

echo "-- morph: the frame count is truncated; counts past the library's reach get no wand\n";
$pair = list_of(['black', 'white']);
foreach (['0' => 0, '-3' => -3, 'NAN' => NAN, '0.99' => 0.99, '3.7' => 3.7, '9999' => 9999, '1e30' => 1e30, 'INF' => INF] as $label => $frames) {
    printf("%-5s %s\n", $label, describe(magickmorphimages($pair, $frames)));
}
var_dump(magickmorphimages(list_of(['white']), 10001), magickmorphimages(list_of(['black', 'white', 'red']), 4999));

echo "-- a failure stays on the wand (where the library fails)\n";
$sizes = list_of(['black', 'white', 'white'], [2, 3, 2]);
magicksetlastiterator($sizes);
$combined = magickcombineimages($sizes, QL_AllChannels);
if (host_text('combines images of other sizes')) {
    // 7 combines images of other sizes: nothing fails
    var_dump(is_resource($combined) && magickgetexceptionstring($sizes) === null);
} else {
    var_dump($combined === false && str_starts_with(magickgetexceptionstring($sizes), 'images are not the same size'));
}
var_dump(magickgetimageindex($sizes));
?>
--EXPECTF--
append                1 image(s), 9x2, blue blue lime red
append, stacked       1 image(s), 4x6, blue blue lime red
average               1 image(s), 2x2, srgb(170,170,170)
coalesce              3 image(s), 4x2, blue blue
combine all channels  1 image(s), 2x2, cyan
combine red           1 image(s), 2x2, cyan
deconstruct           3 image(s), 4x2, blue blue
flatten               1 image(s), 4x2, red blue
morph, 1 frame        5 image(s), 4x2, blue blue
morph, 2.9 frames     7 image(s), 4x2, blue blue
mosaic                1 image(s), 4x2, red blue
montage, one column   1 image(s), 4x6, blue blue lime red
-- one image
append                1 image(s), 3x2, lime
append, stacked       1 image(s), 3x2, lime
average               1 image(s), 3x2, lime
coalesce              1 image(s), 3x2, lime
combine all channels  1 image(s), 3x2, %s
combine red           1 image(s), 3x2, %s
deconstruct           1 image(s), 3x2, lime
flatten               1 image(s), 3x2, lime
morph, 1 frame        1 image(s), 3x2, lime
morph, 2.9 frames     2 image(s), 3x2, lime
mosaic                1 image(s), 3x2, lime
montage, one column   1 image(s), 3x2, lime
-- no image: FALSE, no message
append                false
append, stacked       false
average               false
coalesce              false
combine all channels  false
combine red           false
deconstruct           false
flatten               false
morph, 1 frame        false
morph, 2.9 frames     false
mosaic                false
montage, one column   false
-- morph: the frame count is truncated; counts past the library's reach get no wand
0     2 image(s), 2x2, black
-3    2 image(s), 2x2, black
NAN   2 image(s), 2x2, black
0.99  2 image(s), 2x2, black
3.7   5 image(s), 2x2, black
9999  false
1e30  false
INF   false
bool(false)
bool(false)
-- a failure stays on the wand (where the library fails)
bool(true)
int(2)
