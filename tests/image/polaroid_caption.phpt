--TEST--
magickpolaroidimage: the caption it draws is checked like a label (a file named "@name" passes open_basedir, expressions no loops), and stays as the script set it
--INI--
open_basedir=
--FILE--
<?php
require __DIR__ . '/pictures.inc';
// open_basedir cannot be loosened again, so the files are removed by the CLEAN section
$dir = sys_get_temp_dir() . '/quillet-polaroid-caption';
@mkdir("$dir/inside", 0777, true);
@mkdir("$dir/outside");
file_put_contents("$dir/outside/secret.txt", 'SECRET');
file_put_contents("$dir/inside/notes.txt", "one\ntwo\nthree\nfour");
chdir("$dir/inside");
ini_set('open_basedir', "$dir/inside");
set_error_handler(function ($level, $text) use ($dir) {
    // the host's own open_basedir warning comes first; the module's refusal follows
    if ($level === E_USER_ERROR) {
        echo "  [$level] ", str_replace($dir, 'DIR', $text), "\n";
    }
    return true;
});

$polaroid = function (?string $caption) {
    $wand = picture(array_fill(0, 20, str_repeat('2', 30)));
    if ($caption !== null) {
        magicksetimageproperty($wand, 'caption', $caption);
    }
    $result = magickpolaroidimage($wand, newdrawingwand(), 0);
    return [$result, magickgetimageheight($wand), magickgetimageproperty($wand, 'caption')];
};
[, $none] = $polaroid(null);
[, $one_line] = $polaroid('one');
foreach (['@../outside/secret.txt', " @$dir/outside/secret.txt", '%[fx:while(1,1)]', 'at %[pixel:do(1,1)]', '@notes.txt', '@no-such-file',
    '%[fx:1+1] %w'] as $caption) {
    [$result, $height, $kept] = $polaroid($caption);
    // a file inside is handed over by its resolved name, which the library's own policy may still refuse to read
    $drawn = str_starts_with($caption, '@') && $result ? 'drawn' : ($height > $one_line ? 'several lines' : ($height > $none ? 'one line' : 'no caption'));
    echo str_replace($dir, 'DIR', $caption), ': ', json_encode($result), ', ', $height === 20.0 ? 'left as it was' : $drawn,
        $kept === $caption ? '' : ', the caption changed to ' . json_encode($kept), "\n";
}
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . '/quillet-polaroid-caption';
@unlink("$dir/outside/secret.txt");
@unlink("$dir/inside/notes.txt");
@rmdir("$dir/outside");
@rmdir("$dir/inside");
@rmdir($dir);
?>
--EXPECT--
  [256] magickpolaroidimage(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
@../outside/secret.txt: false, left as it was
  [256] magickpolaroidimage(): PHP cannot read DIR/outside/secret.txt; possible php.ini restrictions
 @DIR/outside/secret.txt: false, left as it was
  [256] magickpolaroidimage(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
%[fx:while(1,1)]: false, left as it was
  [256] magickpolaroidimage(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
at %[pixel:do(1,1)]: false, left as it was
@notes.txt: true, drawn
@no-such-file: true, drawn
%[fx:1+1] %w: true, one line
