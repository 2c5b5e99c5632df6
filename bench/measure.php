<?php
/*
 * Runs every workload on every side, prints the table of results and writes it, with the machine
 * it ran on, into docs/benchmarks.md. bench/run sets the machine up and builds the sides first.
 *
 * Instructions: callgrind counts a side at two iteration counts; the difference, divided by the
 * difference of the counts, is the cost of one iteration, loop included and start-up excluded.
 * These runs go first, as many at once as there are cores.
 *
 * Names of workloads on the command line (bench/run export iterate) measure those alone and
 * leave docs/benchmarks.md as it is.
 *
 * Times: then, one run after the other, each round runs every side once (in a rotating order);
 * a side's figure is the median, over the rounds, of its time divided by the C side's time in
 * the same round. The C side runs a second time in each round ("C again"): its figure shows how
 * far the machine's noise alone moves a ratio.
 */

const ROOT = __DIR__ . '/..';
const WORK = __DIR__ . '/work';
const DOCUMENT = ROOT . '/docs/benchmarks.md';
const ROUNDS = 11;

/* The memory limit quillet's start-up sets, and the policy's maximum on Debian (policy.xml). */
const DEFAULT_LIMIT = 8388608;
const RAISED_LIMIT = 268435456;

const BIG_JPEG = WORK . '/big.jpg';
const MEDIUM_PNG = WORK . '/medium.png';
const SMALL_PNG = WORK . '/small.png';
const THUMBNAIL = WORK . '/thumbnail.jpg';
const TINY_PNG = WORK . '/tiny.png';
const FOUR_PPM = WORK . '/four.ppm';
const ANIMATION = WORK . '/animation.gif';
const MARK = WORK . '/mark.png';
/* The files the tasks write: each callgrind run writes its own copy (the same name with the job's in front). */
const OUTPUTS = [THUMBNAIL, WORK . '/fit.jpg', WORK . '/cover.jpg', WORK . '/frames.gif', WORK . '/watermark.jpg'];

require __DIR__ . '/calls.php';

function sides(): array
{
	$php = [PHP_BINARY, '-n', '-d'];
	return [
		'C' => [WORK . '/baseline'],
		// imagick's own one thread would hide the environment's count, which every other side follows
		'imagick' => [...$php, 'extension=imagick.so', '-d', 'imagick.set_single_thread=0', __DIR__ . '/imagick.php'],
		'quillet' => [...$php, 'extension=' . realpath(ROOT . '/modules/quillet.so'), __DIR__ . '/quillet.php'],
	];
}

function convert(int $limit, string ...$arguments): array
{
	return [trim(shell_exec('command -v convert-im6.q16 || command -v magick-im7.q16')), '-limit', 'memory', (string) $limit, ...$arguments];
}

/*
 * The workloads: "count" iterations make a timed run, "callgrind" are the two counts of the
 * instruction runs, "goal" is quillet's (on instructions per call beyond the loop for the per-call
 * workloads, absolute or over C's; against C's for the large ones; and on time against C), and
 * "convert" is one iteration of the convert side, where it applies.
 */
