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

}

extern const zend_function_entry drawing_functions[] = {
	QL_FE(magickdrawimage, wrap<draw_image, Wand, UsedDrawing>),
	QL_FE(magickannotateimage, wrap<library::MagickAnnotateImage, Wand, UsedDrawing, Double, Double, Double, NonEmptyString>),
	ZEND_FE_END
};

}
