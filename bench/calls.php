<?php
/*
 * The per-call table: one call of each shape, the same on every side. Each row names the shape and
 * gives the statement of the loop for quillet, imagick and C; bench/baseline.c holds the C loops
 * under the same names (its CALL lines are written from this table by measure.php's check).
 *
 * The loop of a PHP side sees $wand (a wand, an Imagick), holding the tiny image, $drawing, $pixel and
 * $iterator (an iterator over that image) and $colour ("#ff8000").
 */
const CALL_SHAPES = [
	/* getters */
	'number of images' => ['magickgetnumberimages($wand)', '$wand->getNumberImages()'],
	'image width' => ['magickgetimagewidth($wand)', '$wand->getImageWidth()'],
	'image delay' => ['magickgetimagedelay($wand)', '$wand->getImageDelay()'],
	'has next image' => ['magickhasnextimage($wand)', '$wand->hasNextImage()'],
	'image format (string)' => ['magickgetimageformat($wand)', '$wand->getImageFormat()'],
	'image page (array)' => ['magickgetimagepage($wand)', '$wand->getImagePage()'],
	/* setters */
	'set image delay (integer)' => ['magicksetimagedelay($wand, 10)', '$wand->setImageDelay(10)'],
	'set image gamma (float)' => ['magicksetimagegamma($wand, 2.2)', '$wand->setImageGamma(2.2)'],
	'set image compression (enumeration)' => ['magicksetimagecompression($wand, QL_ZipCompression)', '$wand->setImageCompression(Imagick::COMPRESSION_ZIP)'],
	'set image property (strings)' => ['magicksetimageproperty($wand, "comment", "x")', '$wand->setImageProperty("comment", "x")'],
	'set background (colour string)' => ['magicksetimagebackgroundcolor($wand, $colour)', '$wand->setImageBackgroundColor($colour)'],
	'set background (PixelWand)' => ['magicksetimagebackgroundcolor($wand, $pixel)', '$wand->setImageBackgroundColor($pixel)'],
	/* an operation on the tiny image */
	'negate the image' => ['magicknegateimage($wand)', '$wand->negateImage(false)'],
	/* drawing */
	'draw a rectangle' => ['drawrectangle($drawing, 1, 2, 3, 4)', '$drawing->rectangle(1, 2, 3, 4)'],
	'font size' => ['drawgetfontsize($drawing)', '$drawing->getFontSize()'],
	'set font size' => ['drawsetfontsize($drawing, 12)', '$drawing->setFontSize(12)'],
	'stroke width' => ['drawgetstrokewidth($drawing)', '$drawing->getStrokeWidth()'],
	/* iterators and PixelWands */
	'reset an iterator' => ['pixelresetiterator($iterator)', '$iterator->resetIterator()'],
	'red of a PixelWand' => ['pixelgetred($pixel)', '$pixel->getColorValue(Imagick::COLOR_RED)'],
	'set red of a PixelWand' => ['pixelsetred($pixel, 0.5)', '$pixel->setColorValue(Imagick::COLOR_RED, 0.5)'],
	'colour as a string' => ['pixelgetcolorasstring($pixel)', '$pixel->getColorAsString()'],
	'quantum colour (array)' => ['pixelgetquantumcolor($pixel)', '$pixel->getColorQuantum()'],
	'make a PixelWand' => ['newpixelwand()', 'new ImagickPixel()'],
	'histogram of 4 colours (PixelWands)' => ['magickgetimagehistogram($wand)', '$wand->getImageHistogram()'],
];

/* The loop of a shape for a side (0 quillet, 1 imagick), compiled as the script's own code. */
function call_loop(string $shape, int $side, array $objects): Closure
{
	$statement = CALL_SHAPES[$shape][$side] ?? null;
	if ($statement === null) {
		fwrite(STDERR, "unknown call shape: $shape\n");
		exit(2);
	}
	extract($objects);
	return eval('return function (int $count) use ($wand, $drawing, $pixel, $iterator, $colour): void {
		for ($i = 0; $i < $count; $i++) {
			' . $statement . ';
		}
	};');
}
