/* Paths: the commands between a path's start and its finish, each appended as it comes. */
#include "common/handlers.h"

namespace quillet {

// Binds script function names straight to the library's path calls: wrap takes the call, then the
// kinds of its arguments in the call's own order, the drawing first. Nothing here checks that a
// path was started before a segment is added, or finished after it; that order is left to the
// caller. Relative forms count from the current point: from 10,10, a line to 5,0 ends at 15,10,
// while the absolute form ends at 5,0. Smooth curves take one control point fewer, since it is
// derived from the preceding segment. ZEND_FE_END must stay last, as PHP reads entries up to it.
extern const zend_function_entry path_functions[] = {
	QL_FE(drawpathstart, wrap<DrawPathStart, Drawing>),
	QL_FE(drawpathfinish, wrap<DrawPathFinish, Drawing>),
	QL_FE(drawpathclose, wrap<DrawPathClose, Drawing>),
	QL_FE(drawpathmovetoabsolute, wrap<DrawPathMoveToAbsolute, Drawing, Double, Double>),
	QL_FE(drawpathmovetorelative, wrap<DrawPathMoveToRelative, Drawing, Double, Double>),
	QL_FE(drawpathlinetoabsolute, wrap<DrawPathLineToAbsolute, Drawing, Double, Double>),
	QL_FE(drawpathlinetorelative, wrap<DrawPathLineToRelative, Drawing, Double, Double>),
	QL_FE(drawpathlinetohorizontalabsolute, wrap<DrawPathLineToHorizontalAbsolute, Drawing, Double>),
	QL_FE(drawpathlinetohorizontalrelative, wrap<DrawPathLineToHorizontalRelative, Drawing, Double>),
	QL_FE(drawpathlinetoverticalabsolute, wrap<DrawPathLineToVerticalAbsolute, Drawing, Double>),
	QL_FE(drawpathlinetoverticalrelative, wrap<DrawPathLineToVerticalRelative, Drawing, Double>),
	QL_FE(drawpathcurvetoabsolute, wrap<DrawPathCurveToAbsolute, Drawing, Double, Double, Double, Double, Double, Double>),
	QL_FE(drawpathcurvetorelative, wrap<DrawPathCurveToRelative, Drawing, Double, Double, Double, Double, Double, Double>),
	QL_FE(drawpathcurvetosmoothabsolute, wrap<DrawPathCurveToSmoothAbsolute, Drawing, Double, Double, Double, Double>),
	QL_FE(drawpathcurvetosmoothrelative, wrap<DrawPathCurveToSmoothRelative, Drawing, Double, Double, Double, Double>),
	QL_FE(drawpathcurvetoquadraticbezierabsolute, wrap<DrawPathCurveToQuadraticBezierAbsolute, Drawing, Double, Double, Double, Double>),
	QL_FE(drawpathcurvetoquadraticbezierrelative, wrap<DrawPathCurveToQuadraticBezierRelative, Drawing, Double, Double, Double, Double>),
	QL_FE(drawpathcurvetoquadraticbeziersmoothabsolute, wrap<DrawPathCurveToQuadraticBezierSmoothAbsolute, Drawing, Double, Double>),
	QL_FE(drawpathcurvetoquadraticbeziersmoothrelative, wrap<DrawPathCurveToQuadraticBezierSmoothRelative, Drawing, Double, Double>),
	QL_FE(drawpathellipticarcabsolute, wrap<DrawPathEllipticArcAbsolute, Drawing, Double, Double, Double, Bool, Bool, Double, Double>),
	QL_FE(drawpathellipticarcrelative, wrap<DrawPathEllipticArcRelative, Drawing, Double, Double, Double, Bool, Bool, Double, Double>),
	ZEND_FE_END
};

}
