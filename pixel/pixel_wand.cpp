/* PixelWands: one colour each, read and set in normalised (0 to 1) or Quantum (0 to QuantumRange) form. */
#include "common/handlers.h"

#include <cfloat>
#include <cstring>
#include <iterator>
#include <utility>

namespace quillet {
namespace {

// The message texts are named arrays because they serve as template arguments of the range types
// further down, which a string literal cannot do. After the function's name this one has a single
// number to fill in, the value given, as the bounds 0 and 1 stand in the text.
constexpr char normalised_message[] =
	"%s(): value of color/alpha/opacity argument (%f) was invalid. Value must be normalized to \"0 <= color_val <= 1\"";
// Two numbers follow the function's name here, the value and then the upper bound, since
// QuantumRange depends on how the library was built.
constexpr char quantum_message[] = "%s(): value of Quantum color/alpha/opacity argument (%0.0f) was invalid. Quantum color "
	"values must match \"0 <= color_val <= %0.0f\"";
// The same two numbers as in quantum_message. An index is held to the Quantum range, not to the
// size of some image's colormap, because a PixelWand belongs to no image.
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

// Makes one PixelWand and, when a colour string other than the empty one is given, sets it. A
// refused colour still leaves the script with a usable handle.
void newpixelwand(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Optional<String>> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [colour] = arguments.values();
	PixelWand *wand = NewPixelWand();
	// Delivery comes first, and the type of return_value then tells whether it worked: the wand is
	// only touched further when it has become a resource.
	deliver_new_wand(return_value, wand);
	/* a colour the library refuses is reported; the new wand is still the result */
	if (Z_TYPE_P(return_value) == IS_RESOURCE && colour[0] != '\0' && PixelSetColor(wand, colour) != MagickTrue) {
		QL_REPORT_API_EXCEPTION(wand, "%s(): C API could not set PixelWand to desired fill color");
	}
}

/* What one PixelWand takes of the library's memory. */
constexpr size_t pixel_wand_footprint = 4608;

// Returns an array of new PixelWands; the function table offers it under two names. The count is
// checked, then its memory, and only then is the library asked.
void newpixelwands(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Long> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [count] = arguments.values();
	// Zero and negative counts must end here: cast to size_t below, -1 would become the largest
	// value of that type.
	if (count < 1) {
		report("user must request 1 or more PixelWand resources");
		return;
	}
	// Asked before the library allocates anything. For 1000 wands the question is about 1000 x
	// 4608 = 4608000 bytes.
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
	// Frees only the array of pointers, which has done its work once the wands are registered in
	// the result.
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
	// As in newpixelwand, the type of the result tells whether the copy was delivered; the colours
	// are only set on one that was.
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
	// Taken as a plain Resource rather than a Pixel, so that the lookup below can refuse iterator
	// rows and give the message that mentions them.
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
	// This has to precede the destruction, as the wand must not be used after it.
	clear_pending_exception(wand);
	destroy_wand_resource(handle);
}

// Works through the array in one pass, checking and destroying each element in turn. When an
// element is refused the call stops there: with a bad third element, the first two are already
// destroyed and the rest are left alone.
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
	// The values stand in the order of the letters: red, green, blue, opacity. A change to one
	// needs the same change to the other.
	return_lettered_floats<4>(return_value, "rgbo", {static_cast<double>(PixelGetRedQuantum(colour)),
		static_cast<double>(PixelGetGreenQuantum(colour)), static_cast<double>(PixelGetBlueQuantum(colour)),
		static_cast<double>(library::PixelGetOpacityQuantum(colour))});
}

// Sets four channels at once, or none. The numbers are checked before the handle is looked up, so
// a call with both a bad number and a bad handle reports the number.
void pixelsetquantumcolor(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource, Double, Double, Double, Optional<Double>> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [handle, red, green, blue, opacity] = arguments.values();
	for (double value : {red, green, blue, opacity}) {
		// Written as a negated range so that NaN is refused too: each comparison with NaN is
		// false, which "value < 0 || value > range" would let through. Opacity goes through the
		// same test when the script omits it.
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


/* Copies of PixelWands, colours in HSL and in the library's own record */

constexpr char hsl_message[] = "%s(): value of hue/saturation/luminosity argument (%f) was invalid. Value must be normalized "
	"to \"0 <= value <= 1\"";

using HslValue = InRange<unit_bound, hsl_message>;

/* The exception queries do not take iterator rows: neither does the clear. */
struct OwnPixel : Pixel {
	// Looks the handle up with rows refused and reports the failure itself. In this file
	// pixelclearexception is the one function that takes its argument this way.
	static bool fetch(slot &value)
	{
		value.wand = fetch_wand<PixelWand, Rows::refused>(value.arg);
		if (value.wand == nullptr) {
			report(WandKind<PixelWand>::required);
			return false;
		}
		clear_pending_exception(value.wand);
		return true;
	}
};

/* Full copies, the script's own, of PixelWands of either kind. */
void clonepixelwands(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Array> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [sources] = arguments.values();
	size_t count = zend_hash_num_elements(sources);
	if (count < 1) {
		report("array argument must contain at least 1 PixelWand resource");
		return;
	}
	zval *element;
	// A first pass over the whole array, so that a bad element ends the call before memory is
	// taken or a copy made.
	ZEND_HASH_FOREACH_VAL(sources, element) {
		if (Z_TYPE_P(element) != IS_RESOURCE || fetch_wand<PixelWand>(element) == nullptr) {
			reportf("%s(): function can only act on an array of PixelWand resources");
			return;
		}
	} ZEND_HASH_FOREACH_END();
	// Counted as for newpixelwands, since each source yields one new wand: 10 sources ask for
	// 46080 bytes.
	if (!library_memory_affordable(count, pixel_wand_footprint)) {
		reportf("%s(): the %ld PixelWand resources requested need more memory than the request may still take",
			static_cast<long>(count));
		return;
	}
	RequestBuffer<const PixelWand *> wands;
	wands.allocate(count);
	size_t at = 0;
	ZEND_HASH_FOREACH_VAL(sources, element) {
		// The pointer needs no second null check: the pass above has already fetched every element
		// of the same array.
		wands.items[at++] = fetch_wand<PixelWand>(element);
	} ZEND_HASH_FOREACH_END();
	PixelWand **copies = library::ClonePixelWands(wands.items, count);
	// The list of sources is needed for the clone call only, and is released before the failure
	// test so that both ways out leave it freed.
	wands.release();
	if (copies == nullptr) {
		RETURN_FALSE;
	}
	ResultArray result(return_value);
	size_t registered = register_pixel_wands(result, copies, count, le_PixelWand);
	MagickRelinquishMemory(copies);
	report_short_wand_list(registered, count);
}

void pixelgethsl(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Pixel> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	double hue = 0.0;
	double saturation = 0.0;
	double luminosity = 0.0;
	PixelGetHSL(arguments.primary(), &hue, &saturation, &luminosity);
	ResultArray result(return_value);
	// The chain stops at the first entry that cannot be added; finish runs in either case.
	result.add("hue", hue) && result.add("saturation", saturation) && result.add("luminosity", luminosity);
	result.finish();
}

/*
 * The library's colour record as an array of these keys, in this order: the colourspace (a
 * QL_ColorspaceType), whether the colour has alpha, its fuzz, its depth, and the samples.
 */
constexpr const char *packet_keys[] = {"colorspace", "matte", "fuzz", "depth", "red", "green", "blue", "opacity", "index"};
// The order of packet_keys is relied upon by number: pixelgetmagickcolor takes the samples from
// position 4 on, and PacketArray reads positions 0 to 8 by index. A key added or moved means
// changing both.
constexpr size_t packet_key_count = std::size(packet_keys);

// Writes the array that PacketArray accepts, so a script can read a colour, change an entry and
// hand it to pixelsetmagickcolor.
void pixelgetmagickcolor(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Pixel> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	library::PacketColour colour = library::get_packet_colour(arguments.primary());
	array_init_size(return_value, packet_key_count);
	add_assoc_long(return_value, "colorspace", static_cast<zend_long>(colour.colorspace));
	add_assoc_bool(return_value, "matte", colour.matte);
	add_assoc_double(return_value, "fuzz", colour.fuzz);
	add_assoc_long(return_value, "depth", static_cast<zend_long>(colour.depth));
	const double samples[] = {colour.red, colour.green, colour.blue, colour.opacity, colour.index};
	for (size_t at = 0; at < std::size(samples); at++) {
		// The four entries before the samples are written by name above, hence the offset:
		// samples[0], red, goes under packet_keys[4], and samples[4], index, under packet_keys[8].
		add_assoc_double(return_value, packet_keys[4 + at], samples[at]);
	}
}

/* The depths a colour's text may be written with. */
constexpr zend_long deepest = 64;

/*
 * "a" of exactly the keys pixelgetmagickcolor answers, each of its type and range, checked before
 * the handle: ints for the colourspace (a member of ColorspaceType) and the depth (1 to 64), a bool
 * for matte, numbers for the fuzz (0 or more) and the samples (0 to QuantumRange).
 */
struct PacketArray : Array {
	// Keeps the script's array next to the colour built from it, so the checks run once and pass
	// only hands over the result.
	struct slot {
		zval *arg;
		library::PacketColour colour;
	};
	static bool parse(zval *arg, slot &value, uint32_t position) { return Array::parse(arg, value.arg, position); }
	// Checks the array and fills the colour field by field. Any failure reports and returns false,
	// leaving the colour partly filled, so it may be used only after true.
	static bool before(slot &value)
	{
		HashTable *table = Z_ARRVAL_P(value.arg);
		zval *entries[packet_key_count];
		// The count and the lookups together prove an exact match: a tenth key fails the count,
		// and nine entries with one misspelt fail a lookup.
		bool complete = zend_hash_num_elements(table) == packet_key_count;
		for (size_t at = 0; at < packet_key_count; at++) {
			entries[at] = zend_hash_str_find_deref(table, packet_keys[at], std::strlen(packet_keys[at]));
			complete = complete && entries[at] != nullptr;
		}
		if (!complete) {
			report("the color array must hold exactly the keys colorspace, matte, fuzz, depth, red, green, blue, opacity and index");
			return false;
		}
		library::PacketColour &colour = value.colour;
		// Both types are settled here because the code below reads the two entries as integers
		// directly, without converting them.
		if (Z_TYPE_P(entries[0]) != IS_LONG || Z_TYPE_P(entries[3]) != IS_LONG) {
			report("the colorspace and depth of the color array must be ints");
			return false;
		}
		// The number is checked as an integer, before the cast makes a ColorspaceType of it.
		if (!check_enum_argument<ColorspaceType>(Z_LVAL_P(entries[0]))) {
			return false;
		}
		colour.colorspace = static_cast<ColorspaceType>(Z_LVAL_P(entries[0]));
		if (Z_TYPE_P(entries[1]) != IS_TRUE && Z_TYPE_P(entries[1]) != IS_FALSE) {
			report("the matte of the color array must be a bool");
			return false;
		}
		colour.matte = Z_TYPE_P(entries[1]) == IS_TRUE;
		zend_long depth = Z_LVAL_P(entries[3]);
		if (depth < 1 || depth > deepest) {
			reportf("%s(): the depth of the color array (%ld) was invalid. It must match \"1 <= depth <= %ld\"", static_cast<long>(depth),
				static_cast<long>(deepest));
			return false;
		}
		colour.depth = static_cast<size_t>(depth);
		// Pairs a position in packet_keys with the field it fills; the position also supplies the
		// name for the messages. Positions 0, 1 and 3 are missing because they are not free
		// numbers and were handled above.
		const std::pair<size_t, double *> numbers[] = {{2, &colour.fuzz}, {4, &colour.red}, {5, &colour.green}, {6, &colour.blue},
			{7, &colour.opacity}, {8, &colour.index}};
		for (auto [at, target] : numbers) {
			zval *entry = entries[at];
			// Numeric strings are refused: "12" is neither an int nor a float, though
			// zval_get_double would convert it.
			if (Z_TYPE_P(entry) != IS_LONG && Z_TYPE_P(entry) != IS_DOUBLE) {
				reportf("%s(): the %s of the color array must be a number", packet_keys[at]);
				return false;
			}
			double number = zval_get_double(entry);
			bool fuzz = target == &colour.fuzz;
			// The negated form refuses NaN as well. Fuzz has no Quantum bound, but DBL_MAX as its
			// limit still keeps infinity out.
			if (!(number >= 0.0 && number <= (fuzz ? DBL_MAX : module_quantum_range))) {
				if (fuzz) {
					reportf("%s(): the fuzz of the color array (%g) was invalid. It must be a finite number of 0 or more", number);
				} else {
					reportf("%s(): the %s of the color array (%g) was invalid. It must match \"0 <= %s <= %0.0f\"", packet_keys[at], number,
						packet_keys[at], module_quantum_range);
				}
				return false;
			}
			*target = number;
		}
		return true;
	}
	static library::PacketColour pass(const slot &value) { return value.colour; }
};

}

// Each QL_CHANNEL line adds four entries: red gives pixelgetred, pixelsetred, pixelgetredquantum
// and pixelsetredquantum. The extern matters, as a const array would otherwise be private to this
// file and pixel/functions.cpp could not refer to it.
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
	/* copies, HSL, the library's colour record, fuzz */
	QL_FE(clonepixelwands, clonepixelwands),
	QL_FE(pixelclearexception, wrap<PixelClearException, OwnPixel>),
	QL_FE(pixelgetcolorasnormalizedstring, wrap<library::PixelGetColorAsNormalizedString, Pixel>),
	QL_FE(pixelgetfuzz, wrap<cannot_raise<PixelGetFuzz>{}, Pixel>),
	QL_FE(pixelsetfuzz, wrap<PixelSetFuzz, Pixel, Double>),
	QL_FE(pixelgethsl, pixelgethsl),
	QL_FE(pixelsethsl, wrap<PixelSetHSL, Pixel, HslValue, HslValue, HslValue>),
	QL_FE(pixelgetmagickcolor, pixelgetmagickcolor),
	QL_FE(pixelsetmagickcolor, wrap<library::set_packet_colour, Pixel, PacketArray>),
	QL_FE(pixelsetcolorfromwand, wrap<PixelSetColorFromWand, Pixel, Pixel>),
	ZEND_FE_END
};

}
