<?php
require __DIR__ . '/../quillet.inc';
$processes = [];
foreach ([11, 12, 13, 14, 15, 16] as $seed) {
    $command = [PHP_BINARY, '-n', '-d', 'memory_limit=1G', '-d', 'extension=' . module_path(), __DIR__ . '/fuzz.php',
        (string) $seed, '3000', scratch_dir() . "/$seed.log"];
    $processes[$seed] = proc_open($command, [['file', '/dev/null', 'r'], ['pipe', 'w'], ['file', '/dev/null', 'w']], $pipes,
        null, ['PATH' => getenv('PATH')]);
    $outputs[$seed] = $pipes[1];
}
foreach ($processes as $seed => $process) {
    $said = stream_get_contents($outputs[$seed]);
    $status = proc_close($process);
    $last = @file(scratch_dir() . "/$seed.log") ?: [''];
    echo "seed $seed: ", $status === 0 && preg_match('/^3000 calls of \d+ functions/', $said) ? 'clean'
        : "ended with $status during " . trim(end($last)), "\n";
}
?>
