/* Colourspaces of a wand's current image. */
#ifndef QUILLET_PROPERTIES_COLOURSPACE_H
#define QUILLET_PROPERTIES_COLOURSPACE_H

#include "php_quillet.h"

namespace quillet {

/*
 * MagickSetImageColorspace. The library only relabels the pixels; labelled CMYK, an image that had
 * no black channel gets one as the heap held it: here it starts at zero, no black.
 */
MagickBooleanType set_image_colorspace(MagickWand *wand, ColorspaceType colorspace);

}

#endif
