--TEST--
Resource limits: a limit a script sets is gone when the next request in the same process starts
--SKIPIF--
<?php
require __DIR__ . '/../fpm.inc';
if (fpm_binary() === null) die('skip php-fpm is not installed');
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
require __DIR__ . '/../fpm.inc';
$dir = scratch_dir();
copy(__DIR__ . '/fpm/limits.php', "$dir/limits.php");
// one worker serves every request
[$fpm, $address, $log, $pid] = fpm_start($dir, 1);
for ($request = 1; $request <= 3; $request++) {
    echo "request $request: ", fastcgi_request($address, "$dir/limits.php")['body'];
}
fpm_signal($pid, 'QUIT', $log, '/exiting, bye-bye/');
proc_close($fpm);
?>
--EXPECTF--
request 1: %d 8388608 %d
bool(false)
request 2: %d 8388608 %d
bool(false)
request 3: %d 8388608 %d
bool(false)
