/*
 * The limit: the benchmark workloads as plain MagickWand calls, with no binding in between.
 *
 *   baseline version                                 prints the library's version
 *   baseline make BIG.jpg MEDIUM.png SMALL.png TINY.png ANIMATION.gif MARK.png
 *                                                    writes the input images
 *   baseline WORKLOAD LIMIT COUNT [ARGUMENTS...]     sets the memory limit (bytes), runs the
 *                                                    workload's loop COUNT times and prints
 *                                                    the seconds the loop took
 *
 * The workloads and their arguments are those of bench/harness.php.
 */
#if __has_include(<MagickWand/MagickWand.h>)
#include <MagickWand/MagickWand.h>
#else
#include <wand/MagickWand.h>
#endif

/* The calls whose form ImageMagick 7 changed, in the form each version has. */
#if MagickLibVersion >= 0x700
#define resize_image(wand, width, height, filter, blur) MagickResizeImage(wand, width, height, filter)
/* Version 7 takes an extra clip-to-self flag before the offsets; the macro fills it in, so callers
   keep the version 6 argument list. */
#define composite_image(wand, source, op, x, y) MagickCompositeImage(wand, source, op, MagickTrue, x, y)
/* Version 7 takes the attenuation as an argument, here 1.0, where version 6 has only the noise
   type. */
#define add_noise_image(wand, noise) MagickAddNoiseImage(wand, noise, 1.0)
#define set_image_opacity(wand, opacity) MagickSetImageAlpha(wand, opacity)
/* Both packet types have a red member, which is all that quantum_colour() reads, so one typedef
   covers both versions. */
typedef PixelInfo quantum_packet;
#define get_quantum_colour(pixel, packet) PixelGetQuantumPacket(pixel, packet)
#else
#define resize_image MagickResizeImage
#define composite_image MagickCompositeImage
#define add_noise_image MagickAddNoiseImage
#define set_image_opacity MagickSetImageOpacity
typedef PixelPacket quantum_packet;
#define get_quantum_colour PixelGetQuantumColor
#endif

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Shared by the setup functions, which fill it, and the loops, which use it. fail() reads its
   exception from here too, so code working on a local wand stores that wand here before it calls
   fail(). */
static MagickWand *wand;
static PixelWand *pixel;
static DrawingWand *drawing;
/* Tightly packed R, G, B bytes, columns * rows * 3 of them. read_pixels() allocates and fills the
   buffer; the export loop overwrites it and the import loop reads it. */
static unsigned char *pixels;
static size_t columns, rows;
/* The command line after COUNT: main() points it at argv + 4, so arguments[0] is the first word
   that belongs to the workload itself. */
static char **arguments;
/* Volatile, so each assignment is a store the compiler has to perform. Without it an unused
   result, or the whole body of loop_loop(), could be optimised away and the timing would mean
   nothing. */
static volatile double sink;

/* Ends the process with status 1 and does not return, so callers need no error path after it and
   may go on as if the step had succeeded. */
static void fail(const char *what)
{
	ExceptionType severity;
	/* There may be no wand yet, for instance when the memory limit is refused or a call shape is
	   unknown; the reason is then printed as empty text. */
	char *reason = wand != NULL ? MagickGetException(wand, &severity) : NULL;
	fprintf(stderr, "baseline: %s failed: %s\n", what, reason != NULL ? reason : "");
	exit(1);
}

/* Setup for the workloads that work on one image already in memory; reading and creating the wand
   stay outside the timed part. */
static void read_input(void)
{
	wand = NewMagickWand();
	if (MagickReadImage(wand, arguments[0]) != MagickTrue) {
		fail("reading the input");
	}
}

static void new_pixel(void)
{
	pixel = NewPixelWand();
}

/* Makes a PixelWand as well, because fill_loop() sets its colour and then hands it to the drawing. */
static void new_drawing(void)
{
	drawing = NewDrawingWand();
	pixel = NewPixelWand();
}

