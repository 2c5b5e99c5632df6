/* Attributes of the current image of a MagickWand. */
#include "common/file_policy.h"
#include "common/handlers.h"
#include "properties/colourspace.h"
#include "wand/image_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <strings.h>

namespace quillet {
namespace {

/* Depths are signed integers to the script. */
ssize_t image_depth(MagickWand *wand)
{
	return static_cast<ssize_t>(MagickGetImageDepth(wand));
}

ssize_t image_channel_depth(MagickWand *wand, ChannelType channel)
{
	return static_cast<ssize_t>(library::MagickGetImageChannelDepth(wand, channel));
}

/* Without a channel (-1) the depth is every channel's, alpha's too. */
ssize_t get_depth(MagickWand *wand, zend_long channel)
{
	return channel == no_channel ? image_depth(wand) : image_channel_depth(wand, static_cast<ChannelType>(channel));
}

MagickBooleanType set_depth(MagickWand *wand, size_t depth, zend_long channel)
{
	return channel == no_channel ? MagickSetImageDepth(wand, depth)
	                             : library::MagickSetImageChannelDepth(wand, static_cast<ChannelType>(channel), depth);
}

/*
 * The depth is tested first (its refusal answers FALSE), then the wand, then the channel: one that
 * must be given is a member of ChannelType, an optional one may also be -1 for none.
 */
void set_checked_depth(zval *return_value, zval *handle, zend_long depth, zend_long channel, bool channel_required)
{
	if (depth != 8 && depth != 16 && depth != 32) {
		RETVAL_FALSE;
		reportf("%s(): image channel depth argument cannot be %ld; it must be either 8, 16, or 32", static_cast<long>(depth));
		return;
	}
	MagickWand *wand = take_wand<MagickWand>(handle);
	bool accepted = channel_required ? accepts(EnumerationOf<ChannelType>::value, channel) : is_channel_argument(channel);
	if (wand == nullptr || !(accepted || check_enum_argument<ChannelType>(channel))) {
		return;
	}
	RETVAL_BOOL(set_depth(wand, static_cast<size_t>(depth), channel) == MagickTrue);
}

void magicksetimagedepth(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource, Long, Optional<Long, no_channel>> arguments;
	if (arguments.take(execute_data)) {
		auto [handle, depth, channel] = arguments.values();
		set_checked_depth(return_value, handle, depth, channel, false);
	}
}

/* The channel first, as in the library's call. */
void magicksetimagechanneldepth(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource, Long, Long> arguments;
	if (arguments.take(execute_data)) {
		auto [handle, channel, depth] = arguments.values();
		set_checked_depth(return_value, handle, depth, channel, true);
	}
}

/* The library answers the method it replaced, and nothing on an empty wand: asking for the image raises the exception. */
MagickBooleanType set_virtual_pixel_method(MagickWand *wand, VirtualPixelMethod method)
{
	if (GetImageFromMagickWand(wand) == nullptr) {
		return MagickFalse;
	}
	MagickSetImageVirtualPixelMethod(wand, method);
	return MagickTrue;
}

/*
 * Sets the colour indexes of rows first to last, from column x on, to zero, and their pixels to the
 * fill (or keeps the pixels when there is none), through the pixel cache row by row.
 */
#if QUILLET_MAGICK_VERSION >= 7
/* 7 keeps the indexes and the black of CMYK as channels of the pixels: those are set to zero. */
using Fill = PixelInfo;

void clear_rows(Image *image, size_t x, size_t first, size_t last, const Fill *fill)
{
	library::CoreException exception(image);
	size_t width = image->columns - x;
	bool indexed = GetPixelChannelTraits(image, IndexPixelChannel) != UndefinedPixelTrait;
	bool black = fill == nullptr && GetPixelChannelTraits(image, BlackPixelChannel) != UndefinedPixelTrait;
	for (size_t y = first; y < last; y++) {
		auto column = static_cast<ssize_t>(x);
		auto row = static_cast<ssize_t>(y);
		Quantum *pixels = fill == nullptr ? GetAuthenticPixels(image, column, row, width, 1, exception.get())
		                                  : QueueAuthenticPixels(image, column, row, width, 1, exception.get());
		if (pixels == nullptr) {
			return;
		}
		for (size_t at = 0; at < width; at++, pixels += GetPixelChannels(image)) {
			if (fill != nullptr) {
				SetPixelViaPixelInfo(image, fill, pixels);
			}
			if (indexed) {
				SetPixelIndex(image, 0, pixels);
			}
			if (black) {
				SetPixelBlack(image, 0, pixels);
			}
		}
		if (SyncAuthenticPixels(image, exception.get()) != MagickTrue) {
			return;
		}
	}
}

Fill zero_fill(Image *image)
{
	Fill fill;
	GetPixelInfo(image, &fill);
	return fill;
}
#else
using Fill = PixelPacket;

void clear_rows(Image *image, size_t x, size_t first, size_t last, const Fill *fill)
{
	size_t width = image->columns - x;
	for (size_t y = first; y < last; y++) {
		auto column = static_cast<ssize_t>(x);
		auto row = static_cast<ssize_t>(y);
		PixelPacket *pixels = fill == nullptr ? GetAuthenticPixels(image, column, row, width, 1, &image->exception)
		                                      : QueueAuthenticPixels(image, column, row, width, 1, &image->exception);
		if (pixels == nullptr) {
			return;
		}
		if (fill != nullptr) {
			std::fill_n(pixels, width, *fill);
		}
		if (IndexPacket *indexes = GetAuthenticIndexQueue(image)) {
			std::memset(indexes, 0, width * sizeof *indexes);
		}
		if (SyncAuthenticPixels(image, &image->exception) != MagickTrue) {
			return;
		}
	}
}

Fill zero_fill(Image *)
{
	return Fill{};
}
#endif

/*
 * The library sets the pixels it adds to the old rows to zero but leaves the rows it adds, and the
 * colour indexes it adds, as the heap held them. They are set to zero too (index 0 and its colour in
 * a palette image), so no stale memory reaches an image.
 */
void clear_added_pixels(Image *image, size_t old_columns, size_t old_rows)
{
	Fill fill = zero_fill(image);
	if (image->storage_class == PseudoClass && image->colormap != nullptr && image->colors > 0) {
		fill = image->colormap[0];
	}
	if (image->columns > old_columns) {
		clear_rows(image, old_columns, 0, old_rows, &fill);
	}
	clear_rows(image, 0, old_rows, image->rows, &fill);
}

/*
 * A new size for the current image. The library sets the new size before it makes room for the
 * pixels, and a failure after that would leave an image without them; so a clone shares the pixels
 * during the call (the library then resizes a copy), and a failure restores the old size, whose
 * pixels are still there.
 */
MagickBooleanType set_image_extent(MagickWand *wand, size_t columns, size_t rows)
{
	/* without images the library's own call leaves the exception, in its own name */
	if (MagickGetNumberImages(wand) == 0) {
		return MagickSetImageExtent(wand, columns, rows);
	}
	Image *image = GetImageFromMagickWand(wand);
	size_t old_columns = image->columns;
	size_t old_rows = image->rows;
	if (columns == 0 || rows == 0 || (columns == old_columns && rows == old_rows)) {
		return MagickSetImageExtent(wand, columns, rows);
	}
	Image *sharing = CloneImage(image, 0, 0, MagickTrue, library::CoreException(image).get());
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
	if (library::MagickSetImageBias(wand, bias) != MagickTrue) {
		return MagickFalse;
	}
	char text[64];
	std::snprintf(text, sizeof text, "%.17g", bias);
	return MagickSetImageProperty(wand, "bias", text);
}

/* "d" handed over as a signed count, truncated toward zero; NaN is 0, the rest is clamped to the type. */
struct TruncatedSigned : Double {
	static ssize_t pass(slot value)
	{
		constexpr double limit = 9223372036854775808.0;
		if (std::isnan(value)) {
			return 0;
		}
		if (value >= limit) {
			return std::numeric_limits<ssize_t>::max();
		}
		return value <= -limit ? std::numeric_limits<ssize_t>::min() : static_cast<ssize_t>(value);
	}
};

/*
 * The names of the image's artifacts, as its artifact getter finds them, but the module's own notes.
 * The library's list call lists the image's properties instead (6.9); without images it leaves its
 * reason on the wand.
 */
char **script_artifacts(MagickWand *wand, const char *pattern, size_t *count)
{
	if (MagickGetNumberImages(wand) == 0) {
		return MagickGetImageArtifacts(wand, pattern, count);
	}
	const Image *image = GetImageFromMagickWand(wand);
	return gathered_names([image](auto add) { library::each_artifact_name(image, add); },
		[](const char *name) { return strncasecmp(name, own_artifact_prefix, sizeof own_artifact_prefix - 1) == 0; }, count);
}

/*
 * The library steers operations by artifacts, draws one named as a pattern or clip path as commands,
 * and interprets the texts of the interpreted options: a value passes the checks of an option's.
 */
void magicksetimageartifact(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, NonEmptyString, StringOrNull> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, name, value] = arguments.values();
	set_checked_option(return_value, wand, name, value, MagickSetImageArtifact);
}

constexpr char colour_usage[] = "%s(): error in function call: function requires a MagickWand resource and a "
	"color PixelWand resource (or ImageMagick color string)";
constexpr char opacity_message[] =
	"%s(): value of opacity argument (%f) was invalid. Value must be normalized to \"0 <= opacity <= %0.0f\"";
constexpr char fuzz_message[] = "%s(): value of fuzz argument (%0.0f) was invalid. Fuzz value must match "
	"\"0 <= fuzz <= %0.0f\"";

/* The opacity level of every pixel, from 0 (transparent) to 1 (opaque). */
using Opacity = InRange<unit_bound, opacity_message>;
/* A colour distance, at most the whole quantum range. */
using Fuzz = InRange<quantum_bound, fuzz_message>;

/* 6.9 asserts in these calls on a wand without images: the query of the current image answers, with its reason. */
template <auto Call>
struct with_image {
	template <class... Rest>
	MagickBooleanType operator()(MagickWand *wand, Rest... rest) const
	{
		if (MagickGetNumberImages(wand) == 0) {
			MagickGetImage(wand);
			return MagickFalse;
		}
		return Call(wand, rest...);
	}
};

}

