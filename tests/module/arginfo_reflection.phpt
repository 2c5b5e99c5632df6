--TEST--
Reflection: every function the module registers has the parameters of quillet.stub.php, and every function there is registered
--FILE--
<?php
require __DIR__ . '/stub.inc';
$stub = load_stub();

/*
 * What Reflection tells of a parameter, in the stub's terms: an UNKNOWN default means none is known.
 * Relaxed, as a debug build of the host registers it (docs/php8-host.md): untyped and optional.
 */
function describe(ReflectionParameter $parameter, bool $relaxed = false): string
{
    $text = ($parameter->hasType() && !$relaxed ? $parameter->getType() . ' ' : '') . ($parameter->isVariadic() ? '...' : '') . '$' . $parameter->getName();
    if (($parameter->isOptional() || $relaxed) && !$parameter->isVariadic()) {
        $known = $parameter->isDefaultValueAvailable()
            && !($parameter->getDeclaringFunction()->isUserDefined() && $parameter->isDefaultValueConstant()
                && $parameter->getDefaultValueConstantName() === 'UNKNOWN');
        $text .= ' = ' . ($known ? var_export($parameter->getDefaultValue(), true) : '?');
    }
    return $text;
}

function signature(ReflectionFunction $function, bool $relaxed = false): string
{
    $parameters = array_map(fn ($parameter) => describe($parameter, $relaxed), $function->getParameters());
    if ($relaxed && !$function->isVariadic()) {
        $parameters[] = '...$further_arguments';
    }
    return sprintf('(%s) %d required, by reference %s, returns %s', implode(', ', $parameters),
        $relaxed ? 0 : $function->getNumberOfRequiredParameters(), var_export($function->returnsReference(), true),
        $function->hasReturnType() ? $function->getReturnType() : 'no declared type');
}

$compared = 0;
foreach ($stub as $name => $untyped) {
    if (!function_exists($name)) {
        echo "$name is in the stub but not registered\n";
        continue;
    }
    $registered = new ReflectionFunction($name);
    if ($registered->getExtensionName() !== 'quillet') {
        echo "$name belongs to ", $registered->getExtensionName(), "\n";
        continue;
    }
    $expected = signature(new ReflectionFunction("stub_$name"), PHP_DEBUG === 1);
    $actual = signature($registered);
    if ($actual !== $expected) {
        echo "$name: registered $actual, stub $expected\n";
    }
    $compared++;
}
foreach (array_diff(get_extension_funcs('quillet'), array_keys($stub)) as $name) {
    echo "$name is registered but not in the stub\n";
}
echo count($stub), " functions in the stub\n";
echo $compared === count($stub) ? "each registered with its parameters\n" : "some are not\n";
echo count(get_extension_funcs('quillet')) === $compared ? "no other function registered\n" : "other functions registered\n";

/* Spot checks of what editors and named arguments see (on release builds, which register the stub as it is). */
foreach (['magickresizeimage', 'magickblurimage', 'magickwriteimages', 'magicknewimage', 'drawsetstrokedasharray', 'magickreadimagefile'] as $name) {
    echo $name, signature(new ReflectionFunction("stub_$name")), "\n";
}
?>
--EXPECT--
629 functions in the stub
each registered with its parameters
no other function registered
magickresizeimage($wand, float $columns, float $rows, int $filter, float $blur) 5 required, by reference false, returns no declared type
magickblurimage($wand, float $radius, float $sigma, int $channel = -1) 3 required, by reference false, returns no declared type
magickwriteimages($wand, string $filename = ?, bool $join = false) 1 required, by reference false, returns no declared type
magicknewimage($wand, float $width, float $height, $background_color = NULL) 3 required, by reference false, returns no declared type
drawsetstrokedasharray($drawing_wand, $dash_array = NULL) 1 required, by reference false, returns no declared type
magickreadimagefile($wand, $stream) 2 required, by reference false, returns no declared type
