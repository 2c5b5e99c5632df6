--TEST--
pecl: the archive pecl package makes of a checkout installs with pecl install on a fresh Debian 12 root, as README.md says, and PHP loads the module there
--SKIPIF--
<?php
require __DIR__ . '/install.inc';
if ($why = root_unavailable()) die("skip $why");
if (trim((string) shell_exec('command -v pecl')) === '') die('skip pecl is not installed (scripts/install-deps installs it)');
?>
--ENV--
TEST_TIMEOUT=1800
--FILE--
<?php
require __DIR__ . '/install.inc';

$checkout = archive_copy(scratch_dir() . '/checkout');
[$in_checkout, $on_machine] = readme_blocks('With pecl');
echo 'pecl package: ', run(['sh', '-e', '-c', $in_checkout], $checkout) === 0 ? 'done' : 'failed', "\n";
$archive = 'quillet-' . header_version() . '.tgz';

$root = fresh_root('bookworm', 'php-pear', 'php8.2-dev', 'libmagickwand-6.q16-dev', 'g++', 'make', 'pkg-config');
copy("$checkout/$archive", "$root/root/$archive");
echo 'README.md\'s commands on the machine: ', in_root($root, $on_machine) === 0 ? 'done' : 'failed', "\n";
module_in_root($root);
?>
--EXPECT--
pecl package: done
README.md's commands on the machine: done
php -m lists quillet: yes
php --ri quillet: version of the header
enabled for the CLI: a link to mods-available/quillet.ini
the module file: in the extension folder
