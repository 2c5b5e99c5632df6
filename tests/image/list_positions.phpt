--TEST--
Filters and colour operations on a list: only the current image changes, the position stays; empty wands answer FALSE
--FILE--
<?php
require __DIR__ . '/pictures.inc';
$Q = QL_QuantumRange;
$other = fn () => picture(array_fill(0, 6, 'KWKWKW'));
$operations = [
    'magickblurimage' => fn ($w) => magickblurimage($w, 1, 1),
    'magickgaussianblurimage' => fn ($w) => magickgaussianblurimage($w, 1, 1, QL_RedChannel),
    'magicksharpenimage' => fn ($w) => magicksharpenimage($w, 1, 1),
    'magickunsharpmaskimage' => fn ($w) => magickunsharpmaskimage($w, 1, 1, 1, 0),
    'magickradialblurimage' => fn ($w) => magickradialblurimage($w, 30),
    'magickmotionblurimage' => fn ($w) => magickmotionblurimage($w, 2, 1, 0),
    'magickcharcoalimage' => fn ($w) => magickcharcoalimage($w, 1, 1),
    'magickembossimage' => fn ($w) => magickembossimage($w, 1, 1),
    'magickedgeimage' => fn ($w) => magickedgeimage($w, 1),
    'magickmedianfilterimage' => fn ($w) => magickmedianfilterimage($w, 3),
    'magickoilpaintimage' => fn ($w) => magickoilpaintimage($w, 1),
    'magickreducenoiseimage' => fn ($w) => magickreducenoiseimage($w, 3),
    'magickspreadimage' => fn ($w) => magickspreadimage($w, 1),
    'magickimplodeimage' => fn ($w) => magickimplodeimage($w, 0.5),
    'magickswirlimage' => fn ($w) => magickswirlimage($w, 90),
    'magickwaveimage' => fn ($w) => magickwaveimage($w, 1, 4),
    'magickshadowimage' => fn ($w) => magickshadowimage($w, 50, 1, 1, 1),
    'magickdespeckleimage' => fn ($w) => magickdespeckleimage($w),
    'magickenhanceimage' => fn ($w) => magickenhanceimage($w),
    'magickaddnoiseimage' => fn ($w) => magickaddnoiseimage($w, QL_UniformNoise),
    'magicksepiatoneimage' => fn ($w) => magicksepiatoneimage($w, $Q / 2),
    'magicksolarizeimage' => fn ($w) => magicksolarizeimage($w, $Q / 2),
    'magickconvolveimage' => fn ($w) => magickconvolveimage($w, [0.5]),
    'magickfximage' => fn ($w) => magickfximage($w, 'u*0.5'),
    'magicksteganoimage' => fn ($w) => magicksteganoimage($w, $other(), 0),
    'magickstereoimage' => fn ($w) => magickstereoimage($w, $other()),
    'magickpreviewimages' => fn ($w) => magickpreviewimages($w, QL_SolarizePreview),
    'magickadaptivethresholdimage' => fn ($w) => magickadaptivethresholdimage($w, 3, 3, 0),
    'magickblackthresholdimage' => fn ($w) => magickblackthresholdimage($w, 'gray50'),
    'magickwhitethresholdimage' => fn ($w) => magickwhitethresholdimage($w, 'gray50'),
    'magickthresholdimage' => fn ($w) => magickthresholdimage($w, $Q / 2),
    'magickcolorizeimage' => fn ($w) => magickcolorizeimage($w, 'red', 'gray50'),
    'magicktintimage' => fn ($w) => magicktintimage($w, 'red', 'gray50'),
    'magickcontrastimage' => fn ($w) => magickcontrastimage($w, true),
    'magickcyclecolormapimage' => fn ($w) => magickcyclecolormapimage($w, 1),
    'magickequalizeimage' => fn ($w) => magickequalizeimage($w),
    'magickevaluateimage' => fn ($w) => magickevaluateimage($w, QL_SubtractEvaluateOperator, $Q / 8),
    'magickgammaimage' => fn ($w) => magickgammaimage($w, 2),
    'magicklevelimage' => fn ($w) => magicklevelimage($w, $Q / 4, 1, $Q * 3 / 4),
    'magickmapimage' => fn ($w) => magickmapimage($w, $other()),
    'magickmodulateimage' => fn ($w) => magickmodulateimage($w, 50, 100, 100),
    'magicknegateimage' => fn ($w) => magicknegateimage($w),
    'magicknormalizeimage' => fn ($w) => magicknormalizeimage($w),
    'magickposterizeimage' => fn ($w) => magickposterizeimage($w, 2),
    'magickquantizeimage' => fn ($w) => magickquantizeimage($w, 2, QL_RGBColorspace, 0, false, false),
    'magickrecolorimage' => fn ($w) => magickrecolorimage($w, [0, 0, 1, 0, 1, 0, 1, 0, 0]),
    'magickseparateimagechannel' => fn ($w) => magickseparateimagechannel($w, QL_GreenChannel),
    'magickclipimage' => fn ($w) => magickclipimage($w),
    'magickclippathimage' => fn ($w) => magickclippathimage($w, '#1', true),
    'magickprofileimage' => fn ($w) => magickprofileimage($w, 'quillet', 'q'),
    'magickremoveimageprofile' => fn ($w) => magickremoveimageprofile($w, 'icc'),
    'magickremoveimageprofiles' => fn ($w) => magickremoveimageprofiles($w),
    'magickstripimage' => fn ($w) => magickstripimage($w),
];
/* Three pictures of the same pattern in different colours; the wand's position on one of them. */
function listed(int $count, int $position)
{
    $wand = newmagickwand();
    foreach (array_slice(['RRGGBBKK', 'PP2233WW', '11446655'], 0, $count) as $colours) {
        $rows = [];
        for ($row = 0; $row < 6; $row++) {
            $rows[] = substr($colours . $colours, $row, 6);
        }
        magickaddimage($wand, picture($rows));
    }
    if ($count > 0) {
        magicksetimageindex($wand, $position);
    }
    return $wand;
}
function snapshot($wand): array
{
    $pictures = [];
    for ($at = 0; $at < magickgetnumberimages($wand); $at++) {
        magicksetimageindex($wand, $at);
        $pictures[] = pixels_of($wand);
    }
    return $pictures;
}
$states = ['empty' => [0, 0], 'one' => [1, 0], 'start' => [3, 0], 'middle' => [3, 1], 'end' => [3, 2]];
$surprises = [];
foreach ($operations as $name => $operation) {
    $seen = [];
    foreach ($states as $state => [$count, $position]) {
        $wand = listed($count, $position);
        $before = snapshot($wand);
        if ($count > 0) {
            magicksetimageindex($wand, $position);
        }
        $result = $operation($wand);
        $seen[] = "$state " . (is_resource($result) ? 'wand' : json_encode($result));
        if ($count == 0) {
            if (!str_contains((string) magickgetexceptionstring($wand), 'contains no images')) {
                $seen[] = 'no reason';
            }
            continue;
        }
        if (magickgetimageindex($wand) !== $position || magickgetnumberimages($wand) != $count) {
            $surprises[] = "$name at $state: now at " . magickgetimageindex($wand) . ' of ' . magickgetnumberimages($wand);
        }
        $after = snapshot($wand);
        for ($at = 0; $at < $count; $at++) {
            if ($at != $position && $after[$at] != $before[$at]) {
                $surprises[] = "$name at $state: image $at changed";
            }
        }
    }
    echo $name, ': ', implode(', ', $seen), "\n";
}
echo "-- every image but the current one kept, every position kept\n";
var_dump($surprises);

