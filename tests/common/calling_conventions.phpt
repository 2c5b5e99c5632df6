--TEST--
Calling conventions: the host's parse warning then "error in function call"; explicit counts; results
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = newmagickwand();

echo "-- type string: count and type failures\n";
var_dump(magickgetnumberimages());
var_dump(magicksetimageindex($wand));
var_dump(magicksetimageindex($wand, 1, 2));
var_dump(magicksetimageindex($wand, 'one'));
var_dump(magickgetnumberimages('wand'));

echo "-- no arguments parsed: arguments are ignored\n";
var_dump(ismagickwand(newmagickwand(1, 2, 3)));

echo "-- explicit count\n";
var_dump(isdrawingwand(1, 2));

echo "-- results: a float count, FALSE for a number with an exception pending, NULL for none\n";
var_dump(magickgetnumberimages($wand));
var_dump(magickgetimageindex($wand));
var_dump(magickgetexceptiontype($wand));
var_dump(magickresetiterator($wand));
var_dump(magickgetexceptiontype($wand));
var_dump(magicknextimage($wand));
?>
--EXPECT--
-- type string: count and type failures
[2] magickgetnumberimages() expects exactly 1 argument, 0 given
[256] magickgetnumberimages(): error in function call
NULL
[2] magicksetimageindex() expects exactly 2 arguments, 1 given
[256] magicksetimageindex(): error in function call
NULL
[2] magicksetimageindex() expects exactly 2 arguments, 3 given
[256] magicksetimageindex(): error in function call
NULL
[2] magicksetimageindex(): Argument #2 must be of type int, string given
[256] magicksetimageindex(): error in function call
NULL
[2] magickgetnumberimages(): Argument #1 must be of type resource, string given
[256] magickgetnumberimages(): error in function call
NULL
-- no arguments parsed: arguments are ignored
bool(true)
-- explicit count
[256] isdrawingwand(): error in function call: function requires exactly 1 parameter
NULL
-- results: a float count, FALSE for a number with an exception pending, NULL for none
float(0)
bool(false)
int(470)
NULL
NULL
bool(false)
