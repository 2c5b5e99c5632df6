--TEST--
File policy as a table: every function that takes a file name, against each kind of name, under open_basedir
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// open_basedir cannot be loosened again, so the files are removed by the CLEAN section
$dir = sys_get_temp_dir() . '/quillet-file-policy-table';
@mkdir("$dir/inside", 0777, true);
magickwriteimage(ppm_wand(2, 2), "$dir/inside/in.png");
magickwriteimage(ppm_wand(2, 2), "$dir/out.png");
@symlink("$dir/out.png", "$dir/inside/link.png");
copy('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', "$dir/inside/font.ttf");
@symlink('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', "$dir/inside/font-link.ttf");
chdir("$dir/inside");
ini_set('open_basedir', "$dir/inside");
// a refusal of the policy's, a call done, or a failure of the library's (a file that is not there:
// a ping takes its whole name as a path, so a prefixed name names no file)
$refused = false;
set_error_handler(function (int $level, string $text) use (&$refused): bool {
    $refused = $refused || str_contains($text, 'PHP cannot');
    return true;
});
$outcome = function (callable $call, string $name) use (&$refused): string {
    $refused = false;
    $done = $call($name) === true;
    return $refused ? 'refused' : ($done ? 'done' : 'failed');
};

$names = [
    'a file inside' => 'in.png',
    'the same, prefixed' => 'png:in.png',
    'the same, with a subimage suffix' => 'in.png[0]',
    'a file outside by ..' => '../out.png',
    'a symbolic link out' => 'link.png',
    'the link, prefixed' => 'png:link.png',
    'the link, with a suffix' => 'link.png[0]',
    'the link, prefixed, with a suffix' => 'png:link.png[0]',
    'an escape' => 'in_%d.png',
    'a wildcard' => 'i*.png',
];
$functions = [
    'magickreadimage' => fn ($name) => magickreadimage(newmagickwand(), $name),
    'magickreadimages' => fn ($name) => magickreadimages(newmagickwand(), [$name]),
    'magickpingimage' => fn ($name) => magickpingimage(newmagickwand(), $name),
    'magickwriteimage' => fn ($name) => magickwriteimage(ppm_wand(), str_replace('png:', '', $name)),
    'magickwriteimages' => function ($name) {
        $wand = ppm_wand();
        magicksetformat($wand, 'PNG');
        return magickwriteimages($wand, str_replace('png:', '', $name), true);
    },
];
printf("%-36s %s\n", '', implode(' ', array_map(fn ($f) => str_pad(substr($f, 6), 12), array_keys($functions))));
foreach ($names as $label => $name) {
    $cells = [];
    foreach ($functions as $function) {
        $cells[] = str_pad($outcome($function, $name), 12);
    }
    printf("%-36s %s\n", $label, implode(' ', $cells));
}
echo "-- fonts\n";
foreach (['a font inside' => 'font.ttf', 'a font outside by a link' => 'font-link.ttf', 'a font by ..' => '../font.ttf'] as $label => $name) {
    printf("%-36s %s\n", $label, $outcome(fn ($name) => drawsetfont(newdrawingwand(), $name), $name));
}
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . '/quillet-file-policy-table';
foreach (glob("$dir/inside/*") as $file) {
    unlink($file);
}
@unlink("$dir/out.png");
@rmdir("$dir/inside");
@rmdir($dir);
?>
--EXPECT--
                                     readimage    readimages   pingimage    writeimage   writeimages 
a file inside                        done         done         done         done         done        
the same, prefixed                   done         done         done         done         done        
the same, with a subimage suffix     done         done         done         done         done        
a file outside by ..                 refused      refused      refused      refused      refused     
a symbolic link out                  refused      refused      refused      refused      refused     
the link, prefixed                   refused      refused      refused      refused      refused     
the link, with a suffix              refused      refused      refused      refused      refused     
the link, prefixed, with a suffix    refused      refused      refused      refused      refused     
an escape                            refused      refused      refused      refused      refused     
a wildcard                           refused      refused      refused      refused      refused     
-- fonts
a font inside                        done
a font outside by a link             refused
a font by ..                         refused
