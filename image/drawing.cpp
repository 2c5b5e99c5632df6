/* Drawing onto the current image with what a DrawingWand recorded, and writing text onto it. */
#include "draw/drawing_files.h"
#include "draw/render.h"

namespace quillet {
namespace {

/*
 * A DrawingWand that recorded nothing draws nothing: the library answers false and loses the drawing
 * settings it copied (17 KB a call). That answer is given here, without the call.
 */
MagickBooleanType draw_image(MagickWand *wand, DrawingWand *drawing)
{
	return assess_render(drawing) == Render::drawable ? library::MagickDrawImage(wand, drawing) : MagickFalse;
}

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
		call_and_deliver<draw_image>(return_value, arguments);
	}
}

}

extern const zend_function_entry drawing_functions[] = {
	QL_FE(magickdrawimage, magickdrawimage),
	QL_FE(magickannotateimage, wrap<library::MagickAnnotateImage, Wand, UsedDrawing, Double, Double, Double, NonEmptyString>),
	ZEND_FE_END
};

}