/* Setup for workloads that open their inputs inside the loop, so that reading counts towards the
   time, and for the empty loop. */
static void nothing(void)
{
}

/* The image's "RGB" CharPixel values, once. */
static void read_pixels(void)
{
	read_input();
	columns = MagickGetImageWidth(wand);
	rows = MagickGetImageHeight(wand);
	/* One byte for each of three channels: a 1000x1000 image takes 3,000,000 bytes. */
	pixels = malloc(columns * rows * 3);
	/* Exporting once here gives import_loop() real pixel values to hand back, and reports an
	   export failure before the clock starts. */
	if (pixels == NULL || MagickExportImagePixels(wand, 0, 0, columns, rows, "RGB", CharPixel, pixels) != MagickTrue) {
		fail("exporting the pixels");
	}
}

static void count_loop(long count)
{
	for (long i = 0; i < count; i++) {
		sink = MagickGetNumberImages(wand);
	}
}

static void width_loop(long count)
{
	for (long i = 0; i < count; i++) {
		sink = MagickGetImageWidth(wand);
	}
}

static void colour_loop(long count)
{
	for (long i = 0; i < count; i++) {
		/* The string is parsed again in every round; reading red afterwards takes a result from
		   the wand that was just set. */
		PixelSetColor(pixel, arguments[0]);
		sink = PixelGetRed(pixel);
	}
}

/* The loop alone, as the per-call figures leave it out. */
static void loop_loop(long count)
{
	for (long i = 0; i < count; i++) {
		sink = (double) i;
	}
}

static void line_loop(long count)
{
	for (long i = 0; i < count; i++) {
		/* Each call appends a line primitive to the drawing's vector commands and renders nothing,
		   so the drawing grows with COUNT. */
		DrawLine(drawing, 1, 2, 30, 40);
	}
}

/* A colour string takes a PixelWand; C keeps one. */
static void fill_loop(long count)
{
	for (long i = 0; i < count; i++) {
		PixelSetColor(pixel, arguments[0]);
		DrawSetFillColor(drawing, pixel);
	}
}

static void thumbnail_loop(long count)
{
	for (long i = 0; i < count; i++) {
		/* A fresh wand in every round puts creation, decoding, resizing, encoding and destruction
		   all inside the measured time. */
		MagickWand *thumbnail = NewMagickWand();
		if (MagickReadImage(thumbnail, arguments[0]) != MagickTrue
			|| resize_image(thumbnail, 300, 200, LanczosFilter, 1.0) != MagickTrue
			|| MagickWriteImage(thumbnail, arguments[1]) != MagickTrue) {
			/* fail() looks only at the shared wand, so the local one takes its place to get its
			   exception printed. */
			wand = thumbnail;
			fail("the thumbnail");
		}
		DestroyMagickWand(thumbnail);
	}
}

static void blob_loop(long count)
{
	for (long i = 0; i < count; i++) {
		size_t length = 0;
		/* Encodes the image anew in its current format and returns memory the caller owns, hence
		   the release at the end of each round. */
		unsigned char *blob = MagickGetImageBlob(wand, &length);
		if (blob == NULL) {
			fail("encoding");
		}
		sink = (double) length;
		MagickRelinquishMemory(blob);
	}
}

static void export_loop(long count)
{
	for (long i = 0; i < count; i++) {
		/* Writes into the buffer that read_pixels() sized for this image; columns and rows must
		   still be the values it was allocated with. */
		if (MagickExportImagePixels(wand, 0, 0, columns, rows, "RGB", CharPixel, pixels) != MagickTrue) {
			fail("exporting");
		}
	}
}

static void import_loop(long count)
{
	for (long i = 0; i < count; i++) {
		if (MagickImportImagePixels(wand, 0, 0, columns, rows, "RGB", CharPixel, pixels) != MagickTrue) {
			fail("importing");
		}
	}
}

