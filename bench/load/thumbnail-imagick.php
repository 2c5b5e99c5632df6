<?php
// the same endpoint through imagick
$image = new Imagick(__DIR__ . '/photo.jpg');
$image->thumbnailImage(200, 150);
header('Content-type: image/jpeg');
echo $image->getImageBlob();
