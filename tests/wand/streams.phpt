--TEST--
PHP streams: images read and pinged from a stream the script opened (a file, php://memory, a wrapper of its own), written to one (php://output too), with the coder rules of blobs
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// the library's reasons are its own version's words: shown as such
set_error_handler(function (int $level, string $text): bool {
    if (error_reporting() & $level) {
        echo "[$level] ", preg_replace(['/ \(reason: .*\) \[on C source line \d+\]$/', '/exception occurred: .*/'],
            [' (reason: ...)', 'exception occurred: ...'], $text), "\n";
    }
    return true;
});
$wand = ppm_wand(4, 3);
magicksetimageformat($wand, 'PNG');
$png = magickgetimageblob($wand);
$size = fn ($w) => sprintf('%.0fx%.0f %s', magickgetimagewidth($w), magickgetimageheight($w), magickgetimageformat($w));

echo "-- writing the current image, then every image\n";
$memory = fopen('php://memory', 'w+');
var_dump(magickwriteimagefile($wand, $memory), ftell($memory) === strlen($png));
rewind($memory);
var_dump(stream_get_contents($memory) === $png);
// a format given: the image is encoded in it, and keeps its own
var_dump(magickwriteimagefile($wand, $memory, 'GIF'), magickgetimageformat($wand));
fseek($memory, strlen($png));
var_dump(fread($memory, 6));
magicknewimage($wand, 2, 2, 'blue');
$file = scratch_dir() . '/frames.gif';
$stream = fopen($file, 'w');
var_dump(magickwriteimagesfile($wand, $stream));
var_dump(magickwriteimagesfile($wand, $stream, 'GIF'), magickgetimageindex($wand));
fclose($stream);
$frames = newmagickwand();
magickreadimage($frames, $file);
printf("%.0f frames\n", magickgetnumberimages($frames));
ob_start();
var_dump(magickwriteimagefile($wand, fopen('php://output', 'w'), 'PNG'));
$output = ob_get_clean();
var_dump(str_starts_with($output, "\x89PNG"), str_ends_with($output, "bool(true)\n"));

echo "-- reading and pinging from where the stream stands to its end\n";
$memory = fopen('php://memory', 'w+');
fwrite($memory, "skipped$png");
fseek($memory, 7);
$read = newmagickwand();
var_dump(magickreadimagefile($read, $memory), $size($read), feof($memory));
rewind($memory);
fseek($memory, 7);
$pinged = newmagickwand();
var_dump(magickpingimagefile($pinged, $memory), $size($pinged), magickgetimageblob($pinged));
$pinged = newmagickwand();
var_dump(magickpingimageblob($pinged, $png), $size($pinged), magickwriteimagefile($pinged, fopen('php://memory', 'w')));
var_dump(magickpingimageblob($pinged, 'not an image'));
$file = scratch_dir() . '/one.png';
file_put_contents($file, $png);
$stream = fopen($file, 'r');
var_dump(magickreadimagefile($read, $stream), magickgetnumberimages($read), magickgetimageindex($read));
// nothing left to read
var_dump(magickreadimagefile($read, $stream));

echo "-- the coder rules of blobs\n";
$refused = newmagickwand();
foreach ([['a drawing by the wand format', "viewbox 0 0 1 1", 'MVG'],
          ['commands by the wand name', "viewbox 0 0 1 1", 'msl:x']] as [$label, $bytes, $setting]) {
    $memory = fopen('php://memory', 'w+');
    fwrite($memory, $bytes);
    rewind($memory);
    $refused = newmagickwand();
    if ($setting === 'MVG') {
        magicksetformat($refused, $setting);
    } elseif ($setting !== null) {
        magicksetfilename($refused, $setting);
    }
    echo "$label: ";
    var_dump(magickreadimagefile($refused, $memory));
    rewind($memory);
    var_dump(magickpingimagefile($refused, $memory));
}
foreach (['MSL', 'TEXT', 'fd', 'png:x', 'X', '../x'] as $format) {
    echo "write as $format: ";
    var_dump(magickwriteimagefile($wand, fopen('php://memory', 'w'), $format));
}
var_dump(magickwriteimagefile($wand, fopen('php://memory', 'w'), 'NOSUCHFORMAT'));

echo "-- what is no stream, or cannot take the bytes\n";
$closed = fopen('php://memory', 'w');
fclose($closed);
foreach ([
    ['magickreadimagefile', [$wand, $wand]],
    ['magickreadimagefile', [$wand, $closed]],
    ['magickwriteimagefile', [$wand, newpixelwand()]],
    ['magickwriteimagesfile', [$wand, 'name.png']],
    ['magickpingimagefile', [newdrawingwand(), fopen('php://memory', 'r')]],
    ['magickwriteimagefile', [newmagickwand(), fopen('php://memory', 'w')]],
    ['magickwriteimagesfile', [newmagickwand(), fopen('php://memory', 'w')]],
] as [$function, $arguments]) {
    echo "$function: ";
    var_dump($function(...$arguments));
}
$unformatted = newmagickwand();
magicknewimage($unformatted, 1, 1, 'red');
echo 'every image without a format: ';
var_dump(magickwriteimagesfile($unformatted, fopen('php://memory', 'w')));
echo 'a stream opened for reading: ';
var_dump(@magickwriteimagefile($wand, fopen($file, 'r'), 'PNG'));

echo "-- a wrapper of the script's own destroys the wand while the bytes are read\n";
class Spoiler
{
    public static $victim;
    public $context;
    private $done = false;
    function stream_open($path, $mode, $options, &$opened) { return true; }
    function stream_read($count)
    {
        destroymagickwand(self::$victim);
        $this->done = true;
        return '';
    }
    function stream_eof() { return $this->done; }
    function stream_stat() { return []; }
    function stream_write($data) { destroymagickwand(self::$victim); return strlen($data); }
}
stream_wrapper_register('spoil', 'Spoiler');
Spoiler::$victim = newmagickwand();
var_dump(magickreadimagefile(Spoiler::$victim, fopen('spoil://x', 'r')));
Spoiler::$victim = ppm_wand();
var_dump(magickwriteimagefile(Spoiler::$victim, fopen('spoil://x', 'w'), 'PNG'));
?>
--EXPECTF--
-- writing the current image, then every image
bool(true)
bool(true)
bool(true)
bool(true)
string(3) "PNG"
string(6) "GIF89a"
[256] magickwriteimagesfile(): the MagickWand resource sent to this function did not have an image format set (via MagickSetFormat()) and no format was given; one of them must be set in order for MagickWriteImagesFile() to continue
NULL
bool(true)
int(1)
2 frames
bool(true)
bool(true)
-- reading and pinging from where the stream stands to its end
bool(true)
string(7) "4x3 PNG"
bool(true)
bool(true)
string(7) "4x3 PNG"
bool(false)
bool(true)
string(7) "4x3 PNG"
bool(false)
bool(false)
bool(true)
float(2)
int(0)
[256] magickreadimagefile(): C API unable to read the images of the supplied stream (reason: ...)
NULL
-- the coder rules of blobs
a drawing by the wand format: [256] magickreadimagefile(): PHP cannot read the supplied stream; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickpingimagefile(): PHP cannot read the supplied stream; it specifies an unknown or disallowed ImageMagick pseudo-format
bool(false)
commands by the wand name: [256] magickreadimagefile(): PHP cannot read the supplied stream; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickpingimagefile(): PHP cannot read the supplied stream; it specifies an unknown or disallowed ImageMagick pseudo-format
bool(false)
write as MSL: [256] magickwriteimagefile(): PHP cannot encode in the format MSL; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
write as TEXT: [256] magickwriteimagefile(): PHP cannot encode in the format TEXT; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
write as fd: [256] magickwriteimagefile(): PHP cannot encode in the format fd; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
write as png:x: [256] magickwriteimagefile(): PHP cannot encode in the format png:x; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
write as X: [256] magickwriteimagefile(): "X" is not a valid image format; it is too short
NULL
write as ../x: [256] magickwriteimagefile(): PHP cannot encode in the format ../x; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickwriteimagefile(): a MagickWand exception occurred: ...
NULL
-- what is no stream, or cannot take the bytes
magickreadimagefile: [256] magickreadimagefile(): function requires a stream resource
NULL
magickreadimagefile: [256] magickreadimagefile(): function requires a stream resource
NULL
magickwriteimagefile: [256] magickwriteimagefile(): function requires a stream resource
NULL
magickwriteimagesfile: [2] magickwriteimagesfile(): Argument #2 must be of type resource, string given
[256] magickwriteimagesfile(): error in function call
NULL
magickpingimagefile: [256] magickpingimagefile(): function requires a MagickWand resource
NULL
magickwriteimagefile: bool(false)
magickwriteimagesfile: bool(false)
every image without a format: [256] magickwriteimagesfile(): the MagickWand resource sent to this function did not have an image format set (via MagickSetFormat()) and no format was given; one of them must be set in order for MagickWriteImagesFile() to continue
NULL
a stream opened for reading: [256] magickwriteimagefile(): only 0 of the %d bytes encoded could be written to the stream
NULL
-- a wrapper of the script's own destroys the wand while the bytes are read
[256] magickreadimagefile(): %d is not a valid resource
[256] magickreadimagefile(): function requires a MagickWand resource
NULL
[256] magickwriteimagefile(): %d is not a valid resource
[256] magickwriteimagefile(): function requires a MagickWand resource
NULL