MagickBooleanType set_image_colorspace(MagickWand *wand, ColorspaceType colorspace)
{
	if (MagickGetNumberImages(wand) == 0) {
		return MagickSetImageColorspace(wand, colorspace);
	}
	Image *image = GetImageFromMagickWand(wand);
	bool gains_black = colorspace == CMYKColorspace && image->colorspace != CMYKColorspace && image->storage_class == DirectClass;
	if (MagickSetImageColorspace(wand, colorspace) != MagickTrue) {
		return MagickFalse;
	}
	if (gains_black) {
		clear_rows(image, 0, 0, image->rows, nullptr);
	}
	return MagickTrue;
}

/* The getter and the setter of an attribute that are plain library calls; the setter takes the kind given. */
#define QL_ATTRIBUTE(name, Name, ...) \
	QL_FE(magickgetimage##name, wrap<MagickGetImage##Name, Wand>), \
	QL_FE(magicksetimage##name, wrap<MagickSetImage##Name, Wand, __VA_ARGS__>)

extern const zend_function_entry image_attribute_functions[] = {
	QL_FE(magickgetimagefilename, wrap<MagickGetImageFilename, Wand>),
	QL_FE(magicksetimagefilename, wrap<MagickSetImageFilename, Wand, Optional<StringOrNull>>),
	QL_FE(magickgetimageformat, wrap<usable_format<MagickGetImageFormat>, Wand>),
	QL_FE(magicksetimageformat, wrap<set_image_format, Wand, FormatName>),
	QL_FE(magickgetimagecolorspace, wrap<MagickGetImageColorspace, Wand>),
	QL_FE(magicksetimagecolorspace, wrap<set_image_colorspace, Wand, Enum<ColorspaceType, Phase::after>>),
	QL_ATTRIBUTE(compose, Compose, Enum<CompositeOperator, Phase::after>),
	QL_ATTRIBUTE(compression, Compression, Enum<CompressionType, Phase::after>),
	QL_ATTRIBUTE(compressionquality, CompressionQuality, Truncated),
	QL_ATTRIBUTE(delay, Delay, Truncated),
	QL_FE(magickgetimagedepth, wrap<get_depth, Wand, Channel>),
	QL_FE(magicksetimagedepth, magicksetimagedepth),
	QL_ATTRIBUTE(dispose, Dispose, Enum<DisposeType, Phase::after>),
	QL_FE(magicksetimageextent, wrap<set_image_extent, Wand, Long, Long>),
	QL_FE(magicksetimagesize, wrap<set_image_extent, Wand, Long, Long>),
	QL_ATTRIBUTE(gamma, Gamma, Double),
	QL_FE(magicksetimagebias, wrap<set_image_bias, Wand, Double>),
	QL_ATTRIBUTE(interlacescheme, InterlaceScheme, Enum<InterlaceType, Phase::after>),
	QL_ATTRIBUTE(iterations, Iterations, Truncated),
	QL_FE(magickgetimagepage, wrap_filled<MagickGetImagePage, Filled<size_t, size_t, ssize_t, ssize_t>, Wand>),
	QL_FE(magicksetimagepage, wrap<MagickSetImagePage, Wand, Truncated, Truncated, Long, Long>),
	QL_ATTRIBUTE(renderingintent, RenderingIntent, Enum<RenderingIntent, Phase::after>),
	QL_FE(magickgetimageresolution, wrap_filled<MagickGetImageResolution, Filled<double, double>, Wand>),
	QL_FE(magicksetimageresolution, wrap<MagickSetImageResolution, Wand, Positive, Positive>),
	QL_ATTRIBUTE(scene, Scene, Truncated),
	QL_ATTRIBUTE(tickspersecond, TicksPerSecond, TruncatedSigned),
	QL_ATTRIBUTE(type, Type, Enum<ImageType, Phase::after>),
	QL_ATTRIBUTE(units, Units, Enum<ResolutionType, Phase::after>),
	QL_FE(magickgetimagevirtualpixelmethod, wrap<MagickGetImageVirtualPixelMethod, Wand>),
	QL_FE(magicksetimagevirtualpixelmethod, wrap<set_virtual_pixel_method, Wand, Enum<VirtualPixelMethod, Phase::after>>),

	/* the artifacts, properties and profiles of the image by name */
	QL_FE(magickgetimageartifact, wrap<MagickGetImageArtifact, Wand, NonEmptyString>),
	QL_FE(magicksetimageartifact, magicksetimageartifact),
	QL_FE(magickdeleteimageartifact, wrap<MagickDeleteImageArtifact, Wand, NonEmptyString>),
	QL_FE(magickgetimageartifacts, matching_names<script_artifacts>),
	QL_FE(magickgetimageproperties, matching_names<MagickGetImageProperties>),
	QL_FE(magickdeleteimageproperty, wrap<MagickDeleteImageProperty, Wand, NonEmptyString>),
	QL_FE(magickgetimageprofiles, matching_names<MagickGetImageProfiles>),
	/* orientation, alpha, and the attributes that colour operations consult */
	QL_ATTRIBUTE(orientation, Orientation, Enum<OrientationType, Phase::after>),
	QL_FE(magickgetimagealphachannel, wrap<MagickGetImageAlphaChannel, Wand>),
	QL_FE(magicksetimagealphachannel, wrap<library::MagickSetImageAlphaChannel, Wand, Enum<AlphaChannelType, Phase::after>>),
	QL_FE(magickgetimagematte, wrap<library::MagickGetImageMatte, Wand>),
	QL_FE(magicksetimagematte, wrap<MagickSetImageMatte, Wand, Bool>),
	QL_FE(magicksetimageopacity, wrap<library::MagickSetImageOpacity, Wand, Opacity>),
	QL_ATTRIBUTE(gravity, Gravity, Enum<GravityType, Phase::after>),
	QL_ATTRIBUTE(interpolatemethod, InterpolateMethod, Enum<InterpolatePixelMethod, Phase::after>),
	QL_ATTRIBUTE(endian, Endian, Enum<EndianType, Phase::after>),
	QL_ATTRIBUTE(fuzz, Fuzz, Fuzz),
	QL_FE(magickgetimagechanneldepth, wrap<image_channel_depth, Wand, Enum<ChannelType, Phase::after>>),
	QL_FE(magicksetimagechanneldepth, magicksetimagechanneldepth),
	QL_FE(magickgetimagelength, wrap_filled<MagickGetImageLength, Filled<MagickSizeType>, Wand>),
	QL_FE(magicksetimagecolor, wrap_counted<with_image<MagickSetImageColor>{}, colour_usage, MagickWand, AColour>),
	QL_FE(magickgetimageclipmask, wrap<library::MagickGetImageClipMask, Wand>),
	QL_FE(magicksetimageclipmask, wrap<with_image<library::MagickSetImageClipMask>{}, Wand, Wand>),
	ZEND_FE_END
};

}
