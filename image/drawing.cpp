/* Drawing onto the current image with what a DrawingWand recorded, and writing text onto it. */
#include "draw/drawing_files.h"

namespace quillet {
namespace {

/* Draws once the drawing and the artifacts of the current image it takes commands from are checked. */
void magickdrawimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, UsedDrawing> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, drawing] = arguments.values();
	Deferred refusal;
	if (!drawn_artifacts_allowed(drawing, GetImageFromMagickWand(wand), refusal)) {
		refusal.raise();
		return;
	}
	/* the policy's warnings may have run a script's error handler */
	if (arguments.still_open()) {
		call_and_deliver<MagickDrawImage>(return_value, arguments);
	}
}

}

extern const zend_function_entry drawing_functions[] = {
	QL_FE(magickdrawimage, magickdrawimage),
	QL_FE(magickannotateimage, wrap<MagickAnnotateImage, Wand, UsedDrawing, Double, Double, Double, NonEmptyString>),
	ZEND_FE_END
};

}
