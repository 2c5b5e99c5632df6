--TEST--
A handler that throws ErrorException: one call raises one error, and the script catches the first, specific one
--EXTENSIONS--
quillet
--INI--
open_basedir={PWD}
--FILE--
<?php
$closed = newmagickwand();
destroymagickwand($closed);
$pixel = newpixelwand();
destroypixelwand($pixel);
$wand = newmagickwand();
magicknewimage($wand, 2, 2, 'red');

class Throws
{
    public function __toString(): string
    {
        throw new RuntimeException('no name');
    }
}

// every call here raises several errors in a row without a handler that throws
$calls = [
    'an array for a colour string' => fn() => magickborderimage($wand, [], 1, 1),
    'too few arguments' => fn() => magickgetimagewidth(),
    'argument of the wrong type' => fn() => magickgetimagewidth([]),
    'closed handle' => fn() => magickgetimagewidth($closed),
    'closed handle, counted arguments' => fn() => magickborderimage($closed, 'red', 1, 1),
    'closed colour PixelWand' => fn() => magickborderimage($wand, $pixel, 1, 1),
    'name outside open_basedir, read' => fn() => magickreadimage($wand, '/outside.png'),
    'name outside open_basedir, write' => fn() => magickwriteimage($wand, '/outside.png'),
];

$seen = [];
set_error_handler(function (int $level, string $text) use (&$seen): bool {
    $seen[] = $text;
    return true;
});
echo "A handler that returns sees them all:\n";
foreach ($calls as $case => $call) {
    $seen = [];
    $call();
    printf("%s: %d errors, first: %s\n", $case, count($seen), $seen[0]);
}

set_error_handler(function (int $level, string $text, string $file, int $line) use (&$seen): bool {
    $seen[] = $text;
    throw new ErrorException($text, 0, $level, $file, $line);
});
echo "\nA handler that throws is called once, and its exception is the one caught:\n";
foreach ($calls as $case => $call) {
    $seen = [];
    try {
        $call();
        echo "$case: nothing thrown\n";
    } catch (ErrorException $e) {
        $same = $e->getMessage() === $seen[0] && $e->getPrevious() === null;
        printf("%s: %d error, caught the first: %s\n", $case, count($seen), $same ? 'yes' : 'no: ' . $e->getMessage());
    }
}

// an exception a __toString threw is the one the script gets, with no error after it
$seen = [];
try {
    magickreadimage($wand, new Throws());
} catch (Exception $e) {
    printf("%s: %s, %d errors\n", get_class($e), $e->getMessage(), count($seen));
}

// the wand still works after all this
restore_error_handler();
var_dump(magickgetimagewidth($wand));
?>
--EXPECTF--
A handler that returns sees them all:
an array for a colour string: 2 errors, first: Array to string conversion
too few arguments: 2 errors, first: magickgetimagewidth() expects exactly 1 argument, 0 given
argument of the wrong type: 2 errors, first: magickgetimagewidth(): Argument #1 must be of type resource, array given
closed handle: 2 errors, first: magickgetimagewidth(): %d is not a valid resource
closed handle, counted arguments: 2 errors, first: magickborderimage(): %d is not a valid resource
closed colour PixelWand: %d errors, first: magickborderimage(): %d is not a valid resource
name outside open_basedir, read: 2 errors, first: magickreadimage(): open_basedir restriction in effect. File(/outside.png) is not within the allowed path(s): (%s)
name outside open_basedir, write: 2 errors, first: magickwriteimage(): open_basedir restriction in effect. File(/outside.png) is not within the allowed path(s): (%s)

A handler that throws is called once, and its exception is the one caught:
an array for a colour string: 1 error, caught the first: yes
too few arguments: 1 error, caught the first: yes
argument of the wrong type: 1 error, caught the first: yes
closed handle: 1 error, caught the first: yes
closed handle, counted arguments: 1 error, caught the first: yes
closed colour PixelWand: 1 error, caught the first: yes
name outside open_basedir, read: 1 error, caught the first: yes
name outside open_basedir, write: 1 error, caught the first: yes
RuntimeException: no name, 0 errors
float(2)
