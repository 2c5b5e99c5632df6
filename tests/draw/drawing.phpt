--TEST--
Drawing and annotating the current image with a DrawingWand, which stays usable
--FILE--
<?php
require __DIR__ . '/draw.inc';
$drawing = newdrawingwand();
drawsetfillcolor($drawing, 'green');
drawrectangle($drawing, 0, 0, 4, 9);
$wand = canvas();
magicknewimage($wand, 10, 10, 'white');
var_dump(magickdrawimage($wand, $drawing));
echo row($wand, 5), ' ';
magicksetimageindex($wand, 0);
echo row($wand, 5), "\n";
drawrectangle($drawing, 5, 0, 9, 9);
var_dump(magickdrawimage($wand, $drawing));
echo row($wand, 5), "\n";

echo "-- text at a position and an angle\n";
drawsetfont($drawing, DRAW_FONT);
drawsetfontsize($drawing, 10);
drawsetfillcolor($drawing, 'black');
$wand = canvas(20, 20);
var_dump(magickannotateimage($wand, $drawing, 10, 10, 0, 'II'));
echo row($wand, 6), ' ', row($wand, 11), "\n";
$wand = canvas(20, 20);
var_dump(magickannotateimage($wand, $drawing, 10, 10, 90, 'II'));
echo row($wand, 6), ' ', row($wand, 11), "\n";
echo row(drawn($drawing, 20, 10), 5), "\n";

echo "-- failures and refusals\n";
$empty = newmagickwand();
var_dump(magickdrawimage($empty, $drawing), magickannotateimage($empty, $drawing, 0, 0, 0, 'x'), magickgetexceptionstring($empty) !== '');
var_dump(magickdrawimage(canvas(), newdrawingwand()));
magickdrawimage($drawing, $drawing);
magickdrawimage($wand, $wand);
magickannotateimage($drawing, $wand, 0, 0, 0, '');
magickannotateimage($drawing, $wand, 0, 0, 0, 'x');
magickannotateimage($wand, $wand, 0, 0, 0, 'x');
magickannotateimage($wand, $drawing, 0, 0, 'up', 'x');
?>
--EXPECT--
bool(true)
#####..... ..........
bool(true)
##########
-- text at a position and an angle
bool(true)
..........##.##..... ....................
bool(true)
.................... ..........########..
##########..........
-- failures and refusals
bool(false)
bool(false)
bool(true)
bool(false)
[256] magickdrawimage(): function requires a MagickWand resource
[256] magickdrawimage(): function requires a DrawingWand resource
[256] magickannotateimage(): Parameter cannot be an empty string
[256] magickannotateimage(): function requires a MagickWand resource
[256] magickannotateimage(): function requires a DrawingWand resource
[2] magickannotateimage(): Argument #5 must be of type float, string given
[256] magickannotateimage(): error in function call
