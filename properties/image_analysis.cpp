/* Measurements of the current image of a MagickWand. */
#include "common/file_policy.h"
#include "common/handlers.h"
#include "common/image_list.h"

namespace quillet {
namespace {

/* A wand whose current image is described: the library reads the tiles a montage's directory names. */
struct DescribedWand : Wand {
	static constexpr bool checks_after = true;
	static bool after(slot &value, Deferred &errors) { return image_directories_allowed(GetImageFromMagickWand(value.wand), false, errors); }
};

/* The size in bytes: a PHP integer holds the library's whole size here, so none of it is cut off. */
zend_long image_size(MagickWand *wand)
{
	MagickSizeType size = library::MagickGetImageSize(wand);
	return size > static_cast<MagickSizeType>(ZEND_LONG_MAX) ? ZEND_LONG_MAX : static_cast<zend_long>(size);
}

/* The channel comes last among the arguments but before the answers among the library's parameters. */
MagickBooleanType image_extrema(MagickWand *wand, zend_long channel, size_t *minimum, size_t *maximum)
{
	if (channel == no_channel) {
		return library::MagickGetImageExtrema(wand, minimum, maximum);
	}
	return library::MagickGetImageChannelExtrema(wand, static_cast<ChannelType>(channel), minimum, maximum);
}

MagickBooleanType image_distortion(MagickWand *wand, MagickWand *reference, MetricType metric, zend_long channel, double *distortion)
{
	if (channel == no_channel) {
		return library::MagickGetImageDistortion(wand, reference, metric, distortion);
	}
	return library::MagickGetImageChannelDistortion(wand, reference, static_cast<ChannelType>(channel), metric, distortion);
}

/* The names of the measuring calls, for the refusal of a pinged image. */
constexpr char colors_call[] = "MagickGetImageColors";
constexpr char ink_call[] = "library::MagickGetImageTotalInkDensity";
constexpr char signature_call[] = "MagickGetImageSignature";
constexpr char describe_call[] = "MagickDescribeImage";
constexpr char identify_call[] = "MagickIdentifyImage";
constexpr char mean_call[] = "library::MagickGetImageChannelMean";
constexpr char extrema_call[] = "MagickGetImageExtrema";
constexpr char distortion_call[] = "MagickGetImageDistortion";
constexpr char histogram_call[] = "MagickGetImageHistogram";

/*
 * One new PixelWand per distinct colour, carrying the number of its pixels as its colour count. The
 * library fills in the colour's index only for colormapped and CMYK images: elsewhere it is left
 * uninitialised, so it is set to 0 here.
 */
void magickgetimagehistogram(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	MagickWand *wand = arguments.primary();
	size_t count = 0;
	PixelWand **wands = with_pixels<MagickGetImageHistogram, histogram_call>{}(wand, &count);
	if (wands == nullptr) {
		RETURN_FALSE;
	}
	const Image *image = GetImageFromMagickWand(wand);
	if (image->storage_class != PseudoClass && image->colorspace != CMYKColorspace) {
		for (size_t at = 0; at < count && wands[at] != nullptr; at++) {
			PixelSetIndex(wands[at], 0);
		}
	}
	ResultArray result(return_value);
	size_t registered = register_pixel_wands(result, wands, count, le_PixelWand);
	MagickRelinquishMemory(wands);
	report_short_wand_list(registered, count);
}

}

extern const zend_function_entry image_analysis_functions[] = {
	QL_FE(magickgetimagewidth, wrap<MagickGetImageWidth, Wand>),
	QL_FE(magickgetimageheight, wrap<MagickGetImageHeight, Wand>),
	QL_FE(magickgetimagesize, wrap<image_size, Wand>),
	QL_FE(magickgetimagecolors, wrap<with_pixels<MagickGetImageColors, colors_call>{}, Wand>),
	QL_FE(magickgetimagetotalinkdensity, wrap<with_pixels<library::MagickGetImageTotalInkDensity, ink_call>{}, Wand>),
	QL_FE(magickgetimagesignature, wrap<with_pixels<MagickGetImageSignature, signature_call>{}, Wand>),
	QL_FE(magickdescribeimage, wrap<with_pixels<library::MagickDescribeImage, describe_call>{}, DescribedWand>),
	QL_FE(magickidentifyimage, wrap<with_pixels<MagickIdentifyImage, identify_call>{}, DescribedWand>),
	QL_FE(magickgetimagechannelmean, wrap_filled<with_pixels<library::MagickGetImageChannelMean, mean_call>{}, Filled<double, double>, Wand,
		Enum<ChannelType>>),
	QL_FE(magickgetimageextrema, wrap_filled<with_pixels<image_extrema, extrema_call>{}, Filled<size_t, size_t>, Wand, Channel>),
	QL_FE(magickgetimagedistortion, wrap_filled<with_pixels<image_distortion, distortion_call>{}, Filled<double>, Wand, Wand,
		Enum<MetricType, Phase::after>, Channel>),
	QL_FE(magickgetimagehistogram, magickgetimagehistogram),
	ZEND_FE_END
};

}
