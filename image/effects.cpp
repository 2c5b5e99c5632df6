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
		wrap<channel_variant<MagickGaussianBlurImage, library::MagickGaussianBlurImageChannel>{}, Wand, AreaRadius, AreaSigma, Channel>),
	QL_FE(magicksharpenimage,
		wrap<channel_variant<MagickSharpenImage, library::MagickSharpenImageChannel>{}, Wand, AreaRadius, AreaSigma, Channel>),
	QL_FE(magickunsharpmaskimage, wrap<channel_variant<MagickUnsharpMaskImage, library::MagickUnsharpMaskImageChannel>{}, Wand, LineRadius,
		LineSigma, Double, Double, Channel>),
	QL_FE(magickradialblurimage,
		wrap<channel_variant<library::MagickRadialBlurImage, library::MagickRadialBlurImageChannel>{}, Wand, BlurAngle, Channel>),
	QL_FE(magickmotionblurimage, wrap<MagickMotionBlurImage, Wand, LineRadius, LineSigma, Double>),
	QL_FE(magickcharcoalimage, wrap<MagickCharcoalImage, Wand, AreaRadius, AreaSigma>),
	QL_FE(magickembossimage, wrap<MagickEmbossImage, Wand, AreaRadius, AreaSigma>),
	QL_FE(magickedgeimage, wrap<MagickEdgeImage, Wand, AreaRadius>),
	QL_FE(magickmedianfilterimage, wrap<library::MagickMedianFilterImage, Wand, AreaRadius>),
	QL_FE(magickoilpaintimage, wrap<library::MagickOilPaintImage, Wand, AreaRadius>),
	QL_FE(magickreducenoiseimage, wrap<library::MagickReduceNoiseImage, Wand, AreaRadius>),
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
