--TEST--
Argument information and handlers agree: each function counts and takes its arguments as quillet.stub.php describes them
--FILE--
<?php
require __DIR__ . '/stub.inc';
$stub = load_stub();

set_error_handler(function (int $level, string $text): bool {
    $GLOBALS['said'][] = $text;
    return true;
});

/* The messages of one call (and what it threw, which no call should). */
function call(string $function, array $arguments): array
{
    $GLOBALS['said'] = [];
    try {
        $function(...$arguments);
    } catch (Throwable $thrown) {
        $GLOBALS['said'][] = get_class($thrown) . ': ' . $thrown->getMessage();
    }
    return $GLOBALS['said'];
}

$handle = fopen('php://memory', 'r');
// a value each kind of parameter accepts, and one it refuses
$accepted = ['resource' => $handle, 'float' => 1.5, 'int' => 1, 'bool' => true, 'string' => 'x', 'array' => [1], '?array' => [1],
    'resource|string' => 'red', 'resource|string|null' => 'red', 'mixed' => null];
$refused = ['resource' => 'x', 'float' => [], 'int' => [], 'bool' => [], 'string' => [], 'array' => 'x', '?array' => 'x'];

$forms = [];
foreach ($stub as $name => $untyped) {
    if (!function_exists($name)) {
        continue;
    }
    // the stub's own declaration: a debug build of the host registers a relaxed form of it
    $function = new ReflectionFunction("stub_$name");
    $kinds = [];
    foreach ($function->getParameters() as $parameter) {
        $kind = $parameter->hasType() ? (string) $parameter->getType() : $untyped[$parameter->getName()];
        $kinds[] = $kind === 'array|null' ? '?array' : $kind;
    }
    $count = count($kinds);
    $required = $function->getNumberOfRequiredParameters();
    $fill = fn (int $n, int $wrong = -1, $value = null) => array_map(fn ($i) => $i === $wrong ? $value : $accepted[$kinds[$i] ?? 'mixed'], $n > 0 ? range(0, $n - 1) : []);
    if ($function->isVariadic() || $count === 0) {
        // no parameters to check: the arguments are ignored
        $messages = call($name, [null, null]);
        $forms[$function->isVariadic() ? 'any arguments, none taken' : 'no parameters, arguments ignored'][] = $name;
        if ($messages !== [] && $messages !== ["$name(): This function is not yet implemented"]) {
            echo "$name with arguments: ", implode(' | ', $messages), "\n";
        }
        continue;
    }
    $too_many = call($name, $fill($count + 1))[0] ?? '';
    if (preg_match('~^\w+\(\) expects (exactly|at most) (\d+) arguments?, \d+ given$~', $too_many, $count_message)) {
        // the type-string form: its own counts, then each argument's kind
        $forms['type string'][] = $name;
        if ((int) $count_message[2] !== $count || ($count_message[1] === 'exactly') !== ($required === $count)) {
            echo "$name: $too_many, but the stub has $count parameters, $required required\n";
        }
        if ($required > 0 && !preg_match("~^\\w+\\(\\) expects (exactly|at least) $required arguments?, " . ($required - 1) . ' given$~',
                call($name, $fill($required - 1))[0] ?? '')) {
            echo "$name does not require $required arguments\n";
        }
        foreach ($kinds as $position => $kind) {
            $value = $refused[$kind] ?? null;
            $message = call($name, $fill(max($required, $position + 1), $position, $value))[0] ?? '';
            $expected = sprintf('%s(): Argument #%d must be of type %s, %s given', $name, $position + 1, $kind, get_debug_type($value));
            if ($message !== $expected) {
                echo "$name, parameter ", $position + 1, " ($kind): $message\n";
            }
        }
    } elseif (str_contains($too_many, '(): error in function call: function requires')) {
        // the explicit-count form: its usage message outside its counts, the first argument's check within them
        $forms['explicit count'][] = $name;
        $usage = fn (int $n) => str_contains(call($name, $fill($n))[0] ?? '', '(): error in function call: function requires');
        if (!$usage($required - 1) || $usage($required) || $usage($count) || !in_array($kinds[0], ['resource', 'mixed'], true)) {
            echo "$name does not take $required to $count arguments\n";
        }
    } else {
        echo "$name with ", $count + 1, " arguments: $too_many\n";
    }
}
foreach (['no parameters, arguments ignored', 'explicit count'] as $form) {
    $names = $forms[$form];
    sort($names);
    echo "$form: ", implode(' ', $names), "\n";
}
echo count($forms['type string']) >= 412 ? "the others: the type-string form\n" : "too few type-string forms\n";
?>
--EXPECT--
no parameters, arguments ignored: magickgetcopyright magickgethomeurl magickgetpackagename magickgetquantumdepth magickgetquantumrange magickgetreleasedate magickgetversion magickgetversionnumber magickgetversionstring newdrawingwand newmagickwand
explicit count: drawsetbordercolor drawsetfillcolor drawsetstrokecolor drawsettextundercolor isdrawingwand ismagickwand ispixeliterator ispixelwand magickblackthresholdimage magickborderimage magickcolorfloodfillimage magickcolorizeimage magickfloodfillpaintimage magickframeimage magicklevelimagecolors magickmattefloodfillimage magicknewimage magickopaquepaintimage magickpaintfloodfillimage magickpaintopaqueimage magickpainttransparentimage magickrotateimage magicksetbackgroundcolor magicksetimagebackgroundcolor magicksetimagebordercolor magicksetimagecolor magicksetimagecolormapcolor magicksetimagemattecolor magicksetimagepixelcolor magickshearimage magicktintimage magicktransparentpaintimage magickwhitethresholdimage
the others: the type-string form
