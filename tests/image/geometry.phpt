--TEST--
Geometry operations: the size each one leaves, truncated pixel counts, failures left on the wand
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$size = fn ($w) => magickgetimagewidth($w) . 'x' . magickgetimageheight($w);
$drawing = newdrawingwand();
$operations = [
    'resize 5x4 Lanczos' => fn ($w) => magickresizeimage($w, 5, 4, QL_LanczosFilter, 1.0),
    'resample to 36 dpi' => fn ($w) => magickresampleimage($w, 36, 36, QL_BoxFilter, 1.0),
    'scale 19.9x3.5' => fn ($w) => magickscaleimage($w, 19.9, 3.5),
    'sample 5x4' => fn ($w) => magicksampleimage($w, 5, 4),
    'thumbnail 5x4' => fn ($w) => magickthumbnailimage($w, 5, 4),
    'crop 4x3 at 1,1' => fn ($w) => magickcropimage($w, 4, 3, 1, 1),
    'chop 2x1 at 0,0' => fn ($w) => magickchopimage($w, 2.7, 1, 0, 0),
    'shave 1,1' => fn ($w) => magickshaveimage($w, 1, 1),
    'splice 2x2 at 0,0' => fn ($w) => magickspliceimage($w, 2, 2, 0, 0),
    'trim' => fn ($w) => magicktrimimage($w),
    'trim with fuzz' => fn ($w) => magicktrimimage($w, 0.5),
    'roll 3,2' => fn ($w) => magickrollimage($w, 3, 2),
    'rotate 90' => fn ($w) => magickrotateimage($w, 'black', 90),
    'shear 0,0' => fn ($w) => magickshearimage($w, 'black', 0, 0),
    'affine transform (identity)' => fn ($w) => magickaffinetransformimage($w, $drawing),
    'flip' => fn ($w) => magickflipimage($w),
    'flop' => fn ($w) => magickflopimage($w),
    'magnify' => fn ($w) => magickmagnifyimage($w),
    'minify' => fn ($w) => magickminifyimage($w),
    'border 2x3' => fn ($w) => magickborderimage($w, 'red', 2, 3.9),
    'frame 2x2, bevels 1,1' => fn ($w) => magickframeimage($w, 'gray', 2, 2, 1, 1),
    'raise 2x2' => fn ($w) => magickraiseimage($w, 2, 2, 0, 0),
    'lower 2x2' => fn ($w) => magickraiseimage($w, 2, 2, 0, 0, false),
    'reset page' => fn ($w) => magickresetimagepage($w),
    'reset page to 4x4+1+1' => fn ($w) => magickresetimagepage($w, '4x4+1+1'),
];
foreach ($operations as $label => $operation) {
    $wand = colour_wand('white');
    magickscaleimage($wand, 10, 8);
    printf("%-28s %s %s\n", $label, json_encode($operation($wand)), $size($wand));
}

echo "-- a transformed copy in a new wand\n";
$wand = colour_wand('white');
magickscaleimage($wand, 10, 8);
$copy = magicktransformimage($wand, '', '5x5');
echo get_resource_type($copy), ' ', $size($copy), ' ', $size($wand), "\n";
$copy = magicktransformimage($wand, '4x2+0+0', '');
echo $size($copy), "\n";
var_dump(magicktransformimage($wand, '', ''));
var_dump(magicktransformimage(newmagickwand(), '', '5x5'));

echo "-- a wand without images: FALSE, the reason stays on the wand\n";
$empty = newmagickwand();
var_dump(magickflipimage($empty), magickrotateimage($empty, 'red', 10), magickresizeimage($empty, 1, 1, QL_BoxFilter, 1));
var_dump(magickgetexceptionstring($empty) !== '');
var_dump(magickaffinetransformimage($wand, $wand));
?>
--EXPECT--
resize 5x4 Lanczos           true 5x4
resample to 36 dpi           true 5x4
scale 19.9x3.5               true 19x3
sample 5x4                   true 5x4
thumbnail 5x4                true 5x4
crop 4x3 at 1,1              true 4x3
chop 2x1 at 0,0              true 8x7
shave 1,1                    true 8x6
splice 2x2 at 0,0            true 12x10
trim                         true 1x1
trim with fuzz               true 1x1
roll 3,2                     true 10x8
rotate 90                    true 8x10
shear 0,0                    true 10x8
affine transform (identity)  true 12x10
flip                         true 10x8
flop                         true 10x8
magnify                      true 20x16
minify                       true 5x4
border 2x3                   true 14x14
frame 2x2, bevels 1,1        true 14x12
raise 2x2                    true 10x8
lower 2x2                    true 10x8
reset page                   true 10x8
reset page to 4x4+1+1        true 10x8
-- a transformed copy in a new wand
MagickWand resource 5x4 10x8
4x2
[256] magicktransformimage(): All of the geometry specification string parameter(s) cannot be empty strings / NULL; at least one must specify an action
NULL
bool(false)
-- a wand without images: FALSE, the reason stays on the wand
bool(false)
bool(false)
bool(false)
bool(true)
[256] magickaffinetransformimage(): function requires a DrawingWand resource
NULL
