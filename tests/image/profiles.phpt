--TEST--
Colour profiles: a real ICC transform and back, profiles read back as they were removed, all removed at once, stripped
--FILE--
<?php
require __DIR__ . '/pictures.inc';
$srgb = file_get_contents('/usr/share/color/icc/sRGB.icc');
$adobe = file_get_contents('/usr/share/color/icc/compatibleWithAdobeRGB1998.icc');

echo "-- the first profile describes the pixels; the next one transforms them\n";
$wand = picture(['RGW']);
var_dump(magickprofileimage($wand, 'icc', $srgb), near(rgb_of($wand, 0), [1, 0, 0], 0.002));
var_dump(magickprofileimage($wand, 'icc', $adobe));
/* sRGB's red, green and white in Adobe RGB (1998) */
var_dump(near(rgb_of($wand, 0), [0.859, 0, 0]), near(rgb_of($wand, 1), [0.565, 1, 0.235]), near(rgb_of($wand, 2), [1, 1, 1]));
echo "-- and back to sRGB\n";
var_dump(magickprofileimage($wand, 'icc', $srgb), near(rgb_of($wand, 0), [1, 0, 0]), near(rgb_of($wand, 1), [0, 1, 0]));
echo "-- removed, the profile comes back whole; then it is gone\n";
$removed = magickremoveimageprofile($wand, 'icc');
var_dump($removed === $srgb, magickremoveimageprofile($wand, 'icc'));
echo "-- without a profile, a new one only describes the pixels\n";
var_dump(magickprofileimage($wand, 'icc', $adobe), near(rgb_of($wand, 0), [1, 0, 0], 0.002), magickremoveimageprofile($wand, 'icc') === $adobe);
echo "-- a profile that is no ICC profile: FALSE, the reason on the wand\n";
magickprofileimage($wand, 'icc', $srgb);
var_dump(magickprofileimage($wand, 'icc', 'not a profile'), magickgetexceptionstring($wand) !== '');

echo "-- other profiles are kept as given, zero bytes and all\n";
$wand = picture(['W']);
var_dump(magickprofileimage($wand, 'quillet', "a\0b"), magickprofileimage($wand, 'other', 'x'));
var_dump(magickremoveimageprofile($wand, 'quillet') === "a\0b");
echo "-- a name without data removes that profile\n";
var_dump(magickprofileimage($wand, 'other'), magickremoveimageprofile($wand, 'other'));
magickprofileimage($wand, 'other', 'x');
var_dump(magickprofileimage($wand, 'other', ''), magickremoveimageprofile($wand, 'other'));
echo "-- every profile at once\n";
magickprofileimage($wand, 'icc', $srgb);
magickprofileimage($wand, 'quillet', 'q');
var_dump(magickremoveimageprofiles($wand), magickremoveimageprofile($wand, 'icc'), magickremoveimageprofile($wand, 'quillet'));
var_dump(magickremoveimageprofiles($wand));
echo "-- strip: profiles go too\n";
magickprofileimage($wand, 'quillet', 'q');
var_dump(magickstripimage($wand), magickremoveimageprofile($wand, 'quillet'));

echo "-- an empty wand: FALSE, not an empty string\n";
$empty = newmagickwand();
var_dump(magickremoveimageprofile($empty, 'icc'), magickprofileimage($empty, 'icc', $srgb), magickremoveimageprofiles($empty),
    magickstripimage($empty), magickgetexceptionstring($empty));
echo "-- an empty name is refused before the wand is looked at\n";
$drawing = newdrawingwand();
var_dump(magickprofileimage($drawing, '', $srgb), magickremoveimageprofile($drawing, ''), magickremoveimageprofile($drawing, 'icc'));
var_dump(magickprofileimage($wand, 'icc', $srgb, 1));
?>
--EXPECTF--
-- the first profile describes the pixels; the next one transforms them
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
-- and back to sRGB
bool(true)
bool(true)
bool(true)
-- removed, the profile comes back whole; then it is gone
bool(true)
string(0) ""
-- without a profile, a new one only describes the pixels
bool(true)
bool(true)
bool(true)
-- a profile that is no ICC profile: FALSE, the reason on the wand
bool(false)
bool(true)
-- other profiles are kept as given, zero bytes and all
bool(true)
bool(true)
bool(true)
-- a name without data removes that profile
bool(true)
string(0) ""
bool(true)
string(0) ""
-- every profile at once
bool(true)
string(0) ""
string(0) ""
bool(true)
-- strip: profiles go too
bool(true)
string(0) ""
-- an empty wand: FALSE, not an empty string
bool(false)
bool(false)
bool(false)
bool(false)
string(%d) "%Scontains no images%s"
-- an empty name is refused before the wand is looked at
[256] magickprofileimage(): Parameter cannot be an empty string
[256] magickremoveimageprofile(): Parameter cannot be an empty string
[256] magickremoveimageprofile(): function requires a MagickWand resource
NULL
NULL
NULL
[2] magickprofileimage() expects at most 3 arguments, 4 given
[256] magickprofileimage(): error in function call
NULL
