/* DrawingWands: their life cycle, the state stack, the primitives and transforms they record. */
#include "draw/drawing_files.h"
#include "draw/full_wand.h"
#include "draw/kinds.h"
#include "draw/render.h"

#include <cmath>

namespace quillet {
namespace {

/* A view box corner: a float truncated toward zero to the library's whole number. */
struct Whole : Double {
	static ssize_t pass(slot value)
	{
		if (!(value > -9.2e18 && value < 9.2e18)) {
			return std::isnan(value) ? 0 : (value < 0 ? -SSIZE_MAX : SSIZE_MAX);
		}
		return static_cast<ssize_t>(value);
	}
};

/* The arguments come in the order sx, sy, rx, ry, tx, ty; the matrix holds them by name. */
void draw_affine(DrawingWand *wand, double sx, double sy, double rx, double ry, double tx, double ty)
{
	AffineMatrix matrix{};
	matrix.sx = sx;
	matrix.sy = sy;
	matrix.rx = rx;
	matrix.ry = ry;
	matrix.tx = tx;
	matrix.ty = ty;
	DrawAffine(wand, &matrix);
}

/*
 * The library traces circles, ellipses, arcs and rounded corners point by point, about a point to a
 * pixel of outline at a microsecond each: a radius of ten million pixels, or an ellipse wound round a
 * million degrees, would keep the drawing busy for minutes. An outline longer than any image needs
 * is refused when it is recorded.
 */
constexpr double longest_outline = 1 << 20;

bool traceable(double length)
{
	if (length > longest_outline) {
		reportf("%s(): the outline these arguments describe is %.0f pixels long, more than the %.0f a drawing may trace",
			length, longest_outline);
		return false;
	}
	return true;
}

double radians(double degrees)
{
	return std::fabs(degrees) * M_PI / 180.0;
}

void draw_circle(DrawingWand *wand, double ox, double oy, double px, double py)
{
	if (traceable(2 * M_PI * std::hypot(px - ox, py - oy))) {
		DrawCircle(wand, ox, oy, px, py);
	}
}

void draw_ellipse(DrawingWand *wand, double ox, double oy, double rx, double ry, double start, double end)
{
	if (traceable(radians(end - start) * std::fmax(std::fabs(rx), std::fabs(ry)))) {
		DrawEllipse(wand, ox, oy, rx, ry, start, end);
	}
}

void draw_arc(DrawingWand *wand, double sx, double sy, double ex, double ey, double start, double end)
{
	if (traceable(radians(end - start) * std::fmax(std::fabs(ex - sx), std::fabs(ey - sy)) / 2)) {
		DrawArc(wand, sx, sy, ex, ey, start, end);
	}
}

/* The library keeps a corner's radii within half the rectangle. */
void draw_round_rectangle(DrawingWand *wand, double x1, double y1, double x2, double y2, double rx, double ry)
{
	double corner = std::fmin(std::fmax(std::fabs(rx), std::fabs(ry)), std::fmax(std::fabs(x2 - x1), std::fabs(y2 - y1)) / 2);
	if (traceable(2 * M_PI * corner)) {
		DrawRoundRectangle(wand, x1, y1, x2, y2, rx, ry);
	}
}

void draw_annotation(DrawingWand *wand, double x, double y, const char *text)
{
	DrawAnnotation(wand, x, y, reinterpret_cast<const unsigned char *>(text));
}

/* The state stack answers nothing to the script. */
template <MagickBooleanType (*Call)(DrawingWand *)>
void without_result(DrawingWand *wand)
{
	Call(wand);
}

/* The wand's own image: what the commands would cost is measured first. */
MagickBooleanType draw_render(DrawingWand *wand)
{
	Render render = assess_render(wand);
	return render == Render::too_wide ? MagickFalse : DrawRender(wand);
}

/* The wand returns to the state of a new one, image included: a fresh wand takes its place. */
void cleardrawingwand(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Drawing> arguments;
	if (arguments.take(execute_data)) {
		replace_drawing_wand(arguments.slot<0>().arg, new_full_drawing_wand());
	}
}

}

extern const zend_function_entry drawing_wand_functions[] = {
	QL_FE(newdrawingwand, wrap<new_full_drawing_wand>),
	QL_FE(clonedrawingwand, wrap<clone_full_drawing_wand, Drawing>),
	QL_FE(cleardrawingwand, cleardrawingwand),
	QL_FE(destroydrawingwand, destroy_wand<DrawingWand>),
	QL_FE(pushdrawingwand, wrap<without_result<PushDrawingWand>, Drawing>),
	QL_FE(popdrawingwand, wrap<without_result<PopDrawingWand>, Drawing>),

	QL_FE(drawannotation, wrap<draw_annotation, Drawing, Double, Double, NonEmptyString>),
	QL_FE(drawarc, wrap<draw_arc, Drawing, Double, Double, Double, Double, Double, Double>),
	QL_FE(drawbezier, wrap<DrawBezier, Drawing, Ordinates<6>>),
	QL_FE(drawcircle, wrap<draw_circle, Drawing, Double, Double, Double, Double>),
	QL_FE(drawcolor, wrap<DrawColor, Drawing, Double, Double, Enum<PaintMethod>>),
	QL_FE(drawcomment, wrap<DrawComment, Drawing, CommentString>),
	QL_FE(drawcomposite, wrap<DrawComposite, Drawing, Enum<CompositeOperator>, Double, Double, Double, Double, Wand>),
	QL_FE(drawellipse, wrap<draw_ellipse, Drawing, Double, Double, Double, Double, Double, Double>),
	QL_FE(drawline, wrap<DrawLine, Drawing, Double, Double, Double, Double>),
	QL_FE(drawmatte, wrap<library::DrawMatte, Drawing, Double, Double, Enum<PaintMethod>>),
	QL_FE(drawpoint, wrap<DrawPoint, Drawing, Double, Double>),
	QL_FE(drawpolygon, wrap<DrawPolygon, Drawing, Ordinates<6>>),
	QL_FE(drawpolyline, wrap<DrawPolyline, Drawing, Ordinates<4>>),
	QL_FE(drawrectangle, wrap<DrawRectangle, Drawing, Double, Double, Double, Double>),
	QL_FE(drawroundrectangle, wrap<draw_round_rectangle, Drawing, Double, Double, Double, Double, Double, Double>),

	QL_FE(drawaffine, wrap<draw_affine, Drawing, Double, Double, Double, Double, Double, Double>),
	QL_FE(drawrotate, wrap<DrawRotate, Drawing, Double>),
	QL_FE(drawscale, wrap<DrawScale, Drawing, Double, Double>),
	QL_FE(drawskewx, wrap<DrawSkewX, Drawing, Double>),
	QL_FE(drawskewy, wrap<DrawSkewY, Drawing, Double>),
	QL_FE(drawtranslate, wrap<DrawTranslate, Drawing, Double, Double>),
	QL_FE(drawsetviewbox, wrap<DrawSetViewbox, Drawing, Whole, Whole, Whole, Whole>),

	QL_FE(drawpushclippath, wrap<DrawPushClipPath, Drawing, NameString>),
	QL_FE(drawpopclippath, wrap<DrawPopClipPath, Drawing>),
	QL_FE(drawpushdefs, wrap<DrawPushDefs, Drawing>),
	QL_FE(drawpopdefs, wrap<DrawPopDefs, Drawing>),
	QL_FE(drawpushpattern, wrap<push_pattern, Drawing, NameString, Double, Double, Double, Double>),
	QL_FE(drawpoppattern, wrap<DrawPopPattern, Drawing>),
	QL_FE(drawrender, wrap<draw_render, UsedDrawing>),
	ZEND_FE_END
};

}
