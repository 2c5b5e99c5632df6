--TEST--
Layers: smush, optimise, merge and compare the frames of a list, composite frames and by gravity, remap to a palette; one image, images of different sizes, empty wands, and the refusals
--FILE--
<?php
require __DIR__ . '/pictures.inc';
$size = fn ($w) => magickgetimagewidth($w) . 'x' . magickgetimageheight($w);
function frames(array ...$pictures)
{
    $wand = newmagickwand();
    foreach ($pictures as $rows) {
        magickaddimages($wand, picture($rows));
    }
    return $wand;
}
$lists = [
    'one image' => fn () => frames(['rr', 'rr']),
    'three frames' => fn () => frames(['rr', 'rr'], ['rb', 'rr'], ['rb', 'rr']),
    'sizes differ' => fn () => frames(['rr', 'rr'], ['bbb'], ['l', 'l', 'l']),
    'no images' => fn () => newmagickwand(),
];
$operations = [
    'smush' => fn ($w) => magicksmushimages($w, false, 1),
    'smush stacked, overlapping' => fn ($w) => magicksmushimages($w, true, -1),
    'smush far apart' => fn ($w) => magicksmushimages($w, false, PHP_INT_MAX),
    'smush overlapping past all' => fn ($w) => magicksmushimages($w, false, -3),
    'optimize layers' => fn ($w) => magickoptimizeimagelayers($w),
    'optimize transparency' => fn ($w) => magickoptimizeimagetransparency($w),
    'merge: flatten' => fn ($w) => magickmergeimagelayers($w, QL_FlattenLayer),
    'merge: mosaic' => fn ($w) => magickmergeimagelayers($w, QL_MosaicLayer),
    'merge: merge' => fn ($w) => magickmergeimagelayers($w, QL_MergeLayer),
    'compare: any' => fn ($w) => magickcompareimagelayers($w, QL_CompareAnyLayer),
    'compare: clear' => fn ($w) => magickcompareimagelayers($w, QL_CompareClearLayer),
    'compare: overlay' => fn ($w) => magickcompareimagelayers($w, QL_CompareOverlayLayer),
];
foreach ($operations as $label => $operation) {
    $answers = [];
    foreach ($lists as $list => $make) {
        $wand = $make();
        if (magickgetnumberimages($wand) > 1) {
            magicksetimageindex($wand, 1);  // the whole list, wherever the wand stands
        }
        $result = $operation($wand);
        $answers[] = "$list " . (is_resource($result) ? magickgetnumberimages($result) . ' of ' . $size($result) : json_encode($result));
    }
    printf("%-27s %s\n", $label, implode(', ', $answers));
}
echo "the frames of a smush side by side, a column apart\n";
$row = magicksmushimages(frames(['r'], ['b']), false, 1);
echo rows_of($row), "\n";
echo "a smush overlapping its frames by more than their size: no wand, the reason on the wand\n";
$wand = frames(['rr'], ['b']);
var_dump(magicksmushimages($wand, false, -3), strstr(magickgetexceptionstring($wand), ' `', true));
echo "the second frame of an optimised animation is the pixel that changed\n";
$optimized = magickoptimizeimagelayers(frames(['rr', 'rr'], ['rb', 'rr']));
magicksetimageindex($optimized, 1);
echo $size($optimized), ' ', rows_of($optimized), "\n";

echo "pinged frames (no pixels) are not compared: FALSE, the reason on the wand\n";
$file = scratch_dir() . '/frame.png';
$png = picture(['rb']);
magicksetimageformat($png, 'PNG');
file_put_contents($file, magickgetimageblob($png));
$pinged = newmagickwand();
magickpingimage($pinged, $file);
magickpingimage($pinged, $file);
var_dump(magickoptimizeimagelayers($pinged), strtok(magickgetexceptionstring($pinged), '(') === 'the image has no pixels ');
var_dump(magickcompareimagelayers($pinged, QL_CompareAnyLayer), strtok(magickgetexceptionstring($pinged), '(') === 'the image has no pixels ');

