/* Colour and tone operations on the current image. */
#include "common/handlers.h"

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
	QL_FE(magickevaluateimage, wrap<channel_variant<MagickEvaluateImage, library::MagickEvaluateImageChannel>{}, Wand,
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
	QL_FE(magickclippathimage, wrap<library::MagickClipImagePath, Wand, NonEmptyString, Bool>),
	ZEND_FE_END
};

}
