<?php
/*
 * The per-call table: one call of each shape, the same on every side. Each row names the shape and
 * gives the statement of the loop for quillet and imagick; bench/baseline.c holds the C loop of each
 * (its CALL lines, in this order) and finds it by the same name.
 *
 * The loop of a PHP side sees $wand (a wand, an Imagick), holding the tiny image (with the property
 * "comment" and the option "quality" set), $drawing, $pixel and $iterator (an iterator over that image)
 * and $colour ("#ff8000").
 */
const CALL_SHAPES = [
	/* getters */
	'number of images' => ['magickgetnumberimages($wand)', '$wand->getNumberImages()'],
	'image width' => ['magickgetimagewidth($wand)', '$wand->getImageWidth()'],
	'image delay' => ['magickgetimagedelay($wand)', '$wand->getImageDelay()'],
	'has next image' => ['magickhasnextimage($wand)', '$wand->hasNextImage()'],
	'image format (string)' => ['magickgetimageformat($wand)', '$wand->getImageFormat()'],
	'image page (array)' => ['magickgetimagepage($wand)', '$wand->getImagePage()'],
	'image height' => ['magickgetimageheight($wand)', '$wand->getImageHeight()'],
	'image gamma (float)' => ['magickgetimagegamma($wand)', '$wand->getImageGamma()'],
	'image colourspace (enumeration)' => ['magickgetimagecolorspace($wand)', '$wand->getImageColorspace()'],
	'image index' => ['magickgetimageindex($wand)', '$wand->getIteratorIndex()'],
	'image property (string)' => ['magickgetimageproperty($wand, "comment")', '$wand->getImageProperty("comment")'],
	'file name (string)' => ['magickgetfilename($wand)', '$wand->getFilename()'],
	'option (string)' => ['magickgetoption($wand, "quality")', '$wand->getOption("quality")'],
	'image resolution (array)' => ['magickgetimageresolution($wand)', '$wand->getImageResolution()'],
	'size (array)' => ['magickgetsize($wand)', '$wand->getSize()'],
	'colour of a pixel (PixelWand)' => ['magickgetimagepixelcolor($wand, 1, 1)', '$wand->getImagePixelColor(1, 1)'],
	/* setters */
	'set image delay (integer)' => ['magicksetimagedelay($wand, 10)', '$wand->setImageDelay(10)'],
	'set image gamma (float)' => ['magicksetimagegamma($wand, 2.2)', '$wand->setImageGamma(2.2)'],
	'set image resolution (floats)' => ['magicksetimageresolution($wand, 72, 72)', '$wand->setImageResolution(72, 72)'],
	'set image compression (enumeration)' => ['magicksetimagecompression($wand, QL_ZipCompression)', '$wand->setImageCompression(Imagick::COMPRESSION_ZIP)'],
	'set image dispose (enumeration)' => ['magicksetimagedispose($wand, QL_BackgroundDispose)', '$wand->setImageDispose(Imagick::DISPOSE_BACKGROUND)'],
	'set image property (strings)' => ['magicksetimageproperty($wand, "comment", "x")', '$wand->setImageProperty("comment", "x")'],
	'set image format (string)' => ['magicksetimageformat($wand, "PNG")', '$wand->setImageFormat("PNG")'],
	'set option (strings)' => ['magicksetoption($wand, "quality", "90")', '$wand->setOption("quality", "90")'],
	'set background (colour string)' => ['magicksetimagebackgroundcolor($wand, $colour)', '$wand->setImageBackgroundColor($colour)'],
	'set background (PixelWand)' => ['magicksetimagebackgroundcolor($wand, $pixel)', '$wand->setImageBackgroundColor($pixel)'],
	'set border colour (PixelWand)' => ['magicksetimagebordercolor($wand, $pixel)', '$wand->setImageBorderColor($pixel)'],
	/* operations on the tiny image */
	'negate the image' => ['magicknegateimage($wand)', '$wand->negateImage(false)'],
	'flip the image' => ['magickflipimage($wand)', '$wand->flipImage()'],
	'rotate the image by 90 degrees' => ['magickrotateimage($wand, $pixel, 90)', '$wand->rotateImage($pixel, 90)'],
	'blur the image' => ['magickblurimage($wand, 0, 1)', '$wand->blurImage(0, 1)'],
	'resize the image' => ['magickresizeimage($wand, 2, 2, QL_LanczosFilter, 1.0)', '$wand->resizeImage(2, 2, Imagick::FILTER_LANCZOS, 1.0)'],
	/* drawing */
	'draw a rectangle' => ['drawrectangle($drawing, 1, 2, 3, 4)', '$drawing->rectangle(1, 2, 3, 4)'],
	'draw a circle' => ['drawcircle($drawing, 1, 1, 2, 2)', '$drawing->circle(1, 1, 2, 2)'],
	'draw a text' => ['drawannotation($drawing, 1, 2, "x")', '$drawing->annotation(1, 2, "x")'],
	'font size' => ['drawgetfontsize($drawing)', '$drawing->getFontSize()'],
	'set font size' => ['drawsetfontsize($drawing, 12)', '$drawing->setFontSize(12)'],
	'stroke width' => ['drawgetstrokewidth($drawing)', '$drawing->getStrokeWidth()'],
	'set stroke width (float)' => ['drawsetstrokewidth($drawing, 2.5)', '$drawing->setStrokeWidth(2.5)'],
	'fill opacity (float)' => ['drawgetfillopacity($drawing)', '$drawing->getFillOpacity()'],
	'set fill opacity (float)' => ['drawsetfillopacity($drawing, 0.5)', '$drawing->setFillOpacity(0.5)'],
	'gravity (enumeration)' => ['drawgetgravity($drawing)', '$drawing->getGravity()'],
	'set gravity (enumeration)' => ['drawsetgravity($drawing, QL_CenterGravity)', '$drawing->setGravity(Imagick::GRAVITY_CENTER)'],
	'set fill rule (enumeration)' => ['drawsetfillrule($drawing, QL_EvenOddRule)', '$drawing->setFillRule(Imagick::FILLRULE_EVENODD)'],
	'set text encoding (string)' => ['drawsettextencoding($drawing, "UTF-8")', '$drawing->setTextEncoding("UTF-8")'],
	'set stroke colour (colour string)' => ['drawsetstrokecolor($drawing, $colour)', '$drawing->setStrokeColor($colour)'],
	'set fill colour (PixelWand)' => ['drawsetfillcolor($drawing, $pixel)', '$drawing->setFillColor($pixel)'],
	/* iterators and PixelWands */
	'reset an iterator' => ['pixelresetiterator($iterator)', '$iterator->resetIterator()'],
	'set the row of an iterator' => ['pixelsetiteratorrow($iterator, 1)', '$iterator->setIteratorRow(1)'],
	'first row of an iterator (PixelWands)' => ['pixelsetfirstiteratorrow($iterator); pixelgetnextiteratorrow($iterator)',
		'$iterator->setIteratorFirstRow(); $iterator->getNextIteratorRow()'],
	'red of a PixelWand' => ['pixelgetred($pixel)', '$pixel->getColorValue(Imagick::COLOR_RED)'],
	'set red of a PixelWand' => ['pixelsetred($pixel, 0.5)', '$pixel->setColorValue(Imagick::COLOR_RED, 0.5)'],
	'colour count of a PixelWand' => ['pixelgetcolorcount($pixel)', '$pixel->getColorCount()'],
	'set a PixelWand (colour string)' => ['pixelsetcolor($pixel, $colour)', '$pixel->setColor($colour)'],
	'colour as a string' => ['pixelgetcolorasstring($pixel)', '$pixel->getColorAsString()'],
	'quantum colour (array)' => ['pixelgetquantumcolor($pixel)', '$pixel->getColorQuantum()'],
	'make a PixelWand' => ['newpixelwand()', 'new ImagickPixel()'],
	'make a PixelWand of a colour' => ['newpixelwand($colour)', 'new ImagickPixel($colour)'],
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
