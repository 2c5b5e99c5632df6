--TEST--
Every example of README.md and docs/ runs as it stands and prints what its page says it prints
--SKIPIF--
<?php
if (!function_exists('proc_open')) die('skip proc_open is not available');
if (!is_readable('/proc/self/maps')) die('skip the module path is read from /proc/self/maps');
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
require __DIR__ . '/pages.inc';

/* Runs an example as a script of its own in a folder of its own; what it printed, errors included. */
function run_example(string $code, string $folder): string
{
    file_put_contents("$folder/example.php", $code);
    $process = proc_open(['timeout', '120', PHP_BINARY, '-n', '-d', 'extension=' . module_path(), 'example.php'],
        [['file', '/dev/null', 'r'], ['pipe', 'w'], ['redirect', 1]], $pipes, $folder, ['PATH' => getenv('PATH')]);
    $printed = stream_get_contents($pipes[1]);
    $status = proc_close($process);
    return $status === 0 ? $printed : $printed . "(exit status $status)\n";
}

// every example runs in a folder of its own under this one, removed at the end
$folders = null;
register_shutdown_function(function () use (&$folders) {
    exec('rm -rf ' . escapeshellarg($folders));
});
$folders = scratch_dir() . '/examples';
mkdir($folders);

// README's example reads a picture of the user's: here, one of 640x480
$photo = image_file('photo.jpg', 640, 480, [90, 140, 200]);

// the page of each subsystem shows it at work
$without = [];
foreach (['runtime', 'magickwand', 'image-operations', 'properties', 'drawing', 'pixels'] as $subsystem) {
    $page = dirname(__DIR__, 2) . "/docs/$subsystem.md";
    if (!is_file($page) || page_examples($page) === []) {
        $without[] = page_name($page);
    }
}

$run = 0;
$wrong = [];
foreach (user_pages() as $page) {
    foreach (page_examples($page) as $example) {
        $folder = $folders . '/' . ++$run;
        mkdir($folder);
        if (page_name($page) === 'README.md') {
            copy($photo, "$folder/photo.jpg");
        }
        $printed = run_example($example['code'], $folder);
        if (page_name($page) === 'README.md') {
            $readme ??= $folder;  // the first example writes the thumbnail
        }
        // the pages show what 6.9 prints; where 7 prints otherwise, the host include says what it prints
        $prints = strtr($example['prints'], host_text('docs')[page_name($page) . ':' . $example['line']] ?? []);
        if (rtrim($printed, "\n") !== rtrim($prints, "\n")) {
            $wrong[] = sprintf("%s, the example on line %d\n--- the page says it prints:\n%s--- it printed:\n%s", page_name($page),
                $example['line'], $example['prints'], $printed);
        }
    }
}
echo implode("\n", $wrong), $wrong === [] ? '' : "\n";

// README's example writes a thumbnail of the picture with a border
$thumbnail = newmagickwand();
var_dump(magickreadimage($thumbnail, "$readme/thumbnail.jpg"));
printf("README.md's thumbnail: %s %dx%d\n", magickgetimageformat($thumbnail), magickgetimagewidth($thumbnail), magickgetimageheight($thumbnail));

echo "examples run: $run\n";
echo 'subsystem pages without an example: ', implode(', ', $without) ?: 'none', "\n";
echo 'examples that do not print what their page says: ', count($wrong) ?: 'none', "\n";
?>
--EXPECTF--
bool(true)
README.md's thumbnail: JPEG 328x248
examples run: %d
subsystem pages without an example: none
examples that do not print what their page says: none
