/* Attributes of the current image of a MagickWand. */
#include "common/handlers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quillet {
namespace {

/* Depths are signed integers to the script. */
ssize_t image_depth(MagickWand *wand)
{
	return static_cast<ssize_t>(MagickGetImageDepth(wand));
}

ssize_t image_channel_depth(MagickWand *wand, ChannelType channel)
{
	return static_cast<ssize_t>(MagickGetImageChannelDepth(wand, channel));
}

constexpr auto get_depth = channel_variant<image_depth, image_channel_depth>{};
constexpr auto set_depth = channel_variant<MagickSetImageDepth, MagickSetImageChannelDepth>{};

void magicksetimagedepth(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource, Long, Optional<Long, no_channel>> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [handle, depth, channel] = arguments.values();
	if (depth != 8 && depth != 16 && depth != 32) {
		RETVAL_FALSE;
		reportf("%s(): image channel depth argument cannot be %ld; it must be either 8, 16, or 32", static_cast<long>(depth));
		return;
	}
	MagickWand *wand = take_wand<MagickWand>(handle);
	if (wand == nullptr || !(is_channel_argument(channel) || check_enum_argument<ChannelType>(channel))) {
		return;
	}
	RETVAL_BOOL(set_depth(wand, static_cast<size_t>(depth), channel) == MagickTrue);
}

/* The library answers the method it replaced, and nothing on an empty wand: the getter raises its exception. */
MagickBooleanType set_virtual_pixel_method(MagickWand *wand, VirtualPixelMethod method)
{
	MagickGetImageVirtualPixelMethod(wand);
	if (has_pending_exception(wand)) {
		return MagickFalse;
	}
	MagickSetImageVirtualPixelMethod(wand, method);
	return MagickTrue;
}

/*
 * The library sets the pixels it adds to the old rows to zero but leaves the rows it adds, and the
 * colour indexes it adds, as the heap held them: zero too, so no stale memory reaches an image.
 */
void clear_added_pixels(Image *image, size_t old_columns, size_t old_rows)
{
	size_t columns = image->columns;
	for (size_t y = columns > old_columns ? 0 : old_rows; y < image->rows; y++) {
		size_t from = y < old_rows ? old_columns : 0;
		size_t width = columns - from;
		PixelPacket *pixels = QueueAuthenticPixels(image, static_cast<ssize_t>(from), static_cast<ssize_t>(y), width, 1, &image->exception);
		if (pixels == nullptr) {
			return;
		}
		std::memset(pixels, 0, width * sizeof *pixels);
		if (IndexPacket *indexes = GetAuthenticIndexQueue(image)) {
			std::memset(indexes, 0, width * sizeof *indexes);
		}
		if (SyncAuthenticPixels(image, &image->exception) != MagickTrue) {
			return;
		}
	}
}

/*
 * A new size for the current image. The library sets the new size before it makes room for the
 * pixels, and a failure after that would leave an image without them; so a clone shares the pixels
 * during the call (the library then resizes a copy), and a failure restores the old size, whose
 * pixels are still there.
 */
MagickBooleanType set_image_extent(MagickWand *wand, size_t columns, size_t rows)
{
	Image *image = GetImageFromMagickWand(wand);
	if (image == nullptr) {
		return MagickFalse;
	}
	size_t old_columns = image->columns;
	size_t old_rows = image->rows;
	if (columns == 0 || rows == 0 || (columns == old_columns && rows == old_rows)) {
		return MagickSetImageExtent(wand, columns, rows);
	}
	Image *sharing = CloneImage(image, 0, 0, MagickTrue, &image->exception);
	if (sharing == nullptr) {
		return MagickFalse;
	}
	MagickBooleanType resized = MagickSetImageExtent(wand, columns, rows);
	DestroyImage(sharing);
	if (resized != MagickTrue) {
		MagickSetImageExtent(wand, old_columns, old_rows);
		return MagickFalse;
	}
	clear_added_pixels(image, std::min(old_columns, columns), std::min(old_rows, rows));
	return MagickTrue;
}

/*
 * The library keeps the bias as a wand option for the images read later; the current image takes it
 * too, as the convolving operations read it from there.
 */
MagickBooleanType set_image_bias(MagickWand *wand, double bias)
{
	if (MagickSetImageBias(wand, bias) != MagickTrue) {
		return MagickFalse;
	}
	char text[64];
	std::snprintf(text, sizeof text, "%.17g", bias);
	return MagickSetImageProperty(wand, "bias", text);
}

/* "d" handed over as a signed count, truncated toward zero. */
struct TruncatedSigned : Double {
	static ssize_t pass(slot value)
	{
		if (!(value > -9223372036854775808.0)) {
			return value < 0 ? INT64_MIN : 0;
		}
		return value >= 9223372036854775807.0 ? INT64_MAX : static_cast<ssize_t>(value);
	}
};

}

