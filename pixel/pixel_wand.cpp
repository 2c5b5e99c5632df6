/* PixelWands: one colour each, read and set in normalised (0 to 1) or Quantum (0 to QuantumRange) form. */
#include "common/handlers.h"

namespace quillet {
namespace {

constexpr char normalised_message[] =
	"%s(): value of color/alpha/opacity argument (%f) was invalid. Value must be normalized to \"0 <= color_val <= 1\"";
constexpr char quantum_message[] = "%s(): value of Quantum color/alpha/opacity argument (%0.0f) was invalid. Quantum color "
	"values must match \"0 <= color_val <= %0.0f\"";
constexpr char index_message[] = "%s(): the value of the colormap index argument (%0.0f) was invalid. The colormap index "
	"value must match \"0 <= index <= %0.0f\"";

using Normalised = InRange<unit_bound, normalised_message>;
using QuantumValue = InQuantumRange<quantum_message>;
using ColormapIndex = InQuantumRange<index_message>;

/* The four getters and setters of one channel, normalised and Quantum (the calls' namespace may be given). */
#define QL_CHANNEL(name, Name, ...) \
	QL_FE(pixelget##name, wrap<cannot_raise<__VA_ARGS__ PixelGet##Name>{}, Pixel>), \
	QL_FE(pixelset##name, wrap<__VA_ARGS__ PixelSet##Name, Pixel, Normalised>), \
	QL_FE(pixelget##name##quantum, wrap<cannot_raise<__VA_ARGS__ PixelGet##Name##Quantum>{}, Pixel>), \
	QL_FE(pixelset##name##quantum, wrap<__VA_ARGS__ PixelSet##Name##Quantum, Pixel, QuantumValue>)

void newpixelwand(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Optional<String>> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [colour] = arguments.values();
	PixelWand *wand = NewPixelWand();
	deliver_new_wand(return_value, wand);
	/* a colour the library refuses is reported; the new wand is still the result */
	if (Z_TYPE_P(return_value) == IS_RESOURCE && colour[0] != '\0' && PixelSetColor(wand, colour) != MagickTrue) {
		QL_REPORT_API_EXCEPTION(wand, "%s(): C API could not set PixelWand to desired fill color");
	}
}

/* What one PixelWand takes of the library's memory. */
constexpr size_t pixel_wand_footprint = 4608;

void newpixelwands(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Long> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [count] = arguments.values();
	if (count < 1) {
		report("user must request 1 or more PixelWand resources");
		return;
	}
	if (!library_memory_affordable(static_cast<size_t>(count), pixel_wand_footprint)) {
		reportf("%s(): the %ld PixelWand resources requested need more memory than the request may still take",
			static_cast<long>(count));
		return;
	}
	PixelWand **wands = NewPixelWands(static_cast<size_t>(count));
	if (wands == nullptr) {
		RETURN_FALSE;
	}
	ResultArray result(return_value);
	size_t registered = register_pixel_wands(result, wands, static_cast<size_t>(count), le_PixelWand);
	MagickRelinquishMemory(wands);
	report_short_wand_list(registered, static_cast<size_t>(count));
}

/* The copy carries red, green, blue and opacity, nothing else. */
void clonepixelwand(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Pixel> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	PixelWand *source = arguments.primary();
	PixelWand *copy = NewPixelWand();
	deliver_new_wand(return_value, copy);
	if (Z_TYPE_P(return_value) == IS_RESOURCE) {
		PixelSetRed(copy, PixelGetRed(source));
		PixelSetGreen(copy, PixelGetGreen(source));
		PixelSetBlue(copy, PixelGetBlue(source));
		library::PixelSetOpacity(copy, library::PixelGetOpacity(source));
	}
}

/* Iterator rows belong to their iterator: only the script's own PixelWands can be destroyed. */
void destroypixelwand(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	zval *handle = arguments.slot<0>();
	PixelWand *wand = fetch_wand<PixelWand, Rows::refused>(handle);
	if (wand == nullptr) {
		report("function requires a PixelWand resource; (NOTE: PixelWands derived from PixelIterators are also invalid)");
		return;
	}
	clear_pending_exception(wand);
	destroy_wand_resource(handle);
}

void destroypixelwands(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Array> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wands] = arguments.values();
	if (zend_hash_num_elements(wands) < 1) {
		report("array argument must contain at least 1 PixelWand resource");
		return;
	}
	zval *element;
	ZEND_HASH_FOREACH_VAL(wands, element) {
		if (fetch_wand<PixelWand, Rows::refused>(element) == nullptr) {
			reportf("%s(): function can only act on an array of PixelWand resources; (NOTE: PixelWands derived from "
			        "PixelIterators are also invalid)");
			return;
		}
		destroy_wand_resource(element);
	} ZEND_HASH_FOREACH_END();
}

void pixelgetquantumcolor(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Pixel> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	PixelWand *colour = arguments.primary();
	return_lettered_floats<4>(return_value, "rgbo", {static_cast<double>(PixelGetRedQuantum(colour)),
		static_cast<double>(PixelGetGreenQuantum(colour)), static_cast<double>(PixelGetBlueQuantum(colour)),
		static_cast<double>(library::PixelGetOpacityQuantum(colour))});
}

void pixelsetquantumcolor(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource, Double, Double, Double, Optional<Double>> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [handle, red, green, blue, opacity] = arguments.values();
	for (double value : {red, green, blue, opacity}) {
		if (!(value >= 0.0 && value <= module_quantum_range)) {
			reportf("%s(): the value of one or more of the Quantum color arguments was invalid. Quantum color values must "
			        "match \"0 <= color_val <= %0.0f\"",
				module_quantum_range);
			return;
		}
	}
	if (PixelWand *wand = take_wand<PixelWand>(handle)) {
		PixelSetRedQuantum(wand, truncate_to_quantum(red));
		PixelSetGreenQuantum(wand, truncate_to_quantum(green));
		PixelSetBlueQuantum(wand, truncate_to_quantum(blue));
		library::PixelSetOpacityQuantum(wand, truncate_to_quantum(opacity));
	}
}

}

extern const zend_function_entry pixel_wand_functions[] = {
	QL_FE(newpixelwand, newpixelwand),
	QL_FE(newpixelwands, newpixelwands),
	QL_FE(newpixelwandarray, newpixelwands),
	QL_FE(clonepixelwand, clonepixelwand),
	QL_FE(clearpixelwand, wrap<ClearPixelWand, Pixel>),
	QL_FE(destroypixelwand, destroypixelwand),
	QL_FE(destroypixelwands, destroypixelwands),
	QL_FE(destroypixelwandarray, destroypixelwands),
	QL_FE(ispixelwandsimilar, wrap<IsPixelWandSimilar, Pixel, Pixel, Optional<Double>>),
	QL_CHANNEL(alpha, Alpha),
	QL_CHANNEL(black, Black),
	QL_CHANNEL(blue, Blue),
	QL_CHANNEL(cyan, Cyan),
	QL_CHANNEL(green, Green),
	QL_CHANNEL(magenta, Magenta),
	QL_CHANNEL(opacity, Opacity, library::),
	QL_CHANNEL(red, Red),
	QL_CHANNEL(yellow, Yellow),
	QL_FE(pixelgetcolorasstring, wrap<PixelGetColorAsString, Pixel>),
	QL_FE(pixelgetcolorcount, wrap<cannot_raise<PixelGetColorCount>{}, Pixel>),
	QL_FE(pixelgetindex, wrap<cannot_raise<PixelGetIndex>{}, Pixel>),
	QL_FE(pixelgetquantumcolor, pixelgetquantumcolor),
	QL_FE(pixelsetcolor, wrap<PixelSetColor, Pixel, NonEmptyString>),
	QL_FE(pixelsetcolorcount, wrap<PixelSetColorCount, Pixel, Long>),
	QL_FE(pixelsetindex, wrap<PixelSetIndex, Pixel, ColormapIndex>),
	QL_FE(pixelsetquantumcolor, pixelsetquantumcolor),
	ZEND_FE_END
};

}
