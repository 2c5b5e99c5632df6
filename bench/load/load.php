<?php
/*
 * Drives the load test (bench/load/run): for each side (a module and its settings), a php-fpm pool of
 * one worker per core behind nginx, a check that the endpoint answers with a JPEG, a warm-up, wrk for
 * the given seconds at a concurrency of the cores (in rounds that the sides take in turn), the
 * workers' resident memory before and after, a graceful reload with more load and a stop; then how
 * every worker ended. Writes the table into docs/reliability.md.
 */
require __DIR__ . '/../../tests/fpm.inc';

$seconds = (int) ($argv[1] ?? 60);
$root = realpath(__DIR__ . '/../..');
$cores = (int) trim(shell_exec('nproc'));
$work = "$root/bench/work/load";
@mkdir($work, 0777, true);
copy("$root/bench/work/big.jpg", "$work/photo.jpg");
/*
 * quillet at its defaults (a memory limit of 8 MiB, the library's threads: one a core), at the
 * production memory limit that docs/runtime.md recommends, and at both that and one thread; imagick
 * at its defaults (the library's memory limit, one thread).
 */
$production = '256M';
$quillet = ['extension' => "$root/modules/quillet.so", 'script' => 'thumbnail-quillet.php'];
$sides = [
    'quillet 8M' => $quillet + ['settings' => []],
    "quillet $production" => $quillet + ['settings' => ['php_admin_value[quillet.memory_limit]' => $production]],
    "quillet $production, 1 thread" => $quillet + ['settings' => ['php_admin_value[quillet.memory_limit]' => $production,
        'php_admin_value[quillet.thread_limit]' => '1']],
    'imagick' => ['extension' => 'imagick.so', 'script' => 'thumbnail-imagick.php', 'settings' => []],
];

/* The resident memory of each worker of the master, in KiB, by pid. */
function worker_memory(int $master): array
{
    $memory = [];
    foreach (preg_split('/\s+/', trim((string) shell_exec("pgrep -P $master"))) as $pid) {
        if ($pid !== '' && preg_match('/VmRSS:\s+(\d+)/', (string) @file_get_contents("/proc/$pid/status"), $match)) {
            $memory[(int) $pid] = (int) $match[1];
        }
    }
    ksort($memory);
    return $memory;
}

function median(array $values): float
{
    sort($values);
    $middle = intdiv(count($values), 2);
    return !$values ? 0 : (count($values) % 2 ? $values[$middle] : ($values[$middle - 1] + $values[$middle]) / 2);
}

/* wrk's figures: requests a second, requests, failures (errors and answers other than 2xx). */
function load(string $url, int $connections, int $seconds): array
{
    $output = shell_exec(sprintf('wrk -t%d -c%d -d%ds %s 2>&1', min(4, $connections), $connections, $seconds, escapeshellarg($url)));
    preg_match('/Requests\/sec:\s+([\d.]+)/', $output, $rate);
    preg_match('/(\d+) requests in/', $output, $requests);
    preg_match('/Non-2xx or 3xx responses: (\d+)/', $output, $bad);
    preg_match('/Socket errors: connect (\d+), read (\d+), write (\d+), timeout (\d+)/', $output, $errors);
    // wrk gives up on an answer after two seconds: on a busy machine that is slowness, not a failure
    $failed = (int) ($bad[1] ?? 0) + (isset($errors[1]) ? array_sum(array_slice($errors, 1, 3)) : 0);
    return ['rate' => (float) ($rate[1] ?? 0), 'requests' => (int) ($requests[1] ?? 0), 'failed' => $failed,
        'late' => (int) ($errors[4] ?? 0)];
}

/* Starts the side's php-fpm pool and its nginx; what the endpoint answers first. */
function start_side(string $side, array $setup, string $work, int $cores): array
{
    $dir = "$work/" . preg_replace('/[^a-z0-9]+/i', '-', $side);
    @mkdir($dir, 0777, true);
    @unlink("$dir/fpm.log");
    copy(__DIR__ . '/' . $setup['script'], "$work/{$setup['script']}");
    [$fpm, $address, $log, $pid_file] = fpm_start($dir, $cores, $setup['settings'], [$setup['extension']]);
    $port = free_port();
    $user = trim((string) shell_exec('id -un'));
    file_put_contents("$dir/nginx.conf", <<<CONF
        daemon off;
        worker_processes 2;
        pid $dir/nginx.pid;
        error_log $dir/nginx-error.log;
        events { worker_connections 1024; }
        http {
            access_log off;
            server {
                listen 127.0.0.1:$port;
                root $work;
                location ~ \.php$ {
                    include /etc/nginx/fastcgi_params;
                    fastcgi_param SCRIPT_FILENAME \$document_root\$fastcgi_script_name;
                    fastcgi_pass $address;
                }
            }
        }
        CONF);
    if (trim((string) shell_exec('id -u')) === '0') {
        file_put_contents("$dir/nginx.conf", "user $user;\n" . file_get_contents("$dir/nginx.conf"));
    }
    $nginx = proc_open(['nginx', '-c', "$dir/nginx.conf", '-p', $dir], [['file', '/dev/null', 'r'], ['file', '/dev/null', 'w'],
        ['file', "$dir/nginx.out", 'w']], $pipes);
    fpm_wait_for(fn () => @fsockopen('127.0.0.1', $port));
    $url = "http://127.0.0.1:$port/{$setup['script']}";

    $answer = @file_get_contents($url);
    $type = implode(' ', preg_grep('/^Content-type:/i', $http_response_header ?? []));
    $answers = str_starts_with((string) $answer, "\xFF\xD8") ? sprintf('a JPEG of %d bytes (%s)', strlen($answer), $type) : 'NOT A JPEG';
    return ['dir' => $dir, 'fpm' => $fpm, 'nginx' => $nginx, 'log' => $log, 'pid_file' => $pid_file,
        'master' => (int) file_get_contents($pid_file), 'url' => $url, 'answers' => $answers];
}

