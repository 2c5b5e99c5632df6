<?php
/* The quillet side of the workloads (see harness.php). */
require __DIR__ . '/harness.php';
require __DIR__ . '/calls.php';

function read_wand(string $image)
{
	$wand = newmagickwand();
	magickreadimage($wand, $image);
	return $wand;
}

/* A new wand read into FRAMES times, its images counted, destroyed. */
function list_loop(int $frames, Closure $read): Closure
{
	return function (int $count) use ($frames, $read): void {
		for ($i = 0; $i < $count; $i++) {
			$wand = newmagickwand();
			for ($frame = 0; $frame < $frames; $frame++) {
				$read($wand);
			}
			magickgetnumberimages($wand);
			destroymagickwand($wand);
		}
	};
}

/* A new wand read from INPUT, changed by the steps, written to OUTPUT, destroyed. */
function file_task(string $input, string $output, Closure $steps): Closure
{
	return function (int $count) use ($input, $output, $steps): void {
		for ($i = 0; $i < $count; $i++) {
			$wand = newmagickwand();
			magickreadimage($wand, $input);
			$steps($wand);
			magickwriteimages($wand, $output, true);
			destroymagickwand($wand);
		}
	};
}

run_side([
	'count' => function (string $image): Closure {
		$wand = read_wand($image);
		return function (int $count) use ($wand): void {
			for ($i = 0; $i < $count; $i++) {
				magickgetnumberimages($wand);
			}
		};
	},
	'width' => function (string $image): Closure {
		$wand = read_wand($image);
		return function (int $count) use ($wand): void {
			for ($i = 0; $i < $count; $i++) {
				magickgetimagewidth($wand);
			}
		};
	},
	'colour' => function (string $colour): Closure {
		$pixel = newpixelwand();
		return function (int $count) use ($pixel, $colour): void {
			for ($i = 0; $i < $count; $i++) {
				pixelsetcolor($pixel, $colour);
				pixelgetred($pixel);
			}
		};
	},
	'line' => function (): Closure {
		$drawing = newdrawingwand();
		return function (int $count) use ($drawing): void {
			for ($i = 0; $i < $count; $i++) {
				drawline($drawing, 1, 2, 30, 40);
			}
		};
	},
	'fill' => function (string $colour): Closure {
		$drawing = newdrawingwand();
		return function (int $count) use ($drawing, $colour): void {
			for ($i = 0; $i < $count; $i++) {
				drawsetfillcolor($drawing, $colour);
			}
		};
	},
	'thumbnail' => function (string $input, string $output): Closure {
		return function (int $count) use ($input, $output): void {
			for ($i = 0; $i < $count; $i++) {
				$wand = newmagickwand();
				magickreadimage($wand, $input);
				magickresizeimage($wand, 300, 200, QL_LanczosFilter, 1.0);
				magickwriteimage($wand, $output);
				destroymagickwand($wand);
			}
		};
	},
	'blob' => function (string $image): Closure {
		$wand = read_wand($image);
		return function (int $count) use ($wand): void {
			for ($i = 0; $i < $count; $i++) {
				magickgetimageblob($wand);
			}
		};
	},
	'export' => function (string $image): Closure {
		$wand = read_wand($image);
		[$width, $height] = [magickgetimagewidth($wand), magickgetimageheight($wand)];
		return function (int $count) use ($wand, $width, $height): void {
			for ($i = 0; $i < $count; $i++) {
				magickgetimagepixels($wand, 0, 0, $width, $height, 'RGB', QL_CharPixel);
			}
		};
	},
	'import' => function (string $image): Closure {
		$wand = read_wand($image);
		[$width, $height] = [magickgetimagewidth($wand), magickgetimageheight($wand)];
		$pixels = magickgetimagepixels($wand, 0, 0, $width, $height, 'RGB', QL_CharPixel);
		return function (int $count) use ($wand, $width, $height, $pixels): void {
			for ($i = 0; $i < $count; $i++) {
				magicksetimagepixels($wand, 0, 0, $width, $height, 'RGB', QL_CharPixel, $pixels);
			}
		};
	},
	'iterate' => function (string $image): Closure {
		$wand = read_wand($image);
		return function (int $count) use ($wand): void {
			for ($i = 0; $i < $count; $i++) {
				$iterator = newpixeliterator($wand);
				while ($row = pixelgetnextiteratorrow($iterator)) {
					foreach ($row as $pixel) {
						pixelgetred($pixel);
					}
				}
				destroypixeliterator($iterator);
			}
		};
	},
	'list' => fn (string $image, string $frames) => list_loop((int) $frames, fn ($wand) => magickreadimage($wand, $image)),
	'listblob' => function (string $image, string $frames): Closure {
		$blob = file_get_contents($image);
		return list_loop((int) $frames, fn ($wand) => magickreadimageblob($wand, $blob));
	},
	'call' => function (string $shape, string $image): Closure {
		$wand = read_wand($image);
		magicksetimageproperty($wand, 'comment', 'x');
		magicksetoption($wand, 'quality', '90');
		$pixel = newpixelwand();
		pixelsetcolor($pixel, '#ff8000');
		return call_loop($shape, 0, ['wand' => $wand, 'drawing' => newdrawingwand(), 'pixel' => $pixel,
			'iterator' => newpixeliterator($wand), 'colour' => '#ff8000']);
	},
	'fit' => fn (string $input, string $output) => file_task($input, $output, fn ($wand) => magickthumbnailimage($wand, 320, 213)),
	'cover' => fn (string $input, string $output) => file_task($input, $output, function ($wand): void {
		magickthumbnailimage($wand, 360, 240);
		magickcropimage($wand, 320, 240, 20, 0);
		magicksetimagepage($wand, 320, 240, 0, 0);
	}),
	'frames' => fn (string $input, string $output) => file_task($input, $output, function ($wand): void {
		magickresetiterator($wand);
		while (magicknextimage($wand)) {
			magickresizeimage($wand, 80, 60, QL_LanczosFilter, 1.0);
		}
	}),
	'watermark' => fn (string $input, string $mark, string $output) => file_task($input, $output, function ($wand) use ($mark): void {
		$overlay = newmagickwand();
		magickreadimage($overlay, $mark);
		magickcompositeimage($wand, $overlay, QL_OverCompositeOp, 20, 20);
		destroymagickwand($overlay);
	}),
	'jpegblob' => function (string $input): Closure {
		return function (int $count) use ($input): void {
			for ($i = 0; $i < $count; $i++) {
				$wand = newmagickwand();
				magickreadimage($wand, $input);
				/* a read sets the wand's format too, which the encoding takes first */
				magicksetformat($wand, 'JPEG');
				magicksetimageformat($wand, 'JPEG');
				magickgetimageblob($wand);
				destroymagickwand($wand);
			}
		};
	},
	'loop' => fn () => empty_loop(),
], function (int $limit): void {
	/* start-up has set 8 MiB: only a raise is asked for */
	if ($limit != magickgetresourcelimit(QL_MemoryResource)) {
		magicksetresourcelimit(QL_MemoryResource, $limit);
	}
});
