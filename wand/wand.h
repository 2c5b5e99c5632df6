/* The MagickWand functions with algorithms of their own. */
#ifndef QUILLET_WAND_WAND_H
#define QUILLET_WAND_WAND_H

#include "php_quillet.h"

namespace quillet {

/* life cycle and image list */
void magickaddimage(INTERNAL_FUNCTION_PARAMETERS);

}

#endif
