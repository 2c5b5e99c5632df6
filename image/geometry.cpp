/* Operations that change the size, shape, orientation or framing of the current image. */
#include "common/handlers.h"

namespace quillet {
namespace {

constexpr char rotate_usage[] = "%s(): error in function call: function requires a MagickWand resource, a background color "
	"PixelWand resource (or ImageMagick color string), and the desired degrees of rotation";
constexpr char shear_usage[] = "%s(): error in function call: function requires a MagickWand resource, a background color "
	"PixelWand resource (or ImageMagick color string), and x and y shear values";
constexpr char border_usage[] = "%s(): error in function call: function requires a MagickWand resource, a bordercolor "
	"PixelWand resource (or ImageMagick color string), and the desired border width and height";
constexpr char frame_usage[] = "%s(): error in function call: function requires a MagickWand resource, a matte color "
	"PixelWand resource (or ImageMagick color string), the desired frame width and height, and the desired inner and "
	"outer bevel sizes";
constexpr char new_image_usage[] = "%s(): error in function call: function requires a MagickWand resource, a desired image "
	"width and height, and an optional background color PixelWand resource or ImageMagick color string";

/*
 * Rolling is periodic, so the offsets are taken modulo the image's size: the library steps a huge
 * offset down one image size at a time, which for PHP_INT_MIN takes longer than any request lives.
 */
MagickBooleanType roll_image(MagickWand *wand, zend_long x, zend_long y)
{
	zend_long width = static_cast<zend_long>(MagickGetImageWidth(wand));
	zend_long height = static_cast<zend_long>(MagickGetImageHeight(wand));
	return MagickRollImage(wand, width > 0 ? x % width : x, height > 0 ? y % height : y);
}

/* A border needs at least one side of a pixel or more, compared before truncation. */
void magickborderimage(INTERNAL_FUNCTION_PARAMETERS)
{
	CountedArguments<MagickWand, AColour, AsExtent, AsExtent> arguments;
	if (!arguments.take(execute_data, border_usage)) {
		return;
	}
	if (!(arguments.slot<1>() >= 1 || arguments.slot<2>() >= 1)) {
		report("cannot create an image border smaller than 1 pixel in width and height");
		return;
	}
	if (arguments.resolve()) {
		RETVAL_BOOL(arguments.apply(library::MagickBorderImage) == MagickTrue);
	}
}

/* A new image of at least 1 x 1 pixels, made the current image. */
void magicknewimage(INTERNAL_FUNCTION_PARAMETERS)
{
	CountedArguments<MagickWand, AsExtent, AsExtent, Optional<ColourArgument<false, &background_texts>>> arguments;
	if (!arguments.take(execute_data, new_image_usage)) {
		return;
	}
	if (!(arguments.slot<0>() >= 1 && arguments.slot<1>() >= 1)) {
		report("cannot create an image smaller than 1 x 1 pixels in area");
		return;
	}
	if (!arguments.resolve()) {
		return;
	}
	Colour &background = arguments.slot<2>();
	if (background.wand == nullptr) {
		/* left out: a PixelWand as the library makes it */
		if (!background.take_temporary()) {
			report(background_texts.cannot_create);
			return;
		}
	}
	MagickWand *wand = arguments.primary();
	ssize_t index = library::MagickGetImageIndex(wand);
	if (has_pending_exception(wand)) {
		index = -1;
	}
	MagickClearException(wand);
	if (arguments.apply(library::MagickNewImage) == MagickTrue && library::MagickSetImageIndex(wand, index + 1) == MagickTrue) {
		RETURN_TRUE;
	}
	Deferred errors;
	QL_COMPOSE_API_EXCEPTION(errors, wand, "%s(): C API unable to create new image of desired color");
	arguments.release();
	errors.raise();
}

/*
 * A crop that cuts the image into several tiles, then a resize of them: the library resizes the
 * first tile only and loses the others (with their memory). The crop comes first here, then each
 * tile is resized on its own, so every tile is kept.
 */
MagickWand *transform_image(MagickWand *wand, const char *crop, const char *geometry)
{
	if (crop == nullptr || geometry == nullptr) {
		return library::MagickTransformImage(wand, crop, geometry);
	}
	MagickWand *tiles = library::MagickTransformImage(wand, crop, nullptr);
	if (tiles == nullptr || MagickGetNumberImages(tiles) < 2) {
		MagickWand *transformed = tiles != nullptr ? library::MagickTransformImage(tiles, nullptr, geometry) : nullptr;
		if (tiles != nullptr) {
			DestroyMagickWand(tiles);
		}
		return transformed;
	}
	MagickWand *transformed = NewMagickWand();
	MagickResetIterator(tiles);
	while (MagickNextImage(tiles) == MagickTrue) {
		MagickWand *tile = library::MagickTransformImage(tiles, nullptr, geometry);
		if (tile == nullptr) {
			DestroyMagickWand(transformed);
			transformed = nullptr;
			break;
		}
		MagickAddImage(transformed, tile);
		DestroyMagickWand(tile);
	}
	DestroyMagickWand(tiles);
	return transformed;
}

/* Crops or resizes by geometry strings into a new wand; at least one of them must say something. */
void magicktransformimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource, StringOrNull, StringOrNull> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [handle, crop, geometry] = arguments.values();
	if (crop == nullptr && geometry == nullptr) {
		report(no_geometry);
		return;
	}
	if (MagickWand *wand = take_wand<MagickWand>(handle)) {
		deliver_new_wand(return_value, transform_image(wand, crop, geometry));
	}
}

/*
 * The image turned as its orientation says, which is then top-left, so that a writer records that
 * and the image is not turned again; the EXIF property the reader left says so too.
 */
MagickBooleanType auto_orient_image(MagickWand *wand)
{
	if (MagickAutoOrientImage(wand) != MagickTrue || MagickSetImageOrientation(wand, TopLeftOrientation) != MagickTrue) {
		return MagickFalse;
	}
	if (char *recorded = MagickGetImageProperty(wand, "exif:Orientation")) {
		MagickRelinquishMemory(recorded);
		return MagickSetImageProperty(wand, "exif:Orientation", "1");
	}
	return MagickTrue;
}

}

