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

#pragma GCC diagnostic pop

}

#endif
