--TEST--
Exception queries: the generic and the per-type functions, none of which clears the exception
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = newmagickwand();

echo "-- nothing pending\n";
var_dump(wandgetexception($wand), wandgetexceptionstring($wand), wandgetexceptiontype($wand), wandhasexception($wand));
var_dump(magickgetexception($wand), magickgetexceptionstring($wand), magickgetexceptiontype($wand));

echo "-- after a failed read\n";
var_dump(magickreadimage($wand, scratch_dir() . '/missing.png'));
[$text, $severity] = magickgetexception($wand);
var_dump(str_contains($text, 'missing.png'), $severity >= QL_ErrorException);
var_dump(magickgetexception($wand) === [$text, $severity], wandgetexception($wand) === [$text, $severity]);
var_dump(magickgetexceptionstring($wand) === $text, wandgetexceptionstring($wand) === $text);
var_dump(magickgetexceptiontype($wand) === $severity, wandgetexceptiontype($wand) === $severity);
var_dump(wandhasexception($wand));

echo "-- the next function that validates the wand clears it\n";
magickgetnumberimages($wand);
var_dump(wandhasexception($wand), magickgetexception($wand));

echo "-- handles of other kinds\n";
$stream = fopen('php://memory', 'r');
var_dump(wandhasexception($stream));
var_dump(magickgetexception($stream));
$gone = newmagickwand();
$copy = $gone;
destroymagickwand($gone);
var_dump(wandgetexceptiontype($copy));
var_dump(pixelgetexception($wand), drawgetexceptiontype($wand), pixelgetiteratorexceptionstring($wand));
?>
--EXPECTF--
-- nothing pending
array(2) {
  [0]=>
  string(0) ""
  [1]=>
  int(0)
}
string(0) ""
int(0)
bool(false)
NULL
NULL
NULL
-- after a failed read
NULL
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
-- the next function that validates the wand clears it
bool(false)
NULL
-- handles of other kinds
[256] wandhasexception(): %d is not a valid Quillet module resource (i.e. the resource sent to this function must be a DrawingWand, MagickWand, PixelWand, or PixelIterator resource)
NULL
[256] magickgetexception(): function requires a MagickWand resource
NULL
[256] wandgetexceptiontype(): %d is not a valid Quillet module resource (i.e. the resource sent to this function must be a DrawingWand, MagickWand, PixelWand, or PixelIterator resource)
NULL
[256] pixelgetexception(): function requires a PixelWand resource
[256] drawgetexceptiontype(): function requires a DrawingWand resource
[256] pixelgetiteratorexceptionstring(): function requires a PixelIterator resource
NULL
NULL
NULL
