/*
 * What differs between the library versions the module builds against (ImageMagick 6.9 and 7.1), in
 * one place: each call the function tables name here is the 6.9 call of that name, or on 7 its
 * nearest replacement with the behaviour of 6.9's. The calls 6.9 lists as deprecated but still offers
 * are here too, so that the deprecation warning is silenced here and nowhere else.
 */
#ifndef QUILLET_COMMON_LIBRARY_H
#define QUILLET_COMMON_LIBRARY_H

#include "php_quillet.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <strings.h>
#include <string>
#include <type_traits>

namespace quillet {

#if QUILLET_MAGICK_VERSION >= 7
/* The members 7 renamed or dropped, under the 6.9 names that the QL_ constants keep. */
using FilterTypes = FilterType;
inline constexpr ColorspaceType LABColorspace = LabColorspace;
inline constexpr CompositeOperator AddCompositeOp = ModulusAddCompositeOp;
inline constexpr CompositeOperator SubtractCompositeOp = ModulusSubtractCompositeOp;
inline constexpr CompositeOperator MinusCompositeOp = MinusDstCompositeOp;
inline constexpr CompositeOperator CopyOpacityCompositeOp = CopyAlphaCompositeOp;
inline constexpr ImageType GrayscaleMatteType = GrayscaleAlphaType;
inline constexpr ImageType PaletteMatteType = PaletteAlphaType;
inline constexpr ImageType TrueColorMatteType = TrueColorAlphaType;
inline constexpr ImageType ColorSeparationMatteType = ColorSeparationAlphaType;
inline constexpr MetricType UndefinedMetric = UndefinedErrorMetric;
inline constexpr MetricType PeakSignalToNoiseRatioMetric = PeakSignalToNoiseRatioErrorMetric;
/* 6.9 placed nothing by static gravity, as by none */
inline constexpr GravityType StaticGravity = ForgetGravity;
/* 6.9's constant virtual pixels are the background colour's */
inline constexpr VirtualPixelMethod ConstantVirtualPixelMethod = BackgroundVirtualPixelMethod;
/* 7 has no 32-bit integer storage apart from LongPixel, which is 32 bits wide as 6.9's integer was */
inline constexpr StorageType IntegerPixel = LongPixel;
#endif

namespace library {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

/*
 * The error record that core calls on an image fill: 6.9 keeps one on each image; 7 has none there,
 * so one lives as long as this does (a null one aborts 7's core calls).
 */
class CoreException {
public:
#if QUILLET_MAGICK_VERSION >= 7
	explicit CoreException(const Image * = nullptr) : info_(AcquireExceptionInfo()) {}
	~CoreException() { DestroyExceptionInfo(info_); }
	ExceptionInfo *get() { return info_; }
#else
	explicit CoreException(Image *image) : info_(&image->exception) {}
	ExceptionInfo *get() { return info_; }
#endif
	CoreException(const CoreException &) = delete;
	CoreException &operator=(const CoreException &) = delete;

private:
	ExceptionInfo *info_;
};

/* A core call with 6.9's arguments: on 7 an error record of its own goes last. */
template <auto Call, class... Arguments>
auto with_record(Arguments... arguments)
{
#if QUILLET_MAGICK_VERSION >= 7
	CoreException exception;
	return Call(arguments..., exception.get());
#else
	return Call(arguments...);
#endif
}

/* An image of no size yet, of the default settings. */
inline Image *AcquireImage() { return with_record<::AcquireImage>(static_cast<const ImageInfo *>(nullptr)); }
inline MagickBooleanType SetImageExtent(Image *image, size_t columns, size_t rows)
{
	return with_record<::SetImageExtent>(image, columns, rows);
}
inline MagickBooleanType SetImageBackgroundColor(Image *image) { return with_record<::SetImageBackgroundColor>(image); }
inline MagickBooleanType ImportImagePixels(Image *image, ssize_t x, ssize_t y, size_t columns, size_t rows, const char *map,
	StorageType storage, const void *pixels)
{
	return with_record<::ImportImagePixels>(image, x, y, columns, rows, map, storage, pixels);
}
inline KernelInfo *AcquireKernelInfo(const char *description) { return with_record<::AcquireKernelInfo>(description); }
inline MagickBooleanType TextureImage(Image *image, const Image *texture) { return with_record<::TextureImage>(image, texture); }

/*
 * The width of the square kernel the library takes for a radius and sigma (7 keeps its own to
 * itself): the radius's, or else the smallest whose edge weight falls below a quantum step.
 */
inline size_t GetOptimalKernelWidth2D(double radius, double sigma)
{
#if QUILLET_MAGICK_VERSION >= 7
	if (std::fabs(sigma) <= MagickEpsilon) {
		return 3;
	}
	if (radius > MagickEpsilon) {
		return static_cast<size_t>(2.0 * std::ceil(radius) + 1.0);
	}
	double gamma = std::fabs(sigma);
	double alpha = 1.0 / (2.0 * gamma * gamma);
	double beta = 1.0 / (2.0 * std::numbers::pi * gamma * gamma);
	size_t width = 5;
	for (;; width += 2) {
		double normalize = 0.0;
		auto j = static_cast<ssize_t>(width - 1) / 2;
		for (ssize_t v = -j; v <= j; v++) {
			for (ssize_t u = -j; u <= j; u++) {
				normalize += std::exp(-static_cast<double>(u * u + v * v) * alpha) * beta;
			}
		}
		double value = std::exp(-static_cast<double>(j * j) * alpha) * beta / normalize;
		if (value < QuantumScale || value < MagickEpsilon) {
			break;
		}
	}
	return width - 2;
#else
	return ::GetOptimalKernelWidth2D(radius, sigma);
#endif
}

/* Whether the image has an alpha channel (6.9 calls it matte), and giving it one. */
inline bool has_alpha(const Image *image)
{
#if QUILLET_MAGICK_VERSION >= 7
	return image->alpha_trait != UndefinedPixelTrait;
#else
	return image->matte == MagickTrue;
#endif
}

inline void give_alpha(Image *image)
{
#if QUILLET_MAGICK_VERSION >= 7
	image->alpha_trait = BlendPixelTrait;
#else
	image->matte = MagickTrue;
#endif
}

/* Clears an error an earlier step left on the current image (7 keeps none there). */
inline void clear_image_exception(MagickWand *wand)
{
#if QUILLET_MAGICK_VERSION < 7
	if (MagickGetNumberImages(wand) > 0) {
		ClearMagickException(&GetImageFromMagickWand(wand)->exception);
	}
#endif
}

/* The element after this one in the order of the text (7 offers the next one of another name). */
inline XMLTreeInfo *next_element(XMLTreeInfo *element)
{
#if QUILLET_MAGICK_VERSION >= 7
	return GetXMLTreeSibling(element);
#else
	return GetXMLTreeOrdered(element);
#endif
}

inline void PixelSetMagickColor(PixelWand *wand, const MagickColour *colour)
{
#if QUILLET_MAGICK_VERSION >= 7
	PixelSetPixelColor(wand, colour);
#else
	::PixelSetMagickColor(wand, colour);
#endif
}

#if QUILLET_MAGICK_VERSION >= 7

/*
 * The call on the channels given, through the image's channel mask, which is put back afterwards,
 * on a new wand's image too. A wand without images has no mask to set (7 asserts there): the call
 * alone says so.
 */
template <auto Call>
struct in_channels {
	template <class... Rest>
	auto operator()(MagickWand *wand, ChannelType channel, Rest... rest) const
	{
		if (MagickGetNumberImages(wand) == 0) {
			return Call(wand, rest...);
		}
		ChannelType previous = MagickSetImageChannelMask(wand, channel);
		auto result = Call(wand, rest...);
		MagickSetImageChannelMask(wand, previous);
		if constexpr (std::is_same_v<decltype(result), MagickWand *>) {
			if (result != nullptr && MagickGetNumberImages(result) > 0) {
				MagickSetImageChannelMask(result, previous);
			}
		}
		return result;
	}
};

/*
 * The call of a function with a channel variant when no channel is given: 6.9's plain call works
 * on its default channels, every one but alpha; 7's would change alpha too.
 */
template <auto Plain, auto Channeled, class... Rest>
auto without_channel(MagickWand *wand, Rest... rest)
{
	return Channeled(wand, static_cast<ChannelType>(AllChannels & ~AlphaChannel), rest...);
}

/* An image setting for one call (7 reads a few of 6.9's arguments from the image's artifacts). */
class Artifact {
public:
	Artifact(MagickWand *wand, const char *name, double value, bool needed) : wand_(wand), name_(name)
	{
		if (needed && MagickGetNumberImages(wand) > 0) {
			char text[64];
			std::snprintf(text, sizeof text, "%.17g", value);
			set_ = MagickSetImageArtifact(wand, name, text) == MagickTrue;
		}
	}
	~Artifact()
	{
		if (set_) {
			MagickDeleteImageArtifact(wand_, name_);
		}
	}
	Artifact(const Artifact &) = delete;
	Artifact &operator=(const Artifact &) = delete;

private:
	MagickWand *wand_;
	const char *name_;
	bool set_ = false;
};

/* The compose operator 6.9's border and frame use: the image's own. */
inline CompositeOperator image_compose(MagickWand *wand)
{
	return MagickGetNumberImages(wand) > 0 ? MagickGetImageCompose(wand) : OverCompositeOp;
}

/* 6.9's dither flag: its default dither method, or none. */
inline DitherMethod dither_method(MagickBooleanType dither)
{
	return dither == MagickTrue ? RiemersmaDitherMethod : NoDitherMethod;
}

inline ssize_t MagickGetImageIndex(MagickWand *wand) { return MagickGetIteratorIndex(wand); }
inline MagickBooleanType MagickSetImageIndex(MagickWand *wand, ssize_t index) { return MagickSetIteratorIndex(wand, index); }
inline double DrawGetFillAlpha(const DrawingWand *wand) { return DrawGetFillOpacity(wand); }
inline void DrawSetFillAlpha(DrawingWand *wand, double alpha) { DrawSetFillOpacity(wand, alpha); }
inline double DrawGetStrokeAlpha(const DrawingWand *wand) { return DrawGetStrokeOpacity(wand); }
inline void DrawSetStrokeAlpha(DrawingWand *wand, double alpha) { DrawSetStrokeOpacity(wand, alpha); }
inline void DrawMatte(DrawingWand *wand, double x, double y, PaintMethod method) { DrawAlpha(wand, x, y, method); }
inline char *MagickDescribeImage(MagickWand *wand) { return MagickIdentifyImage(wand); }
inline MagickSizeType MagickGetImageSize(MagickWand *wand)
{
	MagickSizeType length = 0;
	return MagickGetImageLength(wand, &length) == MagickTrue ? length : 0;
}
inline MagickBooleanType MagickGetImageExtrema(MagickWand *wand, size_t *minimum, size_t *maximum)
{
	double low = 0.0;
	double high = 0.0;
	MagickBooleanType status = MagickGetImageRange(wand, &low, &high);
	*minimum = static_cast<size_t>(low);
	*maximum = static_cast<size_t>(high);
	return status;
}
inline MagickBooleanType MagickGetImageChannelExtrema(MagickWand *wand, ChannelType channel, size_t *minimum, size_t *maximum)
{
	return in_channels<MagickGetImageExtrema>{}(wand, channel, minimum, maximum);
}
/*
 * 7 evaluates the expression names ("fx:", "pixel:", "hex:") only inside a text to interpret, not as
 * properties: such a name goes there, and an evaluation that fails answers none.
 */
inline char *MagickGetImageProperty(MagickWand *wand, const char *name)
{
	char *text = ::MagickGetImageProperty(wand, name);
	bool expression = strncasecmp(name, "fx:", 3) == 0 || strncasecmp(name, "pixel:", 6) == 0 || strncasecmp(name, "hex:", 4) == 0;
	if (text != nullptr || !expression || MagickGetNumberImages(wand) == 0) {
		return text;
	}
	std::string interpreted = std::string("%[") + name + "]";
	CoreException exception;
	text = InterpretImageProperties(nullptr, GetImageFromMagickWand(wand), interpreted.c_str(), exception.get());
	if (text != nullptr && exception.get()->severity >= ErrorException) {
		text = DestroyString(text);
	}
	return text;
}
inline char *MagickGetImageAttribute(MagickWand *wand, const char *key) { return library::MagickGetImageProperty(wand, key); }

inline MagickWand *MagickAverageImages(MagickWand *wand) { return MagickEvaluateImages(wand, MeanEvaluateOperator); }
inline MagickWand *MagickFlattenImages(MagickWand *wand) { return MagickMergeImageLayers(wand, FlattenLayer); }
inline MagickWand *MagickMosaicImages(MagickWand *wand) { return MagickMergeImageLayers(wand, MosaicLayer); }
inline MagickBooleanType MagickPaintOpaqueImage(MagickWand *wand, const PixelWand *target, const PixelWand *fill, double fuzz)
{
	return MagickOpaquePaintImage(wand, target, fill, fuzz, MagickFalse);
}
inline MagickBooleanType MagickPaintTransparentImage(MagickWand *wand, const PixelWand *target, double alpha, double fuzz)
{
	return MagickTransparentPaintImage(wand, target, alpha, fuzz, MagickFalse);
}
/* 7 fills without a channel argument; the channels are the mask's, and a fill of alpha gives the image alpha first */
inline MagickBooleanType MagickFloodfillPaintImage(MagickWand *wand, ChannelType channel, const PixelWand *fill, double fuzz,
	const PixelWand *border, ssize_t x, ssize_t y, MagickBooleanType invert)
{
	if ((channel & AlphaChannel) != 0 && MagickGetNumberImages(wand) > 0 && MagickGetImageAlphaChannel(wand) != MagickTrue) {
		MagickSetImageAlphaChannel(wand, OpaqueAlphaChannel);
	}
	return in_channels<::MagickFloodfillPaintImage>{}(wand, channel, fill, fuzz, border, x, y, invert);
}

inline MagickBooleanType MagickRadialBlurImage(MagickWand *wand, double angle) { return MagickRotationalBlurImage(wand, angle); }
inline constexpr auto MagickRadialBlurImageChannel = in_channels<MagickRotationalBlurImage>{};
/* 6.9's median and noise filters are statistics over a square of the radius's whole pixels */
inline MagickBooleanType MagickMedianFilterImage(MagickWand *wand, double radius)
{
	auto side = static_cast<size_t>(radius);
	return MagickStatisticImage(wand, MedianStatistic, side, side);
}
inline MagickBooleanType MagickReduceNoiseImage(MagickWand *wand, double radius)
{
	auto side = static_cast<size_t>(radius);
	return MagickStatisticImage(wand, NonpeakStatistic, side, side);
}
inline MagickBooleanType MagickMapImage(MagickWand *wand, const MagickWand *map, MagickBooleanType dither)
{
	return MagickRemapImage(wand, map, dither_method(dither));
}

inline MagickBooleanType MagickGetImagePixels(MagickWand *wand, ssize_t x, ssize_t y, size_t columns, size_t rows,
	const char *map, StorageType storage, void *pixels)
{
	return MagickExportImagePixels(wand, x, y, columns, rows, map, storage, pixels);
}
inline MagickBooleanType MagickSetImagePixels(MagickWand *wand, ssize_t x, ssize_t y, size_t columns, size_t rows,
	const char *map, StorageType storage, const void *pixels)
{
	return MagickImportImagePixels(wand, x, y, columns, rows, map, storage, pixels);
}

/* The channel variants 7 replaced by the channel mask. */
inline constexpr auto MagickBlurImageChannel = in_channels<MagickBlurImage>{};
inline constexpr auto MagickGaussianBlurImageChannel = in_channels<MagickGaussianBlurImage>{};
inline constexpr auto MagickSharpenImageChannel = in_channels<MagickSharpenImage>{};
inline constexpr auto MagickUnsharpMaskImageChannel = in_channels<MagickUnsharpMaskImage>{};
inline constexpr auto MagickFxImageChannel = in_channels<MagickFxImage>{};
inline constexpr auto MagickEvaluateImageChannel = in_channels<MagickEvaluateImage>{};
inline constexpr auto MagickGammaImageChannel = in_channels<MagickGammaImage>{};
inline constexpr auto MagickLevelImageChannel = in_channels<MagickLevelImage>{};
inline constexpr auto MagickNegateImageChannel = in_channels<MagickNegateImage>{};
inline constexpr auto MagickGetImageChannelMean = in_channels<MagickGetImageMean>{};
inline constexpr auto MagickGetImageChannelDepth = in_channels<MagickGetImageDepth>{};
inline constexpr auto MagickSetImageChannelDepth = in_channels<MagickSetImageDepth>{};
/*
 * 7 answers a peak signal to noise ratio of 0 for images that do not differ, where 6.9 answers
 * infinity: they do not differ when their mean squared error is 0 too.
 */
inline void peak_ratio_of_same(MagickWand *wand, const MagickWand *reference, MetricType metric, double *distortion)
{
	double squared = 1.0;
	if (metric == PeakSignalToNoiseRatioErrorMetric && *distortion == 0.0
		&& ::MagickGetImageDistortion(wand, reference, MeanSquaredErrorMetric, &squared) == MagickTrue && squared == 0.0) {
		*distortion = HUGE_VAL;
	}
}
inline MagickBooleanType MagickGetImageDistortion(MagickWand *wand, const MagickWand *reference, MetricType metric,
	double *distortion)
{
	MagickBooleanType status = ::MagickGetImageDistortion(wand, reference, metric, distortion);
	if (status == MagickTrue) {
		peak_ratio_of_same(wand, reference, metric, distortion);
	}
	return status;
}
inline MagickWand *MagickCompareImages(MagickWand *wand, const MagickWand *reference, MetricType metric, double *distortion)
{
	MagickWand *difference = ::MagickCompareImages(wand, reference, metric, distortion);
	if (difference != nullptr) {
		peak_ratio_of_same(wand, reference, metric, distortion);
	}
	return difference;
}

/* 7 compares the channels that the masks of both images let through */
template <auto Call>
struct in_channels_of_both {
	template <class... Rest>
	auto operator()(MagickWand *wand, const MagickWand *reference, ChannelType channel, Rest... rest) const
	{
		auto *other = const_cast<MagickWand *>(reference);
		if (MagickGetNumberImages(other) == 0) {
			return in_channels<Call>{}(wand, channel, reference, rest...);
		}
		ChannelType previous = MagickSetImageChannelMask(other, channel);
		auto result = in_channels<Call>{}(wand, channel, reference, rest...);
		MagickSetImageChannelMask(other, previous);
		return result;
	}
};
inline MagickBooleanType MagickGetImageChannelDistortion(MagickWand *wand, const MagickWand *reference, ChannelType channel,
	MetricType metric, double *distortion)
{
	return in_channels_of_both<MagickGetImageDistortion>{}(wand, reference, channel, metric, distortion);
}
inline MagickWand *MagickCompareImageChannels(MagickWand *wand, const MagickWand *reference, ChannelType channel, MetricType metric,
	double *distortion)
{
	return in_channels_of_both<MagickCompareImages>{}(wand, reference, channel, metric, distortion);
}
inline MagickBooleanType MagickSeparateImageChannel(MagickWand *wand, ChannelType channel)
{
	return MagickSeparateImage(wand, channel);
}
/* 7 combines the list by a colourspace: CMYK where 6.9 would take black, from a CMYK image */
inline MagickWand *MagickCombineImages(MagickWand *wand, ChannelType channel)
{
	bool black = (channel & BlackChannel) != 0 && MagickGetNumberImages(wand) > 0 && MagickGetImageColorspace(wand) == CMYKColorspace;
	return ::MagickCombineImages(wand, black ? CMYKColorspace : sRGBColorspace);
}

/* A kernel of the given order, from its values row by row. */
inline MagickBooleanType MagickConvolveImage(MagickWand *wand, size_t order, const double *values)
{
	std::string description = std::to_string(order) + "x" + std::to_string(order) + ":";
	char number[32];
	for (size_t at = 0; at < order * order; at++) {
		std::snprintf(number, sizeof number, at == 0 ? "%.17g" : ",%.17g", values[at]);
		description += number;
	}
	KernelInfo *kernel = AcquireKernelInfo(description.c_str());
	if (kernel == nullptr) {
		return MagickFalse;
	}
	MagickBooleanType status = ::MagickConvolveImage(wand, kernel);
	DestroyKernelInfo(kernel);
	return status;
}
inline constexpr auto MagickConvolveImageChannel = in_channels<MagickConvolveImage>{};

/* 7 reads 6.9's blur argument of a resize from the filter:blur artifact. */
inline MagickBooleanType MagickResizeImage(MagickWand *wand, size_t columns, size_t rows, FilterType filter, double blur)
{
	Artifact setting(wand, "filter:blur", blur, blur != 1.0);
	return ::MagickResizeImage(wand, columns, rows, filter);
}
inline MagickBooleanType MagickResampleImage(MagickWand *wand, double x, double y, FilterType filter, double blur)
{
	Artifact setting(wand, "filter:blur", blur, blur != 1.0);
	return ::MagickResampleImage(wand, x, y, filter);
}

/* The calls 7 gave an argument 6.9 did not have, with the value 6.9 used. */
inline MagickBooleanType MagickBorderImage(MagickWand *wand, const PixelWand *colour, size_t width, size_t height)
{
	return ::MagickBorderImage(wand, colour, width, height, image_compose(wand));
}
inline MagickBooleanType MagickFrameImage(MagickWand *wand, const PixelWand *colour, size_t width, size_t height, ssize_t inner,
	ssize_t outer)
{
	return ::MagickFrameImage(wand, colour, width, height, inner, outer, image_compose(wand));
}
/*
 * As in 6.9, the operators that change the image outside the source (those 6.9's composite lists)
 * do so; every other one is clipped to the source, where 7 would otherwise compose a transparent
 * source over all the rest of the image, leaving it as it was at the cost of the whole image.
 */
inline MagickBooleanType MagickCompositeImage(MagickWand *wand, const MagickWand *source, CompositeOperator compose, ssize_t x,
	ssize_t y)
{
	bool outside = compose == ClearCompositeOp || compose == SrcCompositeOp || compose == InCompositeOp ||
		compose == SrcInCompositeOp || compose == OutCompositeOp || compose == SrcOutCompositeOp ||
		compose == DstInCompositeOp || compose == DstAtopCompositeOp;
	return ::MagickCompositeImage(wand, source, compose, outside ? MagickFalse : MagickTrue, x, y);
}
inline MagickBooleanType MagickAddNoiseImage(MagickWand *wand, NoiseType noise) { return ::MagickAddNoiseImage(wand, noise, 1.0); }
inline MagickBooleanType MagickImplodeImage(MagickWand *wand, double amount)
{
	return ::MagickImplodeImage(wand, amount, UndefinedInterpolatePixel);
}
inline MagickBooleanType MagickSwirlImage(MagickWand *wand, double degrees)
{
	return ::MagickSwirlImage(wand, degrees, UndefinedInterpolatePixel);
}
inline MagickBooleanType MagickWaveImage(MagickWand *wand, double amplitude, double length)
{
	return ::MagickWaveImage(wand, amplitude, length, UndefinedInterpolatePixel);
}
inline MagickBooleanType MagickSpreadImage(MagickWand *wand, double radius)
{
	return ::MagickSpreadImage(wand, UndefinedInterpolatePixel, radius);
}
/* 6.9 sized the paint's neighbourhood for a sigma of 0.5 */
inline MagickBooleanType MagickOilPaintImage(MagickWand *wand, double radius) { return ::MagickOilPaintImage(wand, radius, 0.5); }
inline MagickBooleanType MagickPosterizeImage(MagickWand *wand, size_t levels, MagickBooleanType dither)
{
	return ::MagickPosterizeImage(wand, levels, dither_method(dither));
}
inline MagickBooleanType MagickQuantizeImage(MagickWand *wand, size_t colours, ColorspaceType colorspace, size_t depth,
	MagickBooleanType dither, MagickBooleanType measure)
{
	return ::MagickQuantizeImage(wand, colours, colorspace, depth, dither_method(dither), measure);
}
inline MagickBooleanType MagickQuantizeImages(MagickWand *wand, size_t colours, ColorspaceType colorspace, size_t depth,
	MagickBooleanType dither, MagickBooleanType measure)
{
	return ::MagickQuantizeImages(wand, colours, colorspace, depth, dither_method(dither), measure);
}

/* 7's chromaticity points have a z as well: the getters leave it out, the setters keep the image's. */
template <MagickBooleanType (*Get)(MagickWand *, double *, double *, double *)>
MagickBooleanType point_without_z(MagickWand *wand, double *x, double *y)
{
	double z = 0.0;
	return Get(wand, x, y, &z);
}
template <MagickBooleanType (*Get)(MagickWand *, double *, double *, double *),
	MagickBooleanType (*Set)(MagickWand *, const double, const double, const double)>
MagickBooleanType point_keeping_z(MagickWand *wand, double x, double y)
{
	double old_x = 0.0;
	double old_y = 0.0;
	double z = 0.0;
	if (MagickGetNumberImages(wand) > 0) {
		Get(wand, &old_x, &old_y, &z);
	}
	return Set(wand, x, y, z);
}
inline constexpr auto MagickGetImageRedPrimary = point_without_z<::MagickGetImageRedPrimary>;
inline constexpr auto MagickGetImageGreenPrimary = point_without_z<::MagickGetImageGreenPrimary>;
inline constexpr auto MagickGetImageBluePrimary = point_without_z<::MagickGetImageBluePrimary>;
inline constexpr auto MagickGetImageWhitePoint = point_without_z<::MagickGetImageWhitePoint>;
inline constexpr auto MagickSetImageRedPrimary = point_keeping_z<::MagickGetImageRedPrimary, ::MagickSetImageRedPrimary>;
inline constexpr auto MagickSetImageGreenPrimary = point_keeping_z<::MagickGetImageGreenPrimary, ::MagickSetImageGreenPrimary>;
inline constexpr auto MagickSetImageBluePrimary = point_keeping_z<::MagickGetImageBluePrimary, ::MagickSetImageBluePrimary>;
inline constexpr auto MagickSetImageWhitePoint = point_keeping_z<::MagickGetImageWhitePoint, ::MagickSetImageWhitePoint>;

/*
 * 7 has no transform: a copy of the current image, cut into tiles by the crop geometry, then each
 * tile resized by the other geometry. On an empty wand the copy fails and the wand says why.
 */
inline MagickWand *MagickTransformImage(MagickWand *wand, const char *crop, const char *geometry)
{
	MagickWand *copy = MagickGetImage(wand);
	if (copy == nullptr) {
		return nullptr;
	}
	CoreException exception;
	const Image *image = GetImageFromMagickWand(copy);
	Image *tiles = crop != nullptr ? CropImageToTiles(image, crop, exception.get()) : CloneImageList(image, exception.get());
	DestroyMagickWand(copy);
	if (tiles == nullptr) {
		return nullptr;
	}
	for (Image *tile = tiles; geometry != nullptr && tile != nullptr; tile = GetNextImageInList(tile)) {
		RectangleInfo size;
		SetGeometry(tile, &size);
		ParseRegionGeometry(tile, geometry, &size, exception.get());
		if (size.width == tile->columns && size.height == tile->rows) {
			continue;
		}
		Image *resized = ResizeImage(tile, size.width, size.height, tile->filter, exception.get());
		if (resized == nullptr) {
			DestroyImageList(tiles);
			return nullptr;
		}
		bool first = tile == tiles;
		ReplaceImageInList(&tile, resized);
		if (first) {
			tiles = tile;
		}
	}
	/* a wand made from an image takes that image alone: the tiles join one by one */
	MagickWand *transformed = NewMagickWand();
	for (Image *tile = tiles; tile != nullptr; tile = GetNextImageInList(tile)) {
		MagickWand *one = NewMagickWandFromImage(tile);
		MagickAddImage(transformed, one);
		DestroyMagickWand(one);
	}
	DestroyImageList(tiles);
	return transformed;
}

/* 7 has alpha only: opacity is its complement. */
inline double PixelGetOpacity(const PixelWand *wand) { return 1.0 - PixelGetAlpha(wand); }
inline void PixelSetOpacity(PixelWand *wand, double opacity) { PixelSetAlpha(wand, 1.0 - opacity); }
inline Quantum PixelGetOpacityQuantum(const PixelWand *wand) { return static_cast<Quantum>(QuantumRange - PixelGetAlphaQuantum(wand)); }
inline void PixelSetOpacityQuantum(PixelWand *wand, Quantum opacity)
{
	PixelSetAlphaQuantum(wand, static_cast<Quantum>(QuantumRange - opacity));
}

/* 7 makes an image of a grey colour a grey image of one channel; 6.9's images of a colour are RGB */
inline MagickBooleanType MagickNewImage(MagickWand *wand, size_t columns, size_t rows, const PixelWand *background)
{
	if (::MagickNewImage(wand, columns, rows, background) != MagickTrue) {
		return MagickFalse;
	}
	if (MagickGetImageColorspace(wand) == GRAYColorspace) {
		MagickTransformImageColorspace(wand, sRGBColorspace);
	}
	return MagickTrue;
}

/*
 * 7 gives an image alpha whenever it draws on it; 6.9 only for a fill that is not opaque, or where
 * the drawing left pixels that are not. An image without alpha that an opaque fill left opaque keeps
 * none.
 */
template <auto Draw>
struct keeping_opaque {
	template <class... Rest>
	MagickBooleanType operator()(MagickWand *wand, const DrawingWand *drawing, Rest... rest) const
	{
		bool opaque = MagickGetNumberImages(wand) > 0 && MagickGetImageAlphaChannel(wand) != MagickTrue;
		MagickBooleanType status = Draw(wand, drawing, rest...);
		if (opaque && DrawGetFillOpacity(drawing) >= 1.0 && MagickGetImageAlphaChannel(wand) == MagickTrue) {
			CoreException exception;
			if (IsImageOpaque(GetImageFromMagickWand(wand), exception.get()) == MagickTrue) {
				MagickSetImageAlphaChannel(wand, OffAlphaChannel);
			}
		}
		return status;
	}
};
inline constexpr auto MagickDrawImage = keeping_opaque<::MagickDrawImage>{};
inline constexpr auto MagickAnnotateImage = keeping_opaque<::MagickAnnotateImage>{};

/*
 * 7's clip leaves a write mask that the operations after it do not honour as set; set again, inverted,
 * it keeps them to the inside of the path (or the outside), as 6.9's clip does.
 */
inline MagickBooleanType clipped(MagickWand *wand, MagickBooleanType status)
{
	if (status != MagickTrue) {
		return status;
	}
	if (MagickWand *mask = MagickGetImageMask(wand, WritePixelMask)) {
		::MagickNegateImage(mask, MagickFalse);
		MagickSetImageMask(wand, WritePixelMask, mask);
		DestroyMagickWand(mask);
	}
	return status;
}
inline MagickBooleanType MagickClipImage(MagickWand *wand) { return clipped(wand, ::MagickClipImage(wand)); }
inline MagickBooleanType MagickClipImagePath(MagickWand *wand, const char *path, MagickBooleanType inside)
{
	return clipped(wand, ::MagickClipImagePath(wand, path, inside));
}

/* 6.9's enhancement needs a 5 x 5 neighbourhood and fails on a smaller image, leaving it as it was */
inline MagickBooleanType MagickEnhanceImage(MagickWand *wand)
{
	if (MagickGetNumberImages(wand) > 0 && (MagickGetImageWidth(wand) < 5 || MagickGetImageHeight(wand) < 5)) {
		return MagickFalse;
	}
	return ::MagickEnhanceImage(wand);
}

/* 6.9 answers 0 for an image without inks, where 7 leaves an exception on the wand */
inline double MagickGetImageTotalInkDensity(MagickWand *wand)
{
	if (MagickGetNumberImages(wand) > 0 && MagickGetImageColorspace(wand) != CMYKColorspace) {
		return 0.0;
	}
	return ::MagickGetImageTotalInkDensity(wand);
}

/* 7 keeps the bias a convolution adds as an image artifact; on an empty wand it says there is no image. */
inline MagickBooleanType MagickSetImageBias(MagickWand *wand, double bias)
{
	char text[64];
	std::snprintf(text, sizeof text, "%.17g", bias);
	return MagickSetImageArtifact(wand, "convolve:bias", text);
}

#else

template <auto Plain, auto Channeled, class... Rest>
auto without_channel(MagickWand *wand, Rest... rest)
{
	return Plain(wand, rest...);
}

/* the calls 6.9 lists as deprecated */
inline ssize_t MagickGetImageIndex(MagickWand *wand) { return ::MagickGetImageIndex(wand); }
inline MagickBooleanType MagickSetImageIndex(MagickWand *wand, ssize_t index) { return ::MagickSetImageIndex(wand, index); }
inline double DrawGetFillAlpha(const DrawingWand *wand) { return ::DrawGetFillAlpha(wand); }
inline void DrawSetFillAlpha(DrawingWand *wand, double alpha) { ::DrawSetFillAlpha(wand, alpha); }
inline double DrawGetStrokeAlpha(const DrawingWand *wand) { return ::DrawGetStrokeAlpha(wand); }
inline void DrawSetStrokeAlpha(DrawingWand *wand, double alpha) { ::DrawSetStrokeAlpha(wand, alpha); }
inline char *MagickDescribeImage(MagickWand *wand) { return ::MagickDescribeImage(wand); }
inline MagickSizeType MagickGetImageSize(MagickWand *wand) { return ::MagickGetImageSize(wand); }
inline MagickBooleanType MagickGetImageExtrema(MagickWand *wand, size_t *minimum, size_t *maximum)
{
	return ::MagickGetImageExtrema(wand, minimum, maximum);
}
inline MagickBooleanType MagickGetImageChannelExtrema(MagickWand *wand, ChannelType channel, size_t *minimum, size_t *maximum)
{
	return ::MagickGetImageChannelExtrema(wand, channel, minimum, maximum);
}
inline char *MagickGetImageAttribute(MagickWand *wand, const char *key) { return ::MagickGetImageAttribute(wand, key); }
inline MagickWand *MagickAverageImages(MagickWand *wand) { return ::MagickAverageImages(wand); }
inline MagickWand *MagickFlattenImages(MagickWand *wand) { return ::MagickFlattenImages(wand); }
inline MagickWand *MagickMosaicImages(MagickWand *wand) { return ::MagickMosaicImages(wand); }
inline MagickBooleanType MagickPaintOpaqueImage(MagickWand *wand, const PixelWand *target, const PixelWand *fill, double fuzz)
{
	return ::MagickPaintOpaqueImage(wand, target, fill, fuzz);
}
inline MagickBooleanType MagickPaintTransparentImage(MagickWand *wand, const PixelWand *target, double alpha, double fuzz)
{
	return ::MagickPaintTransparentImage(wand, target, alpha, fuzz);
}
inline MagickBooleanType MagickRadialBlurImage(MagickWand *wand, double angle) { return ::MagickRadialBlurImage(wand, angle); }
inline MagickBooleanType MagickRadialBlurImageChannel(MagickWand *wand, ChannelType channel, double angle)
{
	return ::MagickRadialBlurImageChannel(wand, channel, angle);
}
inline MagickBooleanType MagickMedianFilterImage(MagickWand *wand, double radius) { return ::MagickMedianFilterImage(wand, radius); }
inline MagickBooleanType MagickReduceNoiseImage(MagickWand *wand, double radius) { return ::MagickReduceNoiseImage(wand, radius); }
inline MagickBooleanType MagickMapImage(MagickWand *wand, const MagickWand *map, MagickBooleanType dither)
{
	return ::MagickMapImage(wand, map, dither);
}
inline MagickBooleanType MagickGetImagePixels(MagickWand *wand, ssize_t x, ssize_t y, size_t columns, size_t rows,
	const char *map, StorageType storage, void *pixels)
{
	return ::MagickGetImagePixels(wand, x, y, columns, rows, map, storage, pixels);
}
inline MagickBooleanType MagickSetImagePixels(MagickWand *wand, ssize_t x, ssize_t y, size_t columns, size_t rows,
	const char *map, StorageType storage, const void *pixels)
{
	return ::MagickSetImagePixels(wand, x, y, columns, rows, map, storage, pixels);
}

/* the calls 7 changed, as 6.9 has them */
using ::DrawMatte;
using ::MagickClipImage;
using ::MagickClipImagePath;
using ::MagickEnhanceImage;
using ::MagickDrawImage;
using ::MagickAnnotateImage;
using ::MagickNewImage;
using ::MagickGetImageTotalInkDensity;
using ::MagickGetImageDistortion;
using ::MagickCompareImages;
using ::MagickGetImageProperty;
using ::MagickTransformImage;
using ::MagickFloodfillPaintImage;
using ::MagickBlurImageChannel;
using ::MagickGaussianBlurImageChannel;
using ::MagickSharpenImageChannel;
using ::MagickUnsharpMaskImageChannel;
using ::MagickFxImageChannel;
using ::MagickEvaluateImageChannel;
using ::MagickGammaImageChannel;
using ::MagickLevelImageChannel;
using ::MagickNegateImageChannel;
using ::MagickGetImageChannelMean;
using ::MagickGetImageChannelDepth;
using ::MagickSetImageChannelDepth;
using ::MagickGetImageChannelDistortion;
using ::MagickCompareImageChannels;
using ::MagickSeparateImageChannel;
using ::MagickCombineImages;
using ::MagickConvolveImage;
using ::MagickConvolveImageChannel;
using ::MagickResizeImage;
using ::MagickResampleImage;
using ::MagickBorderImage;
using ::MagickFrameImage;
using ::MagickCompositeImage;
using ::MagickAddNoiseImage;
using ::MagickImplodeImage;
using ::MagickSwirlImage;
using ::MagickWaveImage;
using ::MagickSpreadImage;
using ::MagickOilPaintImage;
using ::MagickPosterizeImage;
using ::MagickQuantizeImage;
using ::MagickQuantizeImages;
using ::MagickGetImageRedPrimary;
using ::MagickGetImageGreenPrimary;
using ::MagickGetImageBluePrimary;
using ::MagickGetImageWhitePoint;
using ::MagickSetImageRedPrimary;
using ::MagickSetImageGreenPrimary;
using ::MagickSetImageBluePrimary;
using ::MagickSetImageWhitePoint;
using ::PixelGetOpacity;
using ::PixelSetOpacity;
using ::PixelGetOpacityQuantum;
using ::PixelSetOpacityQuantum;
using ::MagickSetImageBias;

#endif

#pragma GCC diagnostic pop

/*
 * The exception a MagickWand reports, for the module's own refusals: the library offers no call that
 * sets one. Its record starts with these fields (in another order on 7); the layout is trusted only
 * when the record's current image and signature are where they should be, otherwise there is none.
 */
inline ExceptionInfo *wand_exception(MagickWand *wand)
{
#if QUILLET_MAGICK_VERSION >= 7
	struct Record {
		size_t id;
		char name[MagickPathExtent];
		Image *images;
		ImageInfo *image_info;
		ExceptionInfo *exception;
		MagickBooleanType insert_before, image_pending, debug;
		size_t signature;
	};
#else
	struct Record {
		size_t id;
		char name[MaxTextExtent];
		ExceptionInfo *exception;
		ImageInfo *image_info;
		QuantizeInfo *quantize_info;
		Image *images;
		MagickBooleanType insert_before, image_pending, debug;
		size_t signature;
	};
#endif
	auto *record = reinterpret_cast<Record *>(wand);
	bool trusted = record->signature == MagickCoreSignature && record->exception != nullptr
		&& (MagickGetNumberImages(wand) == 0 || record->images == GetImageFromMagickWand(wand));
	return trusted ? record->exception : nullptr;
}

/*
 * The last step of the library's choice of a decoder for a file (SetImageInfo with no frame count):
 * unless the name settled the format, the first 2 * MaxTextExtent bytes of the file do, through the
 * library's table of magic numbers. A check that read those bytes itself settles the format the same
 * way after SetImageInfo with a frame count, which stops before opening the file. Where this step is
 * not known to be the library's, the caller lets SetImageInfo open the file.
 */
constexpr size_t magic_extent = 2 * MaxTextExtent;
constexpr bool knows_magic_step = MagickLibVersion >= 0x690 && MagickLibVersion < 0x700;

inline void settle_format_from_magic(ImageInfo *info, const unsigned char *head, size_t count, ExceptionInfo *exception)
{
	if (info->affirm != MagickFalse) {
		return;
	}
	const MagicInfo *magic = GetMagicInfo(head, count, exception);
	if (magic != nullptr && GetMagicName(magic) != nullptr) {
		CopyMagickString(info->magick, GetMagicName(magic), MaxTextExtent);
	}
}

/*
 * Whether a format name is also a drive or device name of the system (7 keeps the test to itself):
 * on Unix none is, as 6.9 answers there.
 */
inline MagickBooleanType IsMagickConflict([[maybe_unused]] const char *name)
{
#if QUILLET_MAGICK_VERSION >= 7
	return MagickFalse;
#else
	return ::IsMagickConflict(name);
#endif
}

/*
 * Calls f with the name of every artifact the library finds on the image. 7 also finds there the
 * options of the settings the image was made with, which 6.9 copies into its artifacts.
 */
template <class F>
void each_artifact_name(const Image *image, F &&f)
{
	ResetImageArtifactIterator(image);
	for (const char *name = GetNextImageArtifact(image); name != nullptr; name = GetNextImageArtifact(image)) {
		f(name);
	}
#if QUILLET_MAGICK_VERSION >= 7
	if (image->image_info != nullptr) {
		ResetImageOptionIterator(image->image_info);
		for (const char *name = GetNextImageOption(image->image_info); name != nullptr; name = GetNextImageOption(image->image_info)) {
			f(name);
		}
	}
#endif
}

/* Gives the image a pixel cache of the class; a failure is reported on the wand. */
inline bool set_storage_class(MagickWand *wand, Image *image, ClassType type)
{
#if QUILLET_MAGICK_VERSION >= 7
	ExceptionInfo *reported = wand_exception(wand);
	CoreException own;
	return SetImageStorageClass(image, type, reported != nullptr ? reported : own.get()) == MagickTrue;
#else
	if (SetImageStorageClass(image, type) == MagickTrue) {
		return true;
	}
	if (ExceptionInfo *reported = wand_exception(wand)) {
		InheritException(reported, &image->exception);
	}
	return false;
#endif
}

}

}

#endif
