--TEST--
quillet_arginfo.h is what gen_stub.php makes of quillet.stub.php now, made without the network
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$root = dirname(__DIR__, 2);
$dir = scratch_dir();
exec(escapeshellarg("$root/scripts/gen-arginfo") . ' ' . escapeshellarg($dir) . ' 2>&1', $output, $status);
echo "status $status\n", implode("\n", $output);
// PHP 8.4's generator ends the header with one more blank line than 8.2's
if (rtrim(file_get_contents("$dir/quillet_arginfo.h")) === rtrim(file_get_contents("$root/quillet_arginfo.h"))) {
    echo "the same\n";
} else {
    echo "quillet_arginfo.h differs from quillet.stub.php (scripts/gen-arginfo makes it anew):\n";
    passthru('diff -u ' . escapeshellarg("$root/quillet_arginfo.h") . ' ' . escapeshellarg("$dir/quillet_arginfo.h"));
}
// the generated information covers every function of the stub
preg_match_all('~^function (\w+)\(~m', file_get_contents("$root/quillet.stub.php"), $functions);
preg_match_all('~^(?:ZEND_BEGIN_ARG_INFO_EX\(arginfo_(\w+),|#define arginfo_(\w+) )~m', file_get_contents("$dir/quillet_arginfo.h"), $entries);
$described = array_filter(array_merge($entries[1], $entries[2]));
var_dump(count($functions[1]), array_values(array_diff($functions[1], $described)));
?>
--EXPECT--
status 0
the same
int(629)
array(0) {
}