/* A list built by reading one image at a time, FRAMES times, from the file or from its bytes. */
static void list_loop(long count)
{
	/* FRAMES is the second workload argument. Text that is not a number converts to 0, which
	   leaves each list empty. */
	long frames = atol(arguments[1]);
	for (long i = 0; i < count; i++) {
		MagickWand *list = NewMagickWand();
		for (long frame = 0; frame < frames; frame++) {
			/* A read adds to the images the wand already holds: with FRAMES at 20 and a file of
			   one image, the list ends with 20 images. */
			if (MagickReadImage(list, arguments[0]) != MagickTrue) {
				wand = list;
				fail("reading a frame");
			}
		}
		sink = (double) MagickGetNumberImages(list);
		DestroyMagickWand(list);
	}
}

static void list_blob_loop(long count)
{
	long frames = atol(arguments[1]);
	size_t length = 0;
	/* The file is read once, ahead of the rounds but within the timed function, so its share of
	   the result shrinks as COUNT grows. The maximum length of ~0UL means the whole file is
	   wanted. */
	unsigned char *blob = FileToBlob(arguments[0], ~0UL, &length, AcquireExceptionInfo());
	if (blob == NULL) {
		fail("reading the file");
	}
	for (long i = 0; i < count; i++) {
		MagickWand *list = NewMagickWand();
		for (long frame = 0; frame < frames; frame++) {
			/* Decodes from the bytes in memory each time, which leaves file access out of the
			   per-frame cost that list_loop() includes. */
			if (MagickReadImageBlob(list, blob, length) != MagickTrue) {
				wand = list;
				fail("reading a frame");
			}
		}
		sink = (double) MagickGetNumberImages(list);
		DestroyMagickWand(list);
	}
	MagickRelinquishMemory(blob);
}

static void iterate_loop(long count)
{
	for (long i = 0; i < count; i++) {
		/* An iterator is used up once it has passed the last row, so each round makes its own. */
		PixelIterator *iterator = NewPixelIterator(wand);
		PixelWand **row;
		size_t width;
		/* NULL marks the end of the rows. The row and its PixelWands belong to the iterator and go
		   with it, so they are not freed here. */
		while ((row = PixelGetNextIteratorRow(iterator, &width)) != NULL) {
			for (size_t x = 0; x < width; x++) {
				sink = PixelGetRed(row[x]);
			}
		}
		DestroyPixelIterator(iterator);
	}
}

/* Everyday tasks: arguments INPUT [MARK] OUTPUT, as in bench/harness.php. */
static MagickWand *read_or_fail(const char *name)
{
	MagickWand *task = NewMagickWand();
	if (MagickReadImage(task, name) != MagickTrue) {
		wand = task;
		fail(name);
	}
	return task;
}

/* Takes over the wand: after a successful write it is destroyed, and the caller must not use it
   again. */
static void write_or_fail(MagickWand *task, const char *name)
{
	/* The last argument asks for all images to be joined in one file, which keeps an animation's
	   frames together. */
	if (MagickWriteImages(task, name, MagickTrue) != MagickTrue) {
		wand = task;
		fail(name);
	}
	DestroyMagickWand(task);
}

static void fit_loop(long count)
{
	for (long i = 0; i < count; i++) {
		MagickWand *task = read_or_fail(arguments[0]);
		/* The size is fixed rather than computed from the input. It suits a 3:2 picture: 3000x2000
		   scaled to a width of 320 gives a height of 213.3, cut to 213. */
		MagickThumbnailImage(task, 320, 213);
		write_or_fail(task, arguments[1]);
	}
}

static void cover_loop(long count)
{
	for (long i = 0; i < count; i++) {
		MagickWand *task = read_or_fail(arguments[0]);
		/* Scales to cover a 320x240 box, then trims the excess width: a 3:2 picture is 360 wide at
		   height 240, and (360 - 320) / 2 gives the crop offset of 20. */
		MagickThumbnailImage(task, 360, 240);
		MagickCropImage(task, 320, 240, 20, 0);
		/* A crop keeps the old canvas size and its offset on the image; resetting the page makes
		   the canvas match the cropped 320x240. */
		MagickSetImagePage(task, 320, 240, 0, 0);
		write_or_fail(task, arguments[1]);
	}
}

