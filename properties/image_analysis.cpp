/* Measurements of the current image of a MagickWand. */
#include "common/file_policy.h"
#include "common/handlers.h"
#include "common/image_list.h"

#include <iterator>
#include <string>
#include <utility>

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

/*
 * The plain call, or with a channel its channel variant: the channel comes last among the arguments
 * but before the answers among the library's parameters.
 */
template <auto Plain, auto Channeled>
struct channel_before_answers {
	template <class... Answers>
	MagickBooleanType operator()(MagickWand *wand, zend_long channel, Answers... answers) const
	{
		if (channel == no_channel) {
			return Plain(wand, answers...);
		}
		return Channeled(wand, static_cast<ChannelType>(channel), answers...);
	}
};

constexpr auto image_extrema = channel_before_answers<library::MagickGetImageExtrema, library::MagickGetImageChannelExtrema>{};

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
constexpr char range_call[] = "MagickGetImageRange";
constexpr char channel_range_call[] = "MagickGetImageChannelRange";
constexpr char kurtosis_call[] = "MagickGetImageChannelKurtosis";
constexpr char statistics_call[] = "MagickGetImageChannelStatistics";
constexpr char features_call[] = "MagickGetImageChannelFeatures";
constexpr char channel_distortion_call[] = "MagickGetImageChannelDistortion";
constexpr char distortions_call[] = "MagickGetImageChannelDistortions";
constexpr char similarity_call[] = "MagickSimilarityImage";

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

/*
 * Ranges, kurtosis, statistics, texture features, distortions per channel, the similarity search,
 * the unique colours and the evaluation of a list.
 */

constexpr auto image_range = channel_before_answers<MagickGetImageRange, library::MagickGetImageChannelRange>{};

/*
 * The channels of the image as the per-channel results list them, under keys both library versions
 * share: red, green and blue (cyan, magenta and yellow in a CMYK image), black in a CMYK image, alpha
 * where the image has it, and all for the library's summary over the channels where it makes one.
 */
template <class F>
void each_channel(const Image *image, library::KeptBy kept, bool summary, F &&f)
{
	library::ChannelPlaces at = library::channel_places(image, kept);
	f("red", at.red);
	f("green", at.green);
	f("blue", at.blue);
	if (image->colorspace == CMYKColorspace) {
		f("black", at.black);
	}
	if (library::has_alpha(image)) {
		f("alpha", at.alpha);
	}
	if (summary) {
		f("all", at.all);
	}
}

void magickgetimagechannelstatistics(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	MagickWand *wand = arguments.primary();
	ChannelStatistics *statistics = with_pixels<library::MagickGetImageChannelStatistics, statistics_call>{}(wand);
	if (statistics == nullptr) {
		RETURN_FALSE;
	}
	array_init(return_value);
	each_channel(GetImageFromMagickWand(wand), library::KeptBy::channel, true, [&](const char *key, size_t at) {
		const ChannelStatistics &one = statistics[at];
		zval channel;
		array_init(&channel);
		add_assoc_long(&channel, "depth", static_cast<zend_long>(one.depth));
		add_assoc_double(&channel, "minima", one.minima);
		add_assoc_double(&channel, "maxima", one.maxima);
		add_assoc_double(&channel, "mean", one.mean);
		add_assoc_double(&channel, "standard_deviation", one.standard_deviation);
		add_assoc_double(&channel, "kurtosis", one.kurtosis);
		add_assoc_double(&channel, "skewness", one.skewness);
		add_assoc_double(&channel, "entropy", one.entropy);
		add_assoc_zval(return_value, key, &channel);
	});
	MagickRelinquishMemory(statistics);
}

/* The Haralick features, each measured in four directions. */
constexpr std::pair<const char *, double (ChannelFeatures::*)[4]> feature_names[] = {
	{"angular_second_moment", &ChannelFeatures::angular_second_moment},
	{"contrast", &ChannelFeatures::contrast},
	{"correlation", &ChannelFeatures::correlation},
	{"variance_sum_of_squares", &ChannelFeatures::variance_sum_of_squares},
	{"inverse_difference_moment", &ChannelFeatures::inverse_difference_moment},
	{"sum_average", &ChannelFeatures::sum_average},
	{"sum_variance", &ChannelFeatures::sum_variance},
	{"sum_entropy", &ChannelFeatures::sum_entropy},
	{"entropy", &ChannelFeatures::entropy},
	{"difference_variance", &ChannelFeatures::difference_variance},
	{"difference_entropy", &ChannelFeatures::difference_entropy},
	{"measure_of_correlation_1", &ChannelFeatures::measure_of_correlation_1},
	{"measure_of_correlation_2", &ChannelFeatures::measure_of_correlation_2},
	{"maximum_correlation_coefficient", &ChannelFeatures::maximum_correlation_coefficient},
};
constexpr const char *directions[] = {"horizontal", "vertical", "left_diagonal", "right_diagonal"};

