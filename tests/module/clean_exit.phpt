--TEST--
Clean exit: processes that ran threaded operations end with status 0, from the command line and under CGI
--SKIPIF--
<?php
if (!function_exists('proc_open')) die('skip proc_open is not available');
if (!is_readable('/proc/self/maps')) die('skip the module path is read from /proc/self/maps');
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$script = __DIR__ . '/threaded/operations.php';
$cgi = getenv('TEST_PHP_CGI_EXECUTABLE') ?: null;
$operations = ['blur', 'lanczos resize', 'splice of three frames', 'composite', 'pixel export'];
$runs = 12;

/* Runs every command, a few at a time; the exit status of each, and the first line it printed. */
function run_all(array $commands): array
{
    $results = [];
    while ($commands) {
        $running = [];
        foreach (array_splice($commands, 0, 8) as $key => $command) {
            // run-tests.php leaves SCRIPT_FILENAME and its companions in the environment: php-cgi would run them
            $process = proc_open($command, [['file', '/dev/null', 'r'], ['pipe', 'w'], ['file', '/dev/null', 'w']], $pipes,
                null, ['PATH' => getenv('PATH')]);
            $running[] = [$process, $pipes[1]];
        }
        foreach ($running as [$process, $out]) {
            $output = stream_get_contents($out);
            fclose($out);
            $results[] = [proc_close($process), $output];
        }
    }
    return $results;
}

$sapis = ['cli' => [PHP_BINARY, '-n', '-d', 'extension=' . module_path(), $script]];
if ($cgi !== null) {
    $sapis['cgi'] = [$cgi, '-n', '-q', '-d', 'extension=' . module_path(), $script];
}
foreach ($sapis as $sapi => $command) {
    foreach ($operations as $operation) {
        $argument = $sapi === 'cgi' ? 'op=' . $operation : $operation;
        $results = run_all(array_fill(0, $runs, [...$command, $argument]));
        $statuses = array_count_values(array_map(fn ($result) => $result[0], $results));
        ksort($statuses);
        $said = array_unique(array_map(fn ($result) => trim($result[1]), $results));
        printf("%s, %s: %s; %s\n", $sapi, $operation, json_encode($statuses, JSON_FORCE_OBJECT), implode(' | ', $said));
    }
}
?>
--EXPECTF--
cli, blur: {"0":12}; blur: true
cli, lanczos resize: {"0":12}; lanczos resize: true
cli, splice of three frames: {"0":12}; splice of three frames: true
cli, composite: {"0":12}; composite: %s
cli, pixel export: {"0":12}; pixel export: %s
cgi, blur: {"0":12}; blur: true
cgi, lanczos resize: {"0":12}; lanczos resize: true
cgi, splice of three frames: {"0":12}; splice of three frames: true
cgi, composite: {"0":12}; composite: %s
cgi, pixel export: {"0":12}; pixel export: %s
