--TEST--
Handles: a destroyed wand is stale for every holder; wrong kinds are refused with the handler's message
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = newmagickwand();
$copy = $wand;
$id = (int) $wand;
var_dump(destroymagickwand($wand));
var_dump(get_resource_type($copy));
foreach (['magickgetnumberimages', 'clearmagickwand', 'destroymagickwand', 'clonemagickwand'] as $function) {
    echo "$function: ";
    var_dump($function($copy));
}
magicksetimage(newmagickwand(), $copy);

echo "-- another kind\n";
$stream = fopen('php://memory', 'r');
var_dump(destroymagickwand($stream));
var_dump(magickaddimages(newmagickwand(), $stream));

echo "-- the wand survives a stream's refusal\n";
$wand = newmagickwand();
var_dump(magickgetnumberimages($wand));
clearmagickwand($wand);
var_dump(ismagickwand($wand));
?>
--EXPECTF--
bool(true)
string(7) "Unknown"
magickgetnumberimages: [256] magickgetnumberimages(): %d is not a valid resource
[256] magickgetnumberimages(): function requires a MagickWand resource
NULL
clearmagickwand: [256] clearmagickwand(): %d is not a valid resource
[256] clearmagickwand(): function requires a MagickWand resource
NULL
destroymagickwand: [256] destroymagickwand(): %d is not a valid resource
[256] destroymagickwand(): function requires a MagickWand resource
NULL
clonemagickwand: [256] clonemagickwand(): %d is not a valid resource
[256] clonemagickwand(): function requires a MagickWand resource
NULL
[256] magicksetimage(): %d is not a valid resource
[256] magicksetimage(): function requires a MagickWand resource
-- another kind
[256] destroymagickwand(): function requires a MagickWand resource
NULL
[256] magickaddimages(): function requires a MagickWand resource
NULL
-- the wand survives a stream's refusal
float(0)
bool(true)
