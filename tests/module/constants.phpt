--TEST--
Constants: the library's values, both spellings, shared values, the doubles
--FILE--
<?php
$cases = [
    // name => value of the 6.9 enumerator of the same name
    'QL_RedChannel' => 1, 'QL_CyanChannel' => 1, 'QL_GreenChannel' => 2, 'QL_MagentaChannel' => 2,
    'QL_BlueChannel' => 4, 'QL_YellowChannel' => 4, 'QL_AlphaChannel' => 8, 'QL_OpacityChannel' => 8,
    'QL_BlackChannel' => 32, 'QL_IndexChannel' => 32, 'QL_AllChannels' => 0x7ffffff,
    'QL_UnrecognizedDispose' => 0, 'QL_UndefinedDispose' => 0, 'QL_UndefinedGravity' => 0, 'QL_ForgetGravity' => 0,
    'QL_WarningException' => 300, 'QL_ResourceLimitWarning' => 300, 'QL_ErrorException' => 400,
    'QL_CorruptImageError' => 425, 'QL_FatalErrorException' => 700, 'QL_ConfigureFatalError' => 795,
    'QL_ShortPixel' => 7, 'QL_IntegerPixel' => 4, 'QL_LongPixel' => 5, 'QL_FloatPixel' => 3, 'QL_DoublePixel' => 2,
    'QL_PointFilter' => 1, 'QL_LanczosFilter' => 22, 'QL_BesselFilter' => 13, 'QL_SincFilter' => 14,
    'QL_AddCompositeOp' => 2, 'QL_MinusCompositeOp' => 36, 'QL_SubtractCompositeOp' => 52, 'QL_XorCompositeOp' => 54,
    'QL_JPEGCompression' => 8, 'QL_ZipCompression' => 13, 'QL_LABColorspace' => 5, 'QL_HWBColorspace' => 16,
    'QL_MemoryResource' => 5, 'QL_TileVirtualPixelMethod' => 7, 'QL_RootMeanSquaredErrorMetric' => 7,
];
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

// 336 constants, each in two spellings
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
var_dump(array_intersect([6, 34], $values('CompositeOp')), array_intersect([1, 3], $values('Metric')),
    array_intersect([1, 3, 6], $values('VirtualPixelMethod')));
?>
--EXPECT--
bool(true)
bool(true)
bool(true)
bool(true)
float(0)
int(672)
int(336)
array(0) {
}
array(0) {
}
array(0) {
}
