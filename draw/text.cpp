/* What a DrawingWand writes text with, and the description of the whole wand. */
#include "draw/kinds.h"

#include <cmath>
#include <cstring>
#include <string>

namespace quillet {
namespace {

constexpr char under_colour_usage[] = "%s(): error in function call: function requires a DrawingWand resource and a "
	"undercolor PixelWand resource (or ImageMagick color string)";

/* "l" from 100 to 900, tested before the handle. */
struct FontWeight : Long {
	static constexpr zend_long lightest = 100;
	static constexpr zend_long boldest = 900;
	static bool before(slot &value)
	{
		if (value < lightest || value > boldest) {
			reportf("%s(): font_weight value (\"%ld\") was invalid. Value must match \"\"%d\" <= font_weight <= \"%d\"\"",
				static_cast<long>(value), static_cast<int>(lightest), static_cast<int>(boldest));
			return false;
		}
		return true;
	}
	static size_t pass(slot value) { return static_cast<size_t>(value); }
};

/*
 * The library keeps the dash pattern of a description as it reads it; one that starts with zero
 * (which draws as none) it later reads past the end of. Such a pattern is read as none: the
 * description is handed over without it.
 */
bool starts_with_zero_dash(const char *lengths)
{
	char *end = nullptr;
	double first = InterpretLocaleValue(lengths, &end);
	if (first == 0.0 && end == lengths) {
		return false; /* not a list of lengths: the library keeps none */
	}
	char token[MaxTextExtent];
	const char *at = lengths;
	GetNextToken(at, &at, sizeof token, token);
	if (*token == ',') {
		GetNextToken(at, &at, sizeof token, token);
	}
	return std::fabs(InterpretLocaleValue(token, nullptr)) < MagickEpsilon;
}

/* Text as XML content: the library's parser reads it back as it was. */
void append_escaped(std::string &xml, const char *text)
{
	for (const char *c = text; *c != '\0'; c++) {
		switch (*c) {
		case '&': xml += "&amp;"; break;
		case '<': xml += "&lt;"; break;
		case '>': xml += "&gt;"; break;
		default: xml += *c;
		}
	}
}

/*
 * The description to hand over when the script's own would leave a pattern starting with zero: the
 * same elements with the same contents (all the library reads of them), that pattern's left empty.
 */
bool without_zero_dash(const char *description, std::string &rewritten)
{
	if (std::strstr(description, "stroke-dasharray") == nullptr) {
		return false;
	}
	ExceptionInfo *exception = AcquireExceptionInfo();
	XMLTreeInfo *tree = NewXMLTree(description, exception);
	DestroyExceptionInfo(exception);
	if (tree == nullptr) {
		return false;
	}
	XMLTreeInfo *dashes = GetXMLTreeChild(tree, "stroke-dasharray");
	const char *lengths = dashes != nullptr ? GetXMLTreeContent(dashes) : nullptr;
	bool rewrite = lengths != nullptr && starts_with_zero_dash(lengths);
	if (rewrite) {
		rewritten = "<drawing-wand>";
		for (XMLTreeInfo *element = GetXMLTreeChild(tree, nullptr); element != nullptr; element = library::next_element(element)) {
			const char *tag = GetXMLTreeTag(element);
			const char *content = GetXMLTreeContent(element);
			rewritten.append("<").append(tag).append(">");
			append_escaped(rewritten, element == dashes || content == nullptr ? "" : content);
			rewritten.append("</").append(tag).append(">");
		}
		rewritten += "</drawing-wand>";
	}
	DestroyXMLTree(tree);
	return rewrite;
}

void drawsetvectorgraphics(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Drawing, Optional<String>> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, description] = arguments.values();
	/*
	 * Text without a single tag (none at all included): the library fails ("root tag missing") and
	 * loses what it parsed. The empty text fails the same way, and loses nothing.
	 */
	if (std::strchr(description, '<') == nullptr) {
		RETURN_BOOL(DrawSetVectorGraphics(wand, "") == MagickTrue);
	}
	std::string rewritten;
	bool rewrite = without_zero_dash(description, rewritten);
	RETVAL_BOOL(DrawSetVectorGraphics(wand, rewrite ? rewritten.c_str() : description) == MagickTrue);
}


/* Density, spacing, direction, and the commands emptied */

/*
 * A density as the library reads one for text: "x" or "xXy" in dots per inch, each above 0 and no
 * more than the most a glyph is rendered at. It is written between quotes into the commands.
 */
constexpr double densest = 10000.0;

struct Density : QuotedString {
	static bool before(slot &value)
	{
		if (!QuotedString::before(value)) {
			return false;
		}
		GeometryInfo geometry{};
		MagickStatusType flags = ParseGeometry(ZSTR_VAL(value), &geometry);
		bool sigma = (flags & SigmaValue) != 0;
		/* numbers and the separator between them only: no offsets, percentages or flags */
		constexpr auto parts = static_cast<MagickStatusType>(RhoValue | SigmaValue | SeparatorValue | DecimalValue);
		bool shaped = (flags & ~parts) == 0 && (flags & RhoValue) != 0;
		if (!shaped || !in_range(geometry.rho) || (sigma && !in_range(geometry.sigma))) {
			reportf("%s(): density (\"%s\") was invalid. It must be a geometry such as \"72x72\", each value above 0 and no more "
			        "than %.0f", ZSTR_VAL(value), densest);
			return false;
		}
		return true;
	}

private:
	static bool in_range(double value) { return value > 0.0 && value <= densest; }
};

/* "d" for the resolution of fonts: above 0 and no more than the densest, tested before the handle. */
struct Resolution : Double {
	static bool before(slot &value)
	{
		if (!(value > 0.0 && value <= densest)) {
			reportf("%s(): resolution (%g) was invalid. It must match \"0 < resolution <= %.0f\"", value, densest);
			return false;
		}
		return true;
	}
};

/* Spacings between glyphs, words and lines, in pixels: no wider than the largest image. */
inline double widest_spacing() { return static_cast<double>(max_extent); }
constexpr char kerning_name[] = "kerning";
constexpr char interword_name[] = "interword_spacing";
constexpr char interline_name[] = "interline_spacing";

/*
 * Inside a pattern definition the commands are not emptied: the library keeps where the definition's
 * body starts in them, after its "push pattern", and would take the body from past their end when
 * the definition is popped.
 */
void drawresetvectorgraphics(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Drawing> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	DrawingWand *wand = arguments.primary();
	if (library::open_pattern_offset(wand) != 0) {
		report("the commands cannot be emptied inside a pattern definition; pop the pattern first");
		return;
	}
	DrawResetVectorGraphics(wand);
}

}

