--TEST--
A threaded host: a resource limit a script set holds while a request starts on another thread; a request's end undoes the limits it set, unless another thread's request has set them since
--SKIPIF--
<?php
require __DIR__ . '/threaded.inc';
if (($missing = harness_missing()) !== null) die("skip $missing");
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
require __DIR__ . '/threaded.inc';
$start = magickgetresourcelimit(QL_DiskResource);
$set = intdiv($start, 2) + 1;
$set_again = intdiv($start, 3) + 1;
[$summary, $reports] = harness_run(scratch_dir(), __DIR__ . '/threaded/limits.php', 2, 3, ['{run}', (string) $set, (string) $set_again]);
echo strtr($summary, [(string) $start => 'START', (string) $set => 'SET', (string) $set_again => 'SET AGAIN']);
echo $reports ? implode("\n", $reports) : 'nothing reported', "\n";
?>
--EXPECT--
1 × thread 0, next request: finds SET AGAIN
1 × thread 0, request 2
1 × thread 0: found START, set SET and kept it while thread 1 started a request
1 × thread 1, last request: finds START
1 × thread 1, next request: set SET AGAIN, still there after thread 0's request ended
1 × thread 1: waited
nothing reported