function workloads(): array
{
	$thumbnail = [BIG_JPEG, '-filter', 'Lanczos', '-resize', '300x200!', THUMBNAIL];
	return [
		['title' => '1, number of images', 'workload' => 'count', 'arguments' => [SMALL_PNG],
			'count' => 20000000, 'callgrind' => [100000, 300000], 'goal' => ['call' => 200]],
		['title' => '1, image width', 'workload' => 'width', 'arguments' => [SMALL_PNG],
			'count' => 20000000, 'callgrind' => [100000, 300000], 'goal' => ['call' => 180]],
		['title' => '2, colour "#ff8000" set and red read', 'workload' => 'colour', 'arguments' => ['#ff8000'],
			'count' => 10000000, 'callgrind' => [100000, 300000], 'goal' => ['call' => 800]],
		['title' => '6a, drawline($d, 1, 2, 30, 40)', 'workload' => 'line', 'arguments' => [],
			'count' => 400000, 'callgrind' => [20000, 60000], 'goal' => ['call over C' => 250]],
		['title' => '6b, drawsetfillcolor($d, "#ff8000")', 'workload' => 'fill', 'arguments' => ['#ff8000'],
			'count' => 200000, 'callgrind' => [20000, 60000], 'goal' => ['call' => 7600]],
		['title' => '3, thumbnail, 8 MiB limit', 'workload' => 'thumbnail', 'arguments' => [BIG_JPEG, THUMBNAIL],
			'limit' => DEFAULT_LIMIT, 'count' => 5, 'callgrind' => [1, 2], 'goal' => ['time' => 1.02],
			'convert' => convert(DEFAULT_LIMIT, ...$thumbnail)],
		['title' => '3, thumbnail, 256 MiB limit', 'workload' => 'thumbnail', 'arguments' => [BIG_JPEG, THUMBNAIL],
			'limit' => RAISED_LIMIT, 'count' => 5, 'callgrind' => [1, 2], 'goal' => ['time' => 1.02],
			'convert' => convert(RAISED_LIMIT, ...$thumbnail)],
		['title' => "3, thumbnail, 256 MiB limit, the library's threads", 'workload' => 'thumbnail', 'arguments' => [BIG_JPEG, THUMBNAIL],
			'limit' => RAISED_LIMIT, 'threads' => 'library', 'count' => 5, 'callgrind' => [1, 2],
			'convert' => convert(RAISED_LIMIT, ...$thumbnail)],
		['title' => '4, 1000x1000 PNG to a blob', 'workload' => 'blob', 'arguments' => [MEDIUM_PNG],
			'count' => 6, 'callgrind' => [1, 2], 'goal' => ['time' => 1.02],
			'convert' => convert(DEFAULT_LIMIT, MEDIUM_PNG, 'png:/dev/null')],
		['title' => '5a, 1000x1000 "RGB" CharPixel to a PHP list', 'workload' => 'export', 'arguments' => [MEDIUM_PNG],
			'count' => 30, 'callgrind' => [1, 2], 'goal' => ['instructions' => 1.8, 'time' => 20]],
		['title' => '5b, that list into the image', 'workload' => 'import', 'arguments' => [MEDIUM_PNG],
			'count' => 100, 'callgrind' => [1, 2], 'goal' => ['time' => 2.4]],
		['title' => '5c, a PixelIterator reading every red', 'workload' => 'iterate', 'arguments' => [MEDIUM_PNG],
			'count' => 10, 'callgrind' => [1, 2], 'goal' => ['time' => 8]],
		['title' => '7a, a list of 500 reads of a 32x32 PNG file', 'workload' => 'list', 'arguments' => [TINY_PNG, '500'],
			'count' => 3, 'callgrind' => [1, 2], 'goal' => ['instructions' => 1.05]],
		['title' => '7b, a list of 500 reads of its bytes as a blob', 'workload' => 'listblob', 'arguments' => [TINY_PNG, '500'],
			'count' => 3, 'callgrind' => [1, 2], 'goal' => ['instructions' => 1.05]],
		...task_rows(),
		...call_rows(),
	];
}

/* Everyday tasks of a web site, each against imagick's instructions. */
function task_rows(): array
{
	$task = fn (string $title, string $workload, array $arguments, int $count) => ['title' => "9, $title", 'workload' => $workload,
		'arguments' => $arguments, 'count' => $count, 'callgrind' => [1, 2], 'goal' => ['instructions against imagick' => 1.0]];
	return [
		$task('fit a 3000x2000 JPEG into 320x240', 'fit', [BIG_JPEG, OUTPUTS[1]], 5),
		$task('crop a 3000x2000 JPEG to fill 320x240', 'cover', [BIG_JPEG, OUTPUTS[2]], 5),
		$task('resize every frame of a 20-frame GIF', 'frames', [ANIMATION, OUTPUTS[3]], 3),
		$task('a watermark at 50 % opacity on a 1000x1000 PNG', 'watermark', [MEDIUM_PNG, MARK, OUTPUTS[4]], 5),
		$task('a 1000x1000 PNG as a JPEG blob', 'jpegblob', [MEDIUM_PNG], 5),
	];
}

/* The per-call table (calls.php): instructions only, each against imagick's. */
function call_rows(): array
{
	$rows = [];
	foreach (array_keys(CALL_SHAPES) as $shape) {
		$rows[] = ['title' => "8, $shape", 'workload' => 'call', 'arguments' => [$shape, FOUR_PPM], 'count' => 0,
			'callgrind' => [10000, 30000], 'goal' => ['call under imagick' => true]];
	}
	return $rows;
}

