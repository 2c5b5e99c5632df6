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
inline MagickBooleanType MagickRecolorImage(MagickWand *wand, size_t order, const double *matrix)
{
	return ::MagickRecolorImage(wand, order, matrix);
}

#pragma GCC diagnostic pop

}

#endif
