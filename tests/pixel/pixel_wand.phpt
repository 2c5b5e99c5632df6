--TEST--
PixelWands: creating, copying, comparing, clearing and destroying them; colours by name and as Quantum
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
echo "-- new PixelWands\n";
$plain = newpixelwand();
var_dump(pixelgetcolorasstring($plain), pixelgetcolorasstring(newpixelwand('')));
$orange = newpixelwand('#ff8000');
var_dump(pixelgetcolorasstring($orange));
$refused = newpixelwand('no-such-colour');
var_dump(get_resource_type($refused), pixelgetcolorasstring($refused));

echo "-- arrays of PixelWands\n";
var_dump(newpixelwands(0), newpixelwandarray(-1));
$three = newpixelwands(3);
var_dump(count($three), count(array_unique(array_map('intval', $three))), get_resource_type($three[2]));
var_dump(count(newpixelwandarray(2)));

echo "-- copies carry red, green, blue and opacity only\n";
$cmyk = newpixelwand('#ff8000');
pixelsetblack($cmyk, 0.5);
pixelsetopacity($cmyk, 0.25);
pixelsetcolorcount($cmyk, 7);
$copy = clonepixelwand($cmyk);
var_dump(pixelgetcolorasstring($copy) === pixelgetcolorasstring($cmyk), round(pixelgetopacity($copy), 4));
var_dump(pixelgetblack($copy), pixelgetcolorcount($copy), pixelgetcolorcount($cmyk));

echo "-- comparing\n";
var_dump(ispixelwandsimilar($orange, newpixelwand('#ff8000')), ispixelwandsimilar($orange, $plain));
var_dump(ispixelwandsimilar($orange, newpixelwand('#ff8100')), ispixelwandsimilar($orange, newpixelwand('#ff8100'), 0.1 * QL_QuantumRange));
var_dump(ispixelwandsimilar($orange, newmagickwand()));

echo "-- setting colours by name\n";
var_dump(pixelsetcolor($plain, 'blue'), pixelgetcolorasstring($plain));
var_dump(pixelsetcolor($plain, 'no-such-colour'), pixelgetcolorasstring($plain));
var_dump(pixelsetcolor(fopen('php://memory', 'r'), ''));
// clearing leaves the colour: it clears what the wand holds besides (its exception)
var_dump(clearpixelwand($plain), pixelgetcolorasstring($plain));

echo "-- Quantum colours\n";
var_dump(pixelgetquantumcolor($orange) === ['r' => QL_QuantumRange, 'g' => pixelgetgreenquantum($orange), 'b' => 0.0, 'o' => 0.0]);
var_dump(pixelsetquantumcolor($plain, QL_QuantumRange, 0, 1), pixelgetquantumcolor($plain) === ['r' => QL_QuantumRange, 'g' => 0.0, 'b' => 1.0, 'o' => 0.0]);
var_dump(pixelsetquantumcolor($plain, 1, 2, 3, 4), array_values(pixelgetquantumcolor($plain)));
var_dump(pixelsetquantumcolor($plain, 0, 0, QL_QuantumRange + 1));
var_dump(pixelsetquantumcolor($plain, 0, 0, 0, -1), array_values(pixelgetquantumcolor($plain)));

echo "-- destroying\n";
$gone = newpixelwand();
$stale = $gone;
var_dump(destroypixelwand($gone), ispixelwand($stale));
var_dump(destroypixelwand(newmagickwand()));
var_dump(destroypixelwands([]));
[$a, $b] = newpixelwands(2);
var_dump(destroypixelwands([$a, 'not a wand', $b]), ispixelwand($a), ispixelwand($b));
var_dump(destroypixelwandarray([$b]), ispixelwand($b));
?>
--EXPECTF--
-- new PixelWands
string(11) "srgb(0,0,0)"
string(11) "srgb(0,0,0)"
string(15) "srgb(255,128,0)"
[256] newpixelwand(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour' @ warning/color.c/GetColorCompliance/%d) [on C source line %d]
string(18) "PixelWand resource"
string(11) "srgb(0,0,0)"
-- arrays of PixelWands
[256] newpixelwands(): user must request 1 or more PixelWand resources
[256] newpixelwandarray(): user must request 1 or more PixelWand resources
NULL
NULL
int(3)
int(3)
string(18) "PixelWand resource"
int(2)
-- copies carry red, green, blue and opacity only
bool(true)
float(0.25)
float(0)
float(0)
float(7)
-- comparing
bool(true)
bool(false)
bool(false)
bool(true)
[256] ispixelwandsimilar(): function requires a PixelWand resource
NULL
-- setting colours by name
bool(true)
string(13) "srgb(0,0,255)"
bool(false)
string(13) "srgb(0,0,255)"
[256] pixelsetcolor(): Parameter cannot be an empty string
NULL
NULL
string(13) "srgb(0,0,255)"
-- Quantum colours
bool(true)
NULL
bool(true)
NULL
array(4) {
  [0]=>
  float(1)
  [1]=>
  float(2)
  [2]=>
  float(3)
  [3]=>
  float(4)
}
[256] pixelsetquantumcolor(): the value of one or more of the Quantum color arguments was invalid. Quantum color values must match "0 <= color_val <= %d"
NULL
[256] pixelsetquantumcolor(): the value of one or more of the Quantum color arguments was invalid. Quantum color values must match "0 <= color_val <= %d"
NULL
array(4) {
  [0]=>
  float(1)
  [1]=>
  float(2)
  [2]=>
  float(3)
  [3]=>
  float(4)
}
-- destroying
[256] ispixelwand(): %d is not a valid resource
[256] ispixelwand(): %d is not a valid resource
NULL
bool(false)
[256] destroypixelwand(): function requires a PixelWand resource; (NOTE: PixelWands derived from PixelIterators are also invalid)
NULL
[256] destroypixelwands(): array argument must contain at least 1 PixelWand resource
NULL
[256] destroypixelwands(): supplied argument is not a valid resource
[256] destroypixelwands(): function can only act on an array of PixelWand resources; (NOTE: PixelWands derived from PixelIterators are also invalid)
[256] ispixelwand(): %d is not a valid resource
[256] ispixelwand(): %d is not a valid resource
NULL
bool(false)
bool(true)
[256] ispixelwand(): %d is not a valid resource
[256] ispixelwand(): %d is not a valid resource
NULL
bool(false)
