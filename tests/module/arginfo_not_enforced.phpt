--TEST--
The argument information is not enforced: wrong counts and types reach each function, which refuses them with its own messages and throws nothing; named arguments follow the host's rules
--SKIPIF--
<?php
if (PHP_DEBUG) die('skip a debug build registers the relaxed argument information, under other rules for names');
?>
--FILE--
<?php
require __DIR__ . '/arginfo_calls.inc';
?>
--EXPECT--
-- too few
[2] magickresizeimage() expects exactly 5 arguments, 3 given
[256] magickresizeimage(): error in function call
result: NULL
-- too many
[2] magickscaleimage() expects exactly 3 arguments, 4 given
[256] magickscaleimage(): error in function call
result: NULL
-- none
[2] magickgetimagewidth() expects exactly 1 argument, 0 given
[256] magickgetimagewidth(): error in function call
result: NULL
-- too many for an optional channel
[2] magickblurimage() expects at most 4 arguments, 5 given
[256] magickblurimage(): error in function call
result: NULL
-- too few for an explicit count
[256] magickborderimage(): error in function call: function requires a MagickWand resource, a bordercolor PixelWand resource (or ImageMagick color string), and the desired border width and height
result: NULL
-- too many for an explicit count
[256] drawsetfillcolor(): error in function call: function requires a DrawingWand resource, a fill color PixelWand resource (or ImageMagick color string)
result: NULL
-- arguments to a function without parameters
result: true
-- two to an is-function
[256] ismagickwand(): error in function call: function requires exactly 1 parameter
result: NULL
-- a string for a float
[2] magickscaleimage(): Argument #2 must be of type float, string given
[256] magickscaleimage(): error in function call
result: NULL
-- an array for an int
[2] magickrollimage(): Argument #2 must be of type int, array given
[256] magickrollimage(): error in function call
result: NULL
-- an object for a string
[2] magicklabelimage(): Argument #2 must be of type string, stdClass given
[256] magicklabelimage(): error in function call
result: NULL
-- a string for an array
[2] drawpolygon(): Argument #2 must be of type array, string given
[256] drawpolygon(): error in function call
result: NULL
-- a string for a handle
[2] magickgetimagewidth(): Argument #1 must be of type resource, string given
[256] magickgetimagewidth(): error in function call
result: NULL
-- a DrawingWand for a MagickWand
[256] magickgetimagewidth(): function requires a MagickWand resource
result: NULL
-- an object for a colour
result: true
-- a MagickWand for a colour
[256] drawsetfillcolor(): invalid resource type as argument #2; a PixelWand resource is required
result: NULL
-- an array for an optional bool
[2] magickcontrastimage(): Argument #2 must be of type bool, array given
[256] magickcontrastimage(): error in function call
result: NULL
-- a string for a channel
[2] magickblurimage(): Argument #4 must be of type int, string given
[256] magickblurimage(): error in function call
result: NULL
-- an int for a float
result: true
-- numeric strings
result: true
-- a float string for an int
[8192] Implicit conversion from float-string "1.5" to int loses precision
result: true
-- null for a float
[8192] magickscaleimage(): Passing null to parameter #2 ($columns) of type float is deprecated
result: false
-- null for the nullable array
result: true
-- the width after all that
result: 3.0
-- strict: an int for a float
result: true
-- strict: a numeric string for an int
[2] magickrollimage(): Argument #2 must be of type int, string given
[256] magickrollimage(): error in function call
result: NULL
-- strict: a float for an int
[2] magickrollimage(): Argument #2 must be of type int, float given
[256] magickrollimage(): error in function call
result: NULL
-- strict: null for a float
[2] magickscaleimage(): Argument #2 must be of type float, null given
[256] magickscaleimage(): error in function call
result: NULL
-- strict: too few
[2] magickscaleimage() expects exactly 3 arguments, 1 given
[256] magickscaleimage(): error in function call
result: NULL
-- call_user_func, too few
[2] magickresizeimage() expects exactly 5 arguments, 1 given
[256] magickresizeimage(): error in function call
result: NULL
-- call_user_func_array, a wrong type
[2] magickscaleimage(): Argument #2 must be of type float, array given
[256] magickscaleimage(): error in function call
result: NULL
-- Reflection, too few
[2] magickscaleimage() expects exactly 3 arguments, 1 given
[256] magickscaleimage(): error in function call
result: NULL
-- array_map, a wrong type
[2] pixelsetred(): Argument #2 must be of type float, string given
[256] pixelsetred(): error in function call
result: array (
  0 => NULL,
)
-- a first-class callable, too many
[2] magickgetimageheight() expects exactly 1 argument, 2 given
[256] magickgetimageheight(): error in function call
result: NULL
-- named arguments
result: true
-- named arguments, a wrong type
[2] magickscaleimage(): Argument #3 must be of type float, string given
[256] magickscaleimage(): error in function call
result: NULL
-- named arguments, an enumeration refused
[256] magickresizeimage(): the parameter sent did not correspond to the required FilterTypes type
result: NULL
-- named arguments, a default taken
result: true
-- named arguments, an explicit count
result: true
-- named arguments, the width after all that
result: 7.0
-- an unknown name
thrown: Error: Unknown named parameter $scale
-- a required argument left out by name
thrown: ArgumentCountError: magickscaleimage(): Argument #2 ($columns) not passed
-- a parameter whose absence matters, left out by name
thrown: ArgumentCountError: magickwriteimages(): Argument #2 ($filename) must be passed explicitly, because the default value is not known
done