static void frames_loop(long count)
{
	for (long i = 0; i < count; i++) {
		MagickWand *task = read_or_fail(arguments[0]);
		/* Reading leaves the wand on its last image. After the reset the first MagickNextImage()
		   selects the first frame, so the loop visits every frame once. */
		MagickResetIterator(task);
		while (MagickNextImage(task) != MagickFalse) {
			/* Works on the current frame only, which is why the frames are stepped through one by
			   one. */
			resize_image(task, 80, 60, LanczosFilter, 1.0);
		}
		write_or_fail(task, arguments[1]);
	}
}

static void watermark_loop(long count)
{
	for (long i = 0; i < count; i++) {
		MagickWand *task = read_or_fail(arguments[0]);
		MagickWand *mark = read_or_fail(arguments[1]);
		composite_image(task, mark, OverCompositeOp, 20, 20);
		/* The mark's pixels are already blended into the task, so its wand can go before the
		   result is written. */
		DestroyMagickWand(mark);
		/* The output is the third argument here, because the mark takes the second place. */
		write_or_fail(task, arguments[2]);
	}
}

static void jpeg_blob_loop(long count)
{
	for (long i = 0; i < count; i++) {
		MagickWand *task = read_or_fail(arguments[0]);
		size_t length = 0;
		/* Must come before the encoding: the blob is made in the image's format, which would
		   otherwise be that of the input file. */
		MagickSetImageFormat(task, "JPEG");
		unsigned char *blob = MagickGetImageBlob(task, &length);
		if (blob == NULL) {
			wand = task;
			fail("encoding");
		}
		sink = (double) length;
		MagickRelinquishMemory(blob);
		DestroyMagickWand(task);
	}
}

/* The per-call table (bench/calls.php): each shape's call as C makes it. */
static PixelIterator *iterator;
/* Scratch wand for the shapes that take a colour string or receive a pixel's colour, kept apart
   from the ready-made colour in pixel. */
static PixelWand *fill;

/* CALL(width, ...) defines width_call(), which pastes the statement into a counting loop, so no
   function pointer is called per round. The suffix keeps page_call() apart from the helper page().
   A comma outside parentheses would split the statement into two macro arguments, so two-step
   statements are wrapped in parentheses. */
#define CALL(name, statement) \
	static void name##_call(long count) \
	{ \
		for (long i = 0; i < count; i++) { \
			statement; \
		} \
	}

/* For getters that return a string the caller owns; releasing it is part of the measured call. */
static void free_text(char *text)
{
	MagickRelinquishMemory(text);
}

/* The library returns an array of new PixelWands with its length, and both wands and array are
   freed in each round. */
static void histogram(void)
{
	size_t colours = 0;
	PixelWand **wands = MagickGetImageHistogram(wand, &colours);
	DestroyPixelWands(wands, colours);
}

/* The values come back through pointers; their sum goes to sink so that all four are used. */
static void page(void)
{
	size_t width, height;
	ssize_t x, y;
	MagickGetImagePage(wand, &width, &height, &x, &y);
	sink = (double) (width + height) + (double) (x + y);
}

static void resolution(void)
{
	double x, y;
	MagickGetImageResolution(wand, &x, &y);
	sink = x + y;
}

static void size(void)
{
	size_t width, height;
	MagickGetSize(wand, &width, &height);
	sink = (double) (width + height);
}

static void pixel_colour(void)
{
	MagickGetImagePixelColor(wand, 1, 1, fill);
}

/* The rewind makes every round read the same first row; without it the iterator would advance and
   run out of rows. */
