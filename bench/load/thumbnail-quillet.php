<?php
// the endpoint under load: a thumbnail of the photograph, sent with its Content-type
$wand = newmagickwand();
magickreadimage($wand, __DIR__ . '/photo.jpg');
magickthumbnailimage($wand, 200, 150);
magickdisplayimage($wand);
