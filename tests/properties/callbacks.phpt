--TEST--
Wand settings whose arguments run a callback that destroys the wand: the call refuses the closed wand
--FILE--
<?php
require __DIR__ . '/properties.inc';
$victim = null;
set_error_handler(function (int $level, string $text) use (&$victim): bool {
    if ($victim !== null) {
        destroymagickwand($victim);
        $victim = null;
    }
    echo "[$level] ", preg_replace('/\d+ is not a valid/', 'N is not a valid', $text), "\n";
    return true;
});
$victim = $wand = newmagickwand();
var_dump(magicksetsamplingfactors($wand, [2, new stdClass(), 1]));
$victim = $wand = colour_wand('red');
var_dump(magicksetbackgroundcolor($wand, new class { public function __toString(): string { trigger_error('converted'); return 'blue'; } }));
?>
--EXPECT--
[2] Object of class stdClass could not be converted to float
[256] magicksetsamplingfactors(): N is not a valid resource
[256] magicksetsamplingfactors(): function requires a MagickWand resource
NULL
[1024] converted
[256] magicksetbackgroundcolor(): N is not a valid resource
[256] magicksetbackgroundcolor(): function requires a MagickWand resource as its first argument
NULL