static void first_row(void)
{
	size_t width = 0;
	PixelSetFirstIteratorRow(iterator);
	PixelGetNextIteratorRow(iterator, &width);
	sink = (double) width;
}

static void new_colour(void)
{
	PixelWand *made = NewPixelWand();
	PixelSetColor(made, "#ff8000");
	DestroyPixelWand(made);
}

/* The colour is copied into a packet on the stack, so nothing needs freeing. */
static void quantum_colour(void)
{
	quantum_packet packet;
	get_quantum_colour(pixel, &packet);
	sink = packet.red;
}

/* The shapes share the objects made by call_setup(), and changes carry over between rounds: blur
   works on an already blurred image, and resize starts from a 2x2 image from the second round on. */
CALL(count, sink = MagickGetNumberImages(wand))
CALL(width, sink = MagickGetImageWidth(wand))
CALL(delay, sink = MagickGetImageDelay(wand))
CALL(has_next, sink = MagickHasNextImage(wand))
CALL(format, free_text(MagickGetImageFormat(wand)))
CALL(page, page())
CALL(height, sink = MagickGetImageHeight(wand))
CALL(gamma, sink = MagickGetImageGamma(wand))
CALL(colourspace, sink = MagickGetImageColorspace(wand))
CALL(index, sink = MagickGetIteratorIndex(wand))
CALL(property, free_text(MagickGetImageProperty(wand, "comment")))
CALL(file_name, free_text(MagickGetFilename(wand)))
CALL(option, free_text(MagickGetOption(wand, "quality")))
CALL(resolution, resolution())
CALL(size, size())
CALL(pixel_colour, pixel_colour())
CALL(set_delay, MagickSetImageDelay(wand, 10))
CALL(set_gamma, MagickSetImageGamma(wand, 2.2))
CALL(set_resolution, MagickSetImageResolution(wand, 72, 72))
CALL(set_compression, MagickSetImageCompression(wand, ZipCompression))
CALL(set_dispose, MagickSetImageDispose(wand, BackgroundDispose))
CALL(set_property, MagickSetImageProperty(wand, "comment", "x"))
CALL(set_format, MagickSetImageFormat(wand, "PNG"))
CALL(set_option, MagickSetOption(wand, "quality", "90"))
CALL(set_background_string, (PixelSetColor(fill, "#ff8000"), MagickSetImageBackgroundColor(wand, fill)))
CALL(set_background, MagickSetImageBackgroundColor(wand, pixel))
CALL(set_border, MagickSetImageBorderColor(wand, pixel))
CALL(negate, MagickNegateImage(wand, MagickFalse))
CALL(flip, MagickFlipImage(wand))
CALL(rotate, MagickRotateImage(wand, pixel, 90))
CALL(blur, MagickBlurImage(wand, 0, 1))
CALL(resize, resize_image(wand, 2, 2, LanczosFilter, 1.0))
CALL(rectangle, DrawRectangle(drawing, 1, 2, 3, 4))
CALL(circle, DrawCircle(drawing, 1, 1, 2, 2))
CALL(text, DrawAnnotation(drawing, 1, 2, (const unsigned char *) "x"))
CALL(font_size, sink = DrawGetFontSize(drawing))
CALL(set_font_size, DrawSetFontSize(drawing, 12))
CALL(stroke_width, sink = DrawGetStrokeWidth(drawing))
CALL(set_stroke_width, DrawSetStrokeWidth(drawing, 2.5))
CALL(fill_opacity, sink = DrawGetFillOpacity(drawing))
CALL(set_fill_opacity, DrawSetFillOpacity(drawing, 0.5))
CALL(gravity, sink = DrawGetGravity(drawing))
CALL(set_gravity, DrawSetGravity(drawing, CenterGravity))
CALL(set_fill_rule, DrawSetFillRule(drawing, EvenOddRule))
CALL(set_encoding, DrawSetTextEncoding(drawing, "UTF-8"))
CALL(set_stroke_string, (PixelSetColor(fill, "#ff8000"), DrawSetStrokeColor(drawing, fill)))
CALL(set_fill, DrawSetFillColor(drawing, pixel))
CALL(reset_iterator, PixelResetIterator(iterator))
CALL(set_row, PixelSetIteratorRow(iterator, 1))
CALL(first_row, first_row())
CALL(red, sink = PixelGetRed(pixel))
CALL(set_red, PixelSetRed(pixel, 0.5))
CALL(colour_count, sink = PixelGetColorCount(pixel))
CALL(set_colour, PixelSetColor(pixel, "#ff8000"))
CALL(colour_string, free_text(PixelGetColorAsString(pixel)))
CALL(quantum_colour, quantum_colour())
CALL(new_pixel, DestroyPixelWand(NewPixelWand()))
CALL(new_colour, new_colour())
CALL(histogram, histogram())

