--TEST--
Outlines the library would trace for minutes (huge radii, ellipses wound round and round) are refused when recorded
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$cases = [
    'circle of radius 10' => fn ($d) => drawcircle($d, 5, 5, 5, 15),
    'circle of radius 1e7' => fn ($d) => drawcircle($d, 5, 5, 5, 1e7),
    'ellipse of radius 100, wound 1e6 degrees' => fn ($d) => drawellipse($d, 5, 5, 100, 100, 0, 1e6),
    'ellipse of radius 1e5, once round' => fn ($d) => drawellipse($d, 5, 5, 1e5, 1e5, 0, 360),
    'arc over a box of 1e7' => fn ($d) => drawarc($d, -1e7, -1e7, 1e7, 1e7, 0, 270),
    'rounded rectangle of 1e7 with corners of 1e7' => fn ($d) => drawroundrectangle($d, -1e7, -1e7, 1e7, 1e7, 1e7, 1e7),
    'rounded rectangle of 8 with corners of 1e9' => fn ($d) => drawroundrectangle($d, 1, 1, 9, 9, 1e9, 1e9),
    'a line of 2e9' => fn ($d) => drawline($d, -1e9, -1e9, 1e9, 1e9),
];
foreach ($cases as $label => $record) {
    $drawing = newdrawingwand();
    drawsetfillcolor($drawing, 'blue');
    $record($drawing);
    $wand = colour_wand('white');
    magickresizeimage($wand, 10, 10, QL_PointFilter, 1);
    printf("%s: %s, centre %s\n", $label, var_export(magickdrawimage($wand, $drawing), true), colour_of($wand, 5, 5));
}
?>
--EXPECTF--
circle of radius 10: true, centre blue
[256] drawcircle(): the outline these arguments describe is %d pixels long, more than the 1048576 a drawing may trace
circle of radius 1e7: true, centre white
[256] drawellipse(): the outline these arguments describe is 1745329 pixels long, more than the 1048576 a drawing may trace
ellipse of radius 100, wound 1e6 degrees: true, centre white
ellipse of radius 1e5, once round: true, centre blue
[256] drawarc(): the outline these arguments describe is %d pixels long, more than the 1048576 a drawing may trace
arc over a box of 1e7: true, centre white
[256] drawroundrectangle(): the outline these arguments describe is %d pixels long, more than the 1048576 a drawing may trace
rounded rectangle of 1e7 with corners of 1e7: true, centre white
rounded rectangle of 8 with corners of 1e9: false, centre white
a line of 2e9: true, centre blue
