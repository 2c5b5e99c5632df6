--TEST--
The pages name every function of the module, and every function they name in code is one of it
--FILE--
<?php
require __DIR__ . '/pages.inc';

$functions = get_extension_funcs('quillet');
$named = [];
foreach (user_pages() as $page) {
    // names in code spans and blocks: `magickreadimage($wand, $name)`, `drawgetfontsize`
    preg_match_all('/```.*?```|`[^`]*`/s', file_get_contents($page), $code);
    foreach ($code[0] as $span) {
        preg_match_all('/\b([a-z]+)(?=\(|`)/', $span, $names);
        foreach ($names[1] as $name) {
            $named[$name][page_name($page)] = true;
        }
    }
}
$unnamed = array_diff($functions, array_keys($named));
echo 'functions: ', count($functions), "\n";
echo 'not named on any page: ', implode(', ', $unnamed) ?: 'none', "\n";

// a name that looks like one of the module's and is none of PHP's own
$strays = array_filter(array_keys($named), fn($name) => preg_match('/^(magick|draw|pixel|wand|new|clone|clear|destroy|is|push|pop)[a-z]{3,}$/', $name)
    && !function_exists($name) && !in_array($name, ['magickwand', 'isset'], true));
foreach ($strays as $name) {
    echo "no such function: $name (", implode(', ', array_keys($named[$name])), ")\n";
}
echo 'names that are no function: ', count($strays) ?: 'none', "\n";
?>
--EXPECT--
functions: 629
not named on any page: none
names that are no function: none
