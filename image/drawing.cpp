/* Drawing onto the current image with what a DrawingWand recorded, and writing text onto it. */
#include "common/handlers.h"

namespace quillet {

extern const zend_function_entry drawing_functions[] = {
	QL_FE(magickdrawimage, wrap<library::MagickDrawImage, Wand, Drawing>),
	QL_FE(magickannotateimage, wrap<library::MagickAnnotateImage, Wand, Drawing, Double, Double, Double, NonEmptyString>),
	ZEND_FE_END
};

}
