/* DrawingWands: their life cycle and the primitives they record. */
#include "common/handlers.h"

namespace quillet {

extern const zend_function_entry drawing_wand_functions[] = {
	QL_FE("newdrawingwand", wrap<NewDrawingWand>),
	QL_FE("destroydrawingwand", destroy_wand<DrawingWand>),
	QL_FE("drawbezier", wrap<DrawBezier, Drawing, Ordinates<6>>),
	QL_FE("drawpolygon", wrap<DrawPolygon, Drawing, Ordinates<6>>),
	QL_FE("drawpolyline", wrap<DrawPolyline, Drawing, Ordinates<4>>),
	ZEND_FE_END
};

}
