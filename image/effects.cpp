/* Filters and effects on the current image. */
#include "common/expressions.h"
#include "common/handlers.h"
#include "common/image_list.h"
#include "draw/drawing_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>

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

/* Whether a call that takes this many steps for every pixel of the current image stays within the budget; the refusal names the work. */
bool affordable(MagickWand *wand, double per_pixel, const char *work)
{
	double pixels = static_cast<double>(MagickGetImageWidth(wand)) * static_cast<double>(MagickGetImageHeight(wand));
	return within_budget(pixels * per_pixel, kernel_step_budget,
		"%s(): %s over an image of %.0f pixels would take %.3g steps, more than the %.3g a call may take", work, pixels);
}

bool affordable_kernel(MagickWand *wand, double radius, double sigma)
{
	if (MagickGetNumberImages(wand) == 0) {
		return true;
	}
	double width = static_cast<double>(library::GetOptimalKernelWidth2D(radius, sigma));
	char work[64];
	std::snprintf(work, sizeof work, "a kernel %.0f pixels wide", width);
	return affordable(wand, width * width, work);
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

/*
 * A statistic visits its whole neighbourhood for every pixel, as a kernel over an area does: its
 * sides are bounded like such a kernel's width, and the call's cost like its cost.
 */
inline double neighbourhood_bound() { return 2.0 * area_kernel_bound() + 1.0; }
template <const char *Name>
using Side = Bounded<Name, neighbourhood_bound, Truncated>;
/* a mode's radius is the side of its square; a negative one is none (the library would take it as huge) */
using ModeRadius = Bounded<radius_name, area_kernel_bound, Truncated>;

bool affordable_neighbourhood(MagickWand *wand, size_t width, size_t height)
{
	if (MagickGetNumberImages(wand) == 0) {
		return true;
	}
	char work[96];
	std::snprintf(work, sizeof work, "a neighbourhood of %zux%zu pixels", width, height);
	return affordable(wand, static_cast<double>(width) * static_cast<double>(height), work);
}

/* The call after its neighbourhood's cost was measured: (statistic, width, height, ...), or a mode's side. */
template <auto Call>
struct neighbourhood {
	template <class... Rest>
	MagickBooleanType operator()(MagickWand *wand, StatisticType type, size_t width, size_t height, Rest... rest) const
	{
		return affordable_neighbourhood(wand, width, height) ? Call(wand, type, width, height, rest...) : MagickFalse;
	}
	MagickBooleanType operator()(MagickWand *wand, size_t side) const
	{
		return affordable_neighbourhood(wand, side, side) ? Call(wand, static_cast<double>(side)) : MagickFalse;
	}
};

/*
 * A kernel in the library's kernel language ("Disk:3", "Gaussian:0x2", "3x3: 0,1,0 1,1,1 0,1,0", several
 * separated by ";"). Before the library parses it: no "@name" (the library reads the kernel from that
 * file), every size within the bounds of a kernel over an area (the parse allocates the kernel and
 * searches its width first), every other number finite, and a kernel's arguments no longer than its parser
 * takes (it drops longer ones and makes its default kernel of that name, as if none were given).
 */
constexpr size_t kernel_arguments_extent = 1024;

/*
 * The parse allocates every kernel of a list before anything measures it: "Disk:100;" 2000 times
 * took 660 MB outside PHP's memory limit for an image of 2x2 pixels.
 */
constexpr int kernel_list_extent = 64;

/* The sizes a named kernel's arguments (rho, sigma, xi, psi of its geometry) give it: how many of them lead, and their bound. */
struct KernelSizes {
	int count;
	double bound;
};

KernelSizes named_kernel_sizes(long type)
{
	switch (static_cast<KernelInfoType>(type)) {
	case GaussianKernel:
	case LoGKernel:
	case BlurKernel:
	case CometKernel:
	case RingKernel:
	case PeaksKernel:
		return {2, area_kernel_bound()};
	case DoGKernel:
		return {3, area_kernel_bound()};
	case RectangleKernel:
		return {2, neighbourhood_bound()};
	case BinomialKernel:
	case DiamondKernel:
	case SquareKernel:
	case OctagonKernel:
	case DiskKernel:
	case PlusKernel:
	case CrossKernel:
	case ChebyshevKernel:
	case ManhattanKernel:
	case OctagonalKernel:
	case EuclideanKernel:
		return {1, area_kernel_bound()};
	default:
		return {0, 0.0};
	}
}

/* Angles, scales and kinds: any finite number the library can turn into a whole one. */
constexpr double kernel_argument_bound = 65536.0;

const char *geometry_refusal(const char *text, size_t length, KernelSizes sizes)
{
	if (length >= kernel_arguments_extent) {
		return "a kernel's arguments are longer than the library takes (1023 characters)";
	}
	char geometry[kernel_arguments_extent];
	std::memcpy(geometry, text, length);
	geometry[length] = '\0';
	GeometryInfo arguments;
	SetGeometryInfo(&arguments);
	ParseGeometry(geometry, &arguments);
	const double values[] = {arguments.rho, arguments.sigma, arguments.xi, arguments.psi};
	for (int at = 0; at < 4; at++) {
		double bound = at < sizes.count ? sizes.bound : kernel_argument_bound;
		if (!(std::fabs(values[at]) <= bound)) {
			return at < sizes.count ? "a kernel's size is beyond the bound of a kernel over an area (a radius or sigma of 100, a side of 201)"
						: "a kernel's argument is not a finite number within 65536 either way";
		}
	}
	return nullptr;
}

const char *kernel_refusal(const char *text)
{
	const char *at = text;
	while (std::isspace(static_cast<unsigned char>(*at))) {
		at++;
	}
	if (*at == '@') {
		return "a kernel read from a file (\"@name\") is not accepted; pass the kernel itself";
	}
	int kernels = 0;
	for (const char *start = text; *start != '\0';) {
		if (++kernels > kernel_list_extent) {
			return "a list of more than 64 kernels is not accepted";
		}
		const char *end = std::strchr(start, ';');
		if (end == nullptr) {
			end = start + std::strlen(start);
		}
		while (start < end && (std::isspace(static_cast<unsigned char>(*start)) || *start == '\'')) {
			start++;
		}
		if (std::isalpha(static_cast<unsigned char>(*start))) {
			const char *name_end = start;
			while (name_end < end && (std::isalnum(static_cast<unsigned char>(*name_end)) || *name_end == '-' || *name_end == '_')) {
				name_end++;
			}
			std::string name(start, name_end);
			long type = ParseCommandOption(MagickKernelOptions, MagickFalse, name.c_str());
			if (type < 0 || type == UserDefinedKernel) {
				return "a kernel's name is not one of the library's kernels (Disk, Gaussian, Rectangle ...)";
			}
			/* the library skips blanks, commas and colons after the name */
			while (name_end < end && (std::isspace(static_cast<unsigned char>(*name_end)) || *name_end == ',' || *name_end == ':')) {
				name_end++;
			}
			if (const char *refusal = geometry_refusal(name_end, static_cast<size_t>(end - name_end), named_kernel_sizes(type))) {
				return refusal;
			}
		} else if (const char *colon = static_cast<const char *>(std::memchr(start, ':', static_cast<size_t>(end - start)))) {
			if (const char *refusal = geometry_refusal(start, static_cast<size_t>(colon - start), {2, neighbourhood_bound()})) {
				return refusal;
			}
		}
		start = *end == ';' ? end + 1 : end;
	}
	return nullptr;
}

/* "s" of a kernel (see kernel_refusal), parsed by the library after the handles and handed over as its kernel. */
struct KernelText : ArgumentBase {
	struct slot {
		zend_string *text;
		KernelInfo *kernel;
	};
	static constexpr const char *type = "string";
	static constexpr bool checks_after = true;
	static void init(slot &value) { value = {nullptr, nullptr}; }
	static bool parse(zval *arg, slot &value, uint32_t position) { return zend_parse_arg_str(arg, &value.text, false, position); }
	static bool before(slot &value)
	{
		if (ZSTR_LEN(value.text) == 0) {
			report(empty_string_refusal);
			return false;
		}
		if (const char *refusal = kernel_refusal(ZSTR_VAL(value.text))) {
			report(refusal);
			return false;
		}
		return true;
	}
	static bool after(slot &value, Deferred &errors)
	{
		value.kernel = library::AcquireKernelInfo(ZSTR_VAL(value.text));
		if (value.kernel == nullptr) {
			errors.fixed("the kernel is not one the library can read");
			return false;
		}
		return true;
	}
	static void release(slot &value)
	{
		if (value.kernel != nullptr) {
			value.kernel = DestroyKernelInfo(value.kernel);
		}
	}
	static const KernelInfo *pass(const slot &value) { return value.kernel; }
};

/* The values of every kernel of the list: each is applied in turn. */
double kernel_values(const KernelInfo *kernel)
{
	double values = 0.0;
	for (; kernel != nullptr; kernel = kernel->next) {
		values += static_cast<double>(kernel->width) * static_cast<double>(kernel->height);
	}
	return values;
}

/* How many times a method applies the kernel in each iteration. */
double kernel_passes(MorphologyMethod method)
{
	switch (method) {
	case SmoothMorphology:
		return 4.0;
	case OpenMorphology:
	case CloseMorphology:
	case OpenIntensityMorphology:
	case CloseIntensityMorphology:
	case EdgeMorphology:
	case TopHatMorphology:
	case BottomHatMorphology:
	case DistanceMorphology:
	case IterativeDistanceMorphology:
	case VoronoiMorphology:
		return 2.0;
	default:
		return 1.0;
	}
}

/*
 * A kernel applied so many times over the image. An iteration count below 0 repeats until nothing
 * changes, which the library ends after as many iterations as the image's longer side: counted so.
 */
bool affordable_kernel_list(MagickWand *wand, const KernelInfo *kernel, double times)
{
	if (MagickGetNumberImages(wand) == 0) {
		return true;
	}
	double values = kernel_values(kernel);
	char work[128];
	std::snprintf(work, sizeof work, times == 1.0 ? "a kernel of %.0f values" : "a kernel of %.0f values applied %.0f times", values, times);
	return affordable(wand, values * times, work);
}

template <auto Call>
struct costed_morphology {
	template <class... Rest>
	MagickBooleanType operator()(MagickWand *wand, MorphologyMethod method, zend_long iterations, const KernelInfo *kernel, Rest... rest) const
	{
		double times = iterations >= 0 || MagickGetNumberImages(wand) == 0
			? static_cast<double>(iterations)
			: static_cast<double>(std::max(MagickGetImageWidth(wand), MagickGetImageHeight(wand)));
		if (!affordable_kernel_list(wand, kernel, times * kernel_passes(method))) {
			return MagickFalse;
		}
		return Call(wand, method, static_cast<ssize_t>(iterations), kernel, rest...);
	}
};

template <auto Call>
struct costed_filter {
	template <class... Rest>
	MagickBooleanType operator()(MagickWand *wand, const KernelInfo *kernel, Rest... rest) const
	{
		return affordable_kernel_list(wand, kernel, 1.0) ? Call(wand, kernel, rest...) : MagickFalse;
	}
};

/*
 * A blur along a line samples one pixel at a time through the cache: each of its steps costs about as
 * much as 48 steps of a kernel over an area, and the drawing of a polygon's edges as much as 64.
 */
constexpr double line_step_weight = 48.0;
constexpr double edge_step_weight = 64.0;

/*
 * A rotational blur takes, for every pixel, one sample a pixel at a time through the cache for each
 * of 4 x angle (in radians) x the square root of the distance from the centre to a corner, plus 2: a
 * full turn on 2000x2000 pixels takes minutes.
 */
template <auto Call>
struct rotational_blur {
	template <class... Rest>
	MagickBooleanType operator()(MagickWand *wand, double angle, Rest... rest) const
	{
		if (MagickGetNumberImages(wand) > 0) {
			double corner = std::hypot(static_cast<double>(MagickGetImageWidth(wand)) / 2.0, static_cast<double>(MagickGetImageHeight(wand)) / 2.0);
			double samples = std::floor(4.0 * angle * std::numbers::pi / 180.0 * std::sqrt(corner) + 2.0);
			char work[96];
			std::snprintf(work, sizeof work, "a rotational blur of %.0f samples a pixel", samples);
			if (!affordable(wand, line_step_weight * samples, work)) {
				return MagickFalse;
			}
		}
		return Call(wand, angle, rest...);
	}
};

/*
 * A sketch blurs noise of twice the image's size each way along a line, then finds its edges with a
 * kernel over an area of the radius.
 */
MagickBooleanType sketch_image(MagickWand *wand, double radius, double sigma, double angle)
{
	if (MagickGetNumberImages(wand) > 0) {
		double edge = static_cast<double>(library::GetOptimalKernelWidth2D(radius, 0.5));
		double line = static_cast<double>(library::GetOptimalKernelWidth1D(radius, sigma));
		char work[128];
		std::snprintf(work, sizeof work, "a sketch with kernels %.0f and %.0f pixels wide", edge, line);
		if (!affordable(wand, 4.0 * (edge * edge + line_step_weight * line), work)) {
			return MagickFalse;
		}
	}
	return MagickSketchImage(wand, radius, sigma, angle);
}

/*
 * A vignette draws an ellipse inset by the offsets from the image's edges: one of large negative
 * offsets is far larger than the image, and filling it costs its outline for every row (on 1000x1000
 * pixels, 26 seconds for an offset of -100000). Its blur of sigma 1000 takes half a minute on 2000x2000.
 */
MagickBooleanType vignette_image(MagickWand *wand, double radius, double sigma, ssize_t x, ssize_t y)
{
	if (MagickGetNumberImages(wand) > 0) {
		double columns = static_cast<double>(MagickGetImageWidth(wand));
		double rows = static_cast<double>(MagickGetImageHeight(wand));
		double outline = 2.0 * std::numbers::pi * std::max(std::fabs(columns / 2.0 - static_cast<double>(x)), std::fabs(rows / 2.0 - static_cast<double>(y)));
		/* the ellipse is then blurred along rows and columns */
		double blur = static_cast<double>(library::GetOptimalKernelWidth1D(radius, sigma));
		char work[160];
		std::snprintf(work, sizeof work, "a vignette's ellipse of %.0f outline points, blurred %.0f pixels wide", outline, blur);
		if (!affordable(wand, edge_step_weight * outline / std::max(columns, 1.0) + 2.0 * blur, work)) {
			return MagickFalse;
		}
	}
	return MagickVignetteImage(wand, radius, sigma, x, y);
}

/* "s" of a passphrase: a secret, so no message ever shows it; an empty one enciphers nothing. */
using Passphrase = NonEmptyString;

/*
 * 6.9's cipher writes past its pixel buffer for an image of one pixel, and its own check then aborts
 * the process; such an image is refused (on 7 too, so that both answer alike).
 */
template <auto Call, const char *Name>
struct ciphered {
	MagickBooleanType operator()(MagickWand *wand, const char *passphrase) const
	{
		if (MagickGetNumberImages(wand) != 0 && MagickGetImageWidth(wand) * MagickGetImageHeight(wand) < 2) {
			leave_reason(wand, Name, ImageError, "an image of one pixel cannot be enciphered", "passphrase");
			return MagickFalse;
		}
		return Call(wand, passphrase);
	}
};
inline constexpr char encipher_name[] = "MagickEncipherImage";
inline constexpr char decipher_name[] = "MagickDecipherImage";

/*
 * A polaroid draws the image's caption property as a text the library interprets (its "%[...]"
 * escapes, a file named "@name"): checked like a label, on a copy, which the call then draws.
 */

/*
 * A caption that comes out empty ("%[none]", a file the library's policy does not let it read) left
 * the library sizing the caption by metrics it never set (read uninitialised): it is drawn as none.
 */
const char *drawn_caption(MagickWand *wand, const char *caption)
{
	if (caption == nullptr) {
		return nullptr;
	}
	char *text = library::InterpretImageProperties(GetImageFromMagickWand(wand), caption);
	bool empty = text == nullptr || *text == '\0';
	if (text != nullptr) {
		DestroyString(text);
	}
	return empty ? nullptr : caption;
}
void magickpolaroidimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, UsedDrawing, Double> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, drawing, angle] = arguments.values();
	char *caption = MagickGetNumberImages(wand) > 0 ? ::MagickGetImageProperty(wand, "caption") : nullptr;
	InterpretedText checked;
	Deferred refusal;
	if (caption != nullptr && !check_interpreted_text(caption, 0, nullptr, checked, refusal)) {
		MagickRelinquishMemory(caption);
		RETVAL_FALSE;
		refusal.raise();
		return;
	}
	if (!arguments.still_open()) {
		if (caption != nullptr) {
			MagickRelinquishMemory(caption);
		}
		return;
	}
	auto [now, now_drawing, now_angle] = arguments.values();
	const char *drawn = caption != nullptr ? drawn_caption(now, checked.for_library) : nullptr;
	RETVAL_BOOL(library::MagickPolaroidImage(now, now_drawing, drawn, now_angle) == MagickTrue);
	if (caption != nullptr) {
		MagickRelinquishMemory(caption);
	}
}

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
	/* the later filters and effects */
	QL_FE(magickadaptiveblurimage, wrap<area_kernel<channel_variant<MagickAdaptiveBlurImage, library::MagickAdaptiveBlurImageChannel>{}>{},
		Wand, AreaRadius, AreaSigma, Channel>),
	QL_FE(magickadaptivesharpenimage,
		wrap<area_kernel<channel_variant<MagickAdaptiveSharpenImage, library::MagickAdaptiveSharpenImageChannel>{}>{}, Wand, AreaRadius,
			AreaSigma, Channel>),
	QL_FE(magickselectiveblurimage,
		wrap<area_kernel<channel_variant<MagickSelectiveBlurImage, library::MagickSelectiveBlurImageChannel>{}>{}, Wand, AreaRadius,
			AreaSigma, Double, Channel>),
	QL_FE(magickrotationalblurimage,
		wrap<rotational_blur<channel_variant<MagickRotationalBlurImage, library::MagickRotationalBlurImageChannel>{}>{}, Wand, BlurAngle, Channel>),
	QL_FE(magickstatisticimage, wrap<neighbourhood<channel_variant<library::MagickStatisticImage, library::MagickStatisticImageChannel>{}>{}, Wand,
		Enum<StatisticType>, Side<width_name>, Side<height_name>, Channel>),
	QL_FE(magickmodeimage, wrap<neighbourhood<library::MagickModeImage>{}, Wand, ModeRadius>),
	QL_FE(magickmorphologyimage,
		wrap<costed_morphology<channel_variant<MagickMorphologyImage, library::MagickMorphologyImageChannel>{}>{}, Wand,
			Enum<MorphologyMethod>, Long, KernelText, Channel>),
	QL_FE(magickfilterimage, wrap<costed_filter<channel_variant<library::MagickFilterImage, library::MagickFilterImageChannel>{}>{}, Wand,
		KernelText, Channel>),
	QL_FE(magicklocalcontrastimage, wrap<MagickLocalContrastImage, Wand, LineRadius, Double>),
	QL_FE(magickpolaroidimage, magickpolaroidimage),
	QL_FE(magicksketchimage, wrap<sketch_image, Wand, AreaRadius, LineSigma, Double>),
	QL_FE(magickvignetteimage, wrap<vignette_image, Wand, LineRadius, LineSigma, Offset, Offset>),
	QL_FE(magickshadeimage, wrap<MagickShadeImage, Wand, Bool, Double, Double>),
	QL_FE(magickencipherimage, wrap<ciphered<MagickEncipherImage, encipher_name>{}, Wand, Passphrase>),
	QL_FE(magickdecipherimage, wrap<ciphered<MagickDecipherImage, decipher_name>{}, Wand, Passphrase>),
	ZEND_FE_END
};

}
