/* Colour and tone operations on the current image. */
#include "common/handlers.h"

#include <cctype>
#include <cmath>
#include <cstring>

namespace quillet {
namespace {

constexpr char tint_usage[] = "%s(): error in function call: function requires a MagickWand resource and a tint color "
	"PixelWand resource (or ImageMagick color string)";
constexpr char black_threshold_usage[] = "%s(): error in function call: function requires a MagickWand resource, a "
	"threshold color PixelWand resource (or ImageMagick color string)";
constexpr char white_threshold_usage[] = "%s(): error in function call: function requires a MagickWand resource and a "
	"threshold color PixelWand resource (or ImageMagick color string)";

/* The window of an adaptive threshold, in pixels each way: the library slides sums over it, so it costs as a line does. */
template <const char *Name>
using Window = Bounded<Name, line_kernel_bound, Truncated>;

/*
 * The library's recolouring builds a kernel for the matrix and loses the kernel's own values (8 bytes
 * a call): the matrix goes to its colour-matrix call here, in a kernel of ours whose values are freed.
 */
MagickBooleanType recolor_image(MagickWand *wand, size_t order, const double *matrix)
{
	KernelInfo *kernel = library::AcquireKernelInfo("1");
	if (kernel == nullptr) {
		return MagickFalse;
	}
	RelinquishAlignedMemory(kernel->values);
	kernel->width = order;
	kernel->height = order;
	kernel->values = const_cast<double *>(matrix);
	MagickBooleanType done = MagickColorMatrixImage(wand, kernel);
	/* the matrix is the call's own, not the kernel's */
	kernel->values = nullptr;
	DestroyKernelInfo(kernel);
	return done;
}

/*
 * The library shifts a sample one bit at a time, as many times as the value says: 2^31 shifts take
 * over an hour on a small image. Its samples are clamped to the quantum range, so past the quantum
 * depth a left shift has made every sample 0 or the range and a right shift every sample 0: the
 * shift stops there, with the same pixels.
 */
double bounded_shift(MagickEvaluateOperator op, double value)
{
	double depth = std::ilogb(module_quantum_range) + 2.0;
	bool shift = op == LeftShiftEvaluateOperator || op == RightShiftEvaluateOperator;
	return shift && value > depth ? depth : value;
}

/*
 * The library's evaluation first gives the image a pixel cache of its own class, and when that fails
 * (the resource limits allow none) it aborts the process on an assertion, as it reports the failure
 * into the image's own exception. That step is taken here first, its failure reported on the wand.
 */
bool evaluable(MagickWand *wand)
{
	if (MagickGetNumberImages(wand) == 0) {
		return true;
	}
	return library::set_storage_class(wand, GetImageFromMagickWand(wand), DirectClass);
}

MagickBooleanType evaluate_image(MagickWand *wand, MagickEvaluateOperator op, double value)
{
	return evaluable(wand) ? MagickEvaluateImage(wand, op, bounded_shift(op, value)) : MagickFalse;
}

MagickBooleanType evaluate_image_channel(MagickWand *wand, ChannelType channel, MagickEvaluateOperator op, double value)
{
	return evaluable(wand) ? library::MagickEvaluateImageChannel(wand, channel, op, bounded_shift(op, value)) : MagickFalse;
}

/*
 * The name of a clip path: the library ends it at a line end and takes what follows as the language
 * to trace the path in (PostScript, decoded by an outside program), so control characters are refused.
 */
struct ClipPathName : NonEmptyString {
	static bool before(slot &value)
	{
		if (!NonEmptyString::before(value)) {
			return false;
		}
		for (size_t at = 0; at < ZSTR_LEN(value); at++) {
			if (std::iscntrl(static_cast<unsigned char>(ZSTR_VAL(value)[at]))) {
				report("Parameter cannot contain control characters");
				return false;
			}
		}
		return true;
	}
};

/* A clip path of the image's own, once the format its name selects passes the policy. */
void clip_image_path(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, ClipPathName, Bool> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, path, inside] = arguments.values();
	Deferred errors;
	if (!check_clip_path_name(wand, path, errors)) {
		errors.raise();
		return;
	}
	RETURN_BOOL(library::MagickClipImagePath(wand, path, inside) == MagickTrue);
}

/* Colour and tone: tone curves, colour lookups, sparse colours and segmentation. */

/* A square colour matrix: the library reads no more than 6 x 6 of it, and quietly leaves the rest. */
struct ColourMatrix : Kernel {
	static constexpr size_t most = 36;
	static bool before(slot &value)
	{
		if (!Kernel::before(value)) {
			return false;
		}
		if (zend_hash_num_elements(Z_ARRVAL_P(value.arg)) > most) {
			report("array parameter was too large; a color matrix may contain at most 36 (6x6) doubles");
			return false;
		}
		return true;
	}
};

/*
 * A colour decision list is XML that the library parses itself, and its parser expands the entities
 * a document type declares there (entities of entities grow the text without bound). Plain CDL has
 * elements, text and comments only: any other declaration ("<!" not opening a comment) is refused.
 */
bool plain_markup(const char *text)
{
	for (const char *at = std::strstr(text, "<!"); at != nullptr; at = std::strstr(at, "<!")) {
		if (std::strncmp(at, "<!--", 4) != 0) {
			return false;
		}
		const char *end = std::strstr(at + 4, "-->");
		if (end == nullptr) {
			return false; /* no plain text either */
		}
		at = end + 3;
	}
	return true;
}

struct DecisionList : NonEmptyString {
	static bool before(slot &value)
	{
		if (!NonEmptyString::before(value)) {
			return false;
		}
		if (!plain_markup(ZSTR_VAL(value))) {
			report("the color decision list may hold elements, text and comments only; a document type or other declaration is not accepted");
			return false;
		}
		return true;
	}
};

/*
 * The library writes its verbose report of a segmentation to the process's own standard output, past
 * the host's output layer (into the headers of a CGI response): only a quiet segmentation is taken.
 */
struct Quiet : Bool {
	static bool before(slot &value)
	{
		if (value) {
			report("verbose segmentation is not supported: the library would write its report to the process's standard output");
			return false;
		}
		return true;
	}
};

/* Numbers a call works through for each pixel: refused when empty, before the handles. */
struct Numbers : DoubleArray {
	static bool before(slot &value)
	{
		if (zend_hash_num_elements(Z_ARRVAL_P(value.arg)) == 0) {
			report("the array parameter was empty");
			return false;
		}
		return true;
	}
};

/*
 * Interpolated colours and polynomials cost their points or terms for every pixel: 1000 points of an
 * inverse-distance colouring over a megapixel take about 17 seconds, a polynomial of 1000 terms 11.
 * A call that would take more steps than this is refused.
 */
constexpr double colour_step_budget = 268435456.0; /* 2^28 */

bool affordable_steps(MagickWand *wand, double per_pixel, const char *unit, Deferred &refusal)
{
	if (MagickGetNumberImages(wand) == 0) {
		return true;
	}
	double pixels = static_cast<double>(MagickGetImageWidth(wand)) * static_cast<double>(MagickGetImageHeight(wand));
	if (pixels * per_pixel > colour_step_budget) {
		refusal.format("%s(): %.0f %s over an image of %.0f pixels would take %.3g steps, more than the %.3g a call may take", per_pixel,
			unit, pixels, pixels * per_pixel, colour_step_budget);
		return false;
	}
	return true;
}

/* The number of parameters a function takes: a polynomial's coefficients, or up to 4 of the others'. */
bool function_parameters(MagickWand *wand, MagickFunction function, size_t count, const double *, zend_long, Deferred &refusal)
{
	if (function == PolynomialFunction) {
		return affordable_steps(wand, static_cast<double>(count), "polynomial terms", refusal);
	}
	if (count > 4) {
		refusal.format("%s(): function requires 1 to 4 parameters for this function; %ld were given", static_cast<long>(count));
		return false;
	}
	return true;
}

/*
 * The points of a sparse colour: x, y and a value from 0 to 1 for each channel the call changes on
 * the current image. The inverse-distance methods weigh every point at every pixel. The library's
 * polynomial fit reads past the points it is given and makes colours unrelated to them (a surface of
 * blue points comes out black), on both versions: it is refused.
 */
bool sparse_points(MagickWand *wand, SparseColorMethod method, size_t count, const double *, zend_long channel, Deferred &refusal)
{
	if (method == PolynomialColorInterpolate) {
		refusal.fixed("the polynomial sparse colour of the library reads past its points and makes wrong colours; it is not accepted "
			"(the barycentric and bilinear methods fit the points)");
		return false;
	}
	if (MagickGetNumberImages(wand) == 0) {
		return true;
	}
	auto channels = static_cast<ChannelType>(channel == no_channel ? AllChannels & ~OpacityChannel : channel);
	size_t each = 2 + library::sparse_colour_values(wand, channels);
	if (count % each != 0) {
		refusal.format("%s(): function requires an array of %ld numbers for each point (x, y and a value for each of %ld channels); %ld "
			"numbers were given", static_cast<long>(each), static_cast<long>(each - 2), static_cast<long>(count));
		return false;
	}
	bool weighs_all = method == ShepardsColorInterpolate || method == InverseColorInterpolate || method == VoronoiColorInterpolate
		|| method == ManhattanColorInterpolate;
	return !weighs_all || affordable_steps(wand, static_cast<double>(count / each), "points", refusal);
}

/* A call whose arguments also fit the current image (Fits, with the values and a refusal to compose), else refused. */
template <auto Fits, auto Call, class... Args>
void fitting_image(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Args...> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	Deferred refusal;
	if (!arguments.apply([&refusal](auto... values) { return Fits(values..., refusal); })) {
		arguments.release();
		refusal.raise();
		return;
	}
	call_and_deliver<Call>(return_value, arguments);
}

constexpr char level_colors_usage[] = "%s(): error in function call: function requires a MagickWand resource, a black color "
	"PixelWand resource (or ImageMagick color string), a white color PixelWand resource (or ImageMagick color string), an "
	"invert flag, and an optional channel";

}

