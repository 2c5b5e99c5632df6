/* Settings of a MagickWand itself, as opposed to those of its images: the next read and write use them. */
#include "common/file_policy.h"
#include "common/handlers.h"
#include "draw/kinds.h"

namespace quillet {
namespace {

constexpr char background_usage[] = "%s(): error in function call: function requires a MagickWand resource and a "
	"background color PixelWand resource (or ImageMagick color string)";

/* "l" of at least 1, tested before the handles. */
struct AtLeastOne : Long {
	static bool before(slot &value)
	{
		if (value < 1) {
			report("this function does not accept arguments with values less than 1");
			return false;
		}
		return true;
	}
};

/* An option never set reads as "", never as FALSE. */
void magickgetoption(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, NonEmptyString> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	char *value = arguments.apply(MagickGetOption);
	if (value == nullptr) {
		RETURN_EMPTY_STRING();
	}
	RETVAL_STRING(value);
	MagickRelinquishMemory(value);
}

/* An option whose value the library reads a file for or interprets passes the file policy first. */
void magicksetoption(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, NonEmptyString, StringOrNull> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, key, value] = arguments.values();
	set_checked_option(return_value, wand, key, value);
}

/*
 * The library joins the factors into one text, copying it again for each factor: a long list would
 * take minutes. No coder reads more than a few (JPEG reads ten), so a longer list is refused.
 */
constexpr size_t most_sampling_factors = 4096;

/* An empty list leaves the wand's factors as they are. */
MagickBooleanType set_sampling_factors(MagickWand *wand, size_t count, const double *factors)
{
	if (count > most_sampling_factors) {
		return MagickFalse;
	}
	return count == 0 ? MagickTrue : MagickSetSamplingFactors(wand, count, factors);
}

void magickgetsamplingfactors(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	size_t count = 0;
	double *factors = MagickGetSamplingFactors(arguments.primary(), &count);
	ResultArray result(return_value, ResultArray::Wording::return_array);
	if (factors == nullptr) {
		return;
	}
	for (size_t at = 0; at < count && result.add(factors[at]); at++) {
	}
	MagickRelinquishMemory(factors);
	result.finish();
}

/* The names of the wand's options, with images or without (the library's list call wants images). */
char **wand_options(MagickWand *wand, const char *pattern, size_t *count)
{
	ImageInfo *settings = library::wand_settings(wand);
	if (settings == nullptr) {
		return MagickGetOptions(wand, pattern, count);
	}
	return gathered_names([settings](auto add) {
		ResetImageOptionIterator(settings);
		for (const char *name = GetNextImageOption(settings); name != nullptr; name = GetNextImageOption(settings)) {
			add(name);
		}
	}, [](const char *) { return false; }, count);
}

}

