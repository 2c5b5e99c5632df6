<?php
/*
 * Sends a picture straight to the browser. Run it with PHP's built-in server:
 *
 *   php -d extension=modules/quillet.so -S 127.0.0.1:8080 -t examples/web
 *
 * and open http://127.0.0.1:8080/?text=hello&format=png (format: png, jpeg or gif).
 */
$format = strtoupper($_GET['format'] ?? 'PNG');
if (!in_array($format, ['PNG', 'JPEG', 'GIF'], true)) {
    http_response_code(400);
    exit("format must be png, jpeg or gif\n");
}

$wand = newmagickwand();
magicknewimage($wand, 320, 200, '#f4efe6');
magickframeimage($wand, '#4a6fa5', 10, 10, 4, 4);
magickrotateimage($wand, '#f4efe6', (float) ($_GET['angle'] ?? 0));
magicksetimageformat($wand, $format);
// the header names the format's mime type, then the encoded image follows
magickdisplayimage($wand);
