--TEST--
Packaging: one version (the header's) in package.xml, CHANGELOG.md, debian/changelog, README's file names and the loaded module; one licence; one ini priority
--FILE--
<?php
require __DIR__ . '/install.inc';

$version = header_version();
$read = fn (string $file) => file_get_contents(REPOSITORY . "/$file");
/* The text of an element of package.xml, by its path of names ("version/release"). */
$package = function (string $path) use ($read): ?string {
    $pattern = '';
    foreach (explode('/', $path) as $name) {
        $pattern .= ($pattern === '' ? '' : '.*?') . "<$name\\b[^>]*>";
    }
    return preg_match('#' . $pattern . '\s*([^<]*?)\s*</#s', $read('package.xml'), $found) ? $found[1] : null;
};
preg_match('/^## (\S+) /m', $read('CHANGELOG.md'), $changelog);
preg_match('/^php-quillet \(([^-)]+)-[^)]+\)/', $read('debian/changelog'), $debian);
preg_match_all('/quillet[-_](\d[\w.~]*?)(?:-\d+_|\.tgz|\/)/', $read('README.md'), $readme);
$versions = [
    'the loaded module' => phpversion('quillet'),
    'package.xml release' => $package('version/release'),
    'package.xml api' => $package('version/api'),
    "CHANGELOG.md's first entry" => $changelog[1] ?? null,
    "debian/changelog's first entry" => $debian[1] ?? null,
];
foreach (array_unique($readme[1]) as $named) {
    $versions["README.md's file names"][] = $named;
}
foreach ($versions as $where => $found) {
    $found = (array) $found;
    echo "$where: ", $found === [$version] ? 'the header\'s' : implode(', ', $found) . " (the header says $version)", "\n";
}

// the licence each description names
$composer = json_decode($read('composer.json'), true);
preg_match('/^License: (\S+)$/m', $read('debian/copyright'), $copyright);
echo 'LICENSE: ', strtok($read('LICENSE'), "\n"), "\n";
echo 'composer.json: ', $composer['license'], "\n";
echo 'package.xml: ', $package('license'), "\n";
echo 'debian/copyright: ', $copyright[1], " (Debian's name of the MIT licence)\n";

// PIE's settings: the module's own name, the priority of the ini snippet every other way installs
preg_match('/^; priority=(\d+)$/m', $read('quillet.ini'), $priority);
echo 'extension-name: ', $composer['php-ext']['extension-name'] === $package('providesextension')
    && in_array($composer['php-ext']['extension-name'], get_loaded_extensions(), true) ? 'the loaded module' : 'another', "\n";
echo 'priority: ', $composer['php-ext']['priority'] === (int) $priority[1] ? "quillet.ini's" : 'another', "\n";
echo 'quillet.ini loads: ', parse_ini_string($read('quillet.ini'))['extension'], "\n";
?>
--EXPECT--
the loaded module: the header's
package.xml release: the header's
package.xml api: the header's
CHANGELOG.md's first entry: the header's
debian/changelog's first entry: the header's
README.md's file names: the header's
LICENSE: MIT License
composer.json: MIT
package.xml: MIT
debian/copyright: Expat (Debian's name of the MIT licence)
extension-name: the loaded module
priority: quillet.ini's
quillet.ini loads: quillet.so