extern const zend_function_entry text_functions[] = {
	QL_FE(drawgetfont, wrap<DrawGetFont, Drawing>),
	QL_FE(drawgetfontfamily, wrap<DrawGetFontFamily, Drawing>),
	QL_FE(drawgetfontsize, wrap<cannot_raise<DrawGetFontSize>{}, Drawing>),
	QL_FE(drawgetfontstretch, wrap<cannot_raise<DrawGetFontStretch>{}, Drawing>),
	QL_FE(drawgetfontstyle, wrap<cannot_raise<DrawGetFontStyle>{}, Drawing>),
	QL_FE(drawgetfontweight, wrap<cannot_raise<DrawGetFontWeight>{}, Drawing>),
	QL_FE(drawsetfont, with_readable_file<DrawingWand, set_font_file<DrawingWand, DrawSetFont>>),
	QL_FE(drawsetfontfamily, wrap<DrawSetFontFamily, Drawing, QuotedString>),
	QL_FE(drawsetfontsize, wrap<DrawSetFontSize, Drawing, Double>),
	QL_FE(drawsetfontstretch, wrap<DrawSetFontStretch, Drawing, Enum<StretchType, Phase::after>>),
	QL_FE(drawsetfontstyle, wrap<DrawSetFontStyle, Drawing, Enum<StyleType, Phase::after>>),
	QL_FE(drawsetfontweight, wrap<DrawSetFontWeight, Drawing, FontWeight>),

	QL_FE(drawgetgravity, wrap<cannot_raise<DrawGetGravity>{}, Drawing>),
	QL_FE(drawgettextalignment, wrap<cannot_raise<DrawGetTextAlignment>{}, Drawing>),
	QL_FE(drawgettextantialias, wrap<DrawGetTextAntialias, Drawing>),
	QL_FE(drawgettextdecoration, wrap<cannot_raise<DrawGetTextDecoration>{}, Drawing>),
	QL_FE(drawgettextencoding, wrap<DrawGetTextEncoding, Drawing>),
	QL_FE(drawgettextundercolor, wrap_colour<DrawGetTextUnderColor, Drawing>),
	QL_FE(drawsetgravity, wrap<DrawSetGravity, Drawing, Enum<GravityType, Phase::after>>),
	QL_FE(drawsettextalignment, wrap<DrawSetTextAlignment, Drawing, Enum<AlignType, Phase::after>>),
	QL_FE(drawsettextantialias, wrap<DrawSetTextAntialias, Drawing, Optional<Bool, true>>),
	QL_FE(drawsettextdecoration, wrap<DrawSetTextDecoration, Drawing, Enum<DecorationType, Phase::after>>),
	QL_FE(drawsettextencoding, wrap<DrawSetTextEncoding, Drawing, QuotedString>),
	QL_FE(drawsettextundercolor, wrap_counted<DrawSetTextUnderColor, under_colour_usage, DrawingWand, AColour>),

	QL_FE(drawgetvectorgraphics, wrap<DrawGetVectorGraphics, Drawing>),
	QL_FE(drawsetvectorgraphics, drawsetvectorgraphics),

	/* density, spacing and direction of texts; the commands emptied */
	QL_FE(drawgetdensity, wrap<DrawGetDensity, Drawing>),
	QL_FE(drawsetdensity, wrap<DrawSetDensity, Drawing, Density>),
	QL_FE(drawgetfontresolution, wrap_filled<DrawGetFontResolution, Filled<double, double>, Drawing>),
	QL_FE(drawsetfontresolution, wrap<DrawSetFontResolution, Drawing, Resolution, Resolution>),
	QL_FE(drawgettextdirection, wrap<cannot_raise<DrawGetTextDirection>{}, Drawing>),
	QL_FE(drawsettextdirection, wrap<DrawSetTextDirection, Drawing, Enum<DirectionType, Phase::after>>),
	QL_FE(drawgettextinterlinespacing, wrap<cannot_raise<DrawGetTextInterlineSpacing>{}, Drawing>),
	QL_FE(drawsettextinterlinespacing, wrap<DrawSetTextInterlineSpacing, Drawing, Bounded<interline_name, widest_spacing>>),
	QL_FE(drawgettextinterwordspacing, wrap<cannot_raise<DrawGetTextInterwordSpacing>{}, Drawing>),
	QL_FE(drawsettextinterwordspacing, wrap<DrawSetTextInterwordSpacing, Drawing, Bounded<interword_name, widest_spacing>>),
	QL_FE(drawgettextkerning, wrap<cannot_raise<DrawGetTextKerning>{}, Drawing>),
	QL_FE(drawsettextkerning, wrap<DrawSetTextKerning, Drawing, Bounded<kerning_name, widest_spacing>>),
	QL_FE(drawresetvectorgraphics, drawresetvectorgraphics),
	ZEND_FE_END
};

}
