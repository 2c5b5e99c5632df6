--TEST--
DrawingWand life cycle, state stack, transforms and definition blocks
--FILE--
<?php
require __DIR__ . '/draw.inc';
echo "-- new, copied, emptied, destroyed\n";
$drawing = newdrawingwand('ignored', 2);
echo get_resource_type($drawing), ' ', json_encode(isdrawingwand($drawing)), "\n";
drawsetfillcolor($drawing, 'red');
drawrectangle($drawing, 0, 0, 4, 4);
$copy = clonedrawingwand($drawing);
drawsetfillcolor($copy, 'blue');
drawrectangle($copy, 5, 5, 9, 9);
echo commands($drawing), "\n--\n", commands($copy), "\n";
$image = drawn($copy);
echo colour_of($image, 2, 2), ' ', colour_of($image, 7, 7), "\n";
destroydrawingwand($drawing);
$image = drawn($copy);
echo colour_of($image, 7, 7), "\n";
var_dump(cleardrawingwand($copy), commands($copy), row(drawn($copy), 7));
echo colour_text(drawgetfillcolor($copy)), "\n";
var_dump(destroydrawingwand($copy));
var_dump(destroydrawingwand($copy), cleardrawingwand($copy), clonedrawingwand(canvas()));

echo "-- the state stack\n";
$drawing = newdrawingwand();
drawsetfillcolor($drawing, 'red');
var_dump(pushdrawingwand($drawing));
drawsetfillcolor($drawing, 'blue');
drawrectangle($drawing, 0, 0, 4, 9);
var_dump(popdrawingwand($drawing));
echo pixelgetcolorasstring(drawgetfillcolor($drawing)), "\n";
drawrectangle($drawing, 5, 0, 9, 9);
$image = drawn($drawing);
echo colour_of($image, 2, 2), ' ', colour_of($image, 7, 7), "\n";
var_dump(popdrawingwand($drawing), drawgetexceptiontype($drawing) > 0);
$copy = clonedrawingwand($drawing);
pushdrawingwand($drawing);
pushdrawingwand($drawing);
$copy = clonedrawingwand($drawing);
popdrawingwand($copy);
popdrawingwand($copy);
popdrawingwand($copy);
var_dump(drawgetexceptiontype($copy) > 0);

echo "-- transforms move what follows\n";
$transforms = [
    'translate 5,5' => fn ($d) => drawtranslate($d, 5, 5),
    'scale 2,2' => fn ($d) => drawscale($d, 2, 2),
    'rotate 90 about 0,0' => fn ($d) => drawrotate($d, 90),
    'affine 1,1,0,0,5,0' => fn ($d) => drawaffine($d, 1, 1, 0, 0, 5, 0),
    'skew x 45' => fn ($d) => drawskewx($d, 45),
    'skew y 45' => fn ($d) => drawskewy($d, 45),
];
foreach ($transforms as $label => $transform) {
    $drawing = newdrawingwand();
    $transform($drawing);
    drawrectangle($drawing, 0, 0, 2, 2);
    $image = drawn($drawing, 10, 10);
    printf("%-20s %s\n", $label, implode(' ', array_map(fn ($y) => row($image, $y), [1, 3, 6])));
}
$drawing = newdrawingwand();
drawaffine($drawing, 1, 2, 3, 4, 5, 6);
drawsetviewbox($drawing, 0.9, 1.5, 100.99, 200.2);
drawsetviewbox($drawing, -0.5, -3.7, 0, 1e30);
echo commands($drawing), "\n";

echo "-- definition blocks\n";
$drawing = newdrawingwand();
var_dump(drawpushdefs($drawing));
var_dump(drawpushclippath($drawing, 'left'));
drawrectangle($drawing, 0, 0, 4, 9);
var_dump(drawpopclippath($drawing), drawpopdefs($drawing));
var_dump(drawpushpattern($drawing, 'dots', 0, 0, 2, 2));
drawsetfillcolor($drawing, 'red');
drawpoint($drawing, 0, 0);
var_dump(drawpoppattern($drawing));
var_dump(drawsetclippath($drawing, 'left'), drawgetclippath($drawing), drawsetfillpatternurl($drawing, '#dots'));
drawrectangle($drawing, 0, 0, 9, 9);
$image = drawn($drawing);
echo colour_of($image, 0, 0), ' ', colour_of($image, 2, 0), ' ', colour_of($image, 1, 0), ' ', colour_of($image, 7, 7), "\n";
var_dump(drawpoppattern($drawing), drawgetexceptiontype($drawing) === QL_DrawWarning);
var_dump(drawpushpattern($drawing, 'a', 0, 0, 1, 1), drawpushpattern($drawing, 'b', 0, 0, 1, 1), drawgetexceptiontype($drawing) === QL_DrawError);
var_dump(drawsetfillpatternurl($drawing, '#missing'), drawgetexceptionstring($drawing) !== '');
$simple = newdrawingwand();
var_dump(drawrender($simple));
drawrectangle($simple, 0, 0, 1, 1);
var_dump(drawrender($simple));
?>
--EXPECT--
-- new, copied, emptied, destroyed
DrawingWand resource true
fill 'red'
rectangle 0 0 4 4
--
fill 'red'
rectangle 0 0 4 4
fill 'blue'
rectangle 5 5 9 9
red blue
blue
NULL
string(0) ""
string(10) ".........."
srgb(0,0,0)
bool(true)
[256] destroydrawingwand(): 7 is not a valid resource
[256] destroydrawingwand(): function requires a DrawingWand resource
[256] cleardrawingwand(): 7 is not a valid resource
[256] cleardrawingwand(): function requires a DrawingWand resource
[256] clonedrawingwand(): function requires a DrawingWand resource
NULL
NULL
NULL
-- the state stack
NULL
NULL
srgb(255,0,0)
blue red
NULL
bool(true)
bool(true)
-- transforms move what follows
translate 5,5        .......... .......... .....###..
scale 2,2            #####..... #####..... ..........
rotate 90 about 0,0  #......... .......... ..........
affine 1,1,0,0,5,0   .....###.. .......... ..........
skew x 45            ####...... .......... ..........
skew y 45            ###....... .......... ..........
affine 1 3 4 2 5 6
viewbox 0 1 100 200
viewbox 0 -3 0 9223372036854775808
-- definition blocks
NULL
NULL
NULL
NULL
bool(true)
bool(true)
bool(true)
string(4) "left"
bool(true)
red red white white
bool(false)
bool(true)
bool(true)
bool(false)
bool(true)
bool(false)
bool(true)
bool(false)
bool(true)
