<?php
/*
 * quillet's first steps: make a picture (or read the one named on the command line), make a
 * thumbnail of it with a border, and write both to a folder.
 *
 *   php -d extension=modules/quillet.so examples/demo.php [output-folder] [picture]
 */
$out = $argv[1] ?? __DIR__ . '/output';
$source = $argv[2] ?? null;
is_dir($out) || mkdir($out, 0777, true);

printf("%s, quantum range %d\n", magickgetversionstring(), QL_QuantumRange);

$picture = newmagickwand();
if ($source !== null) {
    magickreadimage($picture, $source) or die("cannot read $source: " . magickgetexceptionstring($picture) . "\n");
} else {
    // a 640x480 colour gradient, made pixel by pixel as a PPM image
    [$width, $height] = [640, 480];
    $pixels = '';
    for ($y = 0; $y < $height; $y++) {
        for ($x = 0; $x < $width; $x++) {
            $pixels .= pack('C3', 255 * $x / $width, 255 * $y / $height, 128 + 127 * sin($x / 40) * cos($y / 40));
        }
    }
    magickreadimageblob($picture, "P6\n$width $height\n255\n$pixels");
    magicksetimageformat($picture, 'PNG');
}
$written = "$out/picture.png";
magickwriteimage($picture, $written);
report($written, $picture);

// the thumbnail: a third of the size, a white border and a raised frame
$thumbnail = clonemagickwand($picture);
magickthumbnailimage($thumbnail, magickgetimagewidth($picture) / 3, magickgetimageheight($picture) / 3);
magickborderimage($thumbnail, 'white', 6, 6);
magickframeimage($thumbnail, '#4a6fa5', 8, 8, 3, 3);
magicksetimageformat($thumbnail, 'JPEG');
$written = "$out/thumbnail.jpg";
magickwriteimage($thumbnail, $written);
report($written, $thumbnail);

function report(string $file, $wand): void
{
    printf("wrote %s: %dx%d %s, %d bytes\n", $file, magickgetimagewidth($wand), magickgetimageheight($wand),
        magickgetimagemimetype($wand), filesize($file));
}
