--TEST--
quillet.stub.php declares every QL_ constant with the value the module registers here, as scripts/gen-stub-constants writes them
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$root = dirname(__DIR__, 2);
$dir = scratch_dir();
copy("$root/quillet.stub.php", "$dir/quillet.stub.php");
exec(escapeshellarg("$root/scripts/gen-stub-constants") . ' ' . escapeshellarg("$dir/quillet.stub.php") . ' 2>&1', $output, $status);
echo "status $status\n", implode("\n", $output);
// the stub is written with 6.9's values: on 7 the names and their order are compared
$own = host_text('the stub has these values');
$compared = fn ($code) => $own ? $code : preg_replace('~\b(QL_\w+ = )-?\d+(\.\d+)?~', '$1N', $code);
echo $compared(file_get_contents("$dir/quillet.stub.php")) === $compared(file_get_contents("$root/quillet.stub.php"))
    ? "the same\n" : "quillet.stub.php differs from what scripts/gen-stub-constants writes\n";

// the declarations: names and values as the module has them (floats written with a point)
$code = file_get_contents("$root/quillet.stub.php");
preg_match('~/\* BEGIN generated constants.*?END generated constants \*/~s', $code, $block);
preg_match_all('~\b(QL_\w+) = (-?\d+(\.\d+)?)[,;]~', $block[0], $matches, PREG_SET_ORDER);
$declared = [];
foreach ($matches as $match) {
    $declared[$match[1]] = isset($match[3]) ? (float) $match[2] : (int) $match[2];
}
$module = array_filter(get_defined_constants(true)['quillet'], fn($name) => str_starts_with($name, 'QL_'), ARRAY_FILTER_USE_KEY);
var_dump(count($declared), $own ? $declared === $module : array_keys($declared) == array_keys($module),
    $declared['QL_QuantumRange'] === magickgetquantumrange() + 0.0);
?>
--EXPECT--
status 0
the same
int(470)
bool(true)
bool(true)
