/* Attributes of the current image of a MagickWand. */
#include "common/handlers.h"

namespace quillet {

extern const zend_function_entry image_attribute_functions[] = {
	QL_FE("magickgetimagefilename", wrap<MagickGetImageFilename, Wand>),
	QL_FE("magicksetimagefilename", wrap<MagickSetImageFilename, Wand, Optional<StringOrNull>>),
	QL_FE("magickgetimageformat", wrap<usable_format<MagickGetImageFormat>, Wand>),
	QL_FE("magicksetimageformat", wrap<MagickSetImageFormat, Wand, FormatName>),
	ZEND_FE_END
};

}