extern const zend_function_entry colour_functions[] = {
	QL_FE(magickadaptivethresholdimage, wrap<MagickAdaptiveThresholdImage, Wand, Window<width_name>, Window<height_name>, Long>),
	QL_FE(magickblackthresholdimage, wrap_counted<MagickBlackThresholdImage, black_threshold_usage, MagickWand, AColour>),
	QL_FE(magickwhitethresholdimage, wrap_counted<MagickWhiteThresholdImage, white_threshold_usage, MagickWand, AColour>),
	QL_FE(magickthresholdimage, wrap<channel_variant<MagickThresholdImage, MagickThresholdImageChannel>{}, Wand, Double, Channel>),
	QL_FE(magickcolorizeimage, wrap_counted<MagickColorizeImage, tint_usage, MagickWand, AColour, AColour>),
	QL_FE(magicktintimage, wrap_counted<MagickTintImage, tint_usage, MagickWand, AColour, AColour>),
	QL_FE(magickcontrastimage, wrap<MagickContrastImage, Wand, Optional<Bool>>),
	QL_FE(magickcyclecolormapimage, wrap<MagickCycleColormapImage, Wand, Long>),
	QL_FE(magickequalizeimage, wrap<MagickEqualizeImage, Wand>),
	QL_FE(magickevaluateimage, wrap<channel_variant<evaluate_image, evaluate_image_channel>{}, Wand,
		Enum<MagickEvaluateOperator>, Double, Channel>),
	QL_FE(magickgammaimage, wrap<channel_variant<MagickGammaImage, library::MagickGammaImageChannel>{}, Wand, Double, Channel>),
	QL_FE(magicklevelimage, wrap<channel_variant<MagickLevelImage, library::MagickLevelImageChannel>{}, Wand, Double, Double, Double, Channel>),
	QL_FE(magickmapimage, wrap<library::MagickMapImage, Wand, Wand, Optional<Bool>>),
	QL_FE(magickmodulateimage, wrap<MagickModulateImage, Wand, Double, Double, Double>),
	QL_FE(magicknegateimage, wrap<channel_variant<MagickNegateImage, library::MagickNegateImageChannel>{}, Wand, Optional<Bool>, Channel>),
	QL_FE(magicknormalizeimage, wrap<MagickNormalizeImage, Wand>),
	QL_FE(magickposterizeimage, wrap<library::MagickPosterizeImage, Wand, Truncated, Optional<Bool>>),
	QL_FE(magickquantizeimage, wrap<library::MagickQuantizeImage, Wand, Truncated, Enum<ColorspaceType>, Truncated, Bool, Bool>),
	QL_FE(magickquantizeimages, wrap<library::MagickQuantizeImages, Wand, Truncated, Enum<ColorspaceType>, Truncated, Bool, Bool>),
	QL_FE(magickrecolorimage, wrap<recolor_image, Wand, Kernel>),
	QL_FE(magickseparateimagechannel, wrap<library::MagickSeparateImageChannel, Wand, Enum<ChannelType, Phase::after>>),
	QL_FE(magickclipimage, wrap<library::MagickClipImage, Wand>),
	QL_FE(magickclippathimage, clip_image_path),
	QL_FE(magickclipimagepath, clip_image_path),
	/* colour and tone */
	QL_FE(magicktransformimagecolorspace, wrap<MagickTransformImageColorspace, Wand, Enum<ColorspaceType>>),
	QL_FE(magickbrightnesscontrastimage, wrap<channel_variant<MagickBrightnessContrastImage, library::MagickBrightnessContrastImageChannel>{},
		Wand, Double, Double, Channel>),
	QL_FE(magickautolevelimage, wrap<channel_variant<MagickAutoLevelImage, library::MagickAutoLevelImageChannel>{}, Wand, Channel>),
	QL_FE(magickautogammaimage, wrap<channel_variant<MagickAutoGammaImage, library::MagickAutoGammaImageChannel>{}, Wand, Channel>),
	QL_FE(magickcontraststretchimage, wrap<channel_variant<MagickContrastStretchImage, library::MagickContrastStretchImageChannel>{}, Wand,
		Double, Double, Channel>),
	QL_FE(magicklinearstretchimage, wrap<MagickLinearStretchImage, Wand, Double, Double>),
	QL_FE(magicksigmoidalcontrastimage, wrap<channel_variant<MagickSigmoidalContrastImage, library::MagickSigmoidalContrastImageChannel>{},
		Wand, Bool, Double, Double, Channel>),
	QL_FE(magicklevelizeimage, wrap<channel_variant<MagickLevelizeImage, library::MagickLevelizeImageChannel>{}, Wand, Double, Double,
		Double, Channel>),
	QL_FE(magicklevelimagecolors, wrap_counted<channel_variant<MagickLevelImageColors, library::MagickLevelImageColorsChannel>{},
		level_colors_usage, MagickWand, AColour, AColour, AsBool, AsChannel>),
	QL_FE(magickclutimage, wrap<channel_variant<library::MagickClutImage, library::MagickClutImageChannel>{}, Wand, Wand, Channel>),
	QL_FE(magickhaldclutimage, wrap<channel_variant<MagickHaldClutImage, library::MagickHaldClutImageChannel>{}, Wand, Wand, Channel>),
	QL_FE(magickcolormatriximage, wrap<recolor_image, Wand, ColourMatrix>),
	QL_FE(magickcolordecisionlistimage, wrap<MagickColorDecisionListImage, Wand, DecisionList>),
	QL_FE(magicksparsecolorimage, fitting_image<sparse_points, channel_variant<library::MagickSparseColorImage,
		library::MagickSparseColorImageChannel>{}, Wand, Enum<SparseColorMethod>, Numbers, Channel>),
	QL_FE(magickfunctionimage, fitting_image<function_parameters, channel_variant<library::MagickFunctionImage,
		library::MagickFunctionImageChannel>{}, Wand, Enum<MagickFunction>, Numbers, Channel>),
	QL_FE(magickclampimage, wrap<channel_variant<MagickClampImage, library::MagickClampImageChannel>{}, Wand, Channel>),
	QL_FE(magickorderedposterizeimage, wrap<channel_variant<library::MagickOrderedPosterizeImage, library::MagickOrderedPosterizeImageChannel>{},
		Wand, NonEmptyString, Channel>),
	QL_FE(magickrandomthresholdimage, wrap<channel_variant<MagickRandomThresholdImage, library::MagickRandomThresholdImageChannel>{}, Wand,
		Double, Double, Channel>),
	QL_FE(magickblueshiftimage, wrap<MagickBlueShiftImage, Wand, Double>),
	QL_FE(magicksegmentimage, wrap<MagickSegmentImage, Wand, Enum<ColorspaceType>, Quiet, Double, Double>),
	ZEND_FE_END
};

}
