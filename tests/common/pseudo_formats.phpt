--TEST--
Read names: refused pseudo-format prefixes never reach the library; drive letters and long prefixes
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$dir = scratch_dir();
$file = image_file('kept.png');
chdir($dir);
$show = fn ($text) => str_replace($dir, 'DIR', $text);
set_error_handler(function ($level, $text) use ($show) {
    echo "[$level] ", $show($text), "\n";
    return true;
});
$wand = newmagickwand();
$refused = ['ephemeral:kept.png', 'Ephemeral:kept.png', 'MSL:kept.png', 'mvg:kept.png', 'url:kept.png',
    'http:kept.png', 'HTTPS:kept.png', 'ftp:kept.png', 'text:kept.png[0]', 'vid:k*', 'browse:kept.png', 'edit:kept.png',
    'fd:0', str_repeat('p', 52) . ':kept.png', 'sub/dir:kept.png'];
foreach ($refused as $name) {
    var_dump(magickreadimage($wand, $name));
}
var_dump(magickreadimages($wand, ['kept.png', 'ephemeral:kept.png']));
// EPHEMERAL would have deleted the file it read
var_dump(file_exists($file), magickgetnumberimages($wand));

echo "-- accepted\n";
var_dump(magickreadimage($wand, str_repeat('p', 51) . ':kept.png'));
var_dump(magickreadimage($wand, 'PNG:kept.png'), magickgetnumberimages($wand));
// one character before the colon is a drive letter: the whole name is a path
var_dump(magickreadimage($wand, 'x:kept.png'));
echo $show(magickgetexceptionstring($wand)), "\n";
?>
--EXPECTF--
[256] magickreadimage(): PHP cannot read ephemeral:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read Ephemeral:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read MSL:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read mvg:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read url:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read http:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read HTTPS:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read ftp:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read text:kept.png[0]; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read vid:k*; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read browse:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read edit:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read fd:0; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read pppppppppppppppppppppppppppppppppppppppppppppppppppp:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimage(): PHP cannot read sub/dir:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
[256] magickreadimages(): PHP cannot read ephemeral:kept.png; it specifies an unknown or disallowed ImageMagick pseudo-format
NULL
bool(true)
float(1)
-- accepted
[256] magickreadimage(): C API cannot read the format "ppppppppppppppppppppppppppppppppppppppppppppppppppp:kept.png" (reason: %s) [on C source line %d]
NULL
bool(true)
float(2)
NULL
unable to open image %sDIR/x:kept.png%s: No such file or directory @ error/blob.c/OpenBlob/%d
