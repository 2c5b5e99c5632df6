--TEST--
Analysis and image colours on a wand without images: each answers its failure value and leaves the library's reason
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$reference = ppm_wand();
$calls = [
    'magickgetimagewidth' => fn ($w) => magickgetimagewidth($w),
    'magickgetimagesize' => fn ($w) => magickgetimagesize($w),
    'magickgetimagecolors' => fn ($w) => magickgetimagecolors($w),
    'magickgetimagetotalinkdensity' => fn ($w) => magickgetimagetotalinkdensity($w),
    'magickgetimagesignature' => fn ($w) => magickgetimagesignature($w),
    'magickdescribeimage' => fn ($w) => magickdescribeimage($w),
    'magickidentifyimage' => fn ($w) => magickidentifyimage($w),
    'magickgetimagechannelmean' => fn ($w) => magickgetimagechannelmean($w, QL_RedChannel),
    'magickgetimageextrema' => fn ($w) => magickgetimageextrema($w),
    'magickgetimageextrema (channel)' => fn ($w) => magickgetimageextrema($w, QL_RedChannel),
    'magickgetimagedistortion' => fn ($w) => magickgetimagedistortion($w, $reference, QL_MeanSquaredErrorMetric),
    'magickgetimagehistogram' => fn ($w) => magickgetimagehistogram($w),
    'magickgetimagebackgroundcolor' => fn ($w) => magickgetimagebackgroundcolor($w),
    'magickgetimagebordercolor' => fn ($w) => magickgetimagebordercolor($w),
    'magickgetimagemattecolor' => fn ($w) => magickgetimagemattecolor($w),
    'magickgetimagecolormapcolor' => fn ($w) => magickgetimagecolormapcolor($w, 0),
    'magicksetimagebackgroundcolor' => fn ($w) => magicksetimagebackgroundcolor($w, 'red'),
    'magicksetimagebordercolor' => fn ($w) => magicksetimagebordercolor($w, 'red'),
    'magicksetimagemattecolor' => fn ($w) => magicksetimagemattecolor($w, 'red'),
    'magicksetimagecolormapcolor' => fn ($w) => magicksetimagecolormapcolor($w, 0, 'red'),
    'magickgetimageredprimary' => fn ($w) => magickgetimageredprimary($w),
    'magickgetimagewhitepoint' => fn ($w) => magickgetimagewhitepoint($w),
    'magicksetimagegreenprimary' => fn ($w) => magicksetimagegreenprimary($w, 0.3, 0.6),
    'magicksetimagewhitepoint' => fn ($w) => magicksetimagewhitepoint($w, 0.3, 0.3),
    'magickgetimageprofile' => fn ($w) => magickgetimageprofile($w, 'icc'),
    'magicksetimageprofile' => fn ($w) => magicksetimageprofile($w, 'icc', "\0"),
    'magickgetimageproperty' => fn ($w) => magickgetimageproperty($w, 'comment'),
    'magickgetimageproperty (fx:)' => fn ($w) => magickgetimageproperty($w, 'fx:w'),
    'magicksetimageproperty' => fn ($w) => magicksetimageproperty($w, 'comment', 'x'),
    'magickgetimageattribute' => fn ($w) => magickgetimageattribute($w, 'comment'),
    'magicksetimageattribute' => fn ($w) => magicksetimageattribute($w, 'comment', 'x'),
    'magicksetimageattribute (remove)' => fn ($w) => magicksetimageattribute($w, 'comment', ''),
];
$emptied = ppm_wand();
magickremoveimage($emptied);
foreach (['a new wand' => newmagickwand(), 'a wand whose image was removed' => $emptied] as $label => $empty) {
    echo "-- $label\n";
    foreach ($calls as $name => $call) {
        $result = $call($empty);
        printf("%-37s %-8s %s\n", $name, var_export($result, true),
            str_starts_with((string) magickgetexceptionstring($empty), 'wand contains no images') ? 'no images' : 'other: ' . magickgetexceptionstring($empty));
    }
}
echo "-- a reference without images: the reason is left on the first wand\n";
var_dump(magickgetimagedistortion($reference, newmagickwand(), QL_MeanSquaredErrorMetric, QL_RedChannel));
var_dump(str_starts_with(magickgetexceptionstring($reference), 'wand contains no images'));
echo "-- options belong to the wand: they need no image\n";
var_dump(magicksetimageoption(newmagickwand(), 'png', 'color-type', '6'));
?>
--EXPECT--
-- a new wand
magickgetimagewidth                   false    no images
magickgetimagesize                    false    no images
magickgetimagecolors                  false    no images
magickgetimagetotalinkdensity         false    no images
magickgetimagesignature               false    no images
magickdescribeimage                   false    no images
magickidentifyimage                   false    no images
magickgetimagechannelmean             false    no images
magickgetimageextrema                 false    no images
magickgetimageextrema (channel)       false    no images
magickgetimagedistortion              false    no images
magickgetimagehistogram               false    no images
magickgetimagebackgroundcolor         false    no images
magickgetimagebordercolor             false    no images
magickgetimagemattecolor              false    no images
magickgetimagecolormapcolor           false    no images
magicksetimagebackgroundcolor         false    no images
magicksetimagebordercolor             false    no images
magicksetimagemattecolor              false    no images
magicksetimagecolormapcolor           false    no images
magickgetimageredprimary              false    no images
magickgetimagewhitepoint              false    no images
magicksetimagegreenprimary            false    no images
magicksetimagewhitepoint              false    no images
magickgetimageprofile                 false    no images
magicksetimageprofile                 false    no images
magickgetimageproperty                ''       no images
magickgetimageproperty (fx:)          ''       no images
magicksetimageproperty                false    no images
magickgetimageattribute               ''       no images
magicksetimageattribute               false    no images
magicksetimageattribute (remove)      false    no images
-- a wand whose image was removed
magickgetimagewidth                   false    no images
magickgetimagesize                    false    no images
magickgetimagecolors                  false    no images
magickgetimagetotalinkdensity         false    no images
magickgetimagesignature               false    no images
magickdescribeimage                   false    no images
magickidentifyimage                   false    no images
magickgetimagechannelmean             false    no images
magickgetimageextrema                 false    no images
magickgetimageextrema (channel)       false    no images
magickgetimagedistortion              false    no images
magickgetimagehistogram               false    no images
magickgetimagebackgroundcolor         false    no images
magickgetimagebordercolor             false    no images
magickgetimagemattecolor              false    no images
magickgetimagecolormapcolor           false    no images
magicksetimagebackgroundcolor         false    no images
magicksetimagebordercolor             false    no images
magicksetimagemattecolor              false    no images
magicksetimagecolormapcolor           false    no images
magickgetimageredprimary              false    no images
magickgetimagewhitepoint              false    no images
magicksetimagegreenprimary            false    no images
magicksetimagewhitepoint              false    no images
magickgetimageprofile                 false    no images
magicksetimageprofile                 false    no images
magickgetimageproperty                ''       no images
magickgetimageproperty (fx:)          ''       no images
magicksetimageproperty                false    no images
magickgetimageattribute               ''       no images
magicksetimageattribute               false    no images
magicksetimageattribute (remove)      false    no images
-- a reference without images: the reason is left on the first wand
bool(false)
bool(true)
-- options belong to the wand: they need no image
bool(true)