echo "-- quantizing the images: the current one and those after it\n";
foreach ([0, 1, 2] as $position) {
    $wand = listed(3, $position);
    $before = snapshot($wand);
    magicksetimageindex($wand, $position);
    var_dump(magickquantizeimages($wand, 2, QL_RGBColorspace, 0, false, false), magickgetimageindex($wand));
    echo count(array_filter(array_map(fn ($a, $b) => $a != $b, snapshot($wand), $before))), " changed\n";
}
var_dump(magickquantizeimages(newmagickwand(), 2, QL_RGBColorspace, 0, false, false));
?>
--EXPECT--
magickblurimage: empty false, one true, start true, middle true, end true
magickgaussianblurimage: empty false, one true, start true, middle true, end true
magicksharpenimage: empty false, one true, start true, middle true, end true
magickunsharpmaskimage: empty false, one true, start true, middle true, end true
magickradialblurimage: empty false, one true, start true, middle true, end true
magickmotionblurimage: empty false, one true, start true, middle true, end true
magickcharcoalimage: empty false, one true, start true, middle true, end true
magickembossimage: empty false, one true, start true, middle true, end true
magickedgeimage: empty false, one true, start true, middle true, end true
magickmedianfilterimage: empty false, one true, start true, middle true, end true
magickoilpaintimage: empty false, one true, start true, middle true, end true
magickreducenoiseimage: empty false, one true, start true, middle true, end true
magickspreadimage: empty false, one true, start true, middle true, end true
magickimplodeimage: empty false, one true, start true, middle true, end true
magickswirlimage: empty false, one true, start true, middle true, end true
magickwaveimage: empty false, one true, start true, middle true, end true
magickshadowimage: empty false, one true, start true, middle true, end true
magickdespeckleimage: empty false, one true, start true, middle true, end true
magickenhanceimage: empty false, one true, start true, middle true, end true
magickaddnoiseimage: empty false, one true, start true, middle true, end true
magicksepiatoneimage: empty false, one true, start true, middle true, end true
magicksolarizeimage: empty false, one true, start true, middle true, end true
magickconvolveimage: empty false, one true, start true, middle true, end true
magickfximage: empty false, no reason, one wand, start wand, middle wand, end wand
magicksteganoimage: empty false, one wand, start wand, middle wand, end wand
magickstereoimage: empty false, one wand, start wand, middle wand, end wand
magickpreviewimages: empty false, no reason, one wand, start wand, middle wand, end wand
magickadaptivethresholdimage: empty false, one true, start true, middle true, end true
magickblackthresholdimage: empty false, one true, start true, middle true, end true
magickwhitethresholdimage: empty false, one true, start true, middle true, end true
magickthresholdimage: empty false, one true, start true, middle true, end true
magickcolorizeimage: empty false, one true, start true, middle true, end true
magicktintimage: empty false, one true, start true, middle true, end true
magickcontrastimage: empty false, one true, start true, middle true, end true
magickcyclecolormapimage: empty false, one true, start true, middle true, end true
magickequalizeimage: empty false, one true, start true, middle true, end true
magickevaluateimage: empty false, one true, start true, middle true, end true
magickgammaimage: empty false, one true, start true, middle true, end true
magicklevelimage: empty false, one true, start true, middle true, end true
magickmapimage: empty false, one true, start true, middle true, end true
magickmodulateimage: empty false, one true, start true, middle true, end true
magicknegateimage: empty false, one true, start true, middle true, end true
magicknormalizeimage: empty false, one true, start true, middle true, end true
magickposterizeimage: empty false, one true, start true, middle true, end true
magickquantizeimage: empty false, one true, start true, middle true, end true
magickrecolorimage: empty false, one true, start true, middle true, end true
magickseparateimagechannel: empty false, one true, start true, middle true, end true
magickclipimage: empty false, one false, start false, middle false, end false
magickclippathimage: empty false, one false, start false, middle false, end false
magickprofileimage: empty false, one true, start true, middle true, end true
magickremoveimageprofile: empty false, one "", start "", middle "", end ""
magickremoveimageprofiles: empty false, one true, start true, middle true, end true
magickstripimage: empty false, one true, start true, middle true, end true
-- every image but the current one kept, every position kept
array(0) {
}
-- quantizing the images: the current one and those after it
bool(true)
int(0)
3 changed
bool(true)
int(1)
2 changed
bool(true)
int(2)
1 changed
bool(false)
