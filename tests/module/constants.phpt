--TEST--
Constants: the library's values, both spellings, shared values, the doubles
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
// name => value of the library's enumerator of the same name (or the member it names now)
$cases = host_text('constants');
foreach ($cases as $name => $value) {
    $lower = strtolower($name);
    if (constant($name) !== $value || constant($lower) !== $value) {
        echo "$name: ", var_export(constant($name), true), ", $lower: ", var_export(constant($lower), true), "\n";
    }
}

// the doubles follow the library's quantum range
var_dump(QL_QuantumRange === (float) magickgetquantumrange());
var_dump(QL_MaxRGB === QL_QuantumRange, QL_TransparentOpacity === QL_QuantumRange, ql_quantumrange === QL_QuantumRange);
var_dump(QL_OpaqueOpacity);

// 470 constants, each in two spellings
$all = get_defined_constants(true)['quillet'];
var_dump(count($all));
$written = array_filter(array_keys($all), fn ($name) => str_starts_with($name, 'QL_'));
var_dump(count($written));
foreach ($written as $name) {
    if ($all[strtolower($name)] !== $all[$name]) {
        echo "lower case of $name differs\n";
    }
}

// values the enumeration sets leave out have no constant
$values = fn ($suffix) => array_values(array_filter($all, fn ($v, $n) => str_ends_with($n, $suffix) && str_starts_with($n, 'QL_'), ARRAY_FILTER_USE_BOTH));
[$composites, $metrics, $methods] = host_text('values without a member');
var_dump(array_intersect($composites, $values('CompositeOp')), array_intersect($metrics, $values('Metric')),
    array_intersect($methods, $values('VirtualPixelMethod')));
?>
--EXPECT--
bool(true)
bool(true)
bool(true)
bool(true)
float(0)
int(940)
int(470)
array(0) {
}
array(0) {
}
array(0) {
}
