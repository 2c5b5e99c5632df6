<?php
/*
 * The gallery: a picture and four made from it. The demo (demo.php) writes them to a folder, the
 * web example (web/) sends them with magickdisplayimage. Each entry gives the size its picture has
 * when made from the demo's own 640x480 picture.
 */
const PICTURES = [
    'thumbnail' => ['title' => 'A thumbnail with a border and a frame', 'file' => 'thumbnail.jpg', 'width' => 241, 'height' => 188],
    'caption' => ['title' => 'A caption in DejaVu Sans, sized to fit', 'file' => 'caption.png', 'width' => 241, 'height' => 188],
    'badge' => ['title' => 'A badge drawn from circles, a star, a path and a text', 'file' => 'badge.png', 'width' => 160, 'height' => 160],
    'toned' => ['title' => 'Toned pixel by pixel in three colours, with a vignette', 'file' => 'toned.png', 'width' => 241, 'height' => 188],
];

const GALLERY_FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf';

/* The demo's own picture: a 640x480 colour gradient, made pixel by pixel as a PPM image. */
function gallery_source()
{
    [$width, $height] = [640, 480];
    $pixels = '';
    for ($y = 0; $y < $height; $y++) {
        for ($x = 0; $x < $width; $x++) {
            $pixels .= pack('C3', 255 * $x / $width, 255 * $y / $height, 128 + 127 * sin($x / 40) * cos($y / 40));
        }
    }
    $picture = newmagickwand();
    magickreadimageblob($picture, "P6\n$width $height\n255\n$pixels");
    set_format($picture, 'PNG');
    return $picture;
}

/* A new wand with one picture of the gallery, made from the source picture (which stays as it is). */
function gallery_picture(string $name, $source)
{
    switch ($name) {
    case 'thumbnail':
        return framed_thumbnail($source);
    case 'caption':
        $picture = framed_thumbnail($source, fn($thumbnail) => caption($thumbnail, 'Made with quillet'));
        set_format($picture, 'PNG');
        return $picture;
    case 'badge':
        return badge();
    case 'toned':
        $picture = framed_thumbnail($source, fn($thumbnail) => tone($thumbnail, [24, 30, 72], [196, 84, 88], [252, 232, 180]));
        set_format($picture, 'PNG');
        return $picture;
    }
    throw new InvalidArgumentException("no picture $name in the gallery");
}

/*
 * The format a wand writes and encodes in: the wand's own comes first (a file read into a wand gives
 * it that file's format), so both the wand's and the image's are set.
 */
function set_format($wand, string $format): void
{
    magicksetformat($wand, $format);
    magicksetimageformat($wand, $format);
}

/* A third of the size (treated, when asked, before it is framed), a white border and a raised frame, as a JPEG. */
function framed_thumbnail($source, ?Closure $treat = null)
{
    $thumbnail = clonemagickwand($source);
    magickthumbnailimage($thumbnail, magickgetimagewidth($source) / 3, magickgetimageheight($source) / 3);
    if ($treat !== null) {
        $treat($thumbnail);
    }
    magickborderimage($thumbnail, 'white', 6, 6);
    magickframeimage($thumbnail, '#4a6fa5', 8, 8, 3, 3);
    set_format($thumbnail, 'JPEG');
    return $thumbnail;
}

/* A caption along the bottom edge, centred, white on a dark band, in a font sized to fit the width. */
function caption($wand, string $text): void
{
    [$width, $height] = [magickgetimagewidth($wand), magickgetimageheight($wand)];
    $drawing = newdrawingwand();
    if (!is_file(GALLERY_FONT) || !drawsetfont($drawing, GALLERY_FONT)) {
        echo 'no caption: the font ', GALLERY_FONT, " is missing (scripts/install-deps installs it)\n";
        return;
    }
    drawsetfontsize($drawing, 18);
    drawsetfontsize($drawing, 18 * min(1, ($width * 0.8) / magickgetstringwidth($wand, $drawing, $text)));
    $band = magickgetstringheight($wand, $drawing, $text) + 6;

    // the band first, in a state of its own, then the text over it
    pushdrawingwand($drawing);
    drawsetfillcolor($drawing, 'black');
    drawsetfillopacity($drawing, 0.55);
    drawrectangle($drawing, 0, $height - $band, $width, $height);
    popdrawingwand($drawing);
    magickdrawimage($wand, $drawing);

    $words = newdrawingwand();
    drawsetfont($words, GALLERY_FONT);
    drawsetfontsize($words, drawgetfontsize($drawing));
    drawsetfillcolor($words, 'white');
    drawsetgravity($words, QL_SouthGravity);
    magickannotateimage($wand, $words, 0, 4, 0, $text);
}

