--TEST--
A threaded host: a resource limit a script set holds while a request starts on another thread, and is undone when the request that set it ends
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
[$summary, $reports] = harness_run(scratch_dir(), __DIR__ . '/threaded/limits.php', 2, 3, ['{run}', (string) $set]);
echo strtr($summary, [(string) $start => 'START', (string) $set => 'SET']);
echo $reports ? implode("\n", $reports) : 'nothing reported', "\n";
?>
--EXPECT--
1 × thread 0, next request: finds START
1 × thread 0, request 2
1 × thread 0: found START, set SET and kept it while thread 1 started a request
1 × thread 1, last request: finds START
1 × thread 1, next request: started
1 × thread 1: waited
nothing reported