echo "-- composite layers: one source frame onto every frame, else frame by frame\n";
$canvas = frames(['...', '...'], ['...', '...']);
magicksetimageindex($canvas, 1);
var_dump(magickcompositelayers($canvas, frames(['#']), QL_OverCompositeOp, 1, 1));
echo implode(' ', array_map(fn ($index) => magicksetimageindex($canvas, $index) ? rows_of($canvas) : '', [0, 1])), "\n";
$canvas = frames(['...'], ['...']);
var_dump(magickcompositelayers($canvas, frames(['r'], ['b']), QL_OverCompositeOp, 2, 0));
echo implode(' ', array_map(fn ($index) => magicksetimageindex($canvas, $index) ? rows_of($canvas) : '', [0, 1])), "\n";
echo "a source list onto a single frame: copies of the frame, one for each source frame\n";
$canvas = frames(['...']);
var_dump(magickcompositelayers($canvas, frames(['r'], ['b'], ['l']), QL_OverCompositeOp, 1, 0), magickgetnumberimages($canvas));
echo implode(' ', array_map(fn ($index) => magicksetimageindex($canvas, $index) ? rows_of($canvas) : '', [0, 1, 2])), "\n";
echo "an operator that changes the frame outside the source does so, as a single composite does\n";
$canvas = frames(['...', '...'], ['...', '...']);
var_dump(magickcompositelayers($canvas, frames(['b']), QL_SrcCompositeOp, 1, 1));
echo implode(' ', array_map(fn ($index) => magicksetimageindex($canvas, $index) ? rows_of($canvas) : '', [0, 1])), "\n";
echo "the offset adds the difference of the pages\n";
$canvas = frames(['...', '...']);
$source = frames(['b']);
magicksetimagepage($source, 1, 1, 1, 0);
var_dump(magickcompositelayers($canvas, $source, QL_OverCompositeOp, 0, 1), rows_of($canvas));
echo "offsets far away, a displacement map that ends inside a frame, no source images\n";
$canvas = frames(['...', '...']);
var_dump(magickcompositelayers($canvas, frames(['#']), QL_OverCompositeOp, PHP_INT_MAX, PHP_INT_MIN), rows_of($canvas));
$map = newmagickwand();
magicknewimage($map, 2, 2, 'gray50');
var_dump(magickcompositelayers($canvas, $map, QL_DisplaceCompositeOp, 0, 0), rows_of($canvas));
var_dump(magickcompositelayers($canvas, newmagickwand(), QL_OverCompositeOp, 0, 0), magickgetexceptionstring($canvas) !== '');

echo "-- composite by gravity: the source placed by the gravity\n";
foreach (['north west' => QL_NorthWestGravity, 'center' => QL_CenterGravity, 'south east' => QL_SouthEastGravity] as $label => $gravity) {
    $canvas = picture(['...', '...', '...']);
    var_dump(magickcompositeimagegravity($canvas, picture(['#']), QL_OverCompositeOp, $gravity));
    echo "$label ", rows_of($canvas), "\n";
}
$canvas = picture(['...', '...']);
$map = newmagickwand();
magicknewimage($map, 1, 1, 'gray50');
var_dump(magickcompositeimagegravity($canvas, $map, QL_DisplaceCompositeOp, QL_CenterGravity), rows_of($canvas));
var_dump(magickcompositeimagegravity($canvas, newmagickwand(), QL_OverCompositeOp, QL_CenterGravity), magickgetexceptionstring($canvas) !== '');

echo "-- remap: the colours of the palette image only\n";
$wand = picture(['ry', 'b#']);
var_dump(magickremapimage($wand, picture(['r', 'b']), QL_NoDitherMethod), rows_of($wand));
var_dump(magickremapimage($wand, newmagickwand(), QL_RiemersmaDitherMethod), magickgetexceptionstring($wand) !== '');

