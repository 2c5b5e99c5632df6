--TEST--
magickdisplayimage under CGI: the Content-type names the format of the bytes sent, whatever the wand's format
--CGI--
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = newmagickwand();
magickreadimage($wand, image_file('photo.png'));
magicksetformat($wand, 'JPEG');
ob_start();
$sent = magickdisplayimage($wand);
$body = ob_get_clean();
var_dump($sent, str_starts_with($body, "\x89PNG"), $body === magickgetimageblob($wand), magickgetimageformat($wand));
?>
--EXPECTHEADERS--
Content-type: image/png
--EXPECT--
bool(true)
bool(true)
bool(true)
string(3) "PNG"
