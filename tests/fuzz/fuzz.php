<?php
/*
 * An API fuzzer over every function the module registers. Each call gets adversarial arguments:
 * live, closed and foreign resources of every kind, NULL, empty and huge strings, refused and odd
 * file names, NaN and huge numbers, nested and huge arrays, pinged wands (images without pixels), and
 * objects whose __toString, like the error handler, destroys or clears resources in the middle of the
 * call (a clear may give the resource a new wand); now and then a call first sets one of the library's
 * resource limits to a small value, as a script may.
 *
 *   php -d extension=quillet.so fuzz.php SEED CALLS LOG
 *
 * makes CALLS calls from the seed and prints its counts. Before each call it writes the call to LOG
 * (a line), so the last line names the call that crashed or hung the process.
 */
[$_, $seed, $calls, $log_file] = $argv + [null, '1', '1000', '/dev/null'];
mt_srand((int) $seed);
$calls = (int) $calls;
$log = fopen($log_file, 'w');
$scratch = sys_get_temp_dir() . '/quillet-fuzz-' . getmypid();
@mkdir($scratch);
chdir($scratch);
// the files and the network stay out of reach: only the scratch folder is open
ini_set('open_basedir', $scratch . PATH_SEPARATOR . sys_get_temp_dir());
register_shutdown_function(function () use ($scratch) {
    foreach (glob("$scratch/{,.}*", GLOB_BRACE) ?: [] as $file) {
        is_file($file) && @unlink($file);
    }
    @rmdir($scratch);
});

$functions = get_extension_funcs('quillet');
sort($functions);
// these only print or send what the others make; their output is swallowed below
$noisy = ['magickechoimageblob', 'magickechoimagesblob', 'magickdisplayimage', 'magickdisplayimages'];

/* Handles made for the calls, live ones and others; a share of them is destroyed along the way. */
final class Handles
{
    public static array $all = [];

    public static function add($handle)
    {
        if (is_resource($handle)) {
            self::$all[] = $handle;
            if (count(self::$all) > 64) {
                array_splice(self::$all, 0, 16);
            }
        }
        return $handle;
    }

    public static function any()
    {
        return self::$all ? self::$all[mt_rand(0, count(self::$all) - 1)] : null;
    }

    /* Applies to one handle what its kind is given, as a script's callback might. */
    private static function on_one(array $by_kind): void
    {
        $handle = self::any();
        $action = is_resource($handle) ? $by_kind[get_resource_type($handle)] ?? null : null;
        if ($action !== null && function_exists($action)) {
            @$action($handle);
        }
    }

    public static function destroy_one(): void
    {
        self::on_one(['MagickWand resource' => 'destroymagickwand', 'DrawingWand resource' => 'destroydrawingwand',
            'PixelWand resource' => 'destroypixelwand', 'PixelIterator resource' => 'destroypixeliterator']);
    }

    /* Clears one handle, or moves an iterator: the library may free and remake what the resource holds. */
    public static function replace_one(): void
    {
        self::on_one(['MagickWand resource' => 'clearmagickwand', 'DrawingWand resource' => 'cleardrawingwand',
            'PixelWand resource' => 'clearpixelwand',
            'PixelIterator resource' => ['clearpixeliterator', 'pixelresetiterator', 'pixelgetnextiteratorrow'][mt_rand(0, 2)]]);
    }

    /* Destroys or replaces, as a script's callback might. */
    public static function sabotage(): void
    {
        mt_rand(0, 1) ? self::destroy_one() : self::replace_one();
    }
}

final class Saboteur
{
    public function __toString(): string
    {
        Handles::sabotage();
        return ['red', '', 'png:x.png', '#ff000080', 'no-such-colour'][mt_rand(0, 4)];
    }
}

set_error_handler(function (): bool {
    if (mt_rand(0, 9) === 0) {
        Handles::sabotage();
    }
    return true;
});

/* A wand of images read by a ping: their sizes and attributes, no pixels. */
function pinged_wand()
{
    static $file = null;
    if ($file === null) {
        $file = getcwd() . '/pinged.png';
        $source = newmagickwand();
        magicknewimage($source, 7, 5, 'blue');
        magicksetimageformat($source, 'PNG');
        file_put_contents($file, magickgetimageblob($source));
        destroymagickwand($source);
    }
    $wand = newmagickwand();
    for ($images = mt_rand(1, 2); $images > 0; $images--) {
        @magickpingimage($wand, $file);
    }
    return $wand;
}