static const struct {
	/* The exact text the SHAPE argument must have, spaces and parentheses included, as
	   call_setup() compares it with strcmp(). */
	const char *shape;
	void (*loop)(long count);
} calls[] = {
	{"number of images", count_call},
	{"image width", width_call},
	{"image delay", delay_call},
	{"has next image", has_next_call},
	{"image format (string)", format_call},
	{"image page (array)", page_call},
	{"image height", height_call},
	{"image gamma (float)", gamma_call},
	{"image colourspace (enumeration)", colourspace_call},
	{"image index", index_call},
	{"image property (string)", property_call},
	{"file name (string)", file_name_call},
	{"option (string)", option_call},
	{"image resolution (array)", resolution_call},
	{"size (array)", size_call},
	{"colour of a pixel (PixelWand)", pixel_colour_call},
	{"set image delay (integer)", set_delay_call},
	{"set image gamma (float)", set_gamma_call},
	{"set image resolution (floats)", set_resolution_call},
	{"set image compression (enumeration)", set_compression_call},
	{"set image dispose (enumeration)", set_dispose_call},
	{"set image property (strings)", set_property_call},
	{"set image format (string)", set_format_call},
	{"set option (strings)", set_option_call},
	{"set background (colour string)", set_background_string_call},
	{"set background (PixelWand)", set_background_call},
	{"set border colour (PixelWand)", set_border_call},
	{"negate the image", negate_call},
	{"flip the image", flip_call},
	{"rotate the image by 90 degrees", rotate_call},
	{"blur the image", blur_call},
	{"resize the image", resize_call},
	{"draw a rectangle", rectangle_call},
	{"draw a circle", circle_call},
	{"draw a text", text_call},
	{"font size", font_size_call},
	{"set font size", set_font_size_call},
	{"stroke width", stroke_width_call},
	{"set stroke width (float)", set_stroke_width_call},
	{"fill opacity (float)", fill_opacity_call},
	{"set fill opacity (float)", set_fill_opacity_call},
	{"gravity (enumeration)", gravity_call},
	{"set gravity (enumeration)", set_gravity_call},
	{"set fill rule (enumeration)", set_fill_rule_call},
	{"set text encoding (string)", set_encoding_call},
	{"set stroke colour (colour string)", set_stroke_string_call},
	{"set fill colour (PixelWand)", set_fill_call},
	{"reset an iterator", reset_iterator_call},
	{"set the row of an iterator", set_row_call},
	{"first row of an iterator (PixelWands)", first_row_call},
	{"red of a PixelWand", red_call},
	{"set red of a PixelWand", set_red_call},
	{"colour count of a PixelWand", colour_count_call},
	{"set a PixelWand (colour string)", set_colour_call},
	{"colour as a string", colour_string_call},
	{"quantum colour (array)", quantum_colour_call},
	{"make a PixelWand", new_pixel_call},
	{"make a PixelWand of a colour", new_colour_call},
	{"histogram of 4 colours (PixelWands)", histogram_call},
};