/* PHP's loop with nothing in it, counted like the workloads. */
function empty_loop(): array
{
	return ['workload' => 'loop', 'arguments' => [], 'callgrind' => [100000, 300000]];
}

function progress(string $text): void
{
	fwrite(STDERR, "$text\n");
}

/* Starts a command whose standard output and error go to files named after the key. */
function start(string $key, array $command)
{
	return proc_open($command, [1 => ['file', WORK . "/$key.out", 'w'], 2 => ['file', WORK . "/$key.err", 'w']], $pipes);
}

/* The standard output of a command that has ended; null when it exited with 3 (a side that lacks a function). */
function finish(string $key, array $command, int $status): ?string
{
	if ($status !== 0 && $status !== 3) {
		fwrite(STDERR, implode(' ', $command) . " failed ($status):\n" . file_get_contents(WORK . "/$key.err"));
		exit(1);
	}
	return $status === 3 ? null : file_get_contents(WORK . "/$key.out");
}

/* Runs a command and waits for it. */
function run(array $command): ?string
{
	return finish('run', $command, proc_close(start('run', $command)));
}

/* Runs the commands, as many at once as "parallel"; their standard outputs by key. */
function run_all(array $commands, int $parallel): array
{
	$queue = $commands;
	$running = [];
	$outputs = [];
	while ($queue || $running) {
		while ($queue && count($running) < $parallel) {
			$key = array_key_first($queue);
			$running[$key] = start($key, array_shift($queue));
		}
		usleep(10000);
		foreach ($running as $key => $process) {
			$status = proc_get_status($process);
			if (!$status['running']) {
				proc_close($process);
				unset($running[$key]);
				$outputs[$key] = finish($key, $commands[$key], $status['exitcode']);
			}
		}
	}
	return $outputs;
}

function side_command(array $side, array $row, int $count): array
{
	return [...$side, $row['workload'], (string) ($row['limit'] ?? DEFAULT_LIMIT), (string) $count, ...$row['arguments']];
}

/* What a row's commands run under: one thread (bench/run's environment), or the library's own count, one a core. */
function environment(array $row): array
{
	return ($row['threads'] ?? null) === 'library' ? ['env', '-u', 'MAGICK_THREAD_LIMIT'] : [];
}

/* Instructions per iteration of each [row key][side]: null for a pending side. */
function count_instructions(array $rows): array
{
	$commands = [];
	foreach ($rows as $key => $row) {
		foreach (sides() as $name => $side) {
			/* the two PHP sides run the same loop */
			if ($row['workload'] === 'loop' && $name === 'imagick') {
				continue;
			}
			foreach ($row['callgrind'] as $i => $count) {
				$job = "callgrind-$key-$name-$i";
				/* these runs go side by side: each writes its own thumbnail */
				$own = ['arguments' => array_map(fn ($argument) => in_array($argument, OUTPUTS, true)
					? dirname($argument) . "/$job-" . basename($argument) : $argument, $row['arguments'])] + $row;
				$commands[$job] = [...environment($row), 'valgrind', '--tool=callgrind', '--dump-instr=no', '--callgrind-out-file=' . WORK . "/$job.callgrind",
					...side_command($side, $own, $count)];
			}
		}
	}
	$parallel = max(1, (int) shell_exec('nproc'));
	progress(count($commands) . " callgrind runs, $parallel at once");
	$outputs = run_all($commands, $parallel);

	$instructions = [];
	foreach ($rows as $key => $row) {
		foreach (sides() as $name => $side) {
			$totals = [];
			foreach (array_keys($row['callgrind']) as $i) {
				$job = "callgrind-$key-$name-$i";
				if (isset($outputs[$job])) {
					preg_match('/^summary: (\d+)$/m', file_get_contents(WORK . "/$job.callgrind"), $match);
					$totals[] = (int) $match[1];
				}
			}
			[$low, $high] = $row['callgrind'];
			$instructions[$key][$name] = count($totals) === 2 ? ($totals[1] - $totals[0]) / ($high - $low) : null;
		}
	}
	return $instructions;
}

/* Seconds of one timed run of a side; null when it is pending. */
function time_side(array $side, array $row): ?float
{
	$output = run([...environment($row), ...side_command($side, $row, $row['count'])]);
	return $output === null ? null : (float) $output;
}

