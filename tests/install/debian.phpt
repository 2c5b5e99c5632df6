--TEST--
The Debian package: scripts/debian-package builds php8.2-quillet with dh-php and dpkg-buildpackage, it installs with apt on a fresh Debian 12 root with PHP, as README.md says, and enables the module with phpenmod
--SKIPIF--
<?php
require __DIR__ . '/install.inc';
if ($why = root_unavailable()) die("skip $why");
foreach (['dpkg-buildpackage', 'dh_php', 'pecl'] as $tool) {
    if (trim((string) shell_exec("command -v $tool")) === '') die("skip $tool is not installed (scripts/install-deps installs it)");
}
?>
--ENV--
TEST_TIMEOUT=1800
--FILE--
<?php
require __DIR__ . '/install.inc';

[$in_checkout, $on_machine] = readme_blocks('The Debian package');
$checkout = archive_copy(scratch_dir() . '/checkout');
echo 'scripts/debian-package: ', run(['sh', '-e', '-c', $in_checkout], $checkout) === 0 ? 'done' : 'failed', "\n";
$debs = array_map('basename', glob("$checkout/*.deb"));
echo 'packages: ', implode(', ', str_replace(header_version(), 'VERSION', $debs)), "\n";

$root = fresh_root('bookworm', 'php8.2-cli');
foreach ($debs as $deb) {
    copy("$checkout/$deb", "$root/root/$deb");
}
echo 'README.md\'s commands on the machine: ', in_root($root, $on_machine) === 0 ? 'done' : 'failed', "\n";
module_in_root($root);

// removing the package disables the module again
echo 'apt-get remove: ', in_root($root, 'apt-get remove -qq php8.2-quillet') === 0 ? 'done' : 'failed', "\n";
echo 'afterwards php -m lists quillet: ', trim((string) shell_exec(escapeshellarg(REPOSITORY . '/scripts/debian-root')
    . ' --run ' . escapeshellarg($root) . ' sh -c "php -m | grep -c -x quillet"')) === '0' ? 'no' : 'yes', "\n";
?>
--EXPECT--
scripts/debian-package: done
packages: php8.2-quillet-dbgsym_VERSION-1_amd64.deb, php8.2-quillet_VERSION-1_amd64.deb
README.md's commands on the machine: done
php -m lists quillet: yes
php --ri quillet: version of the header
enabled for the CLI: a link to mods-available/quillet.ini
the module file: in the extension folder
apt-get remove: done
afterwards php -m lists quillet: no
