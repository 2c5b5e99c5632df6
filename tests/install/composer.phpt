--TEST--
composer validate --strict passes for PIE's composer.json, with Debian 13's composer, whose schema knows PIE's php-ext section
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

$root = fresh_root('trixie', 'composer', 'php-cli');
copy(REPOSITORY . '/composer.json', "$root/root/composer.json");
echo 'Debian 13: ', in_root($root, 'COMPOSER_ALLOW_SUPERUSER=1 composer validate --strict') === 0 ? 'valid' : 'invalid', "\n";

// Debian 12's composer predates the php-ext section: all but that part of the schema
$host = trim((string) shell_exec('command -v composer'));
echo 'Debian 12, less the publishing schema: ', $host === '' ? 'no composer'
    : (run([$host, 'validate', '--strict', '--no-check-publish', '--no-interaction'], REPOSITORY,
        ['PATH' => getenv('PATH'), 'HOME' => scratch_dir(), 'COMPOSER_ALLOW_SUPERUSER' => '1']) === 0 ? 'valid' : 'invalid'), "\n";
?>
--EXPECT--
Debian 13: valid
Debian 12, less the publishing schema: valid