echo "-- refusals: the enumerations before the wands\n";
$drawing = newdrawingwand();
var_dump(magickmergeimagelayers($drawing, 0), magickcompareimagelayers($drawing, QL_CoalesceLayer));
var_dump(magickcompareimagelayers($drawing, QL_FlattenLayer), magickcompositelayers($drawing, $drawing, 0, 0, 0));
var_dump(magickcompositeimagegravity($drawing, $drawing, QL_OverCompositeOp, 99), magickremapimage($drawing, $drawing, 0));
var_dump(magicksmushimages($drawing, true, 0), magickremapimage(picture(['r']), $drawing, QL_NoDitherMethod));
?>
--EXPECT--
smush                       one image 1 of 2x2, three frames 1 of 8x2, sizes differ 1 of 8x3, no images false
smush stacked, overlapping  one image 1 of 2x2, three frames 1 of 2x4, sizes differ 1 of 3x4, no images false
smush far apart             one image 1 of 2x2, three frames false, sizes differ false, no images false
smush overlapping past all  one image 1 of 2x2, three frames false, sizes differ false, no images false
optimize layers             one image 1 of 2x2, three frames 3 of 2x2, sizes differ false, no images false
optimize transparency       one image true, three frames true, sizes differ true, no images false
merge: flatten              one image 1 of 2x2, three frames 1 of 2x2, sizes differ 1 of 2x2, no images false
merge: mosaic               one image 1 of 2x2, three frames 1 of 2x2, sizes differ 1 of 3x3, no images false
merge: merge                one image 1 of 2x2, three frames 1 of 2x2, sizes differ 1 of 3x3, no images false
compare: any                one image 1 of 2x2, three frames 2 of 2x2, sizes differ 3 of 2x2, no images false
compare: clear              one image 1 of 2x2, three frames 1 of 2x2, sizes differ 1 of 2x2, no images false
compare: overlay            one image 1 of 2x2, three frames 2 of 2x2, sizes differ 3 of 2x2, no images false
the frames of a smush side by side, a column apart
r.b
a smush overlapping its frames by more than their size: no wand, the reason on the wand
bool(false)
string(54) "the offset overlaps the images by more than their size"
the second frame of an optimised animation is the pixel that changed
1x1 b
pinged frames (no pixels) are not compared: FALSE, the reason on the wand
bool(false)
bool(true)
bool(false)
bool(true)
-- composite layers: one source frame onto every frame, else frame by frame
bool(true)
.../.#. .../.#.
bool(true)
..r ..b
a source list onto a single frame: copies of the frame, one for each source frame
bool(true)
float(3)
.r. .b. .l.
an operator that changes the frame outside the source does so, as a single composite does
bool(true)
###/#b# ###/#b#
the offset adds the difference of the pages
bool(true)
string(7) ".../.b."
offsets far away, a displacement map that ends inside a frame, no source images
bool(true)
string(7) ".../..."
bool(false)
string(7) ".../..."
bool(false)
bool(true)
-- composite by gravity: the source placed by the gravity
bool(true)
north west #../.../...
bool(true)
center .../.#./...
bool(true)
south east .../.../..#
bool(false)
string(7) ".../..."
bool(false)
bool(true)
-- remap: the colours of the palette image only
bool(true)
string(5) "rr/bb"
bool(false)
bool(true)
-- refusals: the enumerations before the wands
[256] magickmergeimagelayers(): the parameter sent did not correspond to the required ImageLayerMethod type
[256] magickcompareimagelayers(): the parameter sent did not correspond to the required ImageLayerMethod type
NULL
NULL
[256] magickcompareimagelayers(): the parameter sent did not correspond to the required ImageLayerMethod type
[256] magickcompositelayers(): the parameter sent did not correspond to the required CompositeOperator type
NULL
NULL
[256] magickcompositeimagegravity(): the parameter sent did not correspond to the required GravityType type
[256] magickremapimage(): the parameter sent did not correspond to the required DitherMethod type
NULL
NULL
[256] magicksmushimages(): function requires a MagickWand resource
[256] magickremapimage(): function requires a MagickWand resource
NULL
NULL
