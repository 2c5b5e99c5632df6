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
#include <cstring>
#include <numbers>
#include <strings.h>
#include <string>
#include <type_traits>
#include <vector>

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

#if QUILLET_MAGICK_VERSION >= 7
/* Orientation, alpha and image attributes: 6.9's names of the members 7 renamed or merged. */
using AlphaChannelType = AlphaChannelOption;
/* 6.9's deprecated reset is its opaque; its flatten, its remove (both onto the background colour) */
inline constexpr AlphaChannelOption ResetAlphaChannel = OpaqueAlphaChannel;
inline constexpr AlphaChannelOption FlattenAlphaChannel = RemoveAlphaChannel;
using InterpolatePixelMethod = PixelInterpolateMethod;
/* 6.9's bicubic is Catmull-Rom; its filter method resized the 4 x 4 neighbourhood, whose nearest in 7 is the same cubic */
inline constexpr PixelInterpolateMethod BicubicInterpolatePixel = CatromInterpolatePixel;
inline constexpr PixelInterpolateMethod FilterInterpolatePixel = CatromInterpolatePixel;
inline constexpr PixelInterpolateMethod NearestNeighborInterpolatePixel = NearestInterpolatePixel;

/* The enumerations of distortions and layer methods, under their 6.9 names. */
using DistortImageMethod = DistortMethod;
using ImageLayerMethod = LayerMethod;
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
/* A text with its escapes replaced, as the library draws it; null when it cannot say. */
inline char *InterpretImageProperties(Image *image, const char *text)
{
	return with_record<::InterpretImageProperties>(static_cast<ImageInfo *>(nullptr), image, text);
}
inline MagickBooleanType TextureImage(Image *image, const Image *texture) { return with_record<::TextureImage>(image, texture); }

