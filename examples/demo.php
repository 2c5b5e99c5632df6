<?php
/*
 * quillet's first steps: make a picture (or read the one named on the command line), and from it a
 * small gallery: a framed thumbnail, the thumbnail with a caption, a drawn badge and the thumbnail
 * toned pixel by pixel. Everything is written to a folder, and the demo says what it wrote.
 *
 *   php -d extension=modules/quillet.so examples/demo.php [output-folder] [picture]
 */
require __DIR__ . '/gallery.php';

$out = $argv[1] ?? __DIR__ . '/output';
$source = $argv[2] ?? null;
is_dir($out) || mkdir($out, 0777, true);

printf("%s, quantum range %d\n", magickgetversionstring(), QL_QuantumRange);

if ($source !== null) {
    $picture = newmagickwand();
    magickreadimage($picture, $source) or die("cannot read $source: " . magickgetexceptionstring($picture) . "\n");
    // written as PNG below, whatever format it was read in
    set_format($picture, 'PNG');
} else {
    $picture = gallery_source();
}
write_picture($picture, "$out/picture.png");

foreach (PICTURES as $name => $entry) {
    write_picture(gallery_picture($name, $picture), "$out/{$entry['file']}");
}

function write_picture($wand, string $file): void
{
    if (!magickwriteimage($wand, $file)) {
        echo "could not write $file: ", magickgetexceptionstring($wand), "\n";
        return;
    }
    printf("wrote %s: %dx%d %s, %d bytes\n", $file, magickgetimagewidth($wand), magickgetimageheight($wand),
        magickgetimagemimetype($wand), filesize($file));
}