/* NULL until call_setup() finds the shape, which is how an unknown shape is recognised. */
static void (*call_loop)(long count);

/* arguments: SHAPE IMAGE */
static void call_setup(void)
{
	for (size_t c = 0; c < sizeof calls / sizeof calls[0]; c++) {
		if (strcmp(calls[c].shape, arguments[0]) == 0) {
			call_loop = calls[c].loop;
		}
	}
	/* Tested before any wand exists, so a wrong shape ends the run without reading the image. */
	if (call_loop == NULL) {
		fail("finding the call shape");
	}
	wand = NewMagickWand();
	if (MagickReadImage(wand, arguments[1]) != MagickTrue) {
		fail("reading the input");
	}
	drawing = NewDrawingWand();
	pixel = NewPixelWand();
	fill = NewPixelWand();
	PixelSetColor(pixel, "#ff8000");
	/* Gives the property and option getters something to return: the comment "x" and the quality
	   "90". */
	MagickSetImageProperty(wand, "comment", "x");
	MagickSetOption(wand, "quality", "90");
	/* Comes after the image has been read, since the iterator is built over the wand's current
	   image. */
	iterator = NewPixelIterator(wand);
}

/* Fits the per-call shapes into the workload table, whose loop pointer is fixed while the shape is
   known only at run time. The extra indirect call happens once per run, not once per round. */
static void call_call(long count)
{
	call_loop(count);
}

static const struct {
	const char *name;
	/* Runs before the clock starts; whatever should not count towards the time belongs here. */
	void (*setup)(void);
	void (*loop)(long count);
} workloads[] = {
	{"count", read_input, count_loop},
	{"width", read_input, width_loop},
	{"colour", new_pixel, colour_loop},
	{"line", new_drawing, line_loop},
	{"fill", new_drawing, fill_loop},
	{"loop", nothing, loop_loop},
	{"thumbnail", nothing, thumbnail_loop},
	{"blob", read_input, blob_loop},
	{"export", read_pixels, export_loop},
	{"import", read_pixels, import_loop},
	{"iterate", read_input, iterate_loop},
	{"list", nothing, list_loop},
	{"listblob", nothing, list_blob_loop},
	{"call", call_setup, call_call},
	{"fit", nothing, fit_loop},
	{"cover", nothing, cover_loop},
	{"frames", nothing, frames_loop},
	{"watermark", nothing, watermark_loop},
	{"jpegblob", nothing, jpeg_blob_loop},
};

/* The monotonic clock is not moved by changes to the system time. Its origin is arbitrary, so only
   differences are meaningful: 12 s and 500,000,000 ns become 12.5. */
static double seconds(void)
{
	struct timespec now;
	clock_gettime(CLOCK_MONOTONIC, &now);
	return (double) now.tv_sec + (double) now.tv_nsec / 1e9;
}

/* Gradient and noise, so that compressed files have the size of photographs. */
static void write_image(const char *name, size_t columns, size_t rows)
{
	/* The shared wand is used so that fail() can print the library's reason. */
	wand = NewMagickWand();
	if (MagickSetSize(wand, columns, rows) != MagickTrue
		|| MagickReadImage(wand, "gradient:#1d4e89-#f2c14e") != MagickTrue
		|| MagickSetImageDepth(wand, 8) != MagickTrue
		|| MagickSetImageArtifact(wand, "attenuate", "0.3") != MagickTrue
		|| add_noise_image(wand, GaussianNoise) != MagickTrue
		|| MagickWriteImage(wand, name) != MagickTrue) {
		fail(name);
	}
	/* Destroying returns NULL, so the shared pointer does not keep a freed wand that the next
	   fail() would read. */
	wand = DestroyMagickWand(wand);
}

