--TEST--
Fatal errors in a long-lived process: a thousand requests that each end on an E_USER_ERROR leave its memory flat
--SKIPIF--
<?php
// valgrind follows the workers too, and their resident memory is then its own
if (getenv('USE_ZEND_ALLOC') === '0') die('skip the suite runs under valgrind');
require __DIR__ . '/../fpm.inc';
if (fpm_binary() === null) die('skip php-fpm is not installed');
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
require __DIR__ . '/../fpm.inc';
$dir = scratch_dir();
copy(__DIR__ . '/fpm/fatal.php', "$dir/fatal.php");
// one worker serves every request
[$fpm, $address, $log, $pid] = fpm_start($dir, 1);
$worker = (int) trim(shell_exec('pgrep -P ' . (int) file_get_contents($pid)));
$resident = fn () => (int) preg_replace('/.*VmRSS:\s+(\d+).*/s', '$1', file_get_contents("/proc/$worker/status"));

$answers = [];
$memory = [];
for ($request = 0; $request < 1000; $request++) {
    $body = fastcgi_request($address, "$dir/fatal.php", "case=$request")['body'] ?? '';
    // the module's own fatal error: a worker without the module fails too
    $answers[module_fatal_error($body) ? 'the module\'s fatal error' : 'NOT THE MODULE\'S: ' . substr(strip_tags($body), 0, 80)] = true;
    if ($request === 199 || $request === 999) {
        $memory[] = $resident();
    }
}
var_dump(array_keys($answers));
// the first requests grow the worker's caches; after them, a request that lost even 1 KB would add 800 KB
$growth = $memory[1] - $memory[0];
echo $growth < 512 ? "memory flat\n" : "memory grew by $growth KiB over the last 800 requests\n";
fpm_signal($pid, 'QUIT', $log, '/exiting, bye-bye/');
proc_close($fpm);
var_dump(array_keys(fpm_worker_ends($log)));
?>
--EXPECT--
array(1) {
  [0]=>
  string(24) "the module's fatal error"
}
memory flat
array(1) {
  [0]=>
  string(18) "exited with code 0"
}
