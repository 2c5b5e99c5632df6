/* Drawing onto the current image with what a DrawingWand recorded, and writing text onto it. */
#include "draw/drawing_files.h"

namespace quillet {

extern const zend_function_entry drawing_functions[] = {
	QL_FE(magickdrawimage, wrap<MagickDrawImage, Wand, UsedDrawing>),
	QL_FE(magickannotateimage, wrap<MagickAnnotateImage, Wand, UsedDrawing, Double, Double, Double, NonEmptyString>),
	ZEND_FE_END
};

}
