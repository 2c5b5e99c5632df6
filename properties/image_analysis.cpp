/* Measurements of the current image of a MagickWand. */
#include "common/handlers.h"

namespace quillet {

extern const zend_function_entry image_analysis_functions[] = {
	QL_FE("magickgetimagewidth", wrap<MagickGetImageWidth, Wand>),
	QL_FE("magickgetimageheight", wrap<MagickGetImageHeight, Wand>),
	ZEND_FE_END
};

}
