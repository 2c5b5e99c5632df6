/* Settings of a MagickWand itself, as opposed to those of its images. */
#include "common/handlers.h"

namespace quillet {

extern const zend_function_entry wand_setting_functions[] = {
	QL_FE("magickgetfilename", wrap<MagickGetFilename, Wand>),
	QL_FE("magicksetfilename", wrap<MagickSetFilename, Wand, Optional<StringOrNull>>),
	QL_FE("magickgetformat", wrap<usable_format<MagickGetFormat>, Wand>),
	QL_FE("magicksetformat", wrap<MagickSetFormat, Wand, FormatName>),
	ZEND_FE_END
};

}