/* One of the library's resource limits set small, as a script may (each request starts with the defaults). */
function small_limit(): void
{
    $resources = [QL_AreaResource, QL_DiskResource, QL_FileResource, QL_MapResource, QL_MemoryResource];
    if (defined('QL_ThreadResource')) {
        $resources[] = QL_ThreadResource;
    }
    @magicksetresourcelimit($resources[mt_rand(0, count($resources) - 1)], [0, 1, 6, 100, 4096, 1 << 20][mt_rand(0, 5)]);
}

function image_wand()
{
    if (mt_rand(0, 9) === 0) {
        return Handles::add(pinged_wand());
    }
    $wand = newmagickwand();
    for ($images = mt_rand(0, 3); $images > 0; $images--) {
        @magicknewimage($wand, mt_rand(1, 12), mt_rand(1, 12), ['red', 'white', '#00ff0080'][mt_rand(0, 2)]);
    }
    if (mt_rand(0, 1) && magickgetnumberimages($wand) > 0) {
        @magicksetimageindex($wand, mt_rand(0, 2));
    }
    // now and then an orientation to turn by, or a clip path of its own to clip along
    if (mt_rand(0, 2) === 0 && magickgetnumberimages($wand) > 0) {
        @magicksetimageorientation($wand, mt_rand(1, 8));
    }
    if (mt_rand(0, 5) === 0 && magickgetnumberimages($wand) > 0) {
        @magicksetimageprofile($wand, '8bim', clip_path_profile());
    }
    return Handles::add($wand);
}

/* A stream as a script opens one: empty, holding an image's bytes or noise, to write to (the output too). */
function some_stream()
{
    switch (mt_rand(0, 3)) {
    case 0:
        return fopen('php://memory', 'r');
    case 1:
        $stream = fopen('php://memory', 'w+');
        fwrite($stream, ["P6\n2 2\n255\n" . str_repeat("\xff", 12), "GIF89a", random_bytes(mt_rand(1, 64)), "viewbox 0 0 1 1"][mt_rand(0, 3)]);
        rewind($stream);
        return $stream;
    case 2:
        return fopen('php://output', 'w');
    default:
        return fopen(getcwd() . '/stream.bin', ['c+', 'w', 'a+'][mt_rand(0, 2)]);
    }
}

/* An 8BIM profile with one clip path, "Path 1", a triangle (Photoshop's path records). */
function clip_path_profile(): string
{
    $fixed = fn (float $v) => pack('N', (int) round($v * 16777216));
    $knot = fn (float $x, float $y) => pack('n', 1) . str_repeat($fixed($y) . $fixed($x), 3);
    $records = pack('n', 6) . str_repeat("\0", 24) . pack('n', 8) . str_repeat("\0", 24) . pack('nn', 0, 3) . str_repeat("\0", 22)
        . $knot(0.1, 0.1) . $knot(0.9, 0.2) . $knot(0.5, 0.9);
    return '8BIM' . pack('n', 2000) . "\x06Path 1\0" . pack('N', strlen($records)) . $records;
}

function some_handle()
{
    switch (mt_rand(0, 9)) {
    case 0:
    case 1:
    case 2:
        return image_wand();
    case 3:
        return Handles::add(newdrawingwand());
    case 4:
        return Handles::add(newpixelwand(['red', '', 'rgba(1,2,3,0.5)'][mt_rand(0, 2)]));
    case 5:
        if (function_exists('newpixeliterator')) {
            $iterator = @newpixeliterator(image_wand());
            if (is_resource($iterator) && mt_rand(0, 1) && function_exists('pixelgetnextiteratorrow')) {
                $row = @pixelgetnextiteratorrow($iterator);
                Handles::add($iterator);
                return is_array($row) && $row ? Handles::add($row[array_rand($row)]) : $iterator;
            }
            return Handles::add($iterator);
        }
        return image_wand();
    case 6:
        $closed = newmagickwand();
        destroymagickwand($closed);
        return $closed;
    case 7:
        return some_stream();
    default:
        return Handles::any() ?? image_wand();
    }
}