/*
 * The library's texture features read, for every row, a band of (width + 2 x distance) by (distance
 * + 2) pixels, then build for each channel a matrix of its levels squared, which a loop over the
 * levels cubed walks. A distance of 999 over 1000x1000 pixels takes a minute; 512 levels in a channel
 * (a 16-bit image may have 65536) take 16 seconds and 100 MB. Calls past these bounds are refused.
 */
constexpr double feature_read_budget = 1073741824.0; /* 2^30 pixels */
constexpr size_t feature_level_limit = 512;

/* Whether some channel of the image has more than the limit of distinct levels (the library's levels are its samples). */
bool more_levels_than(MagickWand *wand, size_t limit)
{
	const Image *image = GetImageFromMagickWand(wand);
	std::string map = image->colorspace == CMYKColorspace ? "CMYK" : "RGB";
	if (library::has_alpha(image)) {
		map += 'A';
	}
	size_t columns = image->columns;
	size_t channels = map.size();
	constexpr size_t levels = 65536;
	auto *seen = static_cast<unsigned char *>(ecalloc(channels, levels / 8));
	auto *row = static_cast<unsigned short *>(ecalloc(columns * channels, sizeof(unsigned short)));
	size_t *counts = static_cast<size_t *>(ecalloc(channels, sizeof(size_t)));
	bool more = false;
	for (size_t y = 0; !more && y < image->rows; y++) {
		if (library::MagickGetImagePixels(wand, 0, static_cast<ssize_t>(y), columns, 1, map.c_str(), ShortPixel, row) != MagickTrue) {
			break;
		}
		for (size_t at = 0; at < columns * channels; at++) {
			size_t channel = at % channels;
			unsigned char &byte = seen[channel * (levels / 8) + row[at] / 8];
			unsigned char bit = static_cast<unsigned char>(1u << (row[at] % 8));
			if ((byte & bit) == 0) {
				byte |= bit;
				more = more || ++counts[channel] > limit;
			}
		}
	}
	efree(counts);
	efree(row);
	efree(seen);
	return more;
}

bool affordable_features(MagickWand *wand, size_t distance)
{
	if (MagickGetNumberImages(wand) == 0 || GetImageFromMagickWand(wand)->ping != MagickFalse) {
		return true;
	}
	double columns = static_cast<double>(MagickGetImageWidth(wand));
	double rows = static_cast<double>(MagickGetImageHeight(wand));
	double band = static_cast<double>(distance);
	if (!within_budget(rows * (columns + 2.0 * band) * (band + 2.0), feature_read_budget,
		    "%s(): features at a distance of %.0f over an image of %.0fx%.0f pixels would read %.3g pixels, more than the %.3g a "
		    "call may read", band, columns, rows)) {
		return false;
	}
	if (more_levels_than(wand, feature_level_limit)) {
		reportf("%s(): the image has more than %d levels in a channel, more than a call may measure (fewer levels, such as a depth of "
			"8, can be measured)", static_cast<int>(feature_level_limit));
		return false;
	}
	return true;
}

void magickgetimagechannelfeatures(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Truncated> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, distance] = arguments.values();
	if (!affordable_features(wand, distance)) {
		return;
	}
	ChannelFeatures *features = with_pixels<library::MagickGetImageChannelFeatures, features_call>{}(wand, distance);
	if (features == nullptr) {
		RETURN_FALSE;
	}
	array_init(return_value);
	each_channel(GetImageFromMagickWand(wand), library::KeptBy::channel, false, [&](const char *key, size_t at) {
		zval channel;
		array_init(&channel);
		for (auto [name, member] : feature_names) {
			zval measured;
			array_init(&measured);
			for (size_t direction = 0; direction < std::size(directions); direction++) {
				add_assoc_double(&measured, directions[direction], (features[at].*member)[direction]);
			}
			add_assoc_zval(&channel, name, &measured);
		}
		add_assoc_zval(return_value, key, &channel);
	});
	MagickRelinquishMemory(features);
}

void magickgetimagechanneldistortions(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Wand, Enum<MetricType, Phase::after>> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, reference, metric] = arguments.values();
	double *distortions = with_pixels<library::MagickGetImageChannelDistortions, distortions_call>{}(wand, reference, metric);
	if (distortions == nullptr) {
		RETURN_FALSE;
	}
	array_init(return_value);
	each_channel(GetImageFromMagickWand(wand), library::KeptBy::place_in_pixel, true, [&](const char *key, size_t at) {
		add_assoc_double(return_value, key, distortions[at]);
	});
	MagickRelinquishMemory(distortions);
}

/* The difference image and the distortion, as magickcompareimages gives them. */
void magickcompareimagechannels(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Wand, Enum<ChannelType>, Enum<MetricType>> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, reference, channel, metric] = arguments.values();
	double distortion = 0.0;
	MagickWand *difference = library::MagickCompareImageChannels(wand, reference, channel, metric, &distortion);
	deliver_wand_with(return_value, difference, distortion);
}

