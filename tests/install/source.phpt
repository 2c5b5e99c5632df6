--TEST--
From source, as PIE builds it: the release archive (what git archive holds) builds with phpize, configure, make and make install on a fresh Debian 12 root with the requirements README.md names, and quillet.ini enabled with phpenmod loads the module
--SKIPIF--
<?php
require __DIR__ . '/install.inc';
if ($why = root_unavailable()) die("skip $why");
?>
--ENV--
TEST_TIMEOUT=1800
--FILE--
<?php
require __DIR__ . '/install.inc';

// PIE's settings: nothing to pass to configure, the build in the archive's top folder
$pie = json_decode(file_get_contents(REPOSITORY . '/composer.json'), true)['php-ext'];
echo 'configure options: ', count($pie['configure-options'] ?? []), ', build path: ', $pie['build-path'] ?? '.', "\n";

$root = fresh_root('bookworm', 'php-pear', 'php8.2-dev', 'libmagickwand-6.q16-dev', 'g++', 'make', 'pkg-config');
archive_copy("$root/usr/src/quillet");
[$requirements] = readme_blocks('Requirements');
[$from_source] = readme_blocks('From source');
echo 'the requirements: ', in_root($root, $requirements) === 0 ? 'installed' : 'failed', "\n";
echo 'README.md\'s commands: ', in_root($root, $from_source, '/usr/src/quillet') === 0 ? 'done' : 'failed', "\n";
module_in_root($root);
?>
--EXPECT--
configure options: 0, build path: .
the requirements: installed
README.md's commands: done
php -m lists quillet: yes
php --ri quillet: version of the header
enabled for the CLI: a link to mods-available/quillet.ini
the module file: in the extension folder
