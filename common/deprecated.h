/*
 * The calls the library lists as deprecated but still offers, each behind a wrapper of our own so
 * that the deprecation warning is silenced here and nowhere else.
 */
#ifndef QUILLET_COMMON_DEPRECATED_H
#define QUILLET_COMMON_DEPRECATED_H

#include "php_quillet.h"

namespace quillet::deprecated {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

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

/* List operations and paints of the composition and paint functions. */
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

/* filters and colour operations */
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

#pragma GCC diagnostic pop

/*
 * The exception a MagickWand reports, for the module's own refusals: the library offers no call that
 * sets one. Its record starts with these fields in 6.9; the layout is trusted only when the record's
 * current image and signature are where they should be, otherwise there is none.
 */
inline ExceptionInfo *wand_exception(MagickWand *wand)
{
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
	auto *record = reinterpret_cast<Record *>(wand);
	bool trusted = record->signature == MagickCoreSignature && record->exception != nullptr
		&& (MagickGetNumberImages(wand) == 0 || record->images == GetImageFromMagickWand(wand));
	return trusted ? record->exception : nullptr;
}

}

#endif
