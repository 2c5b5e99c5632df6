--TEST--
Callbacks that clear a handle in the middle of a call: the call goes on with what the resource holds now
--FILE--
<?php
require __DIR__ . '/../quillet.inc';

/* Clears the victim the first time it is called back: from __toString or from a warning's error handler. */
class Clearer
{
    public static $victim = null;
    public static function strike(): void
    {
        if (self::$victim !== null) {
            $victim = self::$victim;
            self::$victim = null;
            match (get_resource_type($victim)) {
                'MagickWand resource' => clearmagickwand($victim),
                'DrawingWand resource' => cleardrawingwand($victim),
                'PixelWand resource' => clearpixelwand($victim),
                'PixelIterator resource' => clearpixeliterator($victim),
            };
        }
    }
    public function __toString(): string
    {
        self::strike();
        return 'blue';
    }
}
set_error_handler(function (int $level, string $text): bool {
    Clearer::strike();
    echo "[$level] ", preg_replace('/\d+ is not a valid/', 'N is not a valid', $text), "\n";
    return true;
});
$object = new Clearer();

// a DrawingWand cleared while its colour or its ordinates are converted: the new wand takes the command
$drawing = [
    'drawsetfillcolor' => [$object],
    'drawsetstrokecolor' => [$object],
    'drawsettextundercolor' => [$object],
    'drawpolyline' => [[1, 1, $object, 5]],
    'drawbezier' => [[1, 1, 5, 1, $object, 5]],
    'drawpolygon' => [[1, 1, 5, 1, $object, 5]],
    'drawsetstrokedasharray' => [[1, $object]],
];
foreach ($drawing as $function => $arguments) {
    $draw = newdrawingwand();
    drawrectangle($draw, 0, 0, 3, 3);
    Clearer::$victim = $draw;
    $result = $function($draw, ...$arguments);
    // the commands the wand holds now
    preg_match('~<vector-graphics>(.*)</vector-graphics>~s', drawgetvectorgraphics($draw), $commands);
    printf("%s: %s; %s\n", $function, var_export($result, true), strtr(trim(preg_replace('/\s+/', ' ', $commands[1])), host_text('drawn colours')));
}

echo "-- a MagickWand cleared while a number is converted\n";
$wand = ppm_wand();
Clearer::$victim = $wand;
var_dump(magickborderimage($wand, 'red', $object, 1), magickgetnumberimages($wand));

echo "-- a PixelWand colour cleared by a later colour's __toString\n";
$wand = ppm_wand();
$pixel = newpixelwand('red');
Clearer::$victim = $pixel;
var_dump(magicktintimage($wand, $pixel, $object), pixelgetcolorasstring($pixel));

echo "-- an iterator cleared while its row's colour is converted\n";
$iterator = newpixeliterator(ppm_wand());
$row = pixelgetnextiteratorrow($iterator);
Clearer::$victim = $iterator;
var_dump(pixelsetcolor($row[0], $object), count(pixelgetnextiteratorrow($iterator)));
?>
--EXPECTF--
drawsetfillcolor: NULL; fill 'blue'
drawsetstrokecolor: NULL; stroke 'blue'
drawsettextundercolor: NULL; text-undercolor 'blue'
[2] Object of class Clearer could not be converted to float
drawpolyline: NULL; polyline 1 1 1 5
[2] Object of class Clearer could not be converted to float
drawbezier: NULL; bezier 1 1 5 1 1 5
[2] Object of class Clearer could not be converted to float
drawpolygon: NULL; polygon 1 1 5 1 1 5
[2] Object of class Clearer could not be converted to float
drawsetstrokedasharray: true; stroke-dasharray 1,1
-- a MagickWand cleared while a number is converted
[2] Object of class Clearer could not be converted to float
bool(false)
float(0)
-- a PixelWand colour cleared by a later colour's __toString
bool(true)
string(13) "srgb(255,0,0)"
-- an iterator cleared while its row's colour is converted
[256] pixelsetcolor(): N is not a valid resource
[256] pixelsetcolor(): N is not a valid resource
[256] pixelsetcolor(): function requires a PixelWand resource
NULL
int(4)
