--TEST--
Relative names under CGI resolve against the script's directory, which is the current one there
--CGI--
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$name = 'relative-' . getmypid() . '.png';
$red = colour_wand('red');
magicksetimageformat($red, 'PNG');
magickwriteimage($red, __DIR__ . "/$name");
var_dump(getcwd() === __DIR__);
$wand = newmagickwand();
var_dump(magickreadimage($wand, $name), magickgetimagefilename($wand) === __DIR__ . "/$name");
var_dump(magickwriteimage($wand, "copy-$name"), is_file(__DIR__ . "/copy-$name"));
unlink(__DIR__ . "/$name");
unlink(__DIR__ . "/copy-$name");
?>
--EXPECT--
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
