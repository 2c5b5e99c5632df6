--TEST--
magickdisplayimages under CGI: the wand's format names the Content-type; without it nothing is sent
--CGI--
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// the refusal is printed first: buffered, it does not send the headers before the image's
ob_start();
$wand = newmagickwand();
magickreadimageblob($wand, ppm_blob(3, 2));
magickreadimageblob($wand, ppm_blob(3, 2, [0, 0, 255]));
var_dump(magickdisplayimages($wand));
magicksetformat($wand, 'GIF');
ob_start();
$sent = magickdisplayimages($wand);
$body = ob_get_clean();
var_dump($sent, substr($body, 0, 6));
ob_end_flush();
?>
--EXPECTHEADERS--
Content-type: image/gif
--EXPECT--
[256] magickdisplayimages(): the MagickWand resource sent to this function did not have an image format set (via MagickSetFormat()); the MagickWand's image format must be set in order for this MagickDisplayImages() to continue
NULL
bool(true)
string(6) "GIF89a"
