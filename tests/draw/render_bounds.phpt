--TEST--
A render whose transforms would make its stroke wider than any image is refused; ordinary transforms render
--FILE--
<?php
require __DIR__ . '/../quillet.inc';

// each drawing, rendered onto its own image and onto a picture
$drawings = [
    'a point under two large affines' => function ($d) {
        drawpoint($d, -INF, 1e308);
        drawaffine($d, 65536, 1.5, 32, 1e-300, 65536, 100);
        drawaffine($d, -2147483648, 0.5, 256, 65535, 65536, 65536);
    },
    'a circle scaled ten million times inside a pushed context' => function ($d) {
        pushdrawingwand($d);
        drawscale($d, 1e7, 1e7);
        drawcircle($d, 0, 0, 1, 0);
        popdrawingwand($d);
    },
    'a stroke as wide as the coordinates allow' => function ($d) {
        drawsetstrokewidth($d, 1e308);
        drawline($d, 0, 0, 3, 3);
    },
    'the same in vector graphics of the script' => function ($d) {
        drawsetvectorgraphics($d, '<drawing-wand><vector-graphics>push graphic-context
affine 1e6 0 0 1e6 0 0
stroke-width 1
point 1 1
pop graphic-context</vector-graphics></drawing-wand>');
    },
    'a circle scaled a hundred times with a wide stroke' => function ($d) {
        drawscale($d, 100, 100);
        drawsetstrokewidth($d, 20);
        drawsetstrokecolor($d, 'blue');
        drawcircle($d, 0, 0, 0.05, 0);
    },
];
foreach ($drawings as $label => $record) {
    echo "-- $label\n";
    $draw = newdrawingwand();
    $record($draw);
    var_dump(drawrender($draw));
    $picture = ppm_wand(8, 8);
    var_dump(magickdrawimage($picture, $draw));
}
?>
--EXPECTF--
-- a point under two large affines
[256] drawrender(): the drawing would trace a stroke 1.03539e+7 pixels wide under its transforms, more than the 131072 a render may
bool(false)
[256] magickdrawimage(): the drawing would trace a stroke 1.03539e+7 pixels wide under its transforms, more than the 131072 a render may
bool(false)
-- a circle scaled ten million times inside a pushed context
[256] drawrender(): the drawing would trace a stroke 1.0e+7 pixels wide under its transforms, more than the 131072 a render may
bool(false)
[256] magickdrawimage(): the drawing would trace a stroke 1.0e+7 pixels wide under its transforms, more than the 131072 a render may
bool(false)
-- a stroke as wide as the coordinates allow
[256] drawrender(): the drawing would trace a stroke 1.0e+308 pixels wide under its transforms, more than the 131072 a render may
bool(false)
[256] magickdrawimage(): the drawing would trace a stroke 1.0e+308 pixels wide under its transforms, more than the 131072 a render may
bool(false)
-- the same in vector graphics of the script
[256] drawrender(): the drawing would trace a stroke 1.0e+6 pixels wide under its transforms, more than the 131072 a render may
bool(false)
[256] magickdrawimage(): the drawing would trace a stroke 1.0e+6 pixels wide under its transforms, more than the 131072 a render may
bool(false)
-- a circle scaled a hundred times with a wide stroke
bool(true)
bool(true)