/* A round badge on a transparent ground: a ring, a dashed circle, a star, a ribbon and a word. */
function badge()
{
    $size = 160;
    $badge = newmagickwand();
    magicknewimage($badge, $size, $size, 'none');
    [$cx, $cy, $r] = [$size / 2, $size / 2, $size / 2 - 6];

    $drawing = newdrawingwand();
    drawsetstrokecolor($drawing, '#7a4b00');
    drawsetstrokewidth($drawing, 4);
    drawsetfillcolor($drawing, '#ffc63a');
    drawcircle($drawing, $cx, $cy, $cx + $r, $cy);

    drawsetfillcolor($drawing, 'none');
    drawsetstrokewidth($drawing, 2);
    drawsetstrokedasharray($drawing, [6, 4]);
    drawcircle($drawing, $cx, $cy, $cx + $r - 10, $cy);
    drawsetstrokedasharray($drawing);

    // a five-pointed star: ten points, alternately far and near
    $points = [];
    for ($i = 0; $i < 10; $i++) {
        $angle = M_PI / 5 * $i - M_PI / 2;
        $reach = $i % 2 ? $r * 0.28 : $r * 0.62;
        array_push($points, $cx + $reach * cos($angle), $cy - 14 + $reach * sin($angle));
    }
    drawsetstrokewidth($drawing, 1);
    drawsetfillcolor($drawing, '#d9534f');
    drawpolygon($drawing, $points);

    // a ribbon across the lower half: a path with notched ends
    drawsetfillcolor($drawing, '#2d5a8c');
    drawsetstrokecolor($drawing, '#1b3657');
    drawpathstart($drawing);
    drawpathmovetoabsolute($drawing, 8, $cy + 22);
    drawpathlinetohorizontalabsolute($drawing, $size - 8);
    drawpathlinetorelative($drawing, -10, 14);
    drawpathlinetorelative($drawing, 10, 14);
    drawpathlinetohorizontalabsolute($drawing, 8);
    drawpathlinetorelative($drawing, 10, -14);
    drawpathclose($drawing);
    drawpathfinish($drawing);
    magickdrawimage($badge, $drawing);

    $word = newdrawingwand();
    if (is_file(GALLERY_FONT) && drawsetfont($word, GALLERY_FONT)) {
        drawsetfontsize($word, 17);
        drawsetfillcolor($word, 'white');
        drawsetgravity($word, QL_CenterGravity);
        magickannotateimage($badge, $word, 0, 36, 0, 'quillet');
    }
    set_format($badge, 'PNG');
    return $badge;
}

/*
 * Tones the current image from a dark through a middle to a light colour, by each pixel's brightness
 * (stretched over the whole range, with more contrast), and darkens its corners: every pixel through
 * one list of values, read and written back in bulk.
 */
function tone($wand, array $dark, array $middle, array $light): void
{
    [$width, $height] = [(int) magickgetimagewidth($wand), (int) magickgetimageheight($wand)];
    $pixels = magickgetimagepixels($wand, 0, 0, $width, $height, 'RGB', QL_CharPixel);
    $brightness = [];
    for ($at = 0; $at < count($pixels); $at += 3) {
        $brightness[] = 0.299 * $pixels[$at] + 0.587 * $pixels[$at + 1] + 0.114 * $pixels[$at + 2];
    }
    [$lowest, $range] = [min($brightness), max(max($brightness) - min($brightness), 1)];
    $reach = hypot($width / 2, $height / 2);
    foreach ($brightness as $i => $value) {
        $shade = ($value - $lowest) / $range;
        $shade = $shade * $shade * (3 - 2 * $shade);
        $shade *= 1 - 0.5 * (hypot($i % $width - $width / 2, intdiv($i, $width) - $height / 2) / $reach) ** 2;
        [$from, $to, $step] = $shade < 0.5 ? [$dark, $middle, 2 * $shade] : [$middle, $light, 2 * $shade - 1];
        for ($c = 0; $c < 3; $c++) {
            $pixels[3 * $i + $c] = (int) ($from[$c] + ($to[$c] - $from[$c]) * $step);
        }
    }
    magicksetimagepixels($wand, 0, 0, $width, $height, 'RGB', QL_CharPixel, $pixels);
}