/*
 * The library compares the reference with the image at every offset where it fits, each comparison a
 * copy of the place and a measure of it: some 11 microseconds an offset and 20 nanoseconds a pixel
 * of the reference here, so a 100x100 reference in a 2000x2000 image takes half an hour. A search
 * past this many steps (an offset counted as 512 pixels) is refused.
 */
constexpr double similarity_step_budget = 536870912.0; /* 2^29 */
constexpr double similarity_offset_steps = 512.0;

bool affordable_search(MagickWand *wand, MagickWand *reference)
{
	if (MagickGetNumberImages(wand) == 0 || MagickGetNumberImages(reference) == 0) {
		return true;
	}
	double columns = static_cast<double>(MagickGetImageWidth(wand));
	double rows = static_cast<double>(MagickGetImageHeight(wand));
	double width = static_cast<double>(MagickGetImageWidth(reference));
	double height = static_cast<double>(MagickGetImageHeight(reference));
	if (width > columns || height > rows) {
		/* fits nowhere: the library answers at once */
		return true;
	}
	return within_budget((columns - width + 1.0) * (rows - height + 1.0) * (width * height + similarity_offset_steps),
		similarity_step_budget, "%s(): a search for a %.0fx%.0f reference in an image of %.0fx%.0f pixels would take %.3g steps, "
		"more than the %.3g a call may take", width, height, columns, rows);
}

/* The map of the similarity at each offset, the best similarity and its offset. */
void magicksimilarityimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Wand> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, reference] = arguments.values();
	if (refuse_pinged(wand, false, similarity_call)) {
		RETURN_FALSE;
	}
	if (!affordable_search(wand, reference)) {
		return;
	}
	RectangleInfo offset{};
	double similarity = 0.0;
	MagickWand *map = library::MagickSimilarityImage(wand, reference, &offset, &similarity);
	deliver_wand_with(return_value, map, similarity, static_cast<zend_long>(offset.x), static_cast<zend_long>(offset.y));
}

/*
 * The library keeps the pixels of every frame at once, for each column of the widest: 500 frames of
 * 16000x1 took 550 MB outside PHP's memory limit on 6.9 and 3.9 GB on 7. A list is evaluated only
 * when the request may still take that.
 */
MagickWand *evaluate_images(MagickWand *wand, MagickEvaluateOperator op)
{
	FirstImage first(wand);
	size_t frames = MagickGetNumberImages(wand);
	size_t widest = 0;
	for (Image *image = GetFirstImageInList(frames > 0 ? GetImageFromMagickWand(wand) : nullptr); image != nullptr;
		image = GetNextImageInList(image)) {
		widest = std::max(widest, image->columns);
	}
	if (frames > 0 && !library_memory_affordable(frames, widest * library::evaluation_footprint)) {
		reportf("%s(): evaluating %ld images of up to %ld columns needs more memory than the request may still take",
			static_cast<long>(frames), static_cast<long>(widest));
		return nullptr;
	}
	return MagickEvaluateImages(wand, op);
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
	/* ranges, kurtosis, statistics, features, distortions per channel, similarity, unique colours, list evaluation */
	QL_FE(magickgetimagerange, wrap_filled<with_pixels<image_range, range_call>{}, Filled<double, double>, Wand, Channel>),
	QL_FE(magickgetimagechannelrange, wrap_filled<with_pixels<library::MagickGetImageChannelRange, channel_range_call>{},
		Filled<double, double>, Wand, Enum<ChannelType>>),
	QL_FE(magickgetimagechannelkurtosis, wrap_filled<with_pixels<library::MagickGetImageChannelKurtosis, kurtosis_call>{},
		Filled<double, double>, Wand, Enum<ChannelType>>),
	QL_FE(magickgetimagechannelstatistics, magickgetimagechannelstatistics),
	QL_FE(magickgetimagechannelfeatures, magickgetimagechannelfeatures),
	QL_FE(magickgetimagechanneldistortion, wrap_filled<with_pixels<library::MagickGetImageChannelDistortion, channel_distortion_call>{},
		Filled<double>, Wand, Wand, Enum<ChannelType, Phase::after>, Enum<MetricType, Phase::after>>),
	QL_FE(magickgetimagechanneldistortions, magickgetimagechanneldistortions),
	QL_FE(magickcompareimagechannels, magickcompareimagechannels),
	QL_FE(magicksimilarityimage, magicksimilarityimage),
	QL_FE(magickuniqueimagecolors, wrap<MagickUniqueImageColors, Wand>),
	QL_FE(magickevaluateimages, wrap<evaluate_images, Wand, Enum<MagickEvaluateOperator>>),
	ZEND_FE_END
};

}