/*
 * Every side's pool runs at once, idle but for the side under load. The machine may be shared, so
 * its load drifts: the sides take turns in rounds of ten seconds (in a rotating order), and each
 * side's figure is the median of its rounds, with their range.
 */
$running = [];
foreach ($sides as $side => $setup) {
    $running[$side] = start_side($side, $setup, $work, $cores);
}
// long enough for every worker to have served a good many requests: their caches are warm
foreach ($running as $side => $run) {
    load($run['url'], $cores, 15);
}
$rounds = max(1, intdiv($seconds, 10));
$before = array_map(fn ($run) => worker_memory($run['master']), $running);
$rates = array_fill_keys(array_keys($sides), []);
$totals = array_fill_keys(array_keys($sides), ['requests' => 0, 'failed' => 0, 'late' => 0]);
$order = array_keys($sides);
for ($round = 0; $round < $rounds; $round++) {
    foreach (array_merge(array_slice($order, $round % count($order)), array_slice($order, 0, $round % count($order))) as $side) {
        $figures = load($running[$side]['url'], $cores, intdiv($seconds, $rounds));
        $rates[$side][] = $figures['rate'];
        $totals[$side]['requests'] += $figures['requests'];
        $totals[$side]['failed'] += $figures['failed'];
        $totals[$side]['late'] += $figures['late'];
    }
}
$results = [];
foreach ($running as $side => $run) {
    $after = worker_memory($run['master']);
    $growth = [];
    foreach ($before[$side] as $pid => $kib) {
        if (isset($after[$pid])) {
            $growth[] = $after[$pid] - $kib;
        }
    }
    fpm_signal($run['pid_file'], 'USR2', $run['log'], '/ready to handle connections/');
    $reloaded = load($run['url'], $cores, 5);
    fpm_signal($run['pid_file'], 'QUIT', $run['log'], '/exiting, bye-bye/');
    proc_close($run['fpm']);
    exec('kill -QUIT ' . (int) @file_get_contents("{$run['dir']}/nginx.pid"));
    proc_close($run['nginx']);
    $results[$side] = [
        'answers' => $run['answers'],
        'rates' => $rates[$side],
        'run' => $totals[$side],
        'memory' => sprintf('%d to %d KiB a worker; change over the run: median %+d KiB, largest %+d KiB (%d workers)',
            min($before[$side]), max($before[$side]), median($growth), max($growth), count($growth)),
        'reloaded' => $reloaded,
        'ends' => fpm_worker_ends($run['log']),
    ];
}

$lines = ['| | ' . implode(' | ', array_keys($results)) . ' |', '| --- |' . str_repeat(' --- |', count($results))];
$row = function (string $label, callable $cell) use (&$lines, $results): void {
    $lines[] = "| $label | " . implode(' | ', array_map($cell, $results)) . ' |';
};
$row('the endpoint answers', fn ($r) => $r['answers']);
$row("requests a second: median of $rounds rounds (lowest–highest), $seconds s in all at $cores connections",
    fn ($r) => sprintf('%.1f (%.1f–%.1f)', median($r['rates']), min($r['rates']), max($r['rates'])));
$row('requests, failed, unanswered after 2 s', fn ($r) => sprintf('%d, %d failed, %d late', $r['run']['requests'], $r['run']['failed'],
    $r['run']['late']));
$row('worker memory before and after', fn ($r) => $r['memory']);
$row('after a graceful reload, 5 s', fn ($r) => sprintf('%.1f a second, %d failed', $r['reloaded']['rate'], $r['reloaded']['failed']));
$row('how the workers ended (reload, stop)', fn ($r) => implode(', ', array_map(fn ($end, $count) => "$count $end",
    array_keys($r['ends']), $r['ends'])) ?: 'none logged');
$machine = sprintf("Measured on %s, %d cores, PHP %s with php-fpm and nginx %s, ImageMagick %s, commit %s, %s UTC.",
    trim((string) shell_exec("sed -n 's/^model name\\s*: //p' /proc/cpuinfo | head -n 1")), $cores, PHP_VERSION,
    trim((string) shell_exec("nginx -v 2>&1 | sed 's/.*nginx\\///'")),
    trim((string) shell_exec("dpkg-query -W -f='\${Version}' libmagickwand-6.q16-6")),
    trim((string) shell_exec("git -C $root rev-parse --short HEAD")), gmdate('Y-m-d H:i'));
$table = $machine . "\n\n" . implode("\n", $lines) . "\n";
echo $table;

$page = "$root/docs/reliability.md";
$text = (string) @file_get_contents($page);
$start = '<!-- load: written by bench/load/run -->';
$end = '<!-- end of load -->';
if (str_contains($text, $start) && str_contains($text, $end)) {
    $text = preg_replace('/' . preg_quote($start, '/') . '.*?' . preg_quote($end, '/') . '/s', "$start\n$table$end", $text);
    file_put_contents($page, $text);
}