extern const zend_function_entry image_attribute_functions[] = {
	QL_FE("magickgetimagefilename", wrap<MagickGetImageFilename, Wand>),
	QL_FE("magicksetimagefilename", wrap<MagickSetImageFilename, Wand, Optional<StringOrNull>>),
	QL_FE("magickgetimageformat", wrap<usable_format<MagickGetImageFormat>, Wand>),
	QL_FE("magicksetimageformat", wrap<MagickSetImageFormat, Wand, FormatName>),
	QL_FE("magickgetimagecolorspace", wrap<MagickGetImageColorspace, Wand>),
	QL_FE("magicksetimagecolorspace", wrap<MagickSetImageColorspace, Wand, Enum<ColorspaceType, Phase::after>>),
	QL_FE("magickgetimagecompose", wrap<MagickGetImageCompose, Wand>),
	QL_FE("magicksetimagecompose", wrap<MagickSetImageCompose, Wand, Enum<CompositeOperator, Phase::after>>),
	QL_FE("magickgetimagecompression", wrap<MagickGetImageCompression, Wand>),
	QL_FE("magicksetimagecompression", wrap<MagickSetImageCompression, Wand, Enum<CompressionType, Phase::after>>),
	QL_FE("magickgetimagecompressionquality", wrap<MagickGetImageCompressionQuality, Wand>),
	QL_FE("magicksetimagecompressionquality", wrap<MagickSetImageCompressionQuality, Wand, Truncated>),
	QL_FE("magickgetimagedelay", wrap<MagickGetImageDelay, Wand>),
	QL_FE("magicksetimagedelay", wrap<MagickSetImageDelay, Wand, Truncated>),
	QL_FE("magickgetimagedepth", wrap<get_depth, Wand, Channel>),
	QL_FE("magicksetimagedepth", magicksetimagedepth),
	QL_FE("magickgetimagedispose", wrap<MagickGetImageDispose, Wand>),
	QL_FE("magicksetimagedispose", wrap<MagickSetImageDispose, Wand, Enum<DisposeType, Phase::after>>),
	QL_FE("magicksetimageextent", wrap<set_image_extent, Wand, Long, Long>),
	QL_FE("magicksetimagesize", wrap<set_image_extent, Wand, Long, Long>),
	QL_FE("magickgetimagegamma", wrap<MagickGetImageGamma, Wand>),
	QL_FE("magicksetimagegamma", wrap<MagickSetImageGamma, Wand, Double>),
	QL_FE("magicksetimagebias", wrap<set_image_bias, Wand, Double>),
	QL_FE("magickgetimageinterlacescheme", wrap<MagickGetImageInterlaceScheme, Wand>),
	QL_FE("magicksetimageinterlacescheme", wrap<MagickSetImageInterlaceScheme, Wand, Enum<InterlaceType, Phase::after>>),
	QL_FE("magickgetimageiterations", wrap<MagickGetImageIterations, Wand>),
	QL_FE("magicksetimageiterations", wrap<MagickSetImageIterations, Wand, Truncated>),
	QL_FE("magickgetimagepage", wrap_filled<MagickGetImagePage, Filled<size_t, size_t, ssize_t, ssize_t>, Wand>),
	QL_FE("magicksetimagepage", wrap<MagickSetImagePage, Wand, Truncated, Truncated, Long, Long>),
	QL_FE("magickgetimagerenderingintent", wrap<MagickGetImageRenderingIntent, Wand>),
	QL_FE("magicksetimagerenderingintent", wrap<MagickSetImageRenderingIntent, Wand, Enum<RenderingIntent, Phase::after>>),
	QL_FE("magickgetimageresolution", wrap_filled<MagickGetImageResolution, Filled<double, double>, Wand>),
	QL_FE("magicksetimageresolution", wrap<MagickSetImageResolution, Wand, Positive, Positive>),
	QL_FE("magickgetimagescene", wrap<MagickGetImageScene, Wand>),
	QL_FE("magicksetimagescene", wrap<MagickSetImageScene, Wand, Truncated>),
	QL_FE("magickgetimagetickspersecond", wrap<MagickGetImageTicksPerSecond, Wand>),
	QL_FE("magicksetimagetickspersecond", wrap<MagickSetImageTicksPerSecond, Wand, TruncatedSigned>),
	QL_FE("magickgetimagetype", wrap<MagickGetImageType, Wand>),
	QL_FE("magicksetimagetype", wrap<MagickSetImageType, Wand, Enum<ImageType, Phase::after>>),
	QL_FE("magickgetimageunits", wrap<MagickGetImageUnits, Wand>),
	QL_FE("magicksetimageunits", wrap<MagickSetImageUnits, Wand, Enum<ResolutionType, Phase::after>>),
	QL_FE("magickgetimagevirtualpixelmethod", wrap<MagickGetImageVirtualPixelMethod, Wand>),
	QL_FE("magicksetimagevirtualpixelmethod", wrap<set_virtual_pixel_method, Wand, Enum<VirtualPixelMethod, Phase::after>>),
	ZEND_FE_END
};

}
