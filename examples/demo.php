<?php
// A first look at quillet: the library it runs on, and an image made, encoded and written.
$out = $argv[1] ?? __DIR__ . '/output';
is_dir($out) || mkdir($out, 0777, true);

printf("%s, quantum range %d\n", magickgetversionstring(), QL_QuantumRange);

$wand = newmagickwand();
magickreadimageblob($wand, "P6\n64 48\n255\n" . str_repeat("\xff\x80\x00", 64 * 48));
magicksetimageformat($wand, 'PNG');
magickwriteimage($wand, "$out/orange.png") or die(magickgetexceptionstring($wand) . "\n");
echo "wrote $out/orange.png\n";
