--TEST--
A threaded host: many requests on four threads at once, with refusals, thrown errors, script callbacks and fatal errors, leak nothing and touch no freed memory
--SKIPIF--
<?php
require __DIR__ . '/threaded.inc';
if (($missing = harness_missing()) !== null) die("skip $missing");
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
require __DIR__ . '/threaded.inc';
[$summary, $reports] = harness_run(scratch_dir(), __DIR__ . '/threaded/requests.php', 4, 10);
echo $summary;
echo $reports ? implode("\n", $reports) : 'nothing reported', "\n";
?>
--EXPECTF--
16 × 44x34, blue drawn
magicktintimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour'%s) [on C source line %d]
4 × 44x34, blue drawn
magicktintimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour'%s) [on C source line %d]

Fatal error: magickborderimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour'%s) [on C source line %d] in %s on line %d
16 × 44x34, blue drawn
thrown: magicktintimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour'%s) [on C source line %d]
4 × 44x34, blue drawn
thrown: magicktintimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour'%s) [on C source line %d]

Fatal error: magickborderimage(): C API could not set PixelWand to desired fill color (reason: unrecognized color `no-such-colour'%s) [on C source line %d] in %s on line %d
nothing reported
