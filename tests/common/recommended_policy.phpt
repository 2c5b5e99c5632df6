--TEST--
The recommended ImageMagick policy loads, keeps the common formats and stops what the module cannot: SVG references, delegates
--SKIPIF--
<?php if (!is_readable('/proc/self/maps')) die('skip the module path is read from /proc/self/maps'); ?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$dir = scratch_dir();
mkdir("$dir/inside");
magickwriteimage(ppm_wand(2, 2, [0, 255, 0]), "$dir/secret.png");
$svg = '<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
    . "width=\"2\" height=\"2\"><image xlink:href=\"$dir/secret.png\" width=\"2\" height=\"2\"/></svg>";
file_put_contents("$dir/inside/picture.svg", $svg);
file_put_contents("$dir/inside/page.html", '<html><body>hello</body></html>');
file_put_contents("$dir/script.php", <<<'PHP'
<?php
require $argv[1];
ini_set('open_basedir', $argv[2] . '/inside');
chdir($argv[2] . '/inside');
set_error_handler(fn () => true);
$cases = [
    'an SVG file that draws a file outside the folder' => fn ($w) => magickreadimage($w, 'picture.svg'),
    'the same SVG as a blob' => fn ($w) => magickreadimageblob($w, file_get_contents('picture.svg')),
    'an HTML page, read through a program' => fn ($w) => magickreadimage($w, 'page.html'),
    'a PNG' => fn ($w) => magickreadimageblob($w, ppm_blob(2, 2)) && magicksetimageformat($w, 'PNG')
        && magickreadimageblob($w, magickgetimageblob($w)),
    'a JPEG written and read back' => fn ($w) => magickreadimageblob($w, ppm_blob(2, 2)) && magicksetimageformat($w, 'JPEG')
        && magickwriteimage($w, 'x.jpg') && magickreadimage($w, 'x.jpg'),
];
foreach ($cases as $label => $case) {
    $wand = newmagickwand();
    $read = $case($wand) === true;
    echo "$label: ", $read ? (str_contains($label, 'SVG') ? 'read, ' . colour_of($wand) : 'read') : 'refused', "\n";
}
PHP);
foreach (['without a policy of its own' => null, 'with the recommended policy' => __DIR__ . '/../../docs/imagemagick'] as $label => $path) {
    echo "-- $label\n";
    $environment = 'MAGICK_CONFIGURE_PATH=' . escapeshellarg($path ?? '') . ' ';
    echo shell_exec($environment . escapeshellarg(PHP_BINARY) . ' -n -d extension=' . escapeshellarg(module_path()) . ' '
        . escapeshellarg("$dir/script.php") . ' ' . escapeshellarg(__DIR__ . '/../quillet.inc') . ' ' . escapeshellarg($dir));
}
?>
--EXPECT--
-- without a policy of its own
an SVG file that draws a file outside the folder: read, lime
the same SVG as a blob: read, lime
an HTML page, read through a program: refused
a PNG: read
a JPEG written and read back: read
-- with the recommended policy
an SVG file that draws a file outside the folder: refused
the same SVG as a blob: refused
an HTML page, read through a program: refused
a PNG: read
a JPEG written and read back: read
