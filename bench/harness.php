<?php
/*
 * What both PHP sides share: the command line and the timing.
 *
 *   php SIDE.php WORKLOAD LIMIT COUNT [ARGUMENTS...]
 *
 * sets the memory limit (bytes), prepares the workload, runs its loop COUNT times and prints
 * the seconds the loop took, or "pending" when the side lacks a function the workload calls
 * (it exits with 3 then). A side gives, for each workload, a function that takes the
 * ARGUMENTS, prepares what the loop needs and returns the loop, a function of COUNT.
 *
 *   count IMAGE              the number of images of a wand holding IMAGE
 *   width IMAGE              the width of that image
 *   colour COLOUR            a PixelWand set to COLOUR, its red channel read back
 *   line                     a line from (1, 2) to (30, 40) recorded in a DrawingWand
 *   fill COLOUR              a DrawingWand's fill colour set from the colour string COLOUR
 *   thumbnail INPUT OUTPUT   read INPUT, resize to 300x200 (Lanczos, blur 1), write OUTPUT
 *   blob IMAGE               IMAGE encoded to a string in its own format
 *   export IMAGE             IMAGE's pixels as a list of "RGB" CharPixel values
 *   import IMAGE             that list imported into IMAGE again
 *   iterate IMAGE            a PixelIterator over IMAGE, row by row, the red of every pixel read
 *   list IMAGE FRAMES        a new wand, IMAGE read into it FRAMES times, one read a call
 *   listblob IMAGE FRAMES    the same with IMAGE's bytes read as a blob
 *   call SHAPE IMAGE         one call of the shape (calls.php) on a wand holding IMAGE, a DrawingWand,
 *                            a PixelWand or an iterator over IMAGE
 *   fit INPUT OUTPUT         read INPUT, fit it into 320x240 (a thumbnail of 320x213), write OUTPUT
 *   cover INPUT OUTPUT       read INPUT, crop it to fill 320x240 (a 360x240 thumbnail cropped), write OUTPUT
 *   frames INPUT OUTPUT      read an animation, resize every frame to 80x60 (Lanczos, blur 1), write OUTPUT
 *   watermark INPUT MARK OUTPUT   read INPUT, composite MARK over it at (20, 20), write OUTPUT
 *   jpegblob INPUT           read INPUT, encode it to a JPEG string
 *   loop                     PHP's own loop, with nothing in it
 */

function run_side(array $workloads, callable $set_memory_limit): void
{
	global $argv;
	if (count($argv) < 4 || !isset($workloads[$argv[1]])) {
		fwrite(STDERR, "usage: php {$argv[0]} " . implode('|', array_keys($workloads)) . " LIMIT COUNT [ARGUMENTS...]\n");
		exit(2);
	}
	[, $workload, $limit, $count] = $argv;
	$set_memory_limit((int) $limit);
	try {
		$loop = $workloads[$workload](...array_slice($argv, 4));
		$start = hrtime(true);
		$loop((int) $count);
		$elapsed = hrtime(true) - $start;
	} catch (Error $error) {
		if (!str_starts_with($error->getMessage(), 'Call to undefined function')) {
			throw $error;
		}
		fwrite(STDERR, $error->getMessage() . "\n");
		echo "pending\n";
		exit(3);
	}
	printf("%.6f\n", $elapsed / 1e9);
}

function empty_loop(): Closure
{
	return function (int $count): void {
		for ($i = 0; $i < $count; $i++) {
		}
	};
}
