/* Filters and effects on the current image. */
#include "common/handlers.h"

namespace quillet {

extern const zend_function_entry effect_functions[] = {
	QL_FE("magickblurimage", wrap<channel_variant<MagickBlurImage, MagickBlurImageChannel>{}, Wand, Double, Double, Channel>),
	QL_FE("magickconvolveimage", wrap<channel_variant<MagickConvolveImage, MagickConvolveImageChannel>{}, Wand, Kernel, Channel>),
	ZEND_FE_END
};

}
