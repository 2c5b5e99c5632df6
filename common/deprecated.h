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

#pragma GCC diagnostic pop

}

#endif
