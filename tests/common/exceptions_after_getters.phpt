--TEST--
A wand's exception after calls that left none (getters, counts): a later failure is still reported, and the next call still clears it
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = ppm_wand();
$empty = newmagickwand();
$drawing = newdrawingwand();
$pixel = newpixelwand();
$missing = scratch_dir() . '/missing.png';

/* each kind: calls that leave no exception, one that fails, then those calls again */
$cases = [
    'a count' => [fn () => magickgetnumberimages($wand), fn () => magickreadimage($wand, $missing),
        fn () => magickgetexceptiontype($wand)],
    'a number the wand was asked about' => [fn () => magickgetimagewidth($wand), fn () => magickreadimage($wand, $missing),
        fn () => magickgetexceptiontype($wand)],
    'a number that failed' => [fn () => magickgetnumberimages($empty), fn () => magickgetimagewidth($empty),
        fn () => magickgetexceptiontype($empty)],
    'a drawing getter' => [fn () => drawgetfontsize($drawing), fn () => popdrawingwand($drawing),
        fn () => drawgetexceptiontype($drawing)],
    'a PixelWand channel' => [fn () => pixelgetred($pixel), fn () => pixelsetcolor($pixel, 'no such colour'),
        fn () => pixelgetexceptiontype($pixel)],
];
foreach ($cases as $name => [$quiet, $failing, $severity]) {
    $quiet();
    $quiet();
    $failing();
    $pending = $severity();
    $second = $severity();
    $quiet();
    $after = $severity();
    $quiet();
    printf("%s: %s, still %s; after the next call %d, then %d\n", $name, $pending > 0 ? 'reported' : 'NOT reported',
        $second === $pending ? 'pending' : 'GONE', $after, $severity());
}

/* a wand made where a freed one was: its own exception, cleared by its first call */
foreach (range(1, 20) as $round) {
    $gone = newpixelwand();
    pixelgetred($gone);
    destroypixelwand($gone);
    $made = newpixelwand();
    pixelsetcolor($made, 'no such colour');
    if (!(pixelgetexceptiontype($made) > 0)) {
        echo "round $round: the failure is not reported\n";
    }
    pixelgetred($made);
    if (pixelgetexceptiontype($made) > 0) {
        echo "round $round: the exception is not cleared\n";
    }
    destroypixelwand($made);
}

?>
--EXPECT--
a count: reported, still pending; after the next call 0, then 0
a number the wand was asked about: reported, still pending; after the next call 0, then 0
a number that failed: reported, still pending; after the next call 0, then 0
a drawing getter: reported, still pending; after the next call 0, then 0
a PixelWand channel: reported, still pending; after the next call 0, then 0