/* Seconds of "count" runs of the convert command, its start-up included. */
function time_convert(array $row): float
{
	$start = hrtime(true);
	for ($i = 0; $i < $row['count']; $i++) {
		run([...environment($row), ...$row['convert']]);
	}
	return (hrtime(true) - $start) / 1e9;
}

/*
 * The seconds of every side of the rows over the rounds: [row key][side] => [seconds, ...], null
 * for a pending side. Rows timed together share their rounds.
 */
function time_rows(array $rows): array
{
	$timers = [];
	foreach ($rows as $key => $row) {
		foreach (sides() + ['C again' => sides()['C']] as $name => $side) {
			$timers[] = [$key, $name, fn () => time_side($side, $row)];
		}
		if (isset($row['convert'])) {
			$timers[] = [$key, 'convert', fn () => time_convert($row)];
		}
	}
	$times = [];
	foreach ($timers as [$key, $name]) {
		$times[$key][$name] = [];
	}
	for ($round = 0; $round < ROUNDS; $round++) {
		for ($i = 0; $i < count($timers); $i++) {
			[$key, $name, $timer] = $timers[($i + $round) % count($timers)];
			if ($times[$key][$name] !== null) {
				$seconds = $timer();
				$times[$key][$name] = $seconds === null ? null : [...$times[$key][$name], $seconds];
			}
		}
	}
	return $times;
}

function median(array $values): float
{
	sort($values);
	$middle = intdiv(count($values), 2);
	return count($values) % 2 ? $values[$middle] : ($values[$middle - 1] + $values[$middle]) / 2;
}

/* The ratios of two sets of times, round by round, as [median, lowest, highest]; null when pending. */
function paired(?array $times, ?array $reference): ?array
{
	if ($times === null || $reference === null) {
		return null;
	}
	$ratios = array_map(fn ($own, $other) => $own / $other, $times, $reference);
	return [median($ratios), min($ratios), max($ratios)];
}

function ratio_text(?array $ratio): string
{
	return $ratio === null ? 'pending' : vsprintf('%.3f (%.3f–%.3f)', $ratio);
}

function si_text(float $value, string $unit): string
{
	foreach ([[1e9, 'G'], [1e6, 'M'], [1e3, 'k'], [1, ''], [1e-3, 'm'], [1e-6, 'µ']] as [$scale, $prefix]) {
		if ($value >= $scale) {
			return rtrim(sprintf('%.3g %s%s', $value / $scale, $prefix, $unit));
		}
	}
	return sprintf('%.3g n%s', $value / 1e-9, $unit);
}

/* The goal and whether the measured figure reaches it. */
function goal_text(?float $goal, ?float $measured): string
{
	if ($goal === null) {
		return '';
	}
	return "≤ $goal, " . ($measured === null ? 'pending' : ($measured <= $goal ? 'met' : 'missed'));
}

function table_row(array $cells): string
{
	return '| ' . implode(' | ', $cells) . " |\n";
}

/*
 * The instruction row: per call beyond each side's own loop for the per-call workloads, per
 * iteration for the other small ones, against C (and C's plus) for the large ones.
 */
