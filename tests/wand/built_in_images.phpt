--TEST--
Built-in images: the library's own images read with the part after the prefix as it stands, under open_basedir too; their pixels, sizes and failures
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$range = QL_QuantumRange;
$rgb = function ($wand, $x = 0, $y = 0) use ($range) {
    $colour = pixelgetquantumcolor(magickgetimagepixelcolor($wand, $x, $y));
    return implode(',', array_map(fn ($value) => $value == $range ? 'Q' : ($value == 0 ? '0' : 'm'), [$colour['r'], $colour['g'], $colour['b']]));
};
$read = function (string $name, array $size = []) {
    $wand = newmagickwand();
    if ($size) {
        magicksetsize($wand, ...$size);
    }
    return magickreadimage($wand, $name) ? $wand : null;
};
$dir = scratch_dir();
// the argument is never a path: a folder of the same name changes nothing
mkdir("$dir/red");
chdir($dir);

echo "-- colours, gradients and patterns (Q is the quantum range, m between)\n";
$cases = [
    ['xc:red', [2, 2], [[0, 0], [1, 1]]],
    ['XC:Lime', [], [[0, 0]]],
    ['canvas:rgb(0,0,255)', [3, 2], [[2, 1]]],
    ['canvas:', [], [[0, 0]]],
    ['gradient:red-blue', [1, 3], [[0, 0], [0, 2]]],
    ['radial-gradient:white-black', [5, 5], [[2, 2], [0, 0]]],
    ['hald:2', [], [[0, 0], [7, 7]]],
    ['null:', [], [[0, 0]]],
];
foreach ($cases as [$name, $size, $points]) {
    $wand = $read($name, $size);
    echo "$name: ", magickgetimagewidth($wand), 'x', magickgetimageheight($wand);
    foreach ($points as [$x, $y]) {
        $colour = $rgb($wand, $x, $y);
        // the null image's colour is 6.9's black, 7's white
        echo " ($x,$y) ", $name === 'null:' && $colour === host_text('colour of the null image') ? "the library's" : $colour;
    }
    echo "\n";
}

$wand = $read('pattern:checkerboard');
echo 'pattern:checkerboard: ', magickgetimagewidth($wand), 'x', magickgetimageheight($wand), ', squares of two greys: ';
var_dump(pixelgetcolorasstring(magickgetimagepixelcolor($wand, 0, 0)) !== pixelgetcolorasstring(magickgetimagepixelcolor($wand, 15, 0)));

echo "-- pictures\n";
foreach (['logo:', 'rose:', 'magick:rose', 'granite:', 'netscape:', 'wizard:'] as $name) {
    $wand = $read($name);
    echo "$name: ", magickgetimagewidth($wand), 'x', magickgetimageheight($wand), "\n";
}
foreach (['plasma:', 'plasma:red-blue', 'fractal:'] as $name) {
    $wand = $read($name, [4, 4]);
    echo "$name: ", magickgetimagewidth($wand), 'x', magickgetimageheight($wand), "\n";
}

echo "-- text: the text itself, whatever the current directory\n";
$widths = [];
foreach ([$dir, '/'] as $folder) {
    chdir($folder);
    $wand = $read('label:Hello');
    $widths[] = magickgetimagewidth($wand);
    echo magickgetimageproperty($wand, 'label'), "\n";
}
var_dump($widths[0] === $widths[1]);
echo magickgetimageproperty($read('caption:Hello there', [60, 30]), 'caption'), "\n";
chdir($dir);

echo "-- failures name the name passed\n";
$show = fn ($text) => preg_replace('/ @ .*\) \[/', ' @ ...) [', $text);
set_error_handler(function ($level, $text) use ($show) {
    echo "[$level] ", $show($text), "\n";
    return true;
});
var_dump($read('xc:nosuchcolour'), $read('pattern:nosuch'));

echo "-- a name that exists as a file is that file, as the library reads it\n";
magickwriteimage(ppm_wand(3, 1, [0, 0, 255]), "$dir/rose:");
$wand = $read('rose:');
echo magickgetimagewidth($wand), 'x', magickgetimageheight($wand), ' ', $rgb($wand), "\n";

echo "-- under open_basedir\n";
ini_set('open_basedir', $dir);
foreach (['xc:red', 'logo:', 'gradient:red-blue'] as $name) {
    $wand = $read($name, [2, 2]);
    echo "$name: ", magickgetimagewidth($wand), 'x', magickgetimageheight($wand), ' ', $rgb($wand), "\n";
}
echo magickgetimageproperty($read('label:Hello'), 'label'), "\n";
rmdir("$dir/red");
?>
--EXPECTF--
-- colours, gradients and patterns (Q is the quantum range, m between)
xc:red: 2x2 (0,0) Q,0,0 (1,1) Q,0,0
XC:Lime: 1x1 (0,0) 0,Q,0
canvas:rgb(0,0,255): 3x2 (2,1) 0,0,Q
canvas:: 1x1 (0,0) Q,Q,Q
gradient:red-blue: 1x3 (0,0) Q,0,0 (0,2) 0,0,Q
radial-gradient:white-black: 5x5 (2,2) Q,Q,Q (0,0) 0,0,0
hald:2: 8x8 (0,0) 0,0,0 (7,7) Q,Q,Q
null:: 1x1 (0,0) the library's
pattern:checkerboard: 30x30, squares of two greys: bool(true)
-- pictures
logo:: 640x480
rose:: 70x46
magick:rose: 70x46
granite:: 128x128
netscape:: 216x144
wizard:: 480x640
plasma:: 4x4
plasma:red-blue: 4x4
fractal:: 4x4
-- text: the text itself, whatever the current directory
Hello
Hello
bool(true)
Hello there
-- failures name the name passed
[256] magickreadimage(): C API cannot read the format "xc:nosuchcolour" (reason: unrecognized color `nosuchcolour' @ ...) [on C source line %d]
[256] magickreadimage(): C API cannot read the format "pattern:nosuch" (reason: unrecognized image format `nosuch' @ ...) [on C source line %d]
NULL
NULL
-- a name that exists as a file is that file, as the library reads it
3x1 0,0,Q
-- under open_basedir
xc:red: 2x2 Q,0,0
logo:: 640x480 Q,Q,Q
gradient:red-blue: 2x2 Q,0,0
Hello
