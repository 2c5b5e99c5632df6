/* Filters and effects on the current image. */
#include "common/expressions.h"
#include "common/handlers.h"

namespace quillet {
namespace {

constexpr char threshold_message[] = "%s(): value of threshold argument (%0.0f) was invalid. Threshold value must match "
	"\"0 <= threshold <= %0.0f\"";

using Threshold = InRange<quantum_bound, threshold_message>;

/* Kernels applied along a line, and kernels applied over an area. */
using LineRadius = Bounded<radius_name, line_kernel_bound>;
using LineSigma = Bounded<sigma_name, line_kernel_bound>;
using AreaRadius = Bounded<radius_name, area_kernel_bound>;
using AreaSigma = Bounded<sigma_name, area_kernel_bound>;

/*
 * A rotational blur spreads its samples evenly over an arc centred on each pixel, so only the angle's
 * size counts; for a negative angle the library miscounts them (none, too few, or a step of 0 that
 * never ends).
 */
using BlurAngle = Magnitude<angle_name, full_turn>;

/*
 * A kernel over an area costs its width squared for every pixel, and the bounds above do not see the
 * image: a sharpen of sigma 90 (a kernel 221 pixels wide) on a 2578x2579 image takes half an hour.
 * A call that would take more steps than this is refused; the library's time limit bounds the rest.
 */
constexpr double kernel_step_budget = 17179869184.0; /* 2^34 */

bool affordable_kernel(MagickWand *wand, double radius, double sigma)
{
	if (MagickGetNumberImages(wand) == 0) {
		return true;
	}
	double width = static_cast<double>(library::GetOptimalKernelWidth2D(radius, sigma));
	double pixels = static_cast<double>(MagickGetImageWidth(wand)) * static_cast<double>(MagickGetImageHeight(wand));
	if (pixels * width * width > kernel_step_budget) {
		reportf("%s(): a kernel %.0f pixels wide over an image of %.0f pixels would take %.3g steps, more than the %.3g a call may take",
			width, pixels, pixels * width * width, kernel_step_budget);
		return false;
	}
	return true;
}

/* The call after its kernel's cost was measured: (radius, sigma, ...), or a radius alone (the library's sigma is then 0.5). */
template <auto Call>
struct area_kernel {
	template <class... Rest>
	MagickBooleanType operator()(MagickWand *wand, double radius, double sigma, Rest... rest) const
	{
		return affordable_kernel(wand, radius, sigma) ? Call(wand, radius, sigma, rest...) : MagickFalse;
	}
	MagickBooleanType operator()(MagickWand *wand, double radius) const
	{
		return affordable_kernel(wand, radius, 0.5) ? Call(wand, radius) : MagickFalse;
	}
};

/* An expression the library may evaluate (see expression_refusal). */
struct Expression : NonEmptyString {
	static bool before(slot &value)
	{
		if (!NonEmptyString::before(value)) {
			return false;
		}
		if (const char *refusal = expression_refusal(ZSTR_VAL(value))) {
			report(refusal);
			return false;
		}
		return true;
	}
};

}

extern const zend_function_entry effect_functions[] = {
	QL_FE(magickblurimage, wrap<channel_variant<MagickBlurImage, library::MagickBlurImageChannel>{}, Wand, LineRadius, LineSigma, Channel>),
	QL_FE(magickgaussianblurimage,
		wrap<area_kernel<channel_variant<MagickGaussianBlurImage, library::MagickGaussianBlurImageChannel>{}>{}, Wand, AreaRadius, AreaSigma,
			Channel>),
	QL_FE(magicksharpenimage,
		wrap<area_kernel<channel_variant<MagickSharpenImage, library::MagickSharpenImageChannel>{}>{}, Wand, AreaRadius, AreaSigma, Channel>),
	QL_FE(magickunsharpmaskimage, wrap<channel_variant<MagickUnsharpMaskImage, library::MagickUnsharpMaskImageChannel>{}, Wand, LineRadius,
		LineSigma, Double, Double, Channel>),
	QL_FE(magickradialblurimage,
		wrap<channel_variant<library::MagickRadialBlurImage, library::MagickRadialBlurImageChannel>{}, Wand, BlurAngle, Channel>),
	QL_FE(magickmotionblurimage, wrap<MagickMotionBlurImage, Wand, LineRadius, LineSigma, Double>),
	QL_FE(magickcharcoalimage, wrap<area_kernel<MagickCharcoalImage>{}, Wand, AreaRadius, AreaSigma>),
	QL_FE(magickembossimage, wrap<area_kernel<MagickEmbossImage>{}, Wand, AreaRadius, AreaSigma>),
	QL_FE(magickedgeimage, wrap<area_kernel<MagickEdgeImage>{}, Wand, AreaRadius>),
	QL_FE(magickmedianfilterimage, wrap<area_kernel<library::MagickMedianFilterImage>{}, Wand, AreaRadius>),
	QL_FE(magickoilpaintimage, wrap<area_kernel<library::MagickOilPaintImage>{}, Wand, AreaRadius>),
	QL_FE(magickreducenoiseimage, wrap<area_kernel<library::MagickReduceNoiseImage>{}, Wand, AreaRadius>),
	QL_FE(magickspreadimage, wrap<library::MagickSpreadImage, Wand, Double>),
	QL_FE(magickimplodeimage, wrap<library::MagickImplodeImage, Wand, Double>),
	QL_FE(magickswirlimage, wrap<library::MagickSwirlImage, Wand, Double>),
	QL_FE(magickwaveimage, wrap<library::MagickWaveImage, Wand, Double, Double>),
	QL_FE(magickshadowimage, wrap<MagickShadowImage, Wand, Double, AreaSigma, Long, Long>),
	QL_FE(magickdespeckleimage, wrap<MagickDespeckleImage, Wand>),
	QL_FE(magickenhanceimage, wrap<library::MagickEnhanceImage, Wand>),
	QL_FE(magickaddnoiseimage, wrap<library::MagickAddNoiseImage, Wand, Enum<NoiseType, Phase::after>>),
	QL_FE(magicksepiatoneimage, wrap<MagickSepiaToneImage, Wand, Threshold>),
	QL_FE(magicksolarizeimage, wrap<MagickSolarizeImage, Wand, Threshold>),
	QL_FE(magickconvolveimage, wrap<channel_variant<library::MagickConvolveImage, library::MagickConvolveImageChannel>{}, Wand, Kernel, Channel>),
	QL_FE(magickfximage, wrap<channel_variant<MagickFxImage, library::MagickFxImageChannel>{}, Wand, Expression, Channel>),
	QL_FE(magicksteganoimage, wrap<MagickSteganoImage, Wand, Wand, Long>),
	QL_FE(magickstereoimage, wrap<MagickStereoImage, Wand, Wand>),
	QL_FE(magickpreviewimages, wrap<MagickPreviewImages, Wand, Enum<PreviewType>>),
	ZEND_FE_END
};

}