function instruction_row(array $row, array $counted, array $loops): string
{
	if (isset($row['goal']['call']) || isset($row['goal']['call over C']) || isset($row['goal']['call under imagick'])) {
		$call = fn (string $name) => $counted[$name] === null ? null : $counted[$name] - ($name === 'C' ? $loops['C'] : $loops['quillet']);
		$cell = fn (?float $n) => $n === null ? 'pending' : sprintf('%.0f', $n);
		$goal = $row['goal']['call'] ?? (isset($row['goal']['call over C']) ? round($call('C') + $row['goal']['call over C']) : round($call('imagick')));
		return table_row([$row['title'], 'instructions per call, beyond the loop', $cell($call('C')), '–', $cell($call('imagick')),
			$cell($call('quillet')), goal_text($goal, $call('quillet')), '–']);
	}
	$against = $counted['C'] > 1e6;
	$plus = fn (float $n) => ($n < $counted['C'] ? '−' : '+') . si_text(max(abs($n - $counted['C']), 1), '');
	$cell = fn (?float $n) => $n === null ? 'pending'
		: ($against ? sprintf('%.4f (%s)', $n / $counted['C'], $plus($n)) : sprintf('%.0f', $n));
	$goal = $row['goal']['instructions'] ?? null;
	$measured = $counted['quillet'] === null ? null : ($against ? $counted['quillet'] / $counted['C'] : $counted['quillet']);
	if (isset($row['goal']['instructions against imagick']) && $counted['imagick'] !== null) {
		$goal = $row['goal']['instructions against imagick'];
		$measured = $counted['quillet'] === null ? null : $counted['quillet'] / $counted['imagick'];
		return table_row([$row['title'], 'instructions against C (quillet against imagick)', '1 (' . si_text($counted['C'], '') . ' per iteration)', '–',
			$cell($counted['imagick']), $cell($counted['quillet']) . ($measured === null ? '' : sprintf('; %.4f of imagick', $measured)),
			goal_text($goal, $measured), '–']);
	}
	return table_row([$row['title'], $against ? 'instructions against C' : 'instructions per iteration',
		$against ? '1 (' . si_text($counted['C'], '') . ' per iteration)' : $cell($counted['C']), '–',
		$cell($counted['imagick']), $cell($counted['quillet']), goal_text($goal, $measured), '–']);
}

function time_row_text(array $row, array $times): string
{
	$ratio = fn ($name) => paired($times[$name], $times['C']);
	$goal = $row['goal']['time'] ?? null;
	return table_row([$row['title'], 'time against C', '1 (' . si_text(median($times['C']) / $row['count'], 's') . ' per iteration)',
		ratio_text($ratio('C again')), ratio_text($ratio('imagick')), ratio_text($ratio('quillet')), goal_text($goal, $ratio('quillet')[0] ?? null),
		array_key_exists('convert', $times) ? ratio_text($ratio('convert')) : '–']);
}

/* Each side's time at quillet's default limit against its time at the raised one, in the same rounds. */
function limit_cost_row(array $default, array $raised): string
{
	$cells = [];
	foreach (['C', 'C again', 'imagick', 'quillet', 'convert'] as $name) {
		$cells[$name] = ratio_text(paired($default[$name], $raised[$name]));
	}
	return table_row(['3, cost of the 8 MiB limit', 'time at 8 MiB against 256 MiB', $cells['C'], $cells['C again'],
		$cells['imagick'], $cells['quillet'], '', $cells['convert']]);
}

/* Each side's time at one thread against its time at the library's threads, in the same rounds. */
function thread_cost_row(array $one, array $library): string
{
	$cells = [];
	foreach (['C', 'C again', 'imagick', 'quillet', 'convert'] as $name) {
		$cells[$name] = ratio_text(paired($one[$name], $library[$name]));
	}
	return table_row(["3, one thread against the library's", "time at one thread against the library's threads, 256 MiB",
		$cells['C'], $cells['C again'], $cells['imagick'], $cells['quillet'], '', $cells['convert']]);
}

/* The table: rows of the same workload are timed in the same rounds. */
function measure(array $rows): string
{
	$instructions = count_instructions($rows + ['loop' => empty_loop()]);
	$empty = sprintf('%.0f', $instructions['loop']['quillet']);
	$groups = [];
	foreach ($rows as $key => $row) {
		if ($row['count'] > 0) {
			$groups[$row['workload']][$key] = $row;
		}
	}
	$times = [];
	foreach ($groups as $workload => $group) {
		progress("timing: $workload, " . ROUNDS . ' rounds');
		$times += time_rows($group);
	}

	$table = table_row(['Workload', 'Measure', 'C', 'C again', 'imagick', 'quillet', 'quillet goal', 'convert'])
		. table_row(array_fill(0, 8, '---'))
		. table_row(['The empty loop, left out of the per-call figures', 'instructions per iteration',
			sprintf('%.0f', $instructions['loop']['C']), '–', $empty, $empty, '', '–']);
	$thumbnails = [];
	$ratios = [];
	foreach ($rows as $key => $row) {
		$table .= instruction_row($row, $instructions[$key], $instructions['loop']);
		if ($row['count'] > 0) {
			$table .= time_row_text($row, $times[$key]);
		}
		if ($row['workload'] === 'call' && $instructions[$key]['imagick'] !== null && $instructions[$key]['quillet'] !== null) {
			$loop = $instructions['loop']['quillet'];
			$ratios[] = ($instructions[$key]['quillet'] - $loop) / ($instructions[$key]['imagick'] - $loop);
		}
		if ($row['workload'] === 'thumbnail') {
			$thumbnails[$row['limit'] . ' ' . ($row['threads'] ?? 'one')] = $times[$key];
		}
	}
	if ($ratios) {
		$median = median($ratios);
		$table .= table_row(['8, the per-call table', 'median of quillet against imagick, beyond the loop', '–', '–', '1',
			sprintf('%.3f', $median), goal_text(0.85, $median), '–']);
	}
	$raised = $thumbnails[RAISED_LIMIT . ' one'] ?? null;
	$limited = $thumbnails[DEFAULT_LIMIT . ' one'] ?? null;
	$threaded = $thumbnails[RAISED_LIMIT . ' library'] ?? null;
	return $table . ($limited && $raised ? limit_cost_row($limited, $raised) : '')
		. ($raised && $threaded ? thread_cost_row($raised, $threaded) : '');
}

