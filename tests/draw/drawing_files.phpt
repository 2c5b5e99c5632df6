--TEST--
Drawings under open_basedir: the images and fonts a description names are checked like read names wherever the drawing is used
--SKIPIF--
<?php
// there chdir() moves only the thread's own directory, not the one the library resolves names against
if (PHP_ZTS) die('skip a thread-safe host: drawing_files_threaded.phpt');
?>
--FILE--
<?php
require __DIR__ . '/draw.inc';
// open_basedir cannot be loosened again, so the files are removed by the CLEAN section
$dir = sys_get_temp_dir() . '/quillet-drawing-files';
@mkdir("$dir/inside", 0777, true);
$red = ppm_wand(4, 4, [255, 0, 0]);
magicksetformat($red, 'PNG');
magickwriteimage($red, "$dir/secret.png");
magickwriteimage($red, "$dir/inside/inside.png");
copy(DRAW_FONT, "$dir/font.ttf");
copy(DRAW_FONT, "$dir/inside/inside.ttf");
@symlink("$dir/secret.png", "$dir/inside/link.png");
@symlink("$dir/font.ttf", "$dir/inside/font-link.ttf");
$svg = '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="4" height="4">'
    . "<image width=\"4\" height=\"4\" xlink:href=\"$dir/secret.png\"/></svg>";
file_put_contents("$dir/inside/nested.svg", $svg);
file_put_contents("$dir/commands.mvg", "push graphic-context\nviewbox 0 0 4 4\nimage over 0,0 4,4 '$dir/secret.png'\npop graphic-context\n");
chdir("$dir/inside");
ini_set('open_basedir', "$dir/inside");

$refused = [];
set_error_handler(function (int $level, string $text) use (&$refused): bool {
    if ($level === E_USER_ERROR) {
        $refused[] = preg_replace('/^\w+\(\): /', '', $text);
    }
    return true;
});
function description(string $commands, ?string $font = null)
{
    $drawing = newdrawingwand();
    $font = $font === null ? '' : '<font>' . htmlspecialchars($font) . '</font>';
    drawsetvectorgraphics($drawing, "<drawing-wand>$font<vector-graphics>" . htmlspecialchars($commands) . '</vector-graphics></drawing-wand>');
    return $drawing;
}
$text = "text 1,10 'x'";
$routes = [
    'an image by absolute name' => ["image over 0,0 4,4 '$dir/secret.png'"],
    'an image by ..' => ["image over 0,0 4,4 '../secret.png'"],
    'an image through a link' => ["image Over 0,0 4,4 \"link.png\""],
    'an image with a suffix' => ["image over 0,0 4,4 'link.png[0]'"],
    'an image in a pattern' => ["push defs\npush pattern p 0,0 4,4\nimage over 0,0 4,4 '../secret.png'\npop pattern\npop defs\nfill url(#p)\nrectangle 0,0 4,4"],
    'an SVG naming the file' => ["image over 0,0 4,4 'nested.svg'"],
    'the SVG inline' => ["image over 0,0 4,4 'data:image/svg+xml;base64," . base64_encode($svg) . "'"],
    'an image by a refused coder' => ["image over 0,0 4,4 'msl:inside.png'"],
    'a name a definition cuts at pop' => ["push graphic-context \"m\"\n#'\nimage over 0,0 4,4 '../secret.png pop graphic-context /../inside/x.png'\n#'\npop graphic-context\nuse \"m\""],
    'commands from a file' => ["@$dir/commands.mvg"],
    'a pattern of commands from a file' => ["push pattern p 0,0 4,4\n@$dir/commands.mvg\npop pattern\nfill url(#p)\nrectangle 0,0 4,4"],
    'a class' => ["push class \"c\"\nimage\npop class\nclass c over 0,0 4,4 '../secret.png'"],
    'a font by ..' => ["font '../font.ttf'\n$text"],
    'a font through a link' => ["font 'font-link.ttf'\n$text"],
    'a font after @' => ["font '@../font.ttf'\n$text"],
    'the state font' => [$text, "$dir/font.ttf"],
    'a PostScript font' => [$text, '^Times'],
    'an image and a font inside' => ["image over 0,0 4,4 'inside.png'\nfont 'inside.ttf'\n$text", 'inside.ttf'],
    'a registered font' => ["font 'DejaVu-Sans'\n$text"],
];
$uses = [
    'draw' => function ($drawing) {
        $wand = canvas(20, 20);
        return [magickdrawimage($wand, $drawing), colour_of($wand, 2, 2)];
    },
    'render' => fn ($drawing) => [drawrender($drawing), ''],
    'annotate' => function ($drawing) {
        $wand = canvas(20, 20);
        return [magickannotateimage($wand, $drawing, 1, 10, 0, 'x'), ''];
    },
    'metrics' => fn ($drawing) => [magickgetstringwidth(canvas(), $drawing, 'x'), ''],
    'montage' => fn ($drawing) => [magickmontageimage(canvas(4, 4), $drawing, '1x1', '4x4', QL_UnframeMode, '0x0'), ''],
];
foreach ($routes as $label => [$commands, $font]) {
    echo "$label:\n";
    $outcomes = [];
    foreach ($uses as $use => $call) {
        $refused = [];
        [$result, $colour] = $call(description($commands, $font ?? null));
        $outcomes[] = $use . ' ' . ($refused !== [] ? 'refused' : ($result === null || $result === false ? 'failed' : 'done')) . ($colour === 'red' ? ' (red)' : '');
    }
    echo '  ', implode(', ', $outcomes), "\n";
    if ($refused !== []) {
        echo '  ', str_replace($dir, 'DIR', $refused[0]), "\n";
    }
}