/* Twenty frames of gradients, as an animated GIF. */
static void write_animation(const char *name)
{
	wand = NewMagickWand();
	for (int frame = 0; frame < 20; frame++) {
		char gradient[64];
		/* Red rises and green falls by 12 per frame: frame 0 gives 00 and ff, frame 19 gives 228
		   (e4) and 27 (1b). Both stay within two hexadecimal digits, so the colours remain well
		   formed. */
		snprintf(gradient, sizeof gradient, "gradient:#%02x4e89-#f2%02x4e", frame * 12, 255 - frame * 12);
		/* A gradient has no size of its own, so the size is set before the read. The delay applies
		   to the frame just read; 10 hundredths of a second each make the 20 frames last 2
		   seconds. */
		if (MagickSetSize(wand, 320, 240) != MagickTrue || MagickReadImage(wand, gradient) != MagickTrue
			|| MagickSetImageDelay(wand, 10) != MagickTrue) {
			fail(name);
		}
	}
	if (MagickWriteImages(wand, name, MagickTrue) != MagickTrue) {
		fail(name);
	}
	wand = DestroyMagickWand(wand);
}

/* A 200x60 watermark at 50 % opacity. */
static void write_mark(const char *name)
{
	wand = NewMagickWand();
	/* The opacity is set after the gradient is read, since it changes the current image, and
	   before the write, so the file carries it. */
	if (MagickSetSize(wand, 200, 60) != MagickTrue || MagickReadImage(wand, "gradient:white-#808080") != MagickTrue
		|| set_image_opacity(wand, 0.5) != MagickTrue || MagickWriteImage(wand, name) != MagickTrue) {
		fail(name);
	}
	wand = DestroyMagickWand(wand);
}

/* Returns 2 for main() to pass on, which tells a wrong command line from a failed run, where
   fail() exits with 1. */
static int usage(void)
{
	fprintf(stderr, "usage: baseline version\n"
	                "       baseline make BIG.jpg MEDIUM.png SMALL.png TINY.png ANIMATION.gif MARK.png\n"
	                "       baseline count|width|colour|line|fill|loop|thumbnail|blob|export|import|iterate|list|listblob|call|fit|cover|frames|watermark|jpegblob LIMIT COUNT [ARGUMENTS...]\n");
	return 2;
}

int main(int argc, char **argv)
{
	if (argc < 2) {
		return usage();
	}
	/* The library has to be initialised before the first wand is made. */
	MagickWandGenesis();
	if (strcmp(argv[1], "version") == 0) {
		printf("%s\n", MagickGetVersion(NULL));
		return 0;
	}
	/* Eight words: the program, "make" and six file names. With another number of names the word
	   matches no workload below, and the usage text is printed. */
	if (strcmp(argv[1], "make") == 0 && argc == 8) {
		write_image(argv[2], 3000, 2000);
		write_image(argv[3], 1000, 1000);
		write_image(argv[4], 64, 64);
		write_image(argv[5], 32, 32);
		write_animation(argv[6]);
		write_mark(argv[7]);
		MagickWandTerminus();
		return 0;
	}
	/* LIMIT and COUNT are required, so with fewer than four words the table is not searched. */
	for (size_t w = 0; argc >= 4 && w < sizeof workloads / sizeof workloads[0]; w++) {
		if (strcmp(argv[1], workloads[w].name) != 0) {
			continue;
		}
		/* Set before the setup, so that the input image is already read under the limit. Pixels
		   beyond it go to memory-mapped files or disk instead of the heap. */
		if (MagickSetResourceLimit(MemoryResource, strtoull(argv[2], NULL, 10)) != MagickTrue) {
			fail("setting the memory limit");
		}
		arguments = argv + 4;
		/* The order matters: the setup reads arguments, and the clock starts only after it
		   returns. */
		workloads[w].setup();
		double start = seconds();
		workloads[w].loop(atol(argv[3]));
		/* The clock is read before printf() runs, so printing is not part of the figure. */
		printf("%.6f\n", seconds() - start);
		MagickWandTerminus();
		return 0;
	}
	/* Reached for an unknown word or too few arguments; a matched workload has already returned. */
	return usage();
}
