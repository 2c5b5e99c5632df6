--TEST--
Clip masks and clip paths: a mask set and read back keeps its white pixels; a path of the 8BIM profile by number or name, inside or outside; names that pick a refused coder
--FILE--
<?php
require __DIR__ . '/properties.inc';

/* A Photoshop clip path resource of the 8BIM profile: a rectangle from (x0, y0) to (x1, y1), in fractions of the image. */
function clip_path_resource(string $name, float $x0, float $y0, float $x1, float $y1): string
{
    $fixed = fn (float $v) => pack('N', (int) round($v * 16777216));
    $knot = fn (float $x, float $y) => pack('n', 1) . str_repeat($fixed($y) . $fixed($x), 3);
    $records = pack('n', 6) . str_repeat("\0", 24) . pack('n', 8) . str_repeat("\0", 24) . pack('nn', 0, 4) . str_repeat("\0", 22)
        . $knot($x0, $y0) . $knot($x1, $y0) . $knot($x1, $y1) . $knot($x0, $y1);
    $pascal = chr(strlen($name)) . $name;
    return '8BIM' . pack('n', 2000) . $pascal . (strlen($pascal) % 2 ? "\0" : '') . pack('N', strlen($records)) . $records;
}

/* An 8 x 8 red image whose profile has a path of that name around its middle 4 x 4 pixels. */
function pathed_wand(string $name = 'outline')
{
    $wand = ppm_wand(8, 8);
    magicksetimageprofile($wand, '8bim', clip_path_resource($name, 0.25, 0.25, 0.75, 0.75));
    return $wand;
}

/* Whether the pixels outside (0, 0) and inside (4, 4) the middle are still red after a negation. */
function negated_where($wand): string
{
    magicknegateimage($wand);
    $kept = fn ($x, $y) => colour_of($wand, $x, $y) === colour_of(ppm_wand(1, 1), 0, 0) ? 'kept' : 'changed';
    return 'outside ' . $kept(0, 0) . ', inside ' . $kept(4, 4);
}

/* The grey levels of a mask outside and inside the middle, from 0 to 1. */
function mask_levels($mask): string
{
    return json_encode([round(pixelgetred(magickgetimagepixelcolor($mask, 0, 0)), 3), round(pixelgetred(magickgetimagepixelcolor($mask, 4, 4)), 3)]);
}

echo "-- a clip mask of the script's own\n";
$mask = newmagickwand();
magicknewimage($mask, 8, 8, 'black');
$drawing = newdrawingwand();
drawsetfillcolor($drawing, 'white');
drawrectangle($drawing, 0, 0, 7, 1);
drawrectangle($drawing, 0, 0, 1, 7);
magickdrawimage($mask, $drawing);
$wand = ppm_wand(8, 8);
var_dump(magickgetimageclipmask($wand), magickgetexceptionstring($wand));
var_dump(magicksetimageclipmask($wand, $mask));
echo mask_levels(magickgetimageclipmask($wand)), "\n";
echo negated_where($wand), "\n";

echo "-- clip paths by number and by name\n";
foreach ([['magickclipimagepath', '#1', true], ['magickclipimagepath', 'outline', true], ['magickclipimagepath', '#1', false],
    ['magickclippathimage', 'OUTLINE', true], ['magickclippathimage', '#1', false]] as [$function, $name, $inside]) {
    $pathed = pathed_wand();
    echo "$function $name ", $inside ? 'inside' : 'outside', ': ', typed($function($pathed, $name, $inside)), ', mask ',
        mask_levels(magickgetimageclipmask($pathed)), ', ', negated_where($pathed), "\n";
}
$spaced = pathed_wand('Path 1: the outline');
echo "a name with a colon and spaces: ", typed(magickclipimagepath($spaced, 'Path 1: the outline', true)), ', ', negated_where($spaced), "\n";
foreach (['#2', 'another'] as $name) {
    $pathed = pathed_wand();
    echo "no path $name: ", typed(magickclipimagepath($pathed, $name, true)), ' ', rtrim(strtok(magickgetexceptionstring($pathed), "`'")), "\n";
}
$plain = ppm_wand();
echo "no 8BIM profile: ", typed(magickclipimagepath($plain, '#1', true)), ' ', rtrim(strtok(magickgetexceptionstring($plain), "`'")), "\n";

