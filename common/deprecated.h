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

}

#endif