extern const zend_function_entry wand_setting_functions[] = {
	QL_FE(magickgetfilename, wrap<MagickGetFilename, Wand>),
	QL_FE(magicksetfilename, wrap<MagickSetFilename, Wand, Optional<StringOrNull>>),
	QL_FE(magickgetformat, wrap<usable_format<MagickGetFormat>, Wand>),
	QL_FE(magicksetformat, wrap<MagickSetFormat, Wand, FormatName>),
	QL_FE(magickgetcompression, wrap<MagickGetCompression, Wand>),
	QL_FE(magicksetcompression, wrap<MagickSetCompression, Wand, Enum<CompressionType, Phase::after>>),
	QL_FE(magickgetcompressionquality, wrap<MagickGetCompressionQuality, Wand>),
	QL_FE(magicksetcompressionquality, wrap<MagickSetCompressionQuality, Wand, Truncated>),
	QL_FE(magickgetinterlacescheme, wrap<MagickGetInterlaceScheme, Wand>),
	QL_FE(magicksetinterlacescheme, wrap<MagickSetInterlaceScheme, Wand, Enum<InterlaceType, Phase::after>>),
	QL_FE(magicksettype, wrap<MagickSetType, Wand, Enum<ImageType, Phase::after>>),
	QL_FE(magickgetoption, magickgetoption),
	QL_FE(magicksetoption, magicksetoption),
	QL_FE(magickgetpage, wrap_filled<MagickGetPage, Filled<size_t, size_t, ssize_t, ssize_t>, Wand>),
	QL_FE(magicksetpage, wrap<MagickSetPage, Wand, Truncated, Truncated, Long, Long>),
	QL_FE(magicksetpassphrase, wrap<MagickSetPassphrase, Wand, NonEmptyString>),
	QL_FE(magicksetresolution, wrap<MagickSetResolution, Wand, Positive, Positive>),
	QL_FE(magickgetsamplingfactors, magickgetsamplingfactors),
	QL_FE(magicksetsamplingfactors, wrap<set_sampling_factors, Wand, DoubleArray>),
	QL_FE(magickgetsize, wrap_filled<MagickGetSize, Filled<size_t, size_t>, Wand>),
	QL_FE(magickgetwandsize, wrap_filled<MagickGetSize, Filled<size_t, size_t>, Wand>),
	QL_FE(magicksetsize, wrap<MagickSetSize, Wand, AtLeastOne, AtLeastOne>),
	QL_FE(magicksetwandsize, wrap<MagickSetSize, Wand, AtLeastOne, AtLeastOne>),
	QL_FE(magicksetbackgroundcolor, wrap_counted<MagickSetBackgroundColor, background_usage, MagickWand, AColour>),

	/* the later settings: options listed and deleted, text, colourspace, depth and the region read */
	QL_FE(magickgetoptions, matching_names<wand_options>),
	QL_FE(magickdeleteoption, wrap<MagickDeleteOption, Wand, NonEmptyString>),
	QL_FE(magickgetresolution, wrap_filled<MagickGetResolution, Filled<double, double>, Wand>),
	QL_FE(magickgetsizeoffset, wrap_filled<MagickGetSizeOffset, Filled<ssize_t>, Wand>),
	QL_FE(magicksetsizeoffset, wrap<MagickSetSizeOffset, Wand, AtLeastOne, AtLeastOne, Offset>),
	QL_FE(magickgetpointsize, wrap<MagickGetPointsize, Wand>),
	QL_FE(magicksetpointsize, wrap<MagickSetPointsize, Wand, Double>),
	QL_FE(magickgetfont, wrap<MagickGetFont, Wand>),
	QL_FE(magicksetfont, with_readable_file<MagickWand, set_font_file<MagickWand, MagickSetFont>, false>),
	QL_FE(magickgetantialias, wrap<MagickGetAntialias, Wand>),
	QL_FE(magicksetantialias, wrap<MagickSetAntialias, Wand, Bool>),
	QL_FE(magickgetcolorspace, wrap<MagickGetColorspace, Wand>),
	QL_FE(magicksetcolorspace, wrap<MagickSetColorspace, Wand, Enum<ColorspaceType, Phase::after>>),
	QL_FE(magickgettype, wrap<MagickGetType, Wand>),
	QL_FE(magicksetdepth, wrap<MagickSetDepth, Wand, LongExtent>),
	QL_FE(magicksetextract, wrap<MagickSetExtract, Wand, StringOrNull>),
	QL_FE(magickgetbackgroundcolor, wrap<MagickGetBackgroundColor, Wand>),
	/* orientation, gravity and interpolation of the images to come */
	QL_FE(magickgetorientation, wrap<MagickGetOrientation, Wand>),
	QL_FE(magicksetorientation, wrap<MagickSetOrientation, Wand, Enum<OrientationType, Phase::after>>),
	QL_FE(magickgetgravity, wrap<MagickGetGravity, Wand>),
	QL_FE(magicksetgravity, wrap<MagickSetGravity, Wand, Enum<GravityType, Phase::after>>),
	QL_FE(magickgetinterpolatemethod, wrap<MagickGetInterpolateMethod, Wand>),
	QL_FE(magicksetinterpolatemethod, wrap<MagickSetInterpolateMethod, Wand, Enum<InterpolatePixelMethod, Phase::after>>),
	ZEND_FE_END
};

}
