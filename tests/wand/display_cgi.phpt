--TEST--
magickdisplayimage under CGI: the Content-type header, then the image's bytes
--CGI--
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = newmagickwand();
magickreadimageblob($wand, ppm_blob(3, 2));
magicksetimageformat($wand, 'JPEG');
$jpeg = magickgetimageblob($wand);
ob_start();
$sent = magickdisplayimage($wand);
$body = ob_get_clean();
var_dump($sent, $body === $jpeg, magickgetimageformat($wand));
?>
--EXPECTHEADERS--
Content-type: image/jpeg
--EXPECT--
bool(true)
bool(true)
string(4) "JPEG"
