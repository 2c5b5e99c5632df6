<?php
/*
 * quillet's first steps: make a picture (or read the one named on the command line), make a
 * thumbnail of it with a border, a caption and a small badge, and write both to a folder.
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
caption($thumbnail, 'quillet ' . date('Y'));
badge($thumbnail);
magicksetimageformat($thumbnail, 'JPEG');
$written = "$out/thumbnail.jpg";
magickwriteimage($thumbnail, $written);
report($written, $thumbnail);

// a caption along the bottom edge, centred, white on a dark band, in a font sized to fit
function caption($wand, string $text): void
{
    $font = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf';
    [$width, $height] = [magickgetimagewidth($wand), magickgetimageheight($wand)];
    $drawing = newdrawingwand();
    if (!is_file($font) || !drawsetfont($drawing, $font)) {
        echo "no caption: the font $font is missing (scripts/install-deps installs it)\n";
        return;
    }
    drawsetfontsize($drawing, 16);
    drawsetfontsize($drawing, 16 * min(1, ($width * 0.8) / magickgetstringwidth($wand, $drawing, $text)));
    $band = magickgetstringheight($wand, $drawing, $text) + 6;
    drawsetfillcolor($drawing, 'black');
    drawsetfillopacity($drawing, 0.55);
    drawrectangle($drawing, 0, $height - $band, $width, $height);
    magickdrawimage($wand, $drawing);
    cleardrawingwand($drawing);
    drawsetfont($drawing, $font);
    drawsetfontsize($drawing, 16 * min(1, ($width * 0.8) / magickgetstringwidth($wand, $drawing, $text)));
    drawsetfillcolor($drawing, 'white');
    drawsetgravity($drawing, QL_SouthGravity);
    magickannotateimage($wand, $drawing, 0, 4, 0, $text);
}

// a round badge with a star in the top right corner, drawn from vector primitives
function badge($wand): void
{
    $drawing = newdrawingwand();
    [$cx, $cy, $r] = [magickgetimagewidth($wand) - 30, 30, 16];
    drawsetstrokecolor($drawing, 'white');
    drawsetstrokewidth($drawing, 2);
    drawsetfillcolor($drawing, '#d9534f');
    drawcircle($drawing, $cx, $cy, $cx + $r, $cy);
    $points = [];
    for ($i = 0; $i < 10; $i++) {
        $angle = M_PI / 5 * $i - M_PI / 2;
        $reach = $i % 2 ? $r * 0.4 : $r * 0.85;
        array_push($points, $cx + $reach * cos($angle), $cy + $reach * sin($angle));
    }
    drawsetstrokewidth($drawing, 1);
    drawsetfillcolor($drawing, '#ffd700');
    drawpolygon($drawing, $points);
    magickdrawimage($wand, $drawing);
}

function report(string $file, $wand): void
{
    printf("wrote %s: %dx%d %s, %d bytes\n", $file, magickgetimagewidth($wand), magickgetimageheight($wand),
        magickgetimagemimetype($wand), filesize($file));
}
