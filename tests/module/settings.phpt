--TEST--
Settings: quillet.memory_limit and quillet.thread_limit set the library's limits at start-up, take PHP's size syntax, and refuse what PHP's handlers refuse
--SKIPIF--
<?php
if (!function_exists('proc_open')) die('skip proc_open is not available');
if (!is_readable('/proc/self/maps')) die('skip the module path is read from /proc/self/maps');
if ((int) shell_exec('nproc') < 2) die('skip the library runs one thread on a machine of one core');
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';

/* What a new process finds with the settings given on its command line. */
function started(array $settings): string
{
    $command = [PHP_BINARY, '-n', '-d', 'extension=' . module_path(), '-d', 'display_errors=stderr'];
    foreach ($settings as $name => $value) {
        array_push($command, '-d', "quillet.$name=$value");
    }
    $code = 'echo json_encode([ini_get("quillet.memory_limit"), ini_get("quillet.thread_limit"), '
        . 'magickgetresourcelimit(QL_MemoryResource), magickgetresourcelimit(QL_ThreadResource), '
        . 'ini_set("quillet.memory_limit", "1M"), magickgetresourcelimit(QL_MemoryResource)]);';
    array_push($command, '-r', $code);
    // without the environment's MAGICK_THREAD_LIMIT: the library's own default is that of the machine
    $process = proc_open($command, [['file', '/dev/null', 'r'], ['pipe', 'w'], ['pipe', 'w']], $pipes, null,
        ['PATH' => getenv('PATH')]);
    $output = stream_get_contents($pipes[1]);
    $errors = trim(str_replace(' in Unknown on line 0', '', stream_get_contents($pipes[2])));
    proc_close($process);
    return $output . ($errors === '' ? '' : "\n    $errors");
}

$library_threads = json_decode(started([]))[3];
var_dump($library_threads >= 1);
$cases = [
    'nothing set' => [],
    'a memory limit in M' => ['memory_limit' => '64M'],
    'in K' => ['memory_limit' => '512k'],
    'in bytes' => ['memory_limit' => '1000000'],
    'zero' => ['memory_limit' => '0'],
    'negative' => ['memory_limit' => '-1'],
    'no number' => ['memory_limit' => 'lots'],
    'an unknown multiplier' => ['memory_limit' => '12x'],
    'one thread' => ['thread_limit' => '1'],
    'two threads' => ['thread_limit' => '2'],
    'threads zero' => ['thread_limit' => '0'],
    'threads negative' => ['thread_limit' => '-4'],
    'more threads than the library runs' => ['thread_limit' => '100000'],
    'both' => ['memory_limit' => '32M', 'thread_limit' => '1'],
];
foreach ($cases as $label => $settings) {
    $found = started($settings);
    // the library's own thread limit is the machine's; it caps what a setting asks (7 caps it at the
    // processors it counts, one more than its own limit may be), and a count within it is shown as it
    // is (on a machine of two cores, two threads are the library's own too)
    $cap = host_text('threads a setting is capped at') === 'processors' ? (int) shell_exec('nproc') : $library_threads;
    $asked = (int) ($settings['thread_limit'] ?? 0);
    if ($asked < 1) {
        $found = str_replace(",$library_threads,", ',L,', $found);
    } elseif ($asked > $cap) {
        $found = str_replace(",$cap,", ',L,', $found);
    }
    printf("%-36s %s\n", $label, $found);
}
?>
--EXPECT--
bool(true)
nothing set                          ["8M","0",8388608,L,false,8388608]
a memory limit in M                  ["64M","0",67108864,L,false,67108864]
in K                                 ["512k","0",524288,L,false,524288]
in bytes                             ["1000000","0",1000000,L,false,1000000]
zero                                 ["0","0",0,L,false,0]
negative                             ["8M","0",8388608,L,false,8388608]
no number                            ["lots","0",0,L,false,0]
    Warning: Invalid "quillet.memory_limit" setting. Invalid quantity "lots": no valid leading digits, interpreting as "0" for backwards compatibility
an unknown multiplier                ["12x","0",12,L,false,12]
    Warning: Invalid "quillet.memory_limit" setting. Invalid quantity "12x": unknown multiplier "x", interpreting as "12" for backwards compatibility
one thread                           ["8M","1",8388608,1,false,8388608]
two threads                          ["8M","2",8388608,2,false,8388608]
threads zero                         ["8M","0",8388608,L,false,8388608]
threads negative                     ["8M","0",8388608,L,false,8388608]
more threads than the library runs   ["8M","100000",8388608,L,false,8388608]
both                                 ["32M","1",33554432,1,false,33554432]
