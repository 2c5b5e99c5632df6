/* What a DrawingWand paints with: fill, stroke and the vector graphics it holds. */
#include "common/handlers.h"

namespace quillet {
namespace {

constexpr char fill_colour_usage[] = "%s(): error in function call: function requires a DrawingWand resource, a fill color "
	"PixelWand resource (or ImageMagick color string)";

}

extern const zend_function_entry drawing_attribute_functions[] = {
	QL_FE("drawsetfillcolor", wrap_counted<DrawSetFillColor, fill_colour_usage, DrawingWand, AColour>),
	QL_FE("drawsetstrokedasharray", wrap<DrawSetStrokeDashArray, Drawing, Optional<DoubleList>>),
	QL_FE("drawgetvectorgraphics", wrap<DrawGetVectorGraphics, Drawing>),
	ZEND_FE_END
};

}
