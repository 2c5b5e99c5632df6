/* quillet: procedural access to ImageMagick's MagickWand API for PHP scripts. */
#ifndef PHP_QUILLET_H
#define PHP_QUILLET_H

#ifdef HAVE_CONFIG_H
#include "config.h"
#endif

#include "php.h"

/* ImageMagick's configuration repeats a few autoconf names that PHP's config.h defines too. */
#undef PACKAGE_BUGREPORT
#undef PACKAGE_NAME
#undef PACKAGE_STRING
#undef PACKAGE_TARNAME
#undef PACKAGE_URL
#undef PACKAGE_VERSION
#if QUILLET_MAGICK_VERSION >= 7
#include <MagickWand/MagickWand.h>
#else
#include <wand/MagickWand.h>
#endif

namespace quillet {
/* a colour in the library's floating form (common/library.h holds the other differences) */
#if QUILLET_MAGICK_VERSION >= 7
using MagickColour = PixelInfo;
#else
using MagickColour = MagickPixelPacket;
#endif
}

#define PHP_QUILLET_NAME "quillet"
/* The one version number: package.xml, debian/changelog and CHANGELOG.md follow it. */
#define PHP_QUILLET_VERSION "1.0.5"

extern zend_module_entry quillet_module_entry;

/*
 * The module's state per thread of the host: PixelWands for colour strings, kept for reuse between
 * calls (common/conversions.cpp says why), the ini settings for the library's limits, and the resource
 * limits the thread's request set, which a threaded host undoes at the request's end (module/limits.cpp),
 * and the wand whose exception is known to be clear (module/resources.h).
 */
#define QUILLET_SPARE_COLOURS 4
#define QUILLET_RESOURCE_TYPES 16
ZEND_BEGIN_MODULE_GLOBALS(quillet)
	PixelWand *spare_colours[QUILLET_SPARE_COLOURS];
	bool spare_colour_taken[QUILLET_SPARE_COLOURS];
	quillet::MagickColour new_colour;
	zend_long memory_limit;
	zend_long thread_limit;
	MagickSizeType limit_set_to[QUILLET_RESOURCE_TYPES];
	bool limit_set[QUILLET_RESOURCE_TYPES];
	const void *clear_wand;
ZEND_END_MODULE_GLOBALS(quillet)

ZEND_EXTERN_MODULE_GLOBALS(quillet)
#define QUILLET_G(v) ZEND_MODULE_GLOBALS_ACCESSOR(quillet, v)
#define phpext_quillet_ptr &quillet_module_entry

#if defined(ZTS) && defined(COMPILE_DL_QUILLET)
ZEND_TSRMLS_CACHE_EXTERN()
#endif

#endif
