--TEST--
Clean exit under php-fpm: workers that ran threaded operations end cleanly on reload and on stop
--SKIPIF--
<?php
require __DIR__ . '/../fpm.inc';
if (fpm_binary() === null) die('skip php-fpm is not installed');
if (!function_exists('proc_open')) die('skip proc_open is not available');
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
require __DIR__ . '/../fpm.inc';
$dir = scratch_dir();
copy(__DIR__ . '/threaded/operations.php', "$dir/operations.php");
$operations = ['blur', 'lanczos resize', 'splice of three frames', 'composite', 'pixel export'];
// each worker ends after one request, as recycled workers do, right after the library's threads worked
[$fpm, $address, $log, $pid] = fpm_start($dir, 2, ['pm.max_requests' => 1]);

/* Every operation a few times; how many answers came back whole. */
function serve_all(string $address, string $script, array $operations): string
{
    $answers = [];
    foreach ($operations as $operation) {
        for ($i = 0; $i < 4; $i++) {
            $answer = fastcgi_request($address, $script, 'op=' . rawurlencode($operation));
            $answers[] = $answer !== null && str_starts_with($answer['body'], "$operation: ") ? 'answered' : 'NO ANSWER';
        }
    }
    return json_encode(array_count_values($answers));
}

echo 'before the reload: ', serve_all($address, "$dir/operations.php", $operations), "\n";
var_dump(fpm_signal($pid, 'USR2', $log, '/ready to handle connections/'));
echo 'after the reload: ', serve_all($address, "$dir/operations.php", $operations), "\n";
var_dump(fpm_signal($pid, 'QUIT', $log, '/exiting, bye-bye/'));
proc_close($fpm);
// a worker ended after each request, and those waiting ended at the reload and at the stop
$ends = fpm_worker_ends($log);
var_dump(array_keys($ends), array_sum($ends) >= 40);
?>
--EXPECT--
before the reload: {"answered":20}
bool(true)
after the reload: {"answered":20}
bool(true)
array(1) {
  [0]=>
  string(18) "exited with code 0"
}
bool(true)
