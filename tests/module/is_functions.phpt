--TEST--
ismagickwand and its companions answer for any value
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = newmagickwand();
$stream = fopen('php://memory', 'r');
foreach ([1, 'wand', null, [], 1.5, $stream, $wand] as $value) {
    echo str_pad(get_debug_type($value), 10), ' ', json_encode([
        ismagickwand($value), isdrawingwand($value), ispixelwand($value), ispixeliterator($value),
    ]), "\n";
}

echo "-- counts\n";
var_dump(ismagickwand());
var_dump(ispixelwand($wand, $wand));

echo "-- stale\n";
$copy = $wand;
var_dump(destroymagickwand($wand));
var_dump(ismagickwand($copy));
var_dump(ispixelwand($copy));
?>
--EXPECTF--
int        [false,false,false,false]
string     [false,false,false,false]
null       [false,false,false,false]
array      [false,false,false,false]
float      [false,false,false,false]
resource (stream) [false,false,false,false]
resource (MagickWand resource) [true,false,false,false]
-- counts
[256] ismagickwand(): error in function call: function requires exactly 1 parameter
NULL
[256] ispixelwand(): error in function call: function requires exactly 1 parameter
NULL
-- stale
bool(true)
[256] ismagickwand(): %d is not a valid resource
bool(false)
[256] ispixelwand(): %d is not a valid resource
[256] ispixelwand(): %d is not a valid resource
bool(false)
