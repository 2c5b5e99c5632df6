--TEST--
newpixelwands: the library's memory for the wands is measured against what the request may still take
--INI--
memory_limit=64M
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// about 4.5 KB of the library's memory each, outside what memory_limit counts
foreach ([1000, 100000, PHP_INT_MAX] as $count) {
    $wands = newpixelwands($count);
    echo $count, ': ', is_array($wands) ? count($wands) . ' wands' : var_export($wands, true), "\n";
}
?>
--EXPECT--
1000: 1000 wands
[256] newpixelwands(): the 100000 PixelWand resources requested need more memory than the request may still take
100000: NULL
[256] newpixelwands(): the 9223372036854775807 PixelWand resources requested need more memory than the request may still take
9223372036854775807: NULL
