--TEST--
Geometry of the later API: extent, adaptive and liquid resizes, transpose and transverse, deskew, a region, the Fourier transforms; sizes bounded, costs refused
--FILE--
<?php
require __DIR__ . '/pictures.inc';
$size = fn ($w) => magickgetimagewidth($w) . 'x' . magickgetimageheight($w);

echo "-- the size each leaves on a 10x8 image\n";
$operations = [
    'extent 14x10 at -2,-1' => fn ($w) => magickextentimage($w, 14, 10, -2, -1),
    'extent 4.9x3 at 1,1' => fn ($w) => magickextentimage($w, 4.9, 3, 1, 1),
    'extent 0x3' => fn ($w) => magickextentimage($w, 0, 3, 0, 0),
    'extent far beyond any image' => fn ($w) => magickextentimage($w, 1e30, INF, PHP_INT_MIN, PHP_INT_MAX),
    'adaptive resize 5x4' => fn ($w) => magickadaptiveresizeimage($w, 5, 4),
    'adaptive resize NAN x 4' => fn ($w) => magickadaptiveresizeimage($w, NAN, 4),
    'liquid rescale 6x8' => fn ($w) => magickliquidrescaleimage($w, 6, 8, 1, 0),
    'liquid rescale 14x9' => fn ($w) => magickliquidrescaleimage($w, 14, 9, 0, 0.5),
    'liquid rescale 0x8' => fn ($w) => magickliquidrescaleimage($w, 0, 8, 1, 0),
    'transpose' => fn ($w) => magicktransposeimage($w),
    'transverse' => fn ($w) => magicktransverseimage($w),
];
foreach ($operations as $label => $operation) {
    $wand = picture(array_fill(0, 8, 'rrrrrbbbbb'));
    printf("%-28s %s %s\n", $label, json_encode($operation($wand)), $size($wand));
}

echo "-- extent keeps the pixels at the offset, the rest the background\n";
$wand = picture(['rb', 'l#']);
magicksetimagebackgroundcolor($wand, 'white');
magickextentimage($wand, 4, 3, -1, -1);
echo rows_of($wand), "\n";

echo "-- transpose and transverse mirror along the diagonals\n";
foreach (['magicktransposeimage', 'magicktransverseimage'] as $function) {
    $wand = picture(['rb.', 'l#y']);
    $function($wand);
    echo $function, ' ', rows_of($wand), "\n";
}

echo "-- deskew straightens a tilted bar\n";
$wand = picture(array_merge(array_fill(0, 10, str_repeat('.', 40)), [str_repeat('#', 40)], array_fill(0, 10, str_repeat('.', 40))));
magickrotateimage($wand, 'white', 5);
var_dump(magickdeskewimage($wand, 0.4 * QL_QuantumRange));
var_dump(magickdeskewimage($wand, NAN));

echo "-- a region of interest in a new wand, the source unchanged\n";
$wand = picture(['rb.', 'l#y', '...']);
$region = magickregionofinterestimage($wand, 2, 2, 1, 0);
echo get_resource_type($region), ' ', rows_of($region), ' ', $size($wand), "\n";
var_dump(magickregionofinterestimage(newmagickwand(), 2, 2, 0, 0));

echo "-- the Fourier transforms: magnitude and phase, and back\n";
$wand = picture(array_fill(0, 8, 'rrrrbbbb'));
var_dump(magickforwardfouriertransformimage($wand, true), magickgetnumberimages($wand));
magicksetimageindex($wand, 0);
$magnitude = magickgetimage($wand);
magicksetimageindex($wand, 1);
$phase = magickgetimage($wand);
var_dump(magickinversefouriertransformimage($magnitude, $phase, true), $size($magnitude));
echo near(rgb_of($magnitude, 0, 0), [1, 0, 0], 0.05) && near(rgb_of($magnitude, 7, 7), [0, 0, 1], 0.05) ? "the picture again\n" : "not the picture\n";
echo "a phase wand without images: FALSE, the reason on the magnitude wand\n";
var_dump(magickinversefouriertransformimage($magnitude, newmagickwand(), true), magickgetexceptionstring($magnitude) !== '');
var_dump(magickforwardfouriertransformimage(newmagickwand(), false));
echo "an image padded to a square of 9000 pixels a side would take minutes: refused\n";
$tall = newmagickwand();
magicknewimage($tall, 1, 8999, 'red');
var_dump(magickforwardfouriertransformimage($tall, true), magickinversefouriertransformimage($magnitude, $tall, true), $size($tall));

