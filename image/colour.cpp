/* Colour and tone operations on the current image. */
#include "common/handlers.h"

#include <cctype>
#include <cmath>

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
	ZEND_FE_END
};

}
