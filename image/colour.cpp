/* Colour and tone operations on the current image. */
#include "common/handlers.h"

namespace quillet {
namespace {

constexpr char tint_usage[] = "%s(): error in function call: function requires a MagickWand resource and a tint color "
	"PixelWand resource (or ImageMagick color string)";

}

extern const zend_function_entry colour_functions[] = {
	QL_FE("magickcolorizeimage", wrap_counted<MagickColorizeImage, tint_usage, MagickWand, AColour, AColour>),
	QL_FE("magicktintimage", wrap_counted<MagickTintImage, tint_usage, MagickWand, AColour, AColour>),
	ZEND_FE_END
};

}
