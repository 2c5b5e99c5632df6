<?php
/* Sends one picture of the gallery: image.php?name=badge. The header names its mime type. */
require __DIR__ . '/pictures.php';
$name = $_GET['name'] ?? '';
if (!isset(PICTURES[$name])) {
    http_response_code(404);
    exit("no such picture\n");
}
magickdisplayimage(make_picture($name));
