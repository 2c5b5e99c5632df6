--TEST--
Profiles: bytes with NUL bytes set, read back whole, written and read again; an ICC profile from a Debian package
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$icc = file_get_contents('/usr/share/color/icc/sRGB.icc');
$profiles = [
    // name => bytes, formats that keep a profile of that name
    'icc' => [$icc, ['MIFF', 'PNG', 'JPEG', 'TIFF', 'GIF']],
    'quillet-test' => ["\0a\0\0b\xff\0", ['MIFF', 'PNG']],
];
foreach ($profiles as $name => [$bytes, $formats]) {
    echo "-- $name\n";
    var_dump(substr_count($bytes, "\0") > 0);
    $wand = ppm_wand();
    var_dump(magicksetimageprofile($wand, $name, $bytes), magickgetimageprofile($wand, $name) === $bytes);
    foreach ($formats as $format) {
        $path = scratch_dir() . "/profile." . strtolower($format);
        magickwriteimage($wand, $path);
        $read = newmagickwand();
        magickreadimage($read, $path);
        echo "$format ", var_export(magickgetimageprofile($read, $name) === $bytes, true), "\n";
    }
}

echo "-- a profile replaced, and one of another image of the list\n";
$wand = newmagickwand();
magickreadimageblob($wand, ppm_blob(1, 1));
magickreadimageblob($wand, ppm_blob(1, 1));
magicksetimageprofile($wand, 'quillet-test', 'first');
magicksetimageprofile($wand, 'quillet-test', "second\0");
magicksetimageindex($wand, 1);
var_dump(magickgetimageprofile($wand, 'quillet-test'));
magicksetimageindex($wand, 0);
var_dump(magickgetimageprofile($wand, 'quillet-test') === "second\0");

echo "-- a profile the image lacks\n";
var_dump(magickgetimageprofile($wand, 'iptc'), wandhasexception($wand));

echo "-- empty strings are refused before the wand is looked at\n";
$drawing = newdrawingwand();
var_dump(magickgetimageprofile($drawing, ''), magicksetimageprofile($drawing, '', 'x'), magicksetimageprofile($drawing, 'icc', ''));
var_dump(magickgetimageprofile($drawing, 'icc'), magicksetimageprofile($drawing, 'icc', 'x'));
?>
--EXPECT--
-- icc
bool(true)
bool(true)
bool(true)
MIFF true
PNG true
JPEG true
TIFF true
GIF true
-- quillet-test
bool(true)
bool(true)
bool(true)
MIFF true
PNG true
-- a profile replaced, and one of another image of the list
string(0) ""
bool(true)
-- a profile the image lacks
string(0) ""
bool(false)
-- empty strings are refused before the wand is looked at
[256] magickgetimageprofile(): Parameter cannot be an empty string
[256] magicksetimageprofile(): Parameter(s) cannot be an empty strings
[256] magicksetimageprofile(): Parameter(s) cannot be an empty strings
NULL
NULL
NULL
[256] magickgetimageprofile(): function requires a MagickWand resource
[256] magicksetimageprofile(): function requires a MagickWand resource
NULL
NULL
