<?php
/*
 * One request of the threaded host (harness.cpp): real work with colour strings, refusals reported
 * to an error handler or thrown from it, script code run from inside a call, and every fifth request
 * ended by a fatal error. Prints the same whatever thread serves it.
 */
[, $thread, $request] = $argv;
$seen = [];
$throwing = $request % 2 === 1;
set_error_handler(function (int $level, string $text) use (&$seen, $throwing) {
    if ($throwing) {
        throw new ErrorException($text, 0, $level);
    }
    $seen[] = $text;
    return true;
});
$colour = new class {
    public function __toString(): string
    {
        return 'rgb(0,0,255)';
    }
};

$wand = newmagickwand();
magicknewimage($wand, 40, 30, 'rgb(' . (20 * $thread) . ',20,30)');
magickborderimage($wand, 'white', 2, 2);
try {
    magicktintimage($wand, 'red', 'no-such-colour');
} catch (ErrorException $thrown) {
    $seen[] = 'thrown: ' . $thrown->getMessage();
}
$drawing = newdrawingwand();
drawsetfillcolor($drawing, $colour);
drawrectangle($drawing, 1, 1, 10, 10);
magickdrawimage($wand, $drawing);
magickblurimage($wand, 1, 0.5);
$iterator = newpixeliterator($wand);
$blue = 0;
while (($row = pixelgetnextiteratorrow($iterator)) !== false) {
    foreach ($row as $pixel) {
        $blue += pixelgetblue($pixel) > 0.9 ? 1 : 0;
    }
}
magicksetformat($wand, 'PNG');
$copy = newmagickwand();
magickreadimageblob($copy, magickgetimageblob($wand));
echo magickgetimagewidth($copy), 'x', magickgetimageheight($copy), ', ', $blue > 0 ? 'blue drawn' : 'NO BLUE', "\n";
echo implode("\n", $seen), "\n";
if ($request % 5 === 4) {
    restore_error_handler();
    magickborderimage($wand, 'no-such-colour', 1, 1);
    echo "not reached\n";
}
