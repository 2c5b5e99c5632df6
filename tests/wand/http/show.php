<?php
// Served by PHP's built-in server: sends a 4x3 image in the format the query asks for.
$wand = newmagickwand();
magickreadimageblob($wand, "P6\n4 3\n255\n" . str_repeat("\xff\x80\x00", 12));
magicksetimageformat($wand, $_GET['format'] ?? 'PNG');
magickdisplayimage($wand);