echo "-- wands without images\n";
$empty = newmagickwand();
foreach ([
    'magickgetimageclipmask' => fn () => magickgetimageclipmask($empty),
    'magicksetimageclipmask' => fn () => magicksetimageclipmask($empty, $mask),
    'magickclipimagepath' => fn () => magickclipimagepath($empty, '#1', true),
] as $name => $call) {
    echo "$name: ", typed($call()), ' ', rtrim(strtok((string) magickgetexceptionstring($empty), "`'")), "\n";
}
$masked = ppm_wand(8, 8);
echo "a mask wand without images: ", typed(magicksetimageclipmask($masked, $empty)), ' ', rtrim(strtok(magickgetexceptionstring($masked), "`'")),
    ', no mask set: ', typed(magickgetimageclipmask($masked)), "\n";

echo "-- refusals\n";
$named = pathed_wand('MSL:x');
magicksetimagefilename($named, '');
$prefixed = pathed_wand('x');
magicksetimagefilename($prefixed, 'msl:');
$extension = pathed_wand('x');
magicksetimagefilename($extension, 'photo.');
foreach ([
    [pathed_wand(), ''],
    [pathed_wand(), "#1\nPS"],
    [pathed_wand(), "outline\x01"],
    [newdrawingwand(), "#1\nPS"],
    [newdrawingwand(), '#1'],
    [$named, 'MSL:x'],
    [$prefixed, 'x'],
] as [$target, $name]) {
    foreach (['magickclipimagepath', 'magickclippathimage'] as $function) {
        echo "$function ", json_encode($name), ': ';
        var_dump($function($target, $name, true));
    }
}
// an extension names a coder only when it is a format the library settles on by name
echo "the name photo.x: ", typed(magickclipimagepath($extension, 'x', true)), "\n";
var_dump(magicksetimageclipmask($wand, $drawing), magicksetimageclipmask($drawing, $mask));
?>
--EXPECT--
-- a clip mask of the script's own
bool(false)
NULL
bool(true)
[1,0]
outside kept, inside changed
-- clip paths by number and by name
magickclipimagepath #1 inside: bool(true), mask [1,0], outside kept, inside changed
magickclipimagepath outline inside: bool(true), mask [1,0], outside kept, inside changed
magickclipimagepath #1 outside: bool(true), mask [0,1], outside changed, inside kept
magickclippathimage OUTLINE inside: bool(true), mask [1,0], outside kept, inside changed
magickclippathimage #1 outside: bool(true), mask [0,1], outside changed, inside kept
a name with a colon and spaces: bool(true), outside kept, inside changed
no path #2: bool(false) no clip path defined
no path another: bool(false) no clip path defined
no 8BIM profile: bool(false) no clip path defined
-- wands without images
magickgetimageclipmask: bool(false) wand contains no images
magicksetimageclipmask: bool(false) wand contains no images
magickclipimagepath: bool(false) wand contains no images
a mask wand without images: bool(false) wand contains no images, no mask set: bool(false)
-- refusals
magickclipimagepath "": [256] magickclipimagepath(): Parameter cannot be an empty string
NULL
magickclippathimage "": [256] magickclippathimage(): Parameter cannot be an empty string
NULL
magickclipimagepath "#1\nPS": [256] magickclipimagepath(): Parameter cannot contain control characters
NULL
magickclippathimage "#1\nPS": [256] magickclippathimage(): Parameter cannot contain control characters
NULL
magickclipimagepath "outline\u0001": [256] magickclipimagepath(): Parameter cannot contain control characters
NULL
magickclippathimage "outline\u0001": [256] magickclippathimage(): Parameter cannot contain control characters
NULL
magickclipimagepath "#1\nPS": [256] magickclipimagepath(): Parameter cannot contain control characters
NULL
magickclippathimage "#1\nPS": [256] magickclippathimage(): Parameter cannot contain control characters
NULL
magickclipimagepath "#1": [256] magickclipimagepath(): function requires a MagickWand resource
NULL
magickclippathimage "#1": [256] magickclippathimage(): function requires a MagickWand resource
NULL
magickclipimagepath "MSL:x": [256] magickclipimagepath(): PHP cannot read MSL:x; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
magickclippathimage "MSL:x": [256] magickclippathimage(): PHP cannot read MSL:x; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
magickclipimagepath "x": [256] magickclipimagepath(): PHP cannot read msl:x; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
magickclippathimage "x": [256] magickclippathimage(): PHP cannot read msl:x; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
the name photo.x: bool(true)
[256] magicksetimageclipmask(): function requires a MagickWand resource
[256] magicksetimageclipmask(): function requires a MagickWand resource
NULL
NULL