function machine(): string
{
	preg_match('/^model name\s*:\s*(.*)$/m', file_get_contents('/proc/cpuinfo'), $cpu);
	preg_match('/^MemTotal:\s*(\d+)/m', file_get_contents('/proc/meminfo'), $memory);
	$library = preg_replace('/ https?:\S*/', '', trim(run([WORK . '/baseline', 'version'])));
	$imagick = trim(run([PHP_BINARY, '-n', '-d', 'extension=imagick.so', '-r', 'echo phpversion("imagick");']));
	// a second host's root has a copy of the tree without its history
	$commit = trim((string) shell_exec('git -C ' . escapeshellarg(ROOT) . ' rev-parse --short HEAD 2>/dev/null')) ?: 'unknown';
	$facts = [
		'CPU' => $cpu[1] ?? 'unknown',
		'cores' => trim(shell_exec('nproc')),
		'memory' => sprintf('%.1f GiB', $memory[1] / 1048576),
		'kernel' => php_uname('s') . ' ' . php_uname('r'),
		'PHP' => PHP_VERSION . ' CLI, without opcache (`php -n`)',
		'ImageMagick' => "$library, one thread on every side (`MAGICK_THREAD_LIMIT=1`) but in the row of the library's threads",
		'imagick' => $imagick,
		'quillet' => "commit $commit",
		'date' => gmdate('Y-m-d H:i') . ' UTC',
	];
	$lines = '';
	foreach ($facts as $name => $value) {
		$lines .= "- $name: $value\n";
	}
	return $lines;
}

function counts(): string
{
	$lines = '';
	foreach (workloads() as $row) {
		$timed = $row['count'] > 0 ? sprintf('%d iterations a timed run', $row['count']) : 'not timed';
		$lines .= sprintf("- %s: %s; callgrind at %s\n", $row['title'], $timed, implode(' and ', $row['callgrind']));
	}
	return $lines;
}

$only = array_slice($argv, 1);
$rows = array_filter(workloads(), fn ($row) => !$only || in_array($row['workload'], $only, true));
if (!$rows) {
	fwrite(STDERR, 'workloads: ' . implode(' ', array_unique(array_column(workloads(), 'workload'))) . "\n");
	exit(2);
}
$table = measure($rows);
echo $table;
if ($only) {
	exit(0);
}
// each host has a results section of its own; the first host's carries no name
$host = getenv('QUILLET_HOST') ?: 'bookworm';
$marker = $host === 'bookworm' ? 'results' : "results on $host";
$section = "<!-- $marker: written by bench/run -->\n"
	. "Measured on:\n\n" . machine()
	. "\n" . ROUNDS . " rounds of timed runs; iteration counts:\n\n" . counts()
	. "\n$table"
	. "<!-- end of results -->\n";
$document = is_file(DOCUMENT) ? file_get_contents(DOCUMENT) : "# Benchmarks\n";
$pattern = '/<!-- ' . preg_quote($marker, '/') . ': written by bench\/run -->.*?<!-- end of results -->\n/s';
$document = preg_match($pattern, $document) ? preg_replace_callback($pattern, fn () => $section, $document) : "$document\n## Results on $host\n\n$section";
file_put_contents(DOCUMENT, $document);
progress('written: docs/benchmarks.md');