echo "-- the settings of the wand an image was made in are artifacts the library draws as patterns and clip paths\n";
file_put_contents("$dir/inside/commands.mvg", "image over 0,0 4,4 '../secret.png'");
$settings = function (string $name, string $commands) {
    $wand = newmagickwand();
    magicksetoption($wand, $name, $commands);
    magicksetoption($wand, "$name-geometry", '4x4+0+0');
    magicksetoption($wand, 'comment', '@commands.mvg');
    magicknewimage($wand, 20, 20, 'white');
    return $wand;
};
$artifacts = [
    'a fill pattern' => ['p', "image over 0,0 4,4 '../secret.png'", "fill url(#p)\nrectangle 0,0 10,10"],
    'a stroke pattern by its bare name' => ['p', "image over 0,0 4,4 '../secret.png'", "stroke p\nstroke-width 4\nline 0,0 10,10"],
    'a clip path' => ['c', "image over 0,0 4,4 '../secret.png'", "push graphic-context\nclip-path c\nrectangle 0,0 10,10\npop graphic-context"],
    'a pattern of commands from a file' => ['p', '@commands.mvg', "fill url(#p)\nrectangle 0,0 10,10"],
    'a pattern whose name the tokenizer unescapes' => ["p'q", "image over 0,0 4,4 '../secret.png'", "fill 'p\\'q'\nrectangle 0,0 10,10"],
    'a font' => ['p', "font '../font.ttf'\ntext 0,4 'x'", "fill url(#p)\nrectangle 0,0 10,10"],
    'a pattern inside' => ['p', "image over 0,0 4,4 'inside.png'", "fill url(#p)\nrectangle 0,0 10,10"],
    'a setting the drawing does not name' => ['p', "image over 0,0 4,4 '../secret.png'", "fill red\nrectangle 0,0 10,10"],
];
foreach ($artifacts as $label => [$name, $pattern, $commands]) {
    $refused = [];
    $wand = $settings($name, $pattern);
    $result = magickdrawimage($wand, description($commands));
    echo "$label: ", $refused !== [] ? 'refused' : ($result === true ? 'drawn, ' . colour_of($wand, 2, 2) : 'failed'), "\n";
    if ($refused !== []) {
        echo '  ', str_replace($dir, 'DIR', $refused[0]), "\n";
    }
}
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . '/quillet-drawing-files';
foreach (glob("$dir/inside/*") as $file) {
    unlink($file);
}
foreach (['secret.png', 'font.ttf', 'commands.mvg'] as $file) {
    @unlink("$dir/$file");
}
@rmdir("$dir/inside");
@rmdir($dir);
?>
--EXPECT--
an image by absolute name:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read DIR/secret.png; possible php.ini restrictions
an image by ..:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read DIR/secret.png; possible php.ini restrictions
an image through a link:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read DIR/secret.png; possible php.ini restrictions
an image with a suffix:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read DIR/inside/link.png[0]; possible php.ini restrictions
an image in a pattern:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read DIR/secret.png; possible php.ini restrictions
an SVG naming the file:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read nested.svg; its format reads the files it names itself, past open_basedir
the SVG inline:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read the drawing's inline image; its format reads the files it names itself, past open_basedir
an image by a refused coder:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read msl:inside.png; it specifies an unknown or disallowed ImageMagick pseudo-format
a name a definition cuts at pop:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read DIR/secret.pn; possible php.ini restrictions
commands from a file:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read DIR/commands.mvg; a drawing may not read its commands from a file
a pattern of commands from a file:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read DIR/commands.mvg; a drawing may not read its commands from a file
a class:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  the drawing uses the class c; classes are not allowed, as the library splices them into the commands
a font by ..:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read DIR/font.ttf; possible php.ini restrictions
a font through a link:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read DIR/font.ttf; possible php.ini restrictions
a font after @:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read DIR/font.ttf; possible php.ini restrictions
the state font:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot read DIR/font.ttf; possible php.ini restrictions
a PostScript font:
  draw refused, render refused, annotate refused, metrics refused, montage refused
  PHP cannot use the font ^Times; the library fetches such fonts from an X server or a PostScript interpreter
an image and a font inside:
  draw done (red), render done, annotate done, metrics done, montage done
a registered font:
  draw done, render done, annotate done, metrics done, montage done
-- the settings of the wand an image was made in are artifacts the library draws as patterns and clip paths
a fill pattern: refused
  PHP cannot read DIR/secret.png; possible php.ini restrictions
a stroke pattern by its bare name: refused
  PHP cannot read DIR/secret.png; possible php.ini restrictions
a clip path: refused
  PHP cannot read DIR/secret.png; possible php.ini restrictions
a pattern of commands from a file: refused
  PHP cannot read commands.mvg; a drawing may not read its commands from a file
a pattern whose name the tokenizer unescapes: refused
  PHP cannot read DIR/secret.png; possible php.ini restrictions
a font: refused
  PHP cannot read DIR/font.ttf; possible php.ini restrictions
a pattern inside: drawn, red
a setting the drawing does not name: drawn, red
