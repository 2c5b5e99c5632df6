--TEST--
The web example in a real browser: every picture sent with magickdisplayimage decodes at the size the script made it
--SKIPIF--
<?php
// under valgrind the browser would run under it too
if (getenv('USE_ZEND_ALLOC') === '0') die('skip the suite runs under valgrind');
require __DIR__ . '/browser.inc';
if (chromium() === null) die('skip chromium is not installed');
$profile = sys_get_temp_dir() . '/quillet-chromium-probe-' . getmypid();
$started = chromium_run($profile, ['--dump-dom', 'about:blank'], 60);
shell_exec('rm -rf ' . escapeshellarg($profile));
if ($started === null) die('skip chromium cannot start here');
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
require __DIR__ . '/browser.inc';
$port = (function () {
    $probe = stream_socket_server('tcp://127.0.0.1:0');
    $port = (int) substr(strrchr(stream_socket_get_name($probe, false), ':'), 1);
    fclose($probe);
    return $port;
})();
$root = realpath(__DIR__ . '/../../examples/web');
$server = proc_open([PHP_BINARY, '-n', '-d', 'extension=' . module_path(), '-S', "127.0.0.1:$port", '-t', $root],
    [['pipe', 'r'], ['file', '/dev/null', 'w'], ['file', '/dev/null', 'w']], $pipes, null, ['PATH' => getenv('PATH')]);
for ($tries = 0; $tries < 100 && !@fsockopen('127.0.0.1', $port); $tries++) {
    usleep(50000);
}
$profile = scratch_dir() . '/profile';
$page = "http://127.0.0.1:$port/";

// the page writes, once everything has loaded, how the browser decoded each picture
$dom = chromium_run($profile, ['--virtual-time-budget=20000', '--dump-dom', $page]);
preg_match('~<pre id="decoded">(.*?)</pre>~s', (string) $dom, $decoded);
$lines = array_filter(explode("\n", html_entity_decode($decoded[1] ?? 'the page did not say')));
foreach ($lines as $line) {
    [$picture, $outcome] = explode(': ', $line, 2);
    preg_match('/^(\w+( \w+)?), (\d+x\d+) made (\d+x\d+)$/', $outcome, $parts);
    echo $picture, ': ', $parts[1] ?? $outcome, ($parts[3] ?? '') === ($parts[4] ?? '-') ? ', at its size' : ', NOT AT ITS SIZE', "\n";
}
echo count($lines) > 0 ? "pictures: " . count($lines) . "\n" : "no pictures\n";

// and a screenshot of it is kept
$screenshot = __DIR__ . '/../../examples/output/gallery.png';
@mkdir(dirname($screenshot), 0777, true);
@unlink($screenshot);
chromium_run($profile, ['--virtual-time-budget=20000', '--window-size=1024,768', "--screenshot=$screenshot", $page]);
$shot = newmagickwand();
var_dump(is_file($screenshot) && magickreadimage($shot, $screenshot), magickgetimagewidth($shot), magickgetimageheight($shot));
proc_terminate($server);
proc_close($server);
?>
--EXPECTF--
image.php?name=thumbnail: decoded, at its size
image.php?name=caption: decoded, at its size
image.php?name=badge: decoded, at its size
image.php?name=toned: decoded, at its size
pictures: 4
bool(true)
float(1024)
float(768)