echo "-- liquid rescales that would carve for minutes are refused\n";
$wand = picture(array_fill(0, 8, 'rrrrrbbbbb'));
var_dump(magickliquidrescaleimage($wand, 1000000, 8, 1, 0), $size($wand));
echo "an image one pixel wide or high is not carved (the carver crashes on it): FALSE, the reason on the wand\n";
foreach ([[1, 5, 10, 10], [10, 1, 5, 3], [2, 1, 188, 32], [10, 1, 2, 1], [1, 1, 1, 1]] as [$width, $height, $columns, $rows]) {
    $wand = newmagickwand();
    magicknewimage($wand, $width, $height, '#00ff0080');
    $ok = magickliquidrescaleimage($wand, $columns, $rows, 0, 0);
    printf("%dx%d to %dx%d: %s %s\n", $width, $height, $columns, $rows, json_encode($ok), $ok ? $size($wand) : rtrim(strtok(magickgetexceptionstring($wand), '`')));
}
echo "a pinged image (no pixels) is not carved: FALSE, the reason on the wand\n";
$file = scratch_dir() . '/bar.png';
$png = picture(array_fill(0, 8, 'rrrrrbbbbb'));
magicksetimageformat($png, 'PNG');
file_put_contents($file, magickgetimageblob($png));
$pinged = newmagickwand();
magickpingimage($pinged, $file);
var_dump(magickliquidrescaleimage($pinged, 6, 8, 1, 0), strtok(magickgetexceptionstring($pinged), '(') === 'the image has no pixels ');
echo "-- refusals\n";
$wand = picture(['rb']);
var_dump(magickliquidrescaleimage($wand, 2, 2, 1e9, 0), magickliquidrescaleimage($wand, 2, 2, -1, 272), magickliquidrescaleimage($wand, 2, 2, 1, NAN));
var_dump(magickextentimage(newdrawingwand(), 1, 1, 0, 0), magicktransposeimage(newpixelwand()));
var_dump(magickinversefouriertransformimage($wand, newdrawingwand(), true));
echo "-- a deskew where the library's limits leave its matrices no room: FALSE, and the process ends cleanly\n";
$wand = picture(array_fill(0, 8, 'rrrrrbbbbb'));
magicksetresourcelimit(QL_AreaResource, 1);
magicksetresourcelimit(QL_DiskResource, 1);
var_dump(magickdeskewimage($wand, 0), magickgetexceptionstring($wand) !== '');
?>
--EXPECT--
-- the size each leaves on a 10x8 image
extent 14x10 at -2,-1        true 14x10
extent 4.9x3 at 1,1          true 4x3
extent 0x3                   true 10x8
extent far beyond any image  false 10x8
adaptive resize 5x4          true 5x4
adaptive resize NAN x 4      false 10x8
liquid rescale 6x8           true 6x8
liquid rescale 14x9          true 14x9
liquid rescale 0x8           false 10x8
transpose                    true 8x10
transverse                   true 8x10
-- extent keeps the pixels at the offset, the rest the background
..../.rb./.l#.
-- transpose and transverse mirror along the diagonals
magicktransposeimage rl/b#/.y
magicktransverseimage y./#b/lr
-- deskew straightens a tilted bar
bool(true)
[256] magickdeskewimage(): value of threshold argument (NAN) was invalid. It must match "-1073741824 <= threshold <= 1073741824"
NULL
-- a region of interest in a new wand, the source unchanged
MagickWand resource b./#y 3x3
bool(false)
-- the Fourier transforms: magnitude and phase, and back
bool(true)
float(2)
bool(true)
string(3) "8x8"
the picture again
a phase wand without images: FALSE, the reason on the magnitude wand
bool(false)
bool(true)
bool(false)
an image padded to a square of 9000 pixels a side would take minutes: refused
[256] magickforwardfouriertransformimage(): a Fourier transform of an image padded to 9000x9000 pixels would take 8.1e+7 steps, more than the 6.71e+7 a call may take
[256] magickinversefouriertransformimage(): a Fourier transform of an image padded to 9000x9000 pixels would take 8.1e+7 steps, more than the 6.71e+7 a call may take
bool(false)
bool(false)
string(6) "1x8999"
-- liquid rescales that would carve for minutes are refused
[256] magickliquidrescaleimage(): a liquid rescale of 999990 seams over 8000000 pixels would take 8.0e+12 steps, more than the 1.72e+10 a call may take
bool(false)
string(4) "10x8"
an image one pixel wide or high is not carved (the carver crashes on it): FALSE, the reason on the wand
1x5 to 10x10: false a liquid rescale needs an image of 2 pixels or more each way
10x1 to 5x3: false a liquid rescale needs an image of 2 pixels or more each way
2x1 to 188x32: false a liquid rescale needs an image of 2 pixels or more each way
10x1 to 2x1: true 2x1
1x1 to 1x1: true 1x1
a pinged image (no pixels) is not carved: FALSE, the reason on the wand
bool(false)
bool(true)
-- refusals
[256] magickliquidrescaleimage(): value of delta_x argument (1.0e+9) was invalid. It must match "0 <= delta_x <= 1000"
[256] magickliquidrescaleimage(): value of delta_x argument (-1) was invalid. It must match "0 <= delta_x <= 1000"
[256] magickliquidrescaleimage(): value of rigidity argument (NAN) was invalid. It must match "-1073741824 <= rigidity <= 1073741824"
NULL
NULL
NULL
[256] magickextentimage(): function requires a MagickWand resource
[256] magicktransposeimage(): function requires a MagickWand resource
NULL
NULL
[256] magickinversefouriertransformimage(): function requires a MagickWand resource
NULL
-- a deskew where the library's limits leave its matrices no room: FALSE, and the process ends cleanly
bool(false)
bool(true)
