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
	ZEND_FE_END
};

}
