--TEST--
The format written: the image's format set by the script, else the name's extension, else the image's own, else the wand's; the list functions keep the wand's
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$dir = scratch_dir();

/* What the bytes are, by their magic numbers. */
function kind(string|false|null $bytes): string
{
    if (!is_string($bytes)) {
        return var_export($bytes, true);
    }
    $signatures = ["\x89PNG" => 'PNG', "\xFF\xD8\xFF" => 'JPEG', 'GIF8' => 'GIF', 'II*' => 'TIFF', 'MM' => 'TIFF',
        'BM' => 'BMP', 'P6' => 'PPM'];
    if (str_starts_with($bytes, 'RIFF') && substr($bytes, 8, 4) === 'WEBP') {
        return 'WEBP';
    }
    foreach ($signatures as $magic => $kind) {
        if (str_starts_with($bytes, $magic)) {
            return $kind;
        }
    }
    return 'unknown';
}

$png = image_file('photo.png');
$jpeg = image_file('photo.jpg');
$gif = image_file('photo.gif');
$tiff = "$dir/pages.tif";
$pages = newmagickwand();
foreach (['red', 'green', 'blue'] as $colour) {
    magicknewimage($pages, 4, 3, $colour);
}
magicksetformat($pages, 'TIFF');
magickwriteimages($pages, $tiff, true);

/* A wand that read the file first, so that it took over the file's format as its own. */
function read(string $path)
{
    $wand = newmagickwand();
    magickreadimage($wand, $path);
    return $wand;
}

/* Each case: what the script does, and how the result is written or encoded (a name, or "blob"). */
$cases = [
    'files made by image_file are what their names say' => [fn() => read($png), null],
    'a PNG read, written to .webp' => [fn() => read($png), 'out.webp'],
    'a PNG read, written to .gif' => [fn() => read($png), 'out.gif'],
    'a PNG read, written to .jpg' => [fn() => read($png), 'out.jpg'],
    'a PNG read, a blob' => [fn() => read($png), 'blob'],
    'a PNG read, set to JPEG, a blob' => [function () use ($png) {
        $wand = read($png);
        magicksetimageformat($wand, 'JPEG');
        return $wand;
    }, 'blob'],
    'a PNG read, set to JPEG, written to .gif' => [function () use ($png) {
        $wand = read($png);
        magicksetimageformat($wand, 'JPEG');
        return $wand;
    }, 'out.gif'],
    'a PNG read, the wand set to GIF, written to .jpg' => [function () use ($png) {
        $wand = read($png);
        magicksetformat($wand, 'GIF');
        return $wand;
    }, 'out.jpg'],
    'a PNG read, the wand set to GIF, a blob' => [function () use ($png) {
        $wand = read($png);
        magicksetformat($wand, 'GIF');
        return $wand;
    }, 'blob'],
    'a PNG read, then a JPEG, a blob of the JPEG' => [function () use ($png, $jpeg) {
        $wand = read($png);
        magickreadimage($wand, $jpeg);
        return $wand;
    }, 'blob'],
    'a PNG read, written to a name without a known extension' => [fn() => read($png), 'out.unknown'],
    'made in memory, written to .gif' => [function () {
        $wand = newmagickwand();
        magicknewimage($wand, 4, 3, 'red');
        return $wand;
    }, 'out.gif'],
    'made in memory, the wand set to BMP, written to .png' => [function () {
        $wand = newmagickwand();
        magicknewimage($wand, 4, 3, 'red');
        magicksetformat($wand, 'BMP');
        return $wand;
    }, 'out.png'],
    'made in memory, the wand set to BMP, a blob' => [function () {
        $wand = newmagickwand();
        magicknewimage($wand, 4, 3, 'red');
        magicksetformat($wand, 'BMP');
        return $wand;
    }, 'blob'],
    'page 2 of a TIFF read, written to .png' => [function () use ($tiff) {
        $wand = read($tiff);
        magicksetimageindex($wand, 1);
        return $wand;
    }, 'page.png'],
];

foreach ($cases as $case => [$make, $target]) {
    $wand = $make();
    $before = magickgetimageformat($wand);
    if ($target === null) {
        $made = implode(' ', array_map(fn($path) => kind(file_get_contents($path)), [$png, $jpeg, $gif]));
        echo "$case: $made\n";
        continue;
    }
    if ($target === 'blob') {
        $bytes = magickgetimageblob($wand);
    } else {
        magickwriteimage($wand, "$dir/$target");
        $bytes = file_get_contents("$dir/$target");
        unlink("$dir/$target");
    }
    $after = magickgetimageformat($wand);
    printf("%s: %s%s\n", $case, kind($bytes), $after === $before ? '' : ", the image's format $before became $after");
}

echo "-- the mime type names the format encoded in\n";
$wand = read($png);
magicksetimageformat($wand, 'JPEG');
var_dump(magickgetimagemimetype($wand), kind(magickgetimageblob($wand)), magickgetimageformat($wand));

echo "-- the list functions encode in the wand's format\n";
$wand = read($png);
magickreadimage($wand, $gif);
var_dump(magickgetformat($wand), kind(magickgetimagesblob($wand)));
ob_start();
magickechoimagesblob($wand);
var_dump(kind(ob_get_clean()));
magickwriteimages($wand, "$dir/joined.out", true);
var_dump(kind(file_get_contents("$dir/joined.out")));

echo "-- every image of a list to its own numbered file, each in the format of its name\n";
$wand = read($tiff);
magickwriteimages($wand, "$dir/page.png");
foreach (glob("$dir/page_*.png") as $page) {
    echo basename($page), ': ', kind(file_get_contents($page)), "\n";
}
magickwriteimages($wand, "$dir/page.gif");
foreach (glob("$dir/page_*.gif") as $page) {
    echo basename($page), ': ', kind(file_get_contents($page)), "\n";
}
var_dump(magickgetimageindex($wand), magickgetimageformat($wand), magickgetformat($wand));
?>
--EXPECT--
files made by image_file are what their names say: PNG JPEG GIF
a PNG read, written to .webp: WEBP
a PNG read, written to .gif: GIF
a PNG read, written to .jpg: JPEG
a PNG read, a blob: PNG
a PNG read, set to JPEG, a blob: JPEG
a PNG read, set to JPEG, written to .gif: JPEG
a PNG read, the wand set to GIF, written to .jpg: JPEG
a PNG read, the wand set to GIF, a blob: PNG
a PNG read, then a JPEG, a blob of the JPEG: JPEG
a PNG read, written to a name without a known extension: PNG
made in memory, written to .gif: GIF
made in memory, the wand set to BMP, written to .png: PNG
made in memory, the wand set to BMP, a blob: BMP
page 2 of a TIFF read, written to .png: PNG
-- the mime type names the format encoded in
string(10) "image/jpeg"
string(4) "JPEG"
string(4) "JPEG"
-- the list functions encode in the wand's format
string(3) "PNG"
string(3) "PNG"
string(3) "PNG"
string(3) "PNG"
-- every image of a list to its own numbered file, each in the format of its name
page_0.png: PNG
page_1.png: PNG
page_2.png: PNG
page_0.gif: GIF
page_1.gif: GIF
page_2.gif: GIF
int(2)
string(4) "TIFF"
string(4) "TIFF"
