--TEST--
magickdisplayimage over HTTP: PHP's built-in server sends the image; the client checks type and pixels
--SKIPIF--
<?php
if (!function_exists('proc_open')) die('skip proc_open is not available');
if (!is_readable('/proc/self/maps')) die('skip the module path is read from /proc/self/maps');
?>
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$probe = stream_socket_server('tcp://127.0.0.1:0');
$port = (int) substr(strrchr(stream_socket_get_name($probe, false), ':'), 1);
fclose($probe);
// the built-in server loads the same module file as this test
$server = proc_open([PHP_BINARY, '-n', '-d', 'extension=' . module_path(), '-S', "127.0.0.1:$port", '-t', __DIR__ . '/http'],
    [['pipe', 'r'], ['file', '/dev/null', 'w'], ['file', '/dev/null', 'w']], $pipes);
// the server may start slowly on a loaded machine (under valgrind, on two cores)
for ($tries = 0; $tries < 400 && !@fsockopen('127.0.0.1', $port); $tries++) {
    usleep(50000);
}

foreach (['PNG' => 'image/png', 'GIF' => 'image/gif', 'JPEG' => 'image/jpeg'] as $format => $mime) {
    $body = file_get_contents("http://127.0.0.1:$port/show.php?format=$format");
    $type = preg_grep('/^Content-type:/i', $http_response_header);
    echo $format, ': ', reset($type), ', ', $http_response_header[0], "\n";
    // decoded, the body is the image that was sent
    $wand = newmagickwand();
    magickreadimageblob($wand, $body);
    var_dump(magickgetimageformat($wand));
    if ($format !== 'JPEG') {
        // ImageMagick 7 gives a PNG of one palette colour the depth of its indexes (1 bit)
        magicksetimagedepth($wand, 8);
        magicksetimageformat($wand, 'PPM');
        var_dump(magickgetimageblob($wand) === ppm_blob(4, 3, [255, 128, 0]));
    }
}
proc_terminate($server);
proc_close($server);
?>
--EXPECT--
PNG: Content-type: image/png, HTTP/1.1 200 OK
string(3) "PNG"
bool(true)
GIF: Content-type: image/gif, HTTP/1.1 200 OK
string(3) "GIF"
bool(true)
JPEG: Content-type: image/jpeg, HTTP/1.1 200 OK
string(4) "JPEG"
