/* What a DrawingWand paints with: clip path, fill and stroke. */
#include "draw/kinds.h"

#include <cmath>

namespace quillet {
namespace {

// Exposes the paint settings of a DrawingWand as PHP functions through one table that pairs each
// PHP name with a handler. Nearly all handlers are instantiated from the wrap templates, which
// take the library function and the kinds of its arguments in order. Two cases need code here:
// drawgetstrokedasharray builds a PHP array by hand from a counted C array, and DashLengths
// adjusts a dash pattern before drawsetstrokedasharray passes it on. The colour setters also name
// a usage message, whose %s stands for the function name.
constexpr char fill_colour_usage[] = "%s(): error in function call: function requires a DrawingWand resource, a fill color "
	"PixelWand resource (or ImageMagick color string)";
constexpr char border_colour_usage[] = "%s(): error in function call: function requires a DrawingWand resource and a border "
	"color PixelWand resource (or ImageMagick color string)";
constexpr char stroke_colour_usage[] = "%s(): error in function call: function requires a DrawingWand resource, a "
	"strokecolor color PixelWand resource (or ImageMagick color string)";

/*
 * The dash lengths. The library ends a dash pattern at its first zero: the pattern it keeps then
 * reads as empty, and the library reads past the end of a kept pattern that starts with zero when
 * the next pattern is set. Such a pattern is passed as none, which draws the same.
 */
struct DashLengths : DoubleList {
	// Hides the hook of DoubleList, so it calls that one first and then looks at the list it
	// leaves. Only the first length decides: {0, 5} becomes an empty pattern, while {5, 0, 3} is
	// passed unchanged.
	static bool after(slot &value, Deferred &errors)
	{
		DoubleList::after(value, errors);
		// The count is tested before items[0] is read, as an empty list has no first element.
		// Lengths within MagickEpsilon of zero, of either sign, count as zero.
		if (value.values.count > 0 && std::fabs(value.values.items[0]) < MagickEpsilon) {
			value.values.release();
			// The count has to drop along with the storage, or it would still announce lengths
			// that are gone.
			value.values.count = 0;
		}
		// An emptied pattern is no error: the call goes ahead and sets no dashes.
		return true;
	}
};

void drawgetstrokedasharray(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Drawing> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	size_t count = 0;
	// The library hands over an allocated array that the caller must free, and writes its length
	// to count. The pointer may be null, which the loop and the release below both allow for.
	double *lengths = DrawGetStrokeDashArray(arguments.primary(), &count);
	ResultArray result(return_value, ResultArray::Wording::return_array);
	// The work is done in the condition: an element is added on each pass, and the loop ends early
	// once add() reports false.
	for (size_t at = 0; lengths != nullptr && at < count && result.add(lengths[at]); at++) {
	}
	if (lengths != nullptr) {
		// Memory from the wand library goes back through its own release function, and only after
		// the last element has been read.
		MagickRelinquishMemory(lengths);
	}
	// Reached with no elements added too, so a wand without dashes ends the same way as one with
	// them.
	result.finish();
}

}

// A const object at namespace scope is local to its file in C++, so extern is what lets the
// module's other sources link to the table. PHP walks the entries until ZEND_FE_END, so new ones
// go above it.
extern const zend_function_entry drawing_attribute_functions[] = {
	QL_FE(drawgetclippath, wrap<DrawGetClipPath, Drawing>),
	QL_FE(drawgetcliprule, wrap<cannot_raise<DrawGetClipRule>{}, Drawing>),
	QL_FE(drawgetclipunits, wrap<cannot_raise<DrawGetClipUnits>{}, Drawing>),
	QL_FE(drawsetclippath, wrap<DrawSetClipPath, Drawing, NameString>),
	QL_FE(drawsetcliprule, wrap<DrawSetClipRule, Drawing, Enum<FillRule, Phase::after>>),
	QL_FE(drawsetclipunits, wrap<DrawSetClipUnits, Drawing, Enum<ClipPathUnits, Phase::after>>),

	QL_FE(drawgetfillalpha, wrap<cannot_raise<library::DrawGetFillAlpha>{}, Drawing>),
	QL_FE(drawgetfillopacity, wrap<cannot_raise<DrawGetFillOpacity>{}, Drawing>),
	QL_FE(drawgetfillcolor, wrap_colour<DrawGetFillColor, Drawing>),
	QL_FE(drawgetfillrule, wrap<cannot_raise<DrawGetFillRule>{}, Drawing>),
	QL_FE(drawsetfillalpha, wrap<library::DrawSetFillAlpha, Drawing, Normalised>),
	QL_FE(drawsetfillopacity, wrap<DrawSetFillOpacity, Drawing, Normalised>),
	QL_FE(drawsetfillcolor, wrap_counted<DrawSetFillColor, fill_colour_usage, DrawingWand, AColour>),
	QL_FE(drawsetfillpatternurl, wrap<DrawSetFillPatternURL, Drawing, NonEmptyString>),
	QL_FE(drawsetfillrule, wrap<DrawSetFillRule, Drawing, Enum<FillRule, Phase::after>>),

	QL_FE(drawgetstrokealpha, wrap<cannot_raise<library::DrawGetStrokeAlpha>{}, Drawing>),
	QL_FE(drawgetstrokeopacity, wrap<cannot_raise<DrawGetStrokeOpacity>{}, Drawing>),
	QL_FE(drawgetstrokeantialias, wrap<DrawGetStrokeAntialias, Drawing>),
	QL_FE(drawgetstrokecolor, wrap_colour<DrawGetStrokeColor, Drawing>),
	QL_FE(drawgetstrokedasharray, drawgetstrokedasharray),
	QL_FE(drawgetstrokedashoffset, wrap<cannot_raise<DrawGetStrokeDashOffset>{}, Drawing>),
	QL_FE(drawgetstrokelinecap, wrap<cannot_raise<DrawGetStrokeLineCap>{}, Drawing>),
	QL_FE(drawgetstrokelinejoin, wrap<cannot_raise<DrawGetStrokeLineJoin>{}, Drawing>),
	QL_FE(drawgetstrokemiterlimit, wrap<cannot_raise<DrawGetStrokeMiterLimit>{}, Drawing>),
	QL_FE(drawgetstrokewidth, wrap<cannot_raise<DrawGetStrokeWidth>{}, Drawing>),
	QL_FE(drawsetstrokealpha, wrap<library::DrawSetStrokeAlpha, Drawing, Normalised>),
	QL_FE(drawsetstrokeopacity, wrap<DrawSetStrokeOpacity, Drawing, Normalised>),
	QL_FE(drawsetstrokeantialias, wrap<DrawSetStrokeAntialias, Drawing, Optional<Bool, true>>),
	QL_FE(drawsetstrokecolor, wrap_counted<DrawSetStrokeColor, stroke_colour_usage, DrawingWand, AColour>),
	QL_FE(drawsetstrokedasharray, wrap<DrawSetStrokeDashArray, Drawing, Optional<DashLengths>>),
	QL_FE(drawsetstrokedashoffset, wrap<DrawSetStrokeDashOffset, Drawing, Double>),
	QL_FE(drawsetstrokelinecap, wrap<DrawSetStrokeLineCap, Drawing, Enum<LineCap, Phase::after>>),
	QL_FE(drawsetstrokelinejoin, wrap<DrawSetStrokeLineJoin, Drawing, Enum<LineJoin, Phase::after>>),
	QL_FE(drawsetstrokemiterlimit, wrap<DrawSetStrokeMiterLimit, Drawing, Truncated>),
	QL_FE(drawsetstrokepatternurl, wrap<DrawSetStrokePatternURL, Drawing, NonEmptyString>),
	QL_FE(drawsetstrokewidth, wrap<DrawSetStrokeWidth, Drawing, Double>),

	/* the border colour, the opacity of all that is drawn, the exception */
	QL_FE(drawclearexception, wrap<DrawClearException, Drawing>),
	QL_FE(drawgetbordercolor, wrap_colour<DrawGetBorderColor, Drawing>),
	QL_FE(drawsetbordercolor, wrap_counted<DrawSetBorderColor, border_colour_usage, DrawingWand, AColour>),
	QL_FE(drawgetopacity, wrap<cannot_raise<DrawGetOpacity>{}, Drawing>),
	QL_FE(drawsetopacity, wrap<DrawSetOpacity, Drawing, Normalised>),
	ZEND_FE_END
};

}