#if QUILLET_MAGICK_VERSION >= 7
/* The search both widths make: the first odd one from 5 whose edge weight, normalised over the square or along the line, is too small. */
inline size_t searched_kernel_width(double sigma, bool square)
{
	double gamma = std::fabs(sigma);
	double alpha = 1.0 / (2.0 * gamma * gamma);
	double beta = square ? 1.0 / (2.0 * std::numbers::pi * gamma * gamma) : 1.0 / (std::sqrt(2.0 * std::numbers::pi) * gamma);
	size_t width = 5;
	for (;; width += 2) {
		double normalize = 0.0;
		auto j = static_cast<ssize_t>(width - 1) / 2;
		for (ssize_t v = square ? -j : 0; v <= (square ? j : 0); v++) {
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
}
#endif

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
	return searched_kernel_width(sigma, true);
#else
	return ::GetOptimalKernelWidth2D(radius, sigma);
#endif
}

/* The width of the kernel the library takes for a blur along a line (7 keeps it to itself too). */
inline size_t GetOptimalKernelWidth1D(double radius, double sigma)
{
#if QUILLET_MAGICK_VERSION >= 7
	if (radius > MagickEpsilon) {
		return static_cast<size_t>(2.0 * std::ceil(radius) + 1.0);
	}
	if (std::fabs(sigma) <= MagickEpsilon) {
		return 3;
	}
	return searched_kernel_width(sigma, false);
#else
	return ::GetOptimalKernelWidth1D(radius, sigma);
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

/* Filters and effects: the channel variants through the mask. */
/* 6.9 takes a side of 0 as its default neighbourhood, as wide as a kernel of sigma 0.5; 7 as one pixel */
inline size_t statistic_side(size_t side) { return side == 0 ? GetOptimalKernelWidth2D(0.0, 0.5) : side; }
inline MagickBooleanType MagickStatisticImage(MagickWand *wand, StatisticType type, size_t width, size_t height)
{
	return ::MagickStatisticImage(wand, type, statistic_side(width), statistic_side(height));
}
inline constexpr auto MagickAdaptiveBlurImageChannel = in_channels<MagickAdaptiveBlurImage>{};
inline constexpr auto MagickAdaptiveSharpenImageChannel = in_channels<MagickAdaptiveSharpenImage>{};
inline constexpr auto MagickSelectiveBlurImageChannel = in_channels<MagickSelectiveBlurImage>{};
inline constexpr auto MagickRotationalBlurImageChannel = in_channels<MagickRotationalBlurImage>{};
inline constexpr auto MagickStatisticImageChannel = in_channels<MagickStatisticImage>{};
inline constexpr auto MagickMorphologyImageChannel = in_channels<MagickMorphologyImage>{};
/* 7 has no filter call: its convolution with the kernel is the same weighted sum */
inline MagickBooleanType MagickFilterImage(MagickWand *wand, const KernelInfo *kernel) { return ::MagickConvolveImage(wand, kernel); }
inline constexpr auto MagickFilterImageChannel = in_channels<MagickFilterImage>{};
/* 7 declares the mode call without making it: 6.9's is the statistic over a square of the radius's side */
inline MagickBooleanType MagickModeImage(MagickWand *wand, double radius)
{
	auto side = static_cast<size_t>(radius);
	return library::MagickStatisticImage(wand, ModeStatistic, side, side);
}
/* 7 takes the caption 6.9 read from the image, and the interpolation 6.9's wave took from it */
inline MagickBooleanType MagickPolaroidImage(MagickWand *wand, const DrawingWand *drawing, const char *caption, double angle)
{
	PixelInterpolateMethod method = MagickGetNumberImages(wand) > 0 ? MagickGetImageInterpolateMethod(wand) : UndefinedInterpolatePixel;
	return ::MagickPolaroidImage(wand, drawing, caption, angle, method);
}

/* 7 keeps the bias a convolution adds as an image artifact; on an empty wand it says there is no image. */
inline MagickBooleanType MagickSetImageBias(MagickWand *wand, double bias)
{
	char text[64];
	std::snprintf(text, sizeof text, "%.17g", bias);
	return MagickSetImageArtifact(wand, "convolve:bias", text);
}

/* Colour and tone: the channel variants through the mask, and the calls 7 renamed or gave an argument. */
inline constexpr auto MagickBrightnessContrastImageChannel = in_channels<MagickBrightnessContrastImage>{};
inline constexpr auto MagickAutoLevelImageChannel = in_channels<MagickAutoLevelImage>{};
inline constexpr auto MagickAutoGammaImageChannel = in_channels<MagickAutoGammaImage>{};
inline constexpr auto MagickContrastStretchImageChannel = in_channels<MagickContrastStretchImage>{};
inline constexpr auto MagickSigmoidalContrastImageChannel = in_channels<MagickSigmoidalContrastImage>{};
inline constexpr auto MagickLevelizeImageChannel = in_channels<MagickLevelizeImage>{};
inline constexpr auto MagickLevelImageColorsChannel = in_channels<MagickLevelImageColors>{};
inline constexpr auto MagickHaldClutImageChannel = in_channels<MagickHaldClutImage>{};
using ::MagickFunctionImage;
inline constexpr auto MagickFunctionImageChannel = in_channels<MagickFunctionImage>{};
inline constexpr auto MagickClampImageChannel = in_channels<MagickClampImage>{};
inline constexpr auto MagickRandomThresholdImageChannel = in_channels<MagickRandomThresholdImage>{};
inline constexpr auto MagickOpaquePaintImageChannel = in_channels<MagickOpaquePaintImage>{};
/* 6.9 looks a colour up in its table by the table image's own interpolation */
inline MagickBooleanType MagickClutImage(MagickWand *wand, const MagickWand *clut)
{
	auto *table = const_cast<MagickWand *>(clut);
	PixelInterpolateMethod method = MagickGetNumberImages(table) > 0 ? MagickGetImageInterpolateMethod(table) : UndefinedInterpolatePixel;
	return ::MagickClutImage(wand, clut, method);
}
inline constexpr auto MagickClutImageChannel = in_channels<MagickClutImage>{};
inline MagickBooleanType MagickOrderedPosterizeImage(MagickWand *wand, const char *map) { return MagickOrderedDitherImage(wand, map); }
inline constexpr auto MagickOrderedPosterizeImageChannel = in_channels<MagickOrderedPosterizeImage>{};
inline MagickBooleanType MagickSparseColorImage(MagickWand *wand, SparseColorMethod method, size_t count, const double *values)
{
	return ::MagickSparseColorImage(wand, method, count, values);
}
inline constexpr auto MagickSparseColorImageChannel = in_channels<MagickSparseColorImage>{};
/* The colour values the sparse colour of each point takes: those of the channels it changes on the current image. */
inline size_t sparse_colour_values(MagickWand *wand, ChannelType channel)
{
	Image *image = GetImageFromMagickWand(wand);
	ChannelType previous = SetImageChannelMask(image, channel);
	size_t values = 0;
	for (PixelChannel one : {RedPixelChannel, GreenPixelChannel, BluePixelChannel}) {
		values += (GetPixelChannelTraits(image, one) & UpdatePixelTrait) != 0 ? 1 : 0;
	}
	values += (GetPixelBlackTraits(image) & UpdatePixelTrait) != 0 && image->colorspace == CMYKColorspace ? 1 : 0;
	values += (GetPixelAlphaTraits(image) & UpdatePixelTrait) != 0 && image->alpha_trait != UndefinedPixelTrait ? 1 : 0;
	SetImageChannelMask(image, previous);
	return values;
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

/* colour and tone */
using ::MagickBrightnessContrastImageChannel;
using ::MagickAutoLevelImageChannel;
using ::MagickAutoGammaImageChannel;
using ::MagickContrastStretchImageChannel;
using ::MagickSigmoidalContrastImageChannel;
using ::MagickLevelizeImageChannel;
using ::MagickLevelImageColorsChannel;
using ::MagickHaldClutImageChannel;
using ::MagickFunctionImageChannel;
/* 6.9's plain function changes alpha too; like its other plain calls (and 7's), it keeps to the default channels here */
inline MagickBooleanType MagickFunctionImage(MagickWand *wand, MagickFunction function, size_t count, const double *parameters)
{
	return ::MagickFunctionImageChannel(wand, DefaultChannels, function, count, parameters);
}
using ::MagickClampImageChannel;
using ::MagickRandomThresholdImageChannel;
using ::MagickOpaquePaintImageChannel;
using ::MagickClutImage;
using ::MagickClutImageChannel;
using ::MagickOrderedPosterizeImage;
using ::MagickOrderedPosterizeImageChannel;
/*
 * 6.9's sparse colour takes a value for each channel named, whether the image has it or not (black of
 * an image that is not CMYK, opacity of one without alpha); 7 for each channel the image has. The
 * channels named are kept to the image's, as 7 does; left out, they are the default ones.
 */
inline ChannelType sparse_channels(MagickWand *wand, ChannelType channel)
{
	if (MagickGetNumberImages(wand) == 0) {
		return channel;
	}
	const Image *image = GetImageFromMagickWand(wand);
	long kept = RedChannel | GreenChannel | BlueChannel;
	kept |= image->colorspace == CMYKColorspace ? IndexChannel : 0;
	kept |= image->matte != MagickFalse ? OpacityChannel : 0;
	return static_cast<ChannelType>(channel & kept);
}
/* The colour values the sparse colour of each point takes: those of the channels it changes on the current image. */
inline size_t sparse_colour_values(MagickWand *wand, ChannelType channel)
{
	ChannelType kept = sparse_channels(wand, channel);
	size_t values = 0;
	for (ChannelType one : {RedChannel, GreenChannel, BlueChannel, IndexChannel, OpacityChannel}) {
		values += (kept & one) != 0 ? 1 : 0;
	}
	return values;
}
/* 6.9 takes a point's last value as opacity where 7 takes alpha: the script gives alpha on both. */
inline MagickBooleanType MagickSparseColorImageChannel(MagickWand *wand, ChannelType channel, SparseColorMethod method, size_t count,
	const double *values)
{
	ChannelType kept = sparse_channels(wand, channel);
	if ((kept & OpacityChannel) == 0) {
		return ::MagickSparseColorImage(wand, kept, method, count, values);
	}
	std::vector<double> opacities(values, values + count);
	size_t each = 2 + sparse_colour_values(wand, channel);
	for (size_t at = each - 1; at < count; at += each) {
		opacities[at] = 1.0 - opacities[at];
	}
	return ::MagickSparseColorImage(wand, kept, method, count, opacities.data());
}
inline MagickBooleanType MagickSparseColorImage(MagickWand *wand, SparseColorMethod method, size_t count, const double *values)
{
	return MagickSparseColorImageChannel(wand, DefaultChannels, method, count, values);
}

/* filters and effects */
using ::MagickStatisticImage;
using ::MagickAdaptiveBlurImageChannel;
using ::MagickAdaptiveSharpenImageChannel;
using ::MagickSelectiveBlurImageChannel;
using ::MagickRotationalBlurImageChannel;
using ::MagickStatisticImageChannel;
using ::MagickMorphologyImageChannel;
using ::MagickFilterImage;
using ::MagickFilterImageChannel;
/* listed as deprecated by 6.9, not by 7 */
inline MagickBooleanType MagickModeImage(MagickWand *wand, double radius) { return ::MagickModeImage(wand, radius); }
/*
 * 6.9 draws the image's caption property; a caption the module checked into another form (a file
 * named by its resolved path), or none, stands in for it during the call.
 */
inline MagickBooleanType MagickPolaroidImage(MagickWand *wand, const DrawingWand *drawing, const char *caption, double angle)
{
	Image *image = MagickGetNumberImages(wand) > 0 ? GetImageFromMagickWand(wand) : nullptr;
	const char *own = image != nullptr ? GetImageProperty(image, "caption") : nullptr;
	if (own == nullptr || (caption != nullptr && std::strcmp(own, caption) == 0)) {
		return ::MagickPolaroidImage(wand, drawing, angle);
	}
	std::string kept(own);
	if (caption != nullptr) {
		SetImageProperty(image, "caption", caption);
	} else {
		DeleteImageProperty(image, "caption");
	}
	MagickBooleanType status = ::MagickPolaroidImage(wand, drawing, angle);
	/* the polaroid, or the image left as it was, keeps the caption as the script set it */
	SetImageProperty(GetImageFromMagickWand(wand), "caption", kept.c_str());
	return status;
}

#endif

/* Geometry and layers: the calls 7 renamed, and 6.9's region of interest (7 keeps its replacement only). */
#if QUILLET_MAGICK_VERSION >= 7
inline MagickWand *MagickRegionOfInterestImage(MagickWand *wand, size_t width, size_t height, ssize_t x, ssize_t y)
{
	return MagickGetImageRegion(wand, width, height, x, y);
}
inline MagickWand *MagickCompareImageLayers(MagickWand *wand, ImageLayerMethod method) { return MagickCompareImagesLayers(wand, method); }
/*
 * 7 clips each frame's composite to the source; 6.9 changes the frame outside it where the operator
 * does, as MagickCompositeImage. So the layers are composited here as 6.9 does (a single source onto
 * every frame; a source list onto clones of a single frame; else frame by frame while both last),
 * each with the clip rule of MagickCompositeImage.
 */
inline void composite_canvas(Image *destination, CompositeOperator compose, const Image *source, ssize_t x, ssize_t y,
	ExceptionInfo *exception)
{
	bool map = compose == DisplaceCompositeOp || compose == DistortCompositeOp || compose == BlurCompositeOp;
	::CompositeImage(destination, source, compose, map ? MagickTrue : MagickFalse, x + source->page.x - destination->page.x,
		y + source->page.y - destination->page.y, exception);
}
inline MagickBooleanType MagickCompositeLayers(MagickWand *wand, const MagickWand *source_wand, CompositeOperator compose, ssize_t x,
	ssize_t y)
{
	if (MagickGetNumberImages(wand) == 0 || MagickGetNumberImages(const_cast<MagickWand *>(source_wand)) == 0) {
		return ::MagickCompositeLayers(wand, source_wand, compose, x, y);
	}
	CoreException exception;
	Image *destination = GetImageFromMagickWand(wand);
	const Image *source = GetImageFromMagickWand(source_wand);
	if (source->next == nullptr) {
		for (; destination != nullptr; destination = GetNextImageInList(destination)) {
			composite_canvas(destination, compose, source, x, y, exception.get());
		}
	} else if (destination->next == nullptr) {
		Image *model = CloneImage(destination, 0, 0, MagickTrue, exception.get());
		for (bool first = true; model != nullptr && source != nullptr; source = GetNextImageInList(source), first = false) {
			if (!first) {
				Image *clone = CloneImage(model, 0, 0, MagickTrue, exception.get());
				if (clone == nullptr) {
					break;
				}
				AppendImageToList(&destination, clone);
				destination = GetLastImageInList(destination);
			}
			composite_canvas(destination, compose, source, x, y, exception.get());
			destination->delay = source->delay;
			destination->iterations = source->iterations;
		}
		if (model != nullptr) {
			DestroyImage(model);
		}
	} else {
		for (; source != nullptr && destination != nullptr; source = GetNextImageInList(source), destination = GetNextImageInList(destination)) {
			composite_canvas(destination, compose, source, x, y, exception.get());
		}
	}
	return MagickTrue;
}
#else
inline MagickWand *MagickRegionOfInterestImage(MagickWand *wand, size_t width, size_t height, ssize_t x, ssize_t y)
{
	return ::MagickRegionOfInterestImage(wand, width, height, x, y);
}
using ::MagickCompareImageLayers;
using ::MagickCompositeLayers;
#endif

#pragma GCC diagnostic pop

namespace detail {

/* The fields a MagickWand's record starts with (in another order on 7). */
#if QUILLET_MAGICK_VERSION >= 7
struct WandRecord {
	size_t id;
	char name[MagickPathExtent];
	Image *images;
	ImageInfo *image_info;
	ExceptionInfo *exception;
	MagickBooleanType insert_before, image_pending, debug;
	size_t signature;
};
#else
struct WandRecord {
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

}

/*
 * The exception a MagickWand reports, for the module's own refusals: the library offers no call that
 * sets one. The record's layout is trusted only when its current image and signature are where they
 * should be, otherwise there is none.
 */
inline ExceptionInfo *wand_exception(MagickWand *wand)
{
	auto *record = reinterpret_cast<detail::WandRecord *>(wand);
	bool trusted = record->signature == MagickCoreSignature && record->exception != nullptr
		&& (MagickGetNumberImages(wand) == 0 || record->images == GetImageFromMagickWand(wand));
	return trusted ? record->exception : nullptr;
}

/*
 * The settings a MagickWand reads and writes with (its options among them), where wand_exception
 * trusts the record; else null. The library lists a wand's options only while it holds images,
 * though they are the wand's own.
 */
inline ImageInfo *wand_settings(MagickWand *wand)
{
	if (wand_exception(wand) == nullptr) {
		return nullptr;
	}
	ImageInfo *info = reinterpret_cast<detail::WandRecord *>(wand)->image_info;
	return info != nullptr && info->signature == MagickCoreSignature ? info : nullptr;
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

/* PixelWands and DrawingWands: the colour in 6.9's record, the drawing's pattern definition */

/*
 * A PixelWand's colour as 6.9's MagickPixelPacket holds it: samples from 0 to QuantumRange, opacity
 * rather than alpha, and the black of a CMYK colour in its index. 7 keeps alpha, and black apart.
 */
struct PacketColour {
	ColorspaceType colorspace;
	bool matte;
	double fuzz;
	size_t depth;
	double red;
	double green;
	double blue;
	double opacity;
	double index;
};

inline PacketColour get_packet_colour(const PixelWand *wand)
{
	MagickColour colour;
	::PixelGetMagickColor(wand, &colour);
#if QUILLET_MAGICK_VERSION >= 7
	double index = colour.colorspace == CMYKColorspace ? colour.black : colour.index;
	return {colour.colorspace, colour.alpha_trait != UndefinedPixelTrait, static_cast<double>(colour.fuzz), colour.depth,
		static_cast<double>(colour.red), static_cast<double>(colour.green), static_cast<double>(colour.blue),
		QuantumRange - static_cast<double>(colour.alpha), index};
#else
	return {colour.colorspace, colour.matte == MagickTrue, static_cast<double>(colour.fuzz), colour.depth,
		static_cast<double>(colour.red), static_cast<double>(colour.green), static_cast<double>(colour.blue),
		static_cast<double>(colour.opacity), static_cast<double>(colour.index)};
#endif
}

/* The rest of the wand's colour (its storage class, 7's count) stays as it was. */
inline void set_packet_colour(PixelWand *wand, PacketColour packet)
{
	MagickColour colour;
	::PixelGetMagickColor(wand, &colour);
	colour.colorspace = packet.colorspace;
	colour.fuzz = packet.fuzz;
	colour.depth = packet.depth;
	colour.red = packet.red;
	colour.green = packet.green;
	colour.blue = packet.blue;
#if QUILLET_MAGICK_VERSION >= 7
	colour.alpha_trait = packet.matte ? BlendPixelTrait : UndefinedPixelTrait;
	colour.alpha = QuantumRange - packet.opacity;
	(packet.colorspace == CMYKColorspace ? colour.black : colour.index) = packet.index;
#else
	colour.matte = packet.matte ? MagickTrue : MagickFalse;
	colour.opacity = packet.opacity;
	colour.index = packet.index;
#endif
	library::PixelSetMagickColor(wand, &colour);
}

/* The colour's samples from 0 to 1, with black for CMYK and opacity (not 7's alpha) where it has alpha. */
inline char *PixelGetColorAsNormalizedString(const PixelWand *wand)
{
#if QUILLET_MAGICK_VERSION >= 7
	PacketColour colour = get_packet_colour(wand);
	char text[MaxTextExtent];
	int length = std::snprintf(text, sizeof text, "%g,%g,%g", QuantumScale * colour.red, QuantumScale * colour.green,
		QuantumScale * colour.blue);
	if (colour.colorspace == CMYKColorspace) {
		length += std::snprintf(text + length, sizeof text - length, ",%g", QuantumScale * colour.index);
	}
	if (colour.matte) {
		std::snprintf(text + length, sizeof text - length, ",%g", QuantumScale * colour.opacity);
	}
	return AcquireString(text);
#else
	return ::PixelGetColorAsNormalizedString(wand);
#endif
}

/*
 * 6.9's copy of a list of PixelWands allocates count & 8 bytes for the list where it needs count
 * pointers, and writes past them: the list is made here. 7's call is sound.
 */
inline PixelWand **ClonePixelWands(const PixelWand **wands, size_t count)
{
#if QUILLET_MAGICK_VERSION >= 7
	return ::ClonePixelWands(wands, count);
#else
	auto **copies = static_cast<PixelWand **>(AcquireQuantumMemory(count, sizeof(PixelWand *)));
	for (size_t at = 0; copies != nullptr && at < count; at++) {
		copies[at] = ClonePixelWand(wands[at]);
	}
	return copies;
#endif
}

/*
 * 6.9's copy of an iterator copies its row's PixelWands with that call. The iterator is copied with
 * a row of no width, then the copy is given the width and a copy of the row made as above. Its
 * record starts with these fields; the layout is trusted only when the record's signature, row
 * number and row wands are where they should be, and otherwise there is no copy.
 */
inline PixelIterator *ClonePixelIterator(PixelIterator *iterator)
{
#if QUILLET_MAGICK_VERSION >= 7
	return ::ClonePixelIterator(iterator);
#else
	struct Record {
		size_t id;
		char name[MaxTextExtent];
		ExceptionInfo *exception;
		CacheView *view;
		RectangleInfo region;
		MagickBooleanType active;
		ssize_t y;
		PixelWand **pixel_wands;
		MagickBooleanType debug;
		size_t signature;
	};
	auto *record = reinterpret_cast<Record *>(iterator);
	size_t width = record->region.width;
	bool trusted = record->signature == MagickSignature && record->exception != nullptr && record->view != nullptr
		&& record->pixel_wands != nullptr && width >= 1 && record->y == PixelGetIteratorRow(iterator)
		&& IsPixelWand(record->pixel_wands[0]) == MagickTrue && IsPixelWand(record->pixel_wands[width - 1]) == MagickTrue;
	if (!trusted) {
		return nullptr;
	}
	record->region.width = 0;
	PixelIterator *clone = ::ClonePixelIterator(iterator);
	record->region.width = width;
	if (clone == nullptr) {
		return nullptr;
	}
	auto *copy = reinterpret_cast<Record *>(clone);
	PixelWand **row = library::ClonePixelWands(const_cast<const PixelWand **>(record->pixel_wands), width);
	if (row == nullptr) {
		DestroyPixelIterator(clone);
		return nullptr;
	}
	RelinquishMagickMemory(copy->pixel_wands);
	copy->pixel_wands = row;
	copy->region.width = width;
	return clone;
#endif
}

/*
 * Where the pattern definition in progress starts in a DrawingWand's commands: 0 for none (or one
 * that starts with them), -1 when it cannot be told. The library offers no call that says; its
 * record starts with these fields in both versions, and the layout is trusted only when the record's
 * signature is in place and its commands are those the library lends.
 */
inline long open_pattern_offset(DrawingWand *wand)
{
	struct Record {
		size_t id;
		char name[MaxTextExtent];
		Image *image;
		ExceptionInfo *exception;
		char *mvg;
		size_t mvg_alloc, mvg_length, mvg_width;
		char *pattern_id;
		RectangleInfo pattern_bounds;
		size_t pattern_offset;
		size_t index;
		DrawInfo **graphic_context;
		MagickBooleanType filter_off;
		size_t indent_depth;
		int path_operation, path_mode; /* enumerations of the library's own */
		MagickBooleanType destroy, debug;
		size_t signature;
	};
	auto *record = reinterpret_cast<Record *>(wand);
	DrawInfo *lent = PeekDrawingWand(wand);
	if (lent == nullptr) {
		return -1;
	}
	const char *commands = lent->primitive != nullptr ? lent->primitive : "";
	const char *recorded = record->mvg != nullptr ? record->mvg : "";
	bool trusted = record->signature == MagickCoreSignature && record->exception != nullptr
		&& record->mvg_length == std::strlen(commands) && std::strcmp(recorded, commands) == 0
		&& (record->pattern_id == nullptr || record->pattern_offset <= record->mvg_length);
	DestroyDrawInfo(lent);
	if (!trusted) {
		return -1;
	}
	return record->pattern_id != nullptr ? static_cast<long>(record->pattern_offset) : 0;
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

/* Orientation, alpha and image attributes: the matte, opacity and clip mask calls 7 replaced. */
#if QUILLET_MAGICK_VERSION >= 7
inline MagickBooleanType MagickGetImageMatte(MagickWand *wand) { return MagickGetImageAlphaChannel(wand); }
inline MagickBooleanType MagickSetImageOpacity(MagickWand *wand, double alpha) { return MagickSetImageAlpha(wand, alpha); }

/* 6.9's clip mask is 7's write mask: its white pixels are kept, its black ones change */
inline MagickWand *MagickGetImageClipMask(MagickWand *wand) { return MagickGetImageMask(wand, WritePixelMask); }
/* 7 takes a mask wand without images for no mask; 6.9 refuses it */
inline MagickBooleanType MagickSetImageClipMask(MagickWand *wand, const MagickWand *mask)
{
	if (MagickGetNumberImages(const_cast<MagickWand *>(mask)) == 0) {
		if (ExceptionInfo *exception = wand_exception(wand)) {
			ThrowMagickException(exception, __FILE__, "MagickSetImageClipMask", __LINE__, WandError, "ContainsNoImages", "`%s'",
				"clip mask");
		}
		return MagickFalse;
	}
	return MagickSetImageMask(wand, WritePixelMask, mask);
}
/*
 * 7 leaves a channel it adds uninitialised: activating, and dividing by, the alpha of an image
 * without one read and kept whatever the memory held. 6.9's new alpha is opaque, and its divide
 * leaves such an image as it is.
 */
inline MagickBooleanType MagickSetImageAlphaChannel(MagickWand *wand, AlphaChannelOption option)
{
	bool without = MagickGetNumberImages(wand) > 0 && ::MagickGetImageAlphaChannel(wand) != MagickTrue;
	if (without && option == ActivateAlphaChannel) {
		option = OpaqueAlphaChannel;
	}
	if (without && option == DisassociateAlphaChannel) {
		return MagickTrue;
	}
	return ::MagickSetImageAlphaChannel(wand, option);
}
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
inline MagickBooleanType MagickGetImageMatte(MagickWand *wand) { return ::MagickGetImageMatte(wand); }
#pragma GCC diagnostic pop
using ::MagickSetImageOpacity;
using ::MagickGetImageClipMask;
using ::MagickSetImageClipMask;
using ::MagickSetImageAlphaChannel;
#endif

/*
 * Image analysis: ranges, kurtosis, statistics, texture features, distortions per channel and the
 * similarity search. 6.9 keeps its lists per channel at the ChannelType of each channel; 7 at the
 * pixel channel (statistics, features) or at the channel's place in the pixel (distortions), with
 * grey in one channel (6.9 holds it in red, green and blue alike).
 */
struct ChannelPlaces {
	size_t red, green, blue, black, alpha, all;
};

enum class KeptBy { channel, place_in_pixel };

#if QUILLET_MAGICK_VERSION >= 7
inline ChannelPlaces channel_places(const Image *image, KeptBy kept)
{
	auto at = [&](PixelChannel channel) {
		return kept == KeptBy::channel ? static_cast<size_t>(channel) : static_cast<size_t>(image->channel_map[channel].offset);
	};
	bool grey = image->colorspace == GRAYColorspace || image->colorspace == LinearGRAYColorspace;
	size_t red = at(RedPixelChannel);
	return {red, grey ? red : at(GreenPixelChannel), grey ? red : at(BluePixelChannel), at(BlackPixelChannel), at(AlphaPixelChannel),
		CompositePixelChannel};
}
inline MagickBooleanType MagickGetImageChannelRange(MagickWand *wand, ChannelType channel, double *minimum, double *maximum)
{
	return in_channels<::MagickGetImageRange>{}(wand, channel, minimum, maximum);
}
inline MagickBooleanType MagickGetImageChannelKurtosis(MagickWand *wand, ChannelType channel, double *kurtosis, double *skewness)
{
	return in_channels<::MagickGetImageKurtosis>{}(wand, channel, kurtosis, skewness);
}
inline ChannelStatistics *MagickGetImageChannelStatistics(MagickWand *wand) { return MagickGetImageStatistics(wand); }
inline ChannelFeatures *MagickGetImageChannelFeatures(MagickWand *wand, size_t distance) { return MagickGetImageFeatures(wand, distance); }
/* the peak signal to noise ratio of channels that do not differ is infinite, as 6.9 answers (see peak_ratio_of_same) */
inline double *MagickGetImageChannelDistortions(MagickWand *wand, const MagickWand *reference, MetricType metric)
{
	double *distortions = MagickGetImageDistortions(wand, reference, metric);
	if (distortions == nullptr || metric != PeakSignalToNoiseRatioErrorMetric) {
		return distortions;
	}
	double *squared = MagickGetImageDistortions(wand, reference, MeanSquaredErrorMetric);
	for (size_t at = 0; squared != nullptr && at <= MaxPixelChannels; at++) {
		if (distortions[at] == 0.0 && squared[at] == 0.0) {
			distortions[at] = HUGE_VAL;
		}
	}
	if (squared != nullptr) {
		MagickRelinquishMemory(squared);
	}
	return distortions;
}
/* 6.9 searches by the root mean squared error, through every offset */
inline MagickWand *MagickSimilarityImage(MagickWand *wand, const MagickWand *reference, RectangleInfo *offset, double *similarity)
{
	return ::MagickSimilarityImage(wand, reference, RootMeanSquaredErrorMetric, -1.0, offset, similarity);
}
#else
inline ChannelPlaces channel_places(const Image *, KeptBy)
{
	return {RedChannel, GreenChannel, BlueChannel, BlackChannel, OpacityChannel, CompositeChannels};
}
using ::MagickGetImageChannelRange;
using ::MagickGetImageChannelKurtosis;
using ::MagickGetImageChannelStatistics;
using ::MagickGetImageChannelFeatures;
using ::MagickGetImageChannelDistortions;
using ::MagickSimilarityImage;
#endif

/*
 * What evaluating a list of images takes of the library's memory for each frame and each column of
 * the widest, as measured: 6.9 about 70 bytes, 7 (its views of every frame) about 500.
 */
constexpr size_t evaluation_footprint = QUILLET_MAGICK_VERSION >= 7 ? 512 : 80;

}

}

#endif
