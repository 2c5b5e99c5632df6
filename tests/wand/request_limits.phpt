--TEST--
Resource limits: a limit a script sets is gone when the next request in the same process starts; a pool's settings hold for every request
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
// the library's own thread limit (one a core on 6.9; 7 may keep one core free)
$cores = (int) magickgetresourcelimit(QL_ThreadResource);
$pools = [
    'the defaults' => [],
    // php-fpm applies a pool's values in its workers, after the module started
    'a pool of its own settings' => ['php_admin_value[quillet.memory_limit]' => '32M', 'php_admin_value[quillet.thread_limit]' => '2'],
];
foreach ($pools as $label => $settings) {
    echo "-- $label\n";
    // one worker serves every request
    [$fpm, $address, $log, $pid] = fpm_start($dir, 1, $settings);
    for ($request = 1; $request <= 3; $request++) {
        $found = fastcgi_request($address, "$dir/limits.php")['body'];
        // the pool's own thread limit is shown as it is: on a machine of two cores it is the cores' too
        echo "request $request: ", $settings ? $found : preg_replace("/ $cores\n/", " (cores)\n", $found);
    }
    fpm_signal($pid, 'QUIT', $log, '/exiting, bye-bye/');
    proc_close($fpm);
}
?>
--EXPECTF--
-- the defaults
request 1: %d 8388608 %d (cores)
bool(false)
request 2: %d 8388608 %d (cores)
bool(false)
request 3: %d 8388608 %d (cores)
bool(false)
-- a pool of its own settings
request 1: %d 33554432 %d 2
bool(false)
request 2: %d 33554432 %d 2
bool(false)
request 3: %d 33554432 %d 2
bool(false)
