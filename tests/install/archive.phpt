--TEST--
Release archives leave out bench/ and the CI files, and package.xml lists every other file of one with its role
--SKIPIF--
<?php
if (!function_exists('proc_open')) die('skip proc_open is not available');
if (!is_dir(__DIR__ . '/../../.git') && !is_file(__DIR__ . '/../../.git')) die('skip not a git checkout');
?>
--FILE--
<?php
require __DIR__ . '/install.inc';

// the archive git makes of the last commit, as PIE downloads it
exec('git -C ' . escapeshellarg(REPOSITORY) . ' archive HEAD | tar -t', $committed, $status);
$committed = array_filter($committed, fn ($name) => !str_ends_with($name, '/'));
echo 'git archive: ', $status === 0 && $committed !== [] ? 'made' : 'failed', "\n";
foreach (['bench/', '.ci/'] as $left) {
    echo "$left: ", preg_grep('#^' . preg_quote($left, '#') . '#', $committed) ? 'in it' : 'left out', "\n";
}
foreach (['config.m4', 'php_quillet.h', 'quillet.ini', 'composer.json', 'package.xml', 'LICENSE'] as $file) {
    echo "$file: ", in_array($file, $committed, true) ? 'in it' : 'missing', "\n";
}

// package.xml names what the work tree's archive would hold
run([REPOSITORY . '/scripts/package-xml', '--check'], REPOSITORY);
preg_match_all('#<file name="([^"]+)" role="(\w+)"/>#', file_get_contents(REPOSITORY . '/package.xml'), $files, PREG_SET_ORDER);
$roles = [];
foreach ($files as [, $name, $role]) {
    $roles[$role][] = $name;
}
foreach (['src' => 'config.m4', 'test' => 'tests/quillet.inc', 'doc' => 'LICENSE'] as $role => $example) {
    echo "$role: ", in_array($example, $roles[$role], true) ? "$example among them" : "no $example", "\n";
}
echo 'files of other installers: ', preg_grep('#^(debian/|composer\.json$)#', array_merge(...array_values($roles))) ? 'listed' : 'none', "\n";
?>
--EXPECT--
git archive: made
bench/: left out
.ci/: left out
config.m4: in it
php_quillet.h: in it
quillet.ini: in it
composer.json: in it
package.xml: in it
LICENSE: in it
src: config.m4 among them
test: tests/quillet.inc among them
doc: LICENSE among them
files of other installers: none
