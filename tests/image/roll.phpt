--TEST--
Rolling: the pixels move by the offsets modulo the image's size, however large the offsets
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// one blue pixel at the left of a red row of four
$row = "P6\n4 1\n255\n" . pack('C3', 0, 0, 255) . str_repeat(pack('C3', 255, 0, 0), 3);
foreach ([[1, 0], [-1, 0], [PHP_INT_MIN, 0], [PHP_INT_MAX, 0], [5, PHP_INT_MIN], [PHP_INT_MIN + 1, PHP_INT_MAX]] as [$x, $y]) {
    $wand = newmagickwand();
    magickreadimageblob($wand, $row);
    $rolled = magickrollimage($wand, $x, $y);
    $blue = array_search('blue', array_map(fn ($at) => colour_of($wand, $at, 0), range(0, 3)));
    echo "$x, $y: ", var_export($rolled, true), ", blue at $blue\n";
}
?>
--EXPECT--
1, 0: true, blue at 1
-1, 0: true, blue at 3
-9223372036854775808, 0: true, blue at 0
9223372036854775807, 0: true, blue at 3
5, -9223372036854775808: true, blue at 1
-9223372036854775807, 9223372036854775807: true, blue at 1
