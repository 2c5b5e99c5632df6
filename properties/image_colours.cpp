/* Colours, chromaticities, profiles, properties and options of the current image of a MagickWand. */
#include "common/expressions.h"
#include "common/file_policy.h"
#include "common/handlers.h"

#include <cstring>
#include <strings.h>

namespace quillet {
namespace {

/* The count messages of the colour setters, which name the colour they set. */
#define QL_COLOUR_USAGE(arguments) \
	"%s(): error in function call: function requires a MagickWand resource" arguments " PixelWand resource (or ImageMagick color string)"
constexpr char background_usage[] = QL_COLOUR_USAGE(" and a background color");
constexpr char border_usage[] = QL_COLOUR_USAGE(" and a border color");
constexpr char matte_usage[] = QL_COLOUR_USAGE(" and a matte color");
constexpr char colormap_usage[] = QL_COLOUR_USAGE(", the image colormap offset, and a map color");
#undef QL_COLOUR_USAGE

/*
 * Property names that the library answers by evaluating an expression on the image: "fx:", "pixel:"
 * or "hex:" and the expression. It keeps each answer as a property of that name; an "fx:" one is
 * evaluated and replaced again whenever it is read, so a writer that lists the properties (MIFF,
 * PNG) reads freed memory over it. One the library must not evaluate (expression_refusal) answers "".
 */
enum class Expression { none, replaced, kept };

Expression expression_of(const char *name)
{
	if (strncasecmp(name, "fx:", 3) == 0) {
		return Expression::replaced;
	}
	if (strncasecmp(name, "pixel:", 6) == 0 || strncasecmp(name, "hex:", 4) == 0) {
		return Expression::kept;
	}
	return Expression::none;
}

/* A property's text, "" when there is none: these getters never answer FALSE. */
template <auto Getter>
void property_text(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, NonEmptyString> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, name] = arguments.values();
	Expression expression = expression_of(name);
	if (expression != Expression::none) {
		if (expression_refusal(std::strchr(name, ':') + 1) != nullptr) {
			RETURN_EMPTY_STRING();
		}
		/* an error left on the image by an earlier step would make the evaluation fail */
		library::clear_image_exception(wand);
	}
	char *text = Getter(wand, name);
	bool answered = text != nullptr;
	deliver(return_value, nullptr, text);
	if (answered && expression == Expression::replaced) {
		MagickDeleteImageProperty(wand, name);
	}
}

/*
 * The library would never read an "fx:" property back, and writers would trip over it: none is set.
 * A "profile" property names a file ("icc:profile.icc") that the library reads into a profile of the
 * image, so that name passes the file policy; a refused one answers FALSE.
 */
void set_property(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, NonEmptyString, StringOrNull> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, name, value] = arguments.values();
	if (value != nullptr && strcasecmp(name, "profile") == 0) {
		const char *colon = std::strchr(value, ':');
		ResolvedName file;
		if (!check_file_access(colon != nullptr && colon - value >= 2 ? colon + 1 : value, file)) {
			RETVAL_FALSE;
			reportf("%s(): PHP cannot read %s; possible php.ini restrictions", file.path);
			return;
		}
	}
	if (expression_of(name) == Expression::replaced) {
		RETURN_FALSE;
	}
	RETURN_BOOL(MagickSetImageProperty(wand, name, value) == MagickTrue);
}

/*
 * The library joins format, key and value into "format:key=value" and takes the option's name up to
 * the first "=": the option so named is set, once its value passed the file policy.
 */
void magicksetimageoption(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, NonEmptyStrings, NonEmptyStrings, NonEmptyStrings> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, format, key, value] = arguments.values();
	char option[MaxTextExtent];
	std::snprintf(option, sizeof option, "%s:%s=%s", format, key, value);
	char *equals = std::strchr(option, '=');
	const char *option_value = "";
	if (equals != nullptr) {
		*equals = '\0';
		option_value = equals + 1;
	}
	set_checked_option(return_value, wand, option, option_value);
}

}

extern const zend_function_entry image_colour_functions[] = {
	QL_FE(magickgetimagebackgroundcolor, wrap_colour<MagickGetImageBackgroundColor, Wand>),
	QL_FE(magickgetimagebordercolor, wrap_colour<MagickGetImageBorderColor, Wand>),
	QL_FE(magickgetimagemattecolor, wrap_colour<MagickGetImageMatteColor, Wand>),
	QL_FE(magickgetimagecolormapcolor, fill_new_pixel_wand<MagickGetImageColormapColor, NoPixelWand::reported, Wand, ListIndex>),
	QL_FE(magicksetimagebackgroundcolor, wrap_counted<MagickSetImageBackgroundColor, background_usage, MagickWand, AColour>),
	QL_FE(magicksetimagebordercolor, wrap_counted<MagickSetImageBorderColor, border_usage, MagickWand, AColour>),
	QL_FE(magicksetimagemattecolor, wrap_counted<MagickSetImageMatteColor, matte_usage, MagickWand, AColour>),
	QL_FE(magicksetimagecolormapcolor, wrap_counted<MagickSetImageColormapColor, colormap_usage, MagickWand, AsListIndex, AColour>),
	QL_FE(magickgetimageblueprimary, wrap_filled<library::MagickGetImageBluePrimary, Filled<double, double>, Wand>),
	QL_FE(magickgetimagegreenprimary, wrap_filled<library::MagickGetImageGreenPrimary, Filled<double, double>, Wand>),
	QL_FE(magickgetimageredprimary, wrap_filled<library::MagickGetImageRedPrimary, Filled<double, double>, Wand>),
	QL_FE(magickgetimagewhitepoint, wrap_filled<library::MagickGetImageWhitePoint, Filled<double, double>, Wand>),
	QL_FE(magicksetimageblueprimary, wrap<library::MagickSetImageBluePrimary, Wand, Double, Double>),
	QL_FE(magicksetimagegreenprimary, wrap<library::MagickSetImageGreenPrimary, Wand, Double, Double>),
	QL_FE(magicksetimageredprimary, wrap<library::MagickSetImageRedPrimary, Wand, Double, Double>),
	QL_FE(magicksetimagewhitepoint, wrap<library::MagickSetImageWhitePoint, Wand, Double, Double>),
	QL_FE(magickgetimageprofile, wrap_bytes<MagickGetImageProfile, Wand, NonEmptyString>),
	QL_FE(magicksetimageprofile, wrap<MagickSetImageProfile, Wand, NonEmptyStrings, BlobOfSeveral>),
	QL_FE(magickgetimageproperty, property_text<library::MagickGetImageProperty>),
	QL_FE(magicksetimageproperty, set_property),
	QL_FE(magickgetimageattribute, property_text<library::MagickGetImageAttribute>),
	/* the library's attribute setter is the property setter without its test for an image, which it needs */
	QL_FE(magicksetimageattribute, set_property),
	QL_FE(magicksetimageoption, magicksetimageoption),
	ZEND_FE_END
};

}
