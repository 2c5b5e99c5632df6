--TEST--
The demo writes the gallery to a folder and says what it wrote: every file in the format its name says, at the size the gallery lists, also from a picture of the user's
--SKIPIF--
<?php
if (!function_exists('proc_open')) die('skip proc_open is not available');
if (!is_readable('/proc/self/maps')) die('skip the module path is read from /proc/self/maps');
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
require __DIR__ . '/../../examples/gallery.php';

function run_demo(string ...$arguments): void
{
    $demo = realpath(__DIR__ . '/../../examples/demo.php');
    $process = proc_open([PHP_BINARY, '-n', '-d', 'extension=' . module_path(), $demo, ...$arguments],
        [['file', '/dev/null', 'r'], ['pipe', 'w'], ['redirect', 1]], $pipes, scratch_dir(), ['PATH' => getenv('PATH')]);
    $said = stream_get_contents($pipes[1]);
    echo 'exit status ', proc_close($process), "\n";
    echo preg_replace(['/^ImageMagick .*, quantum range \d+$/m', '/, \d+ bytes$/m'], ['(the library), quantum range', ', N bytes'], $said);
}

/* What a file holds, as the library reads it. */
function holds(string $file): string
{
    $wand = newmagickwand();
    if (!@magickreadimage($wand, $file)) {
        return 'nothing readable';
    }
    return sprintf('%s %dx%d', magickgetimageformat($wand), magickgetimagewidth($wand), magickgetimageheight($wand));
}

// the demo's own picture: every size as the gallery lists it
run_demo('own');
echo basename('picture.png'), ': ', holds(scratch_dir() . '/own/picture.png'), "\n";
foreach (PICTURES as $name => $entry) {
    $listed = "{$entry['width']}x{$entry['height']}";
    $held = holds(scratch_dir() . "/own/{$entry['file']}");
    echo "$name: $held", str_ends_with($held, " $listed") ? ', as listed' : ", NOT $listed", "\n";
}

// a JPEG of the user's: the files still have the formats their names say
$photo = image_file('photo.jpg', 300, 150, [200, 120, 40]);
run_demo('users', $photo);
foreach (glob(scratch_dir() . '/users/*') as $file) {
    echo basename($file), ': ', holds($file), "\n";
}
foreach (['own', 'users'] as $folder) {
    array_map('unlink', glob(scratch_dir() . "/$folder/*"));
    rmdir(scratch_dir() . "/$folder");
}
?>
--EXPECT--
exit status 0
(the library), quantum range
wrote own/picture.png: 640x480 image/png, N bytes
wrote own/thumbnail.jpg: 241x188 image/jpeg, N bytes
wrote own/caption.png: 241x188 image/png, N bytes
wrote own/badge.png: 160x160 image/png, N bytes
wrote own/toned.png: 241x188 image/png, N bytes
picture.png: PNG 640x480
thumbnail: JPEG 241x188, as listed
caption: PNG 241x188, as listed
badge: PNG 160x160, as listed
toned: PNG 241x188, as listed
exit status 0
(the library), quantum range
wrote users/picture.png: 300x150 image/png, N bytes
wrote users/thumbnail.jpg: 128x78 image/jpeg, N bytes
wrote users/caption.png: 128x78 image/png, N bytes
wrote users/badge.png: 160x160 image/png, N bytes
wrote users/toned.png: 128x78 image/png, N bytes
badge.png: PNG 160x160
caption.png: PNG 128x78
picture.png: PNG 300x150
thumbnail.jpg: JPEG 128x78
toned.png: PNG 128x78
