--TEST--
Colour arguments: a PixelWand of either kind, a colour string, "", an unknown name, another kind
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$blue = newpixelwand('blue');
$gone = newpixelwand('green');
$stale = $gone;
destroypixelwand($gone);
$cases = [
    'PixelWand' => $blue,
    'string' => 'red',
    'empty string' => '',
    'NULL' => null,
    'unknown name' => 'no-such-colour',
    'MagickWand' => newmagickwand(),
    'destroyed PixelWand' => $stale,
];
foreach ($cases as $label => $colour) {
    echo "-- $label\n";
    $wand = colour_wand('white');
    var_dump(magickborderimage($wand, $colour, 1, 1));
    echo magickgetimagewidth($wand), ' ', colour_of($wand), "\n";
    $new = newmagickwand();
    var_dump(magicknewimage($new, 1, 1, $colour));
    echo magickgetnumberimages($new), ' ', magickgetnumberimages($new) ? colour_of($new) : '-', "\n";
}
echo "-- the script's PixelWand stays valid and unchanged\n";
var_dump(ispixelwand($blue), pixelgetcolorasstring($blue));

echo "-- two colours: a refusal of the second after a temporary first\n";
$wand = colour_wand('white');
var_dump(magicktintimage($wand, 'red', $wand));
var_dump(magicktintimage($wand, 'red', 'no-such-colour'));
var_dump(magicktintimage($wand, $blue, 'gray50'), colour_of($wand));

echo "-- every call sees a fresh colour, whatever the call before it was given\n";
foreach (['red', '', 'no-such-colour', '', 'rgba(0,0,255,0.5)', ''] as $colour) {
    $new = newmagickwand();
    magicknewimage($new, 1, 1, $colour);
    echo "'$colour': ", magickgetnumberimages($new) ? colour_of($new) : '-', "\n";
}

echo "-- a DrawingWand first\n";
$drawing = newdrawingwand();
var_dump(drawsetfillcolor($drawing, 'red'), drawsetfillcolor($drawing, $drawing));
var_dump(str_contains(drawgetvectorgraphics($drawing), "fill '" . array_search('red', host_text('drawn colours')) . "'"));
?>
--EXPECTF--
-- PixelWand
bool(true)
3 blue
bool(true)
1 blue
-- string
bool(true)
3 red
bool(true)
1 red
-- empty string
bool(true)
3 black
bool(true)
1 black
-- NULL
bool(true)
3 black
bool(true)
1 black
-- unknown name
[256] magickborderimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' @ warning/color.c/GetColorCompliance/%d) [on C source line %d]
NULL
1 white
[256] magicknewimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' @ warning/color.c/GetColorCompliance/%d) [on C source line %d]
NULL
0 -
-- MagickWand
[256] magickborderimage(): invalid resource type as argument #2; a PixelWand resource is required
NULL
1 white
[256] magicknewimage(): invalid resource type as fourth argument; a PixelWand resource is required
NULL
0 -
-- destroyed PixelWand
[256] magickborderimage(): %d is not a valid resource
[256] magickborderimage(): %d is not a valid resource
[256] magickborderimage(): invalid resource type as argument #2; a PixelWand resource is required
NULL
1 white
[256] magicknewimage(): %d is not a valid resource
[256] magicknewimage(): %d is not a valid resource
[256] magicknewimage(): invalid resource type as fourth argument; a PixelWand resource is required
NULL
0 -
-- the script's PixelWand stays valid and unchanged
bool(true)
string(13) "srgb(0,0,255)"
-- two colours: a refusal of the second after a temporary first
[256] magicktintimage(): invalid resource type as argument #3; a PixelWand resource is required
NULL
[256] magicktintimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' @ warning/color.c/GetColorCompliance/%d) [on C source line %d]
NULL
bool(true)
string(%d) "%s"
-- every call sees a fresh colour, whatever the call before it was given
'red': red
'': black
[256] magicknewimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' @ %s) [on C source line %d]
'no-such-colour': -
'': black
'rgba(0,0,255,0.5)': srgba(0,0,255,0.%d)
'': black
-- a DrawingWand first
[256] drawsetfillcolor(): invalid resource type as argument #2; a PixelWand resource is required
NULL
NULL
bool(true)