/* The handle a function most likely takes first, by its name. */
function handle_for(string $function)
{
    if (str_starts_with($function, 'draw') || str_contains($function, 'drawingwand')) {
        return Handles::add(newdrawingwand());
    }
    if (str_contains($function, 'iterator') && function_exists('newpixeliterator')) {
        return Handles::add(@newpixeliterator(image_wand()));
    }
    if (str_starts_with($function, 'pixel') || str_contains($function, 'pixelwand')) {
        return mt_rand(0, 3) ? Handles::add(newpixelwand('red')) : some_handle();
    }
    return mt_rand(0, 5) ? image_wand() : some_handle();
}

function some_number()
{
    $numbers = [0, 1, -1, 2, 3, 7, 8, 32, 255, 256, 65535, 65536, PHP_INT_MAX, PHP_INT_MIN, 2147483647, -2147483648,
        0.5, -0.5, 1.5, 12.9, 1e-300, 1e19, 1e308, -1e308, NAN, INF, -INF, -0.0, 100, 1000, 4096];
    return mt_rand(0, 3) === 0 ? mt_rand(-10, 300) : $numbers[mt_rand(0, count($numbers) - 1)];
}

function some_string(): string
{
    $strings = ['', 'red', 'rgb(1,2,3)', 'no-such-colour', 'PNG', 'JPEG', 'GIF', 'TXT', 'MSL', 'MVG', 'TEXT', 'XC', 'INLINE',
        'x.png', 'x.png[0]', 'png:x.png', 'msl:x', 'vid:*', 'text:x.txt[0]', '/etc/passwd', '../x.png', 'x_%d.png', '@list',
        'fd:0', 'browse:x', 'label:hello', 'xc:red', 'logo:', '*', '100x100', '10x10+5+5', '0x0', '-1x-1', '99999999x99999999',
        'a:b', "\0", 'Sans', '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', 'RGBA', 'rgb', 'RGBX', 'I', 'CMYK',
        'filename:x', 'comment', 'exif:*', 'icc', 'date:*', '[a-', '*a*a*a*a*a*b', '{a,b}', 'x.png[1]', 'compose:args', '#1', 'Path 1',
        "#1\nPS", 'MSL:#1', '8bim', "P6\n2 2\n255\n" . str_repeat("\xff", 12), 'GIF89a', "\x89PNG\r\n\x1a\n",
        // threshold maps and colour decision lists, plain and with declarations
        'o4x4', 'checks,6', 'h8x8o,65535,-1', 'o8x8,0', '<ColorCorrectionCollection><ColorCorrection><SOPNode><Slope>2 1 1</Slope>'
        . '</SOPNode><SATNode><Saturation>0.5</Saturation></SATNode></ColorCorrection></ColorCorrectionCollection>',
        '<!DOCTYPE c [<!ENTITY a "&a;&a;">]><ColorCorrectionCollection>&a;</ColorCorrectionCollection>', '<!-- x --><a/>',
        // kernels, and the property a polaroid draws
        'Disk:3', 'Gaussian:0x2', '3x3: 0,1,0 1,1,1 0,1,0', 'Diamond:1@', 'Disk:100; Square:100', '201x201: 1', 'Rectangle:201x201+200+200',
        'Binomial:100', 'Sobel:1e4', '1,2,3,4,5,6,7,8,9', 'caption'];
    switch (mt_rand(0, 9)) {
    case 0:
        return str_repeat(chr(mt_rand(32, 126)), mt_rand(1, 5000));
    case 1:
        return random_bytes(mt_rand(1, 64));
    default:
        return $strings[mt_rand(0, count($strings) - 1)];
    }
}

function some_array(int $depth = 0): array
{
    switch (mt_rand(0, 7)) {
    case 7:
        return some_colour_record();
    case 0:
        return [];
    case 7:
        // small finite numbers, as control points, coefficients and angles are
        return array_map(fn () => mt_rand(-400, 400) / 4, range(1, mt_rand(1, 16)));
    case 1:
        return array_fill(0, mt_rand(1, 100000), mt_rand(0, 1) ? 1.0 : 'x');
    case 2:
        return $depth < 3 ? [some_array($depth + 1), some_array($depth + 1)] : [1];
    case 3:
        return array_map(fn () => some_argument($depth + 1), range(0, mt_rand(0, 9)));
    default:
        return array_map(fn () => some_number(), range(0, mt_rand(0, 20)));
    }
}

