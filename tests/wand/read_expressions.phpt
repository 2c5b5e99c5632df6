--TEST--
Images read with "fx:" properties (a crafted PNG text chunk): the properties are dropped on reading, so writing them back is safe
--EXTENSIONS--
zlib
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
function chunk(string $type, string $data): string
{
    return pack('N', strlen($data)) . $type . $data . pack('N', crc32($type . $data));
}
// a 2x2 red PNG with two text chunks: an ordinary comment, and one named like an expression
$png = "\x89PNG\r\n\x1a\n" . chunk('IHDR', pack('NNCCCCC', 2, 2, 8, 2, 0, 0, 0))
    . chunk('tEXt', "comment\0kept") . chunk('tEXt', "FX:u\0dropped")
    . chunk('IDAT', gzcompress(str_repeat("\0" . str_repeat("\xff\x00\x00", 2), 2))) . chunk('IEND', '');
file_put_contents(scratch_dir() . '/crafted.png', $png);
foreach (['blob' => fn ($w) => magickreadimageblob($w, $png), 'file' => fn ($w) => magickreadimage($w, scratch_dir() . '/crafted.png')] as $label => $read) {
    $wand = newmagickwand();
    var_dump($read($wand));
    echo "$label: comment ", magickgetimageproperty($wand, 'comment'), ', ';
    // written as MIFF and PNG again, which list every property of the image
    foreach (['MIFF', 'PNG'] as $format) {
        magicksetformat($wand, $format);
        magicksetimageformat($wand, $format);
        $again = newmagickwand();
        magickreadimageblob($again, magickgetimageblob($wand));
        echo $format, ' ', colour_of($again), ' ';
    }
    echo "\n";
}

// lists built read by read, at the end, in the middle and before the first image: no image of them keeps the property
$file = scratch_dir() . '/crafted.png';
$plain = ppm_blob(1, 1);
$reads = [
    'file' => fn ($w) => magickreadimage($w, $file),
    'prefixed' => fn ($w) => magickreadimage($w, "png:$file"),
    'blob' => fn ($w) => magickreadimageblob($w, $png),
];
foreach ($reads as $label => $read) {
    $wand = newmagickwand();
    magickreadimageblob($wand, $plain);
    $read($wand);
    $read($wand);
    magicksetimageindex($wand, 1);
    $read($wand);
    magicksetfirstiterator($wand);
    $read($wand);
    magicksetformat($wand, 'MIFF');
    $miff = magickgetimagesblob($wand);
    echo "$label: ", magickgetnumberimages($wand), ' images, ', substr_count($miff, 'comment=kept'), ' comments, ',
        preg_match_all('/fx:/i', $miff), " expressions\n";
}

// a plain file read names the file as given, in the description too
$wand = newmagickwand();
magickreadimage($wand, $file);
$description = magickidentifyimage($wand);
var_dump(magickgetimagefilename($wand) === realpath($file), str_contains($description, 'PNG:'));
?>
--EXPECT--
bool(true)
blob: comment kept, MIFF red PNG red 
bool(true)
file: comment kept, MIFF red PNG red 
file: 5 images, 4 comments, 0 expressions
prefixed: 5 images, 4 comments, 0 expressions
blob: 5 images, 4 comments, 0 expressions
bool(true)
bool(false)
