--TEST--
Properties, attributes and options: set and read back, written and read again; expression names
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$kinds = [
    'property' => ['magickgetimageproperty', 'magicksetimageproperty'],
    'attribute' => ['magickgetimageattribute', 'magicksetimageattribute'],
];
foreach ($kinds as $label => [$get, $set]) {
    echo "-- $label\n";
    $wand = ppm_wand();
    var_dump($set($wand, 'comment', 'a comment'), $set($wand, 'quillet:note', "two\nlines"));
    var_dump($get($wand, 'comment'), $get($wand, 'quillet:note'));
    // both names reach the same text
    var_dump(magickgetimageproperty($wand, 'comment') === magickgetimageattribute($wand, 'comment'));
    foreach (['MIFF', 'PNG', 'GIF', 'JPEG', 'TIFF'] as $format) {
        $path = scratch_dir() . "/$label." . strtolower($format);
        magickwriteimage($wand, $path);
        $read = newmagickwand();
        magickreadimage($read, $path);
        $texts = json_encode($get($read, 'comment')) . ' ' . json_encode($get($read, 'quillet:note'));
        // 7 reads a MIFF header's text of two lines back as the comment
        printf("%-4s %s\n", $format, $format === 'MIFF' && $texts === host_text('MIFF comment and note') ? "as the library's version reads them" : $texts);
    }
    echo "an empty value removes it, a name the image lacks reads as \"\"\n";
    var_dump($set($wand, 'comment', ''), $get($wand, 'comment'), $get($wand, 'no-such-name'), wandhasexception($wand));
    var_dump($set($wand, '', 'x'), $get($wand, ''), $get(newdrawingwand(), ''), $set(newdrawingwand(), 'comment', 'x'));
}

echo "-- each image of a list has its own\n";
$list = newmagickwand();
magickreadimageblob($list, ppm_blob(1, 1));
magickreadimageblob($list, ppm_blob(1, 1));
magicksetimageindex($list, 1);
magicksetimageproperty($list, 'comment', 'second');
magicksetimageindex($list, 0);
var_dump(magickgetimageproperty($list, 'comment'));
magicksetimageindex($list, 1);
var_dump(magickgetimageproperty($list, 'comment'));

echo "-- expressions on the image\n";
$wand = ppm_wand(3, 2);
// an unknown symbol leaves an error on the image: the expressions after it are evaluated all the same
foreach (['fx:w*h', 'FX:w * h', 'pixel:p{1,1}', 'hex:p', 'fx:0 ? 1 : 2', 'fx:whilex', 'fx:h', 'pixel:p'] as $name) {
    printf("%-16s %s\n", $name, json_encode(magickgetimageproperty($wand, $name)));
}
echo "loops that may never end and expressions from files are not evaluated\n";
foreach (['fx:while(1, 1)', 'fx:while(0, 1)', 'FX: W H I L E (1,1)', 'fx:for(0, 1, 0)', 'fx:do(1, 0)', 'fx:1 + while(1,1)', 'pixel:while(1,1)', 'hex:for(0,1,0)', 'fx:@/etc/hostname', 'pixel: @/etc/hostname'] as $name) {
    printf("%-20s %s %s\n", $name, json_encode(magickgetimageproperty($wand, $name)), json_encode(magickgetimageattribute($wand, $name)));
}
echo "an fx: answer is not kept on the image, and no fx: property can be set\n";
var_dump(magicksetimageproperty($wand, 'fx:w', '7'), magicksetimageattribute($wand, 'Fx:w', '7'), magickgetimageproperty($wand, 'fx:w'));
$copy = magickgetimage($wand);
foreach (['MIFF', 'PNG'] as $format) {
    magicksetimageformat($copy, $format);
    var_dump(str_contains(magickgetimageblob($copy), 'fx:'));
}

echo "-- options: the encoder of the format reads them\n";
$wand = ppm_wand();
magicksetimageformat($wand, 'PNG');
$colour_type = fn ($wand) => ord(magickgetimageblob($wand)[25]);
var_dump($colour_type($wand));
var_dump(magicksetimageoption($wand, 'png', 'color-type', '6'), $colour_type($wand));
var_dump(magicksetimageoption($wand, '', 'color-type', '6'), magicksetimageoption($wand, 'png', '', '6'), magicksetimageoption($wand, 'png', 'color-type', ''));
var_dump(magicksetimageoption(newdrawingwand(), '', 'color-type', '6'), magicksetimageoption(newdrawingwand(), 'png', 'color-type', '6'));
?>
--EXPECT--
-- property
bool(true)
bool(true)
string(9) "a comment"
string(9) "two
lines"
bool(true)
MIFF as the library's version reads them
PNG  "a comment" "two\nlines"
GIF  "a comment" ""
JPEG "a comment" ""
TIFF "a comment" ""
an empty value removes it, a name the image lacks reads as ""
bool(true)
string(0) ""
string(0) ""
bool(false)
[256] magicksetimageproperty(): Parameter cannot be an empty string
[256] magickgetimageproperty(): Parameter cannot be an empty string
[256] magickgetimageproperty(): Parameter cannot be an empty string
[256] magicksetimageproperty(): function requires a MagickWand resource
NULL
NULL
NULL
NULL
-- attribute
bool(true)
bool(true)
string(9) "a comment"
string(9) "two
lines"
bool(true)
MIFF as the library's version reads them
PNG  "a comment" "two\nlines"
GIF  "a comment" ""
JPEG "a comment" ""
TIFF "a comment" ""
an empty value removes it, a name the image lacks reads as ""
bool(true)
string(0) ""
string(0) ""
bool(false)
[256] magicksetimageattribute(): Parameter cannot be an empty string
[256] magickgetimageattribute(): Parameter cannot be an empty string
[256] magickgetimageattribute(): Parameter cannot be an empty string
[256] magicksetimageattribute(): function requires a MagickWand resource
NULL
NULL
NULL
NULL
-- each image of a list has its own
string(0) ""
string(6) "second"
-- expressions on the image
fx:w*h           "6"
FX:w * h         "6"
pixel:p{1,1}     "srgb(255,0,0)"
hex:p            "FF0000"
fx:0 ? 1 : 2     "2"
fx:whilex        ""
fx:h             "2"
pixel:p          "srgb(255,0,0)"
loops that may never end and expressions from files are not evaluated
fx:while(1, 1)       "" ""
fx:while(0, 1)       "" ""
FX: W H I L E (1,1)  "" ""
fx:for(0, 1, 0)      "" ""
fx:do(1, 0)          "" ""
fx:1 + while(1,1)    "" ""
pixel:while(1,1)     "" ""
hex:for(0,1,0)       "" ""
fx:@/etc/hostname    "" ""
pixel: @/etc/hostname "" ""
an fx: answer is not kept on the image, and no fx: property can be set
bool(false)
bool(false)
string(1) "3"
bool(false)
bool(false)
-- options: the encoder of the format reads them
int(3)
bool(true)
int(6)
[256] magicksetimageoption(): Parameter(s) cannot be an empty strings
[256] magicksetimageoption(): Parameter(s) cannot be an empty strings
[256] magicksetimageoption(): Parameter(s) cannot be an empty strings
NULL
NULL
NULL
[256] magicksetimageoption(): Parameter(s) cannot be an empty strings
[256] magicksetimageoption(): function requires a MagickWand resource
NULL
NULL