extern const zend_function_entry geometry_functions[] = {
	QL_FE(magickresizeimage, wrap<library::MagickResizeImage, Wand, Extent, Extent, Enum<FilterTypes>, Double>),
	QL_FE(magickresampleimage, wrap<library::MagickResampleImage, Wand, Double, Double, Enum<FilterTypes>, Double>),
	QL_FE(magickscaleimage, wrap<MagickScaleImage, Wand, Extent, Extent>),
	QL_FE(magicksampleimage, wrap<MagickSampleImage, Wand, Extent, Extent>),
	QL_FE(magickthumbnailimage, wrap<MagickThumbnailImage, Wand, Extent, Extent>),
	QL_FE(magickcropimage, wrap<MagickCropImage, Wand, Extent, Extent, Offset, Offset>),
	QL_FE(magickchopimage, wrap<MagickChopImage, Wand, Extent, Extent, Offset, Offset>),
	QL_FE(magickshaveimage, wrap<MagickShaveImage, Wand, LongExtent, LongExtent>),
	QL_FE(magickspliceimage, wrap<MagickSpliceImage, Wand, LongExtent, LongExtent, Offset, Offset>),
	QL_FE(magicktrimimage, wrap<MagickTrimImage, Wand, Optional<Double>>),
	QL_FE(magickrollimage, wrap<roll_image, Wand, Long, Long>),
	QL_FE(magickrotateimage, wrap_counted<MagickRotateImage, rotate_usage, MagickWand, AColour, AsDouble>),
	QL_FE(magickshearimage, wrap_counted<MagickShearImage, shear_usage, MagickWand, AColour, AsDouble, AsDouble>),
	QL_FE(magickaffinetransformimage, wrap<MagickAffineTransformImage, Wand, Drawing>),
	QL_FE(magickflipimage, wrap<MagickFlipImage, Wand>),
	QL_FE(magickflopimage, wrap<MagickFlopImage, Wand>),
	QL_FE(magickmagnifyimage, wrap<MagickMagnifyImage, Wand>),
	QL_FE(magickminifyimage, wrap<MagickMinifyImage, Wand>),
	QL_FE(magickborderimage, magickborderimage),
	QL_FE(magickframeimage, wrap_counted<library::MagickFrameImage, frame_usage, MagickWand, AColour, AsExtent, AsExtent, AsOffset, AsOffset>),
	QL_FE(magickraiseimage, wrap<MagickRaiseImage, Wand, Extent, Extent, Offset, Offset, Optional<Bool, true>>),
	QL_FE(magicktransformimage, magicktransformimage),
	QL_FE(magickresetimagepage, wrap<MagickResetImagePage, Wand, Optional<StringOrNull>>),
	QL_FE(magicknewimage, magicknewimage),
	/* orientation */
	QL_FE(magickautoorientimage, wrap<auto_orient_image, Wand>),
	ZEND_FE_END
};

}
