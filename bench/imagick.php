<?php
/* The imagick side of the workloads (see harness.php). */
require __DIR__ . '/harness.php';
require __DIR__ . '/calls.php';

function read_imagick(string $image): Imagick
{
	$imagick = new Imagick();
	$imagick->readImage($image);
	return $imagick;
}

/* A new Imagick read into FRAMES times, its images counted, destroyed. */
function list_loop(int $frames, Closure $read): Closure
{
	return function (int $count) use ($frames, $read): void {
		for ($i = 0; $i < $count; $i++) {
			$imagick = new Imagick();
			for ($frame = 0; $frame < $frames; $frame++) {
				$read($imagick);
			}
			$imagick->getNumberImages();
			$imagick->destroy();
		}
	};
}

/* A new Imagick read from INPUT, changed by the steps, written to OUTPUT, destroyed. */
function file_task(string $input, string $output, Closure $steps): Closure
{
	return function (int $count) use ($input, $output, $steps): void {
		for ($i = 0; $i < $count; $i++) {
			$imagick = new Imagick();
			$imagick->readImage($input);
			$steps($imagick);
			$imagick->writeImages($output, true);
			$imagick->destroy();
		}
	};
}

run_side([
	'count' => function (string $image): Closure {
		$imagick = read_imagick($image);
		return function (int $count) use ($imagick): void {
			for ($i = 0; $i < $count; $i++) {
				$imagick->getNumberImages();
			}
		};
	},
	'width' => function (string $image): Closure {
		$imagick = read_imagick($image);
		return function (int $count) use ($imagick): void {
			for ($i = 0; $i < $count; $i++) {
				$imagick->getImageWidth();
			}
		};
	},
	'colour' => function (string $colour): Closure {
		$pixel = new ImagickPixel();
		return function (int $count) use ($pixel, $colour): void {
			for ($i = 0; $i < $count; $i++) {
				$pixel->setColor($colour);
				$pixel->getColorValue(Imagick::COLOR_RED);
			}
		};
	},
	'line' => function (): Closure {
		$drawing = new ImagickDraw();
		return function (int $count) use ($drawing): void {
			for ($i = 0; $i < $count; $i++) {
				$drawing->line(1, 2, 30, 40);
			}
		};
	},
	'fill' => function (string $colour): Closure {
		$drawing = new ImagickDraw();
		return function (int $count) use ($drawing, $colour): void {
			for ($i = 0; $i < $count; $i++) {
				$drawing->setFillColor($colour);
			}
		};
	},
	'thumbnail' => function (string $input, string $output): Closure {
		return function (int $count) use ($input, $output): void {
			for ($i = 0; $i < $count; $i++) {
				$imagick = new Imagick();
				$imagick->readImage($input);
				$imagick->resizeImage(300, 200, Imagick::FILTER_LANCZOS, 1.0);
				$imagick->writeImage($output);
				$imagick->destroy();
			}
		};
	},
	'blob' => function (string $image): Closure {
		$imagick = read_imagick($image);
		return function (int $count) use ($imagick): void {
			for ($i = 0; $i < $count; $i++) {
				$imagick->getImageBlob();
			}
		};
	},
	'export' => function (string $image): Closure {
		$imagick = read_imagick($image);
		[$width, $height] = [$imagick->getImageWidth(), $imagick->getImageHeight()];
		return function (int $count) use ($imagick, $width, $height): void {
			for ($i = 0; $i < $count; $i++) {
				$imagick->exportImagePixels(0, 0, $width, $height, 'RGB', Imagick::PIXEL_CHAR);
			}
		};
	},
	'import' => function (string $image): Closure {
		$imagick = read_imagick($image);
		[$width, $height] = [$imagick->getImageWidth(), $imagick->getImageHeight()];
		$pixels = $imagick->exportImagePixels(0, 0, $width, $height, 'RGB', Imagick::PIXEL_CHAR);
		return function (int $count) use ($imagick, $width, $height, $pixels): void {
			for ($i = 0; $i < $count; $i++) {
				$imagick->importImagePixels(0, 0, $width, $height, 'RGB', Imagick::PIXEL_CHAR, $pixels);
			}
		};
	},
	'iterate' => function (string $image): Closure {
		$imagick = read_imagick($image);
		return function (int $count) use ($imagick): void {
			for ($i = 0; $i < $count; $i++) {
				$iterator = $imagick->getPixelIterator();
				while ($row = $iterator->getNextIteratorRow()) {
					foreach ($row as $pixel) {
						$pixel->getColorValue(Imagick::COLOR_RED);
					}
				}
				$iterator->destroy();
			}
		};
	},
	'list' => fn (string $image, string $frames) => list_loop((int) $frames, fn ($imagick) => $imagick->readImage($image)),
	'listblob' => function (string $image, string $frames): Closure {
		$blob = file_get_contents($image);
		return list_loop((int) $frames, fn ($imagick) => $imagick->readImageBlob($blob));
	},
	'call' => function (string $shape, string $image): Closure {
		$imagick = read_imagick($image);
		$imagick->setImageProperty('comment', 'x');
		$imagick->setOption('quality', '90');
		return call_loop($shape, 1, ['wand' => $imagick, 'drawing' => new ImagickDraw(), 'pixel' => new ImagickPixel('#ff8000'),
			'iterator' => $imagick->getPixelIterator(), 'colour' => '#ff8000']);
	},
	'fit' => fn (string $input, string $output) => file_task($input, $output, fn ($imagick) => $imagick->thumbnailImage(320, 213)),
	'cover' => fn (string $input, string $output) => file_task($input, $output, function ($imagick): void {
		$imagick->thumbnailImage(360, 240);
		$imagick->cropImage(320, 240, 20, 0);
		$imagick->setImagePage(320, 240, 0, 0);
	}),
	'frames' => fn (string $input, string $output) => file_task($input, $output, function ($imagick): void {
		$imagick->resetIterator();
		while ($imagick->nextImage()) {
			$imagick->resizeImage(80, 60, Imagick::FILTER_LANCZOS, 1.0);
		}
	}),
	'watermark' => fn (string $input, string $mark, string $output) => file_task($input, $output, function ($imagick) use ($mark): void {
		$overlay = new Imagick();
		$overlay->readImage($mark);
		$imagick->compositeImage($overlay, Imagick::COMPOSITE_OVER, 20, 20);
		$overlay->destroy();
	}),
	'jpegblob' => function (string $input): Closure {
		return function (int $count) use ($input): void {
			for ($i = 0; $i < $count; $i++) {
				$imagick = new Imagick();
				$imagick->readImage($input);
				$imagick->setImageFormat('JPEG');
				$imagick->getImageBlob();
				$imagick->destroy();
			}
		};
	},
	'loop' => fn () => empty_loop(),
], function (int $limit): void {
	Imagick::setResourceLimit(Imagick::RESOURCETYPE_MEMORY, $limit);
});