/* A PixelWand's colour record (pixelsetmagickcolor), now and then with one value of any kind. */
function some_colour_record(): array
{
    $record = ['colorspace' => [QL_sRGBColorspace, QL_CMYKColorspace, QL_GRAYColorspace][mt_rand(0, 2)], 'matte' => (bool) mt_rand(0, 1),
        'fuzz' => (float) mt_rand(0, 100), 'depth' => [8, 16, 1, 64][mt_rand(0, 3)]];
    foreach (['red', 'green', 'blue', 'opacity', 'index'] as $key) {
        $record[$key] = mt_rand(0, 1) ? (float) mt_rand(0, (int) QL_QuantumRange) : [0, QL_QuantumRange][mt_rand(0, 1)];
    }
    if (mt_rand(0, 2) === 0) {
        $record[array_rand($record)] = some_number();
    }
    return $record;
}

function some_argument(int $depth = 0)
{
    switch (mt_rand(0, 12)) {
    case 0:
    case 1:
        return some_handle();
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return some_number();
    case 7:
    case 8:
        return some_string();
    case 9:
        return $depth < 3 ? some_array($depth) : [];
    case 10:
        return null;
    case 11:
        return (bool) mt_rand(0, 1);
    default:
        return new Saboteur();
    }
}

function describe($value): string
{
    if (is_resource($value)) {
        return get_resource_type($value);
    }
    if (is_string($value)) {
        return strlen($value) > 40 ? 'string(' . strlen($value) . ')' : var_export($value, true);
    }
    if (is_array($value)) {
        return 'array(' . count($value) . ')';
    }
    return is_object($value) ? get_class($value) : var_export($value, true);
}

/* The argument counts a function takes, found by asking it with NULLs: refused counts say so. */
function accepted_counts(string $function): array
{
    $accepted = [];
    for ($count = 0; $count <= 8; $count++) {
        $refused = false;
        set_error_handler(function (int $level, string $text) use (&$refused): bool {
            $refused = $refused || preg_match('/expects (exactly|at least|at most) \d+ argument|error in function call: function requires/', $text);
            return true;
        });
        $function(...array_fill(0, $count, null));
        restore_error_handler();
        if (!$refused) {
            $accepted[] = $count;
        }
    }
    return $accepted ?: [0];
}
$arities = [];
foreach ($functions as $function) {
    $arities[$function] = accepted_counts($function);
}

// the functions that measure or search one wand's image against another's take that wand second
$reference_taking = '/^magick(compareimage|getimage(channel)?distortion|similarityimage)/';
$counts = ['calls' => 0, 'returned' => 0, 'refused' => 0];
ob_start(fn () => '', 4096);
for ($call = 0; $call < $calls; $call++) {
    $function = $functions[mt_rand(0, count($functions) - 1)];
    // mostly the first argument a handle, as in real use; the rest anything
    $arguments = [];
    $accepted = $arities[$function];
    for ($count = mt_rand(0, 9) > 0 ? $accepted[mt_rand(0, count($accepted) - 1)] : mt_rand(0, 8), $at = 0; $at < $count; $at++) {
        $arguments[] = $at === 0 && mt_rand(0, 4) > 0 ? handle_for($function)
            : ($at === 1 && mt_rand(0, 1) && preg_match($reference_taking, $function) ? image_wand() : some_argument());
    }
    if (mt_rand(0, 199) === 0) {
        fwrite($log, "$call small_limit()\n");
        small_limit();
    }
    fwrite($log, "$call $function(" . implode(', ', array_map('describe', $arguments)) . ")\n");
    $result = $function(...$arguments);
    $counts['calls']++;
    $counts[$result === null ? 'refused' : 'returned']++;
    if (in_array($function, $noisy, true)) {
        ob_clean();
    }
}
ob_end_clean();
printf("%d calls of %d functions: %d answered, %d refused or without a result\n", $counts['calls'], count($functions),
    $counts['returned'], $counts['refused']);
