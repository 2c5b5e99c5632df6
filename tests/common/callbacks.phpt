--TEST--
Callbacks that destroy a handle in the middle of a call: the call refuses the closed handle and never touches it
--FILE--
<?php
require __DIR__ . '/../quillet.inc';

/* Destroys the victim the first time it is called back: from __toString or from a warning's error handler. */
class Saboteur
{
    public static $victim = null;
    public static function strike(): void
    {
        if (self::$victim !== null) {
            $victim = self::$victim;
            self::$victim = null;
            is_resource($victim) && match (get_resource_type($victim)) {
                'MagickWand resource' => destroymagickwand($victim),
                'DrawingWand resource' => destroydrawingwand($victim),
                'PixelWand resource' => destroypixelwand($victim),
                default => null,
            };
        }
    }
    public function __toString(): string
    {
        self::strike();
        return 'blue';
    }
}
/* The errors are kept and shown after each call: an output handler may be swallowing the output meanwhile. */
$errors = [];
set_error_handler(function (int $level, string $text) use (&$errors): bool {
    Saboteur::strike();
    $errors[] = "[$level] " . preg_replace('/\d+ is not a valid/', 'N is not a valid', $text);
    return true;
});
function show($result): void
{
    global $errors;
    echo implode("\n", [...$errors, var_export($result, true)]), "\n";
    $errors = [];
}
$object = new Saboteur();
ini_set('open_basedir', scratch_dir());
$image = ppm_blob(4, 4);

$cases = [
    'a number converted after the wand (warning)' => fn ($w) => magickborderimage($w, 'red', $object, 1),
    'a colour string converted after the wand' => fn ($w) => magicktintimage($w, $object, 'red'),
    'a kernel element (warning)' => fn ($w) => magickconvolveimage($w, [1, 1, 1, 1, $object, 1, 1, 1, 1]),
    'a read name converted after the wand' => fn ($w) => magickreadimages($w, [$object]),
    'an echo whose output handler destroys the wand' => function ($w) {
        ob_start(function (string $bytes) {
            Saboteur::strike();
            return '';
        }, 1);
        magicksetimageformat($w, 'PPM');
        $result = magickechoimageblob($w);
        ob_end_clean();
        return $result;
    },
    'an open_basedir warning while writing every image' => fn ($w) => magickwriteimages($w, '/outside/x.png'),
];
foreach ($cases as $label => $call) {
    echo "-- $label\n";
    $wand = newmagickwand();
    magickreadimageblob($wand, $image);
    Saboteur::$victim = $wand;
    show($call($wand));
}

echo "-- a PixelWand colour destroyed by a later colour's __toString\n";
$wand = newmagickwand();
magickreadimageblob($wand, $image);
$pixel = newpixelwand('red');
Saboteur::$victim = $pixel;
show(magicktintimage($wand, $pixel, $object));

echo "-- a DrawingWand whose ordinates or dashes warn\n";
foreach (['drawpolygon' => [1, 1, 5, 1, $object, 5], 'drawsetstrokedasharray' => [1, $object]] as $function => $array) {
    $draw = newdrawingwand();
    Saboteur::$victim = $draw;
    show($function($draw, $array));
}
?>
--EXPECTF--
-- a number converted after the wand (warning)
[2] Object of class Saboteur could not be converted to float
[256] magickborderimage(): N is not a valid resource
[256] magickborderimage(): function requires a MagickWand resource as its first argument
NULL
-- a colour string converted after the wand
[256] magicktintimage(): N is not a valid resource
[256] magicktintimage(): function requires a MagickWand resource as its first argument
NULL
-- a kernel element (warning)
[2] Object of class Saboteur could not be converted to float
[256] magickconvolveimage(): N is not a valid resource
[256] magickconvolveimage(): function requires a MagickWand resource
NULL
-- a read name converted after the wand
[256] magickreadimages(): N is not a valid resource
[256] magickreadimages(): function requires a MagickWand resource
NULL
-- an echo whose output handler destroys the wand
[256] magickechoimageblob(): N is not a valid resource
[256] magickechoimageblob(): function requires a MagickWand resource
NULL
-- an open_basedir warning while writing every image
[2] magickwriteimages(): open_basedir restriction in effect. File(/outside/x_0.png) is not within the allowed path(s): (%s)
[256] magickwriteimages(): PHP cannot write the image at MagickWand index 0 to "/outside/x_0.png"; possible php.ini restrictions
[256] magickwriteimages(): N is not a valid resource
[256] magickwriteimages(): function requires a MagickWand resource
NULL
-- a PixelWand colour destroyed by a later colour's __toString
[256] magicktintimage(): N is not a valid resource
[256] magicktintimage(): N is not a valid resource
[256] magicktintimage(): invalid resource type as argument #2; a PixelWand resource is required
NULL
-- a DrawingWand whose ordinates or dashes warn
[2] Object of class Saboteur could not be converted to float
[256] drawpolygon(): N is not a valid resource
[256] drawpolygon(): function requires a DrawingWand resource
NULL
[2] Object of class Saboteur could not be converted to float
[256] drawsetstrokedasharray(): N is not a valid resource
[256] drawsetstrokedasharray(): function requires a DrawingWand resource
NULL
