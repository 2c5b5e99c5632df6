--TEST--
Extreme sizes and offsets: the library answers at once, as it does for any size no image can have, and never crashes
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$cases = [
    'frame, bevels of PHP_INT_MAX' => fn ($w) => magickframeimage($w, 'red', 0, 0, PHP_INT_MAX, PHP_INT_MAX),
    'frame, bevels of PHP_INT_MIN' => fn ($w) => magickframeimage($w, 'red', 4, 4, PHP_INT_MIN, PHP_INT_MIN),
    'frame of 1e19' => fn ($w) => magickframeimage($w, 'red', 1e19, 1e19, 1, 1),
    'border of 1e19' => fn ($w) => magickborderimage($w, 'red', 1e19, 1),
    'crop at PHP_INT_MAX' => fn ($w) => magickcropimage($w, 4, 4, PHP_INT_MAX, PHP_INT_MAX),
    'crop of 1e19 at PHP_INT_MIN' => fn ($w) => magickcropimage($w, 1e19, 1e19, PHP_INT_MIN, PHP_INT_MIN),
    'chop at PHP_INT_MIN' => fn ($w) => magickchopimage($w, 2, 2, PHP_INT_MIN, 0),
    'splice of PHP_INT_MAX' => fn ($w) => magickspliceimage($w, PHP_INT_MAX, PHP_INT_MAX, PHP_INT_MAX, PHP_INT_MIN),
    'splice of -1' => fn ($w) => magickspliceimage($w, -1, -1, 0, 0),
    'shave of PHP_INT_MAX' => fn ($w) => magickshaveimage($w, PHP_INT_MAX, PHP_INT_MAX),
    'shave of -1' => fn ($w) => magickshaveimage($w, -1, 0),
    'raise of 1e19 at PHP_INT_MAX' => fn ($w) => magickraiseimage($w, 1e19, 1e19, PHP_INT_MAX, PHP_INT_MAX),
    'resize to 1e19' => fn ($w) => magickresizeimage($w, 1e19, 1e19, QL_LanczosFilter, 1.0),
    'thumbnail to NaN' => fn ($w) => magickthumbnailimage($w, NAN, NAN),
];
foreach ($cases as $label => $call) {
    $wand = ppm_wand(8, 8);
    $result = $call($wand);
    // the wand goes on working afterwards
    printf("%-30s %s, then %s\n", $label, var_export($result, true), var_export(magickflipimage($wand), true));
}
?>
--EXPECT--
frame, bevels of PHP_INT_MAX   false, then true
frame, bevels of PHP_INT_MIN   false, then true
frame of 1e19                  false, then true
border of 1e19                 false, then true
crop at PHP_INT_MAX            true, then true
crop of 1e19 at PHP_INT_MIN    true, then true
chop at PHP_INT_MIN            false, then true
splice of PHP_INT_MAX          false, then true
splice of -1                   false, then true
shave of PHP_INT_MAX           false, then true
shave of -1                    false, then true
raise of 1e19 at PHP_INT_MAX   false, then true
resize to 1e19                 false, then true
thumbnail to NaN               false, then true
