/*
 * Pixels in bulk between PHP lists and the current image: a map names the channels of each pixel,
 * a storage type the numbers. The buffer handed to the library holds exactly what the library
 * reads or writes: the map's length times the width times the height it receives (the sizes
 * truncated toward zero; negative and NaN sizes count as 0).
 */
#include "common/handlers.h"
#include "common/image_list.h"
#include "properties/colourspace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace quillet {
namespace {

/* The element the library reads and writes for each storage type (in 6.9 LongPixel is 32 bits wide). */
template <StorageType S> struct Storage;
template <> struct Storage<CharPixel> { using element = unsigned char; static constexpr const char *name = "unsigned char"; };
template <> struct Storage<DoublePixel> { using element = double; static constexpr const char *name = "double"; };
template <> struct Storage<FloatPixel> { using element = float; static constexpr const char *name = "float"; };
#if QUILLET_MAGICK_VERSION < 7
/* (7 has none: its name is LongPixel's there) */
template <> struct Storage<IntegerPixel> { using element = unsigned int; static constexpr const char *name = "unsigned int"; };
#endif
template <> struct Storage<LongPixel> { using element = unsigned int; static constexpr const char *name = "unsigned long"; };
template <> struct Storage<ShortPixel> { using element = unsigned short; static constexpr const char *name = "unsigned short"; };

/* Calls f with the storage type's description; false for a type that is not one of the six. */
template <class F>
bool with_storage(zend_long storage, F &&f)
{
	switch (storage) {
	case CharPixel: f(Storage<CharPixel>{}); return true;
	case DoublePixel: f(Storage<DoublePixel>{}); return true;
	case FloatPixel: f(Storage<FloatPixel>{}); return true;
#if QUILLET_MAGICK_VERSION < 7
	case IntegerPixel: f(Storage<IntegerPixel>{}); return true;
#endif
	case LongPixel: f(Storage<LongPixel>{}); return true;
	case ShortPixel: f(Storage<ShortPixel>{}); return true;
	default: return false;
	}
}

constexpr char invalid_storage[] = "Invalid StorageType argument supplied to function";

/* The letters of the library's maps, in either case. */
bool is_map_letter(char letter)
{
	switch (letter | 0x20) {
	case 'a': case 'b': case 'c': case 'g': case 'i': case 'k': case 'm': case 'o': case 'p': case 'r': case 'y':
		return true;
	default:
		return false;
	}
}

constexpr char map_message[] = "map parameter string can only contain the letters A B C G I K M O P R Y; see docs for details";

/* "s": a map, refused when empty before the handles; its letters are checked before or after them. */
template <Phase phase>
struct PixelMap : NonEmptyString {
	static constexpr bool checks_after = phase == Phase::after;
	static bool letters(slot value)
	{
		for (size_t at = 0; at < ZSTR_LEN(value); at++) {
			if (!is_map_letter(ZSTR_VAL(value)[at])) {
				return false;
			}
		}
		return true;
	}
	static bool before(slot &value)
	{
		if (!NonEmptyString::before(value)) {
			return false;
		}
		if (phase == Phase::before && !letters(value)) {
			report(map_message);
			return false;
		}
		return true;
	}
	static bool after(slot &value, Deferred &errors)
	{
		if (phase == Phase::after && !letters(value)) {
			errors.fixed(map_message);
			return false;
		}
		return true;
	}
};

/*
 * The number of values of a rectangle, in floating point: exact whenever it is below 2^53, which
 * every count a PHP list can hold is; a larger product can never be allocated or matched.
 */
double value_count(zend_string *map, size_t width, size_t height)
{
	return static_cast<double>(ZSTR_LEN(map)) * static_cast<double>(width) * static_cast<double>(height);
}

/* The most values a PHP list can hold. */
constexpr double most_values = HT_MAX_SIZE;

/* Storage types the script reads as integers; the others come as floats. */
template <class T>
constexpr bool read_as_integer = std::is_same_v<T, unsigned char> || std::is_same_v<T, unsigned short>;

template <class T>
inline void put_value(zval *slot, T value)
{
	if constexpr (read_as_integer<T>) {
		ZVAL_LONG(slot, value);
	} else {
		ZVAL_DOUBLE(slot, static_cast<double>(value));
	}
}

/* Out of a 64-bit integer's range, a double's low 32 bits are its remainder by 2^32, which fmod finds exactly. */
template <class T>
[[gnu::cold]] T low_bits_of_large(double value)
{
	if (!std::isfinite(value)) {
		return 0;
	}
	double low = std::fmod(value, 4294967296.0);
	if (low < 0) {
		low += 4294967296.0;
	}
	return static_cast<T>(static_cast<uint32_t>(low));
}

/* A number for an element: floats are rounded to the element; integers are truncated toward zero and keep their low bits. */
template <class T>
inline T element_from_double(double value)
{
	if constexpr (std::is_floating_point_v<T>) {
		return static_cast<T>(value);
	} else {
		if (value > -9.2e18 && value < 9.2e18) [[likely]] {
			return static_cast<T>(static_cast<int64_t>(value));
		}
		return low_bits_of_large<T>(value);
	}
}

/* An array element as the host converts it to a double, then stored as the element. */
template <class T>
inline T element_from(zval *value)
{
	if (Z_TYPE_P(value) == IS_LONG) [[likely]] {
		zend_long number = Z_LVAL_P(value);
		/* up to 2^53 the double is the integer itself */
		if constexpr (!std::is_floating_point_v<T>) {
			if (number >= -(zend_long{1} << 53) && number <= (zend_long{1} << 53)) [[likely]] {
				return static_cast<T>(number);
			}
		}
		return element_from_double<T>(static_cast<double>(number));
	}
	if (Z_TYPE_P(value) == IS_DOUBLE) {
		return element_from_double<T>(Z_DVAL_P(value));
	}
	/* strings, booleans, references ...; an object warns, and the warning's handler may run */
	return element_from_double<T>(zval_get_double(value));
}

/*
 * The values of an array in its order, keys ignored, holes skipped: the slots of a list, or the
 * buckets of a hash. Nothing the script runs meanwhile can change the array: the call holds it.
 */
template <bool packed>
class Elements {
public:
	explicit Elements(HashTable *array)
		: at_(packed ? array->arPacked : &array->arData->val), end_(at_ + stride * array->nNumUsed),
		  holes_(array->nNumUsed != array->nNumOfElements)
	{
	}

	/* The next count values; the caller asks for no more than the array holds. */
	template <class T>
	void convert(T *out, size_t count)
	{
		if (!holes_) [[likely]] {
#pragma GCC unroll 4
			for (size_t i = 0; i < count; i++) {
				out[i] = element_from<T>(at_ + stride * i);
			}
			at_ += stride * count;
			return;
		}
		T *const last = out + count;
		while (out < last && at_ < end_) {
			zval *value = at_;
			at_ += stride;
			if (Z_TYPE_P(value) != IS_UNDEF) {
				*out++ = element_from<T>(value);
			}
		}
	}

private:
	static constexpr size_t stride = packed ? 1 : sizeof(Bucket) / sizeof(zval);
	zval *at_;
	zval *end_;
	bool holes_;
};

/*
 * Rectangles move through a buffer of about this size, a band of whole rows at a time: it stays in
 * the processor's cache, and the request allocator keeps memory of that size mapped from call to call.
 */
constexpr size_t band_bytes = 256 * 1024;

template <class T>
size_t band_rows(size_t row_values, size_t height)
{
	size_t rows = row_values == 0 ? height : band_bytes / sizeof(T) / row_values;
	return std::max<size_t>(1, std::min(rows, height));
}

/*
 * The rectangle band by band: call(first row, rows, buffer) moves one band; false ends it. Rows are
 * counted from the rectangle's top; a band starts only after every row above it was moved, so its
 * offset is a row the library has already accepted plus one.
 */
template <class T, class Band>
bool by_bands(size_t row_values, size_t height, Band &&band)
{
	size_t rows = band_rows<T>(row_values, height);
	T *buffer = static_cast<T *>(ecalloc(rows * row_values > 0 ? rows * row_values : 1, sizeof(T)));
	bool moved = true;
	for (size_t first = 0; moved && first < height; first += rows) {
		moved = band(first, std::min(rows, height - first), buffer);
	}
	efree(buffer);
	return moved;
}

/* The wand and the rectangle: the first five arguments of magickgetimagepixels and magicksetimagepixels. */
struct Rectangle {
	template <class Held>
	explicit Rectangle(Held &arguments)
		: wand(arguments.primary()), x(arguments.template slot<1>()), y(arguments.template slot<2>()),
		  width(truncate_to_size(arguments.template slot<3>())), height(truncate_to_size(arguments.template slot<4>()))
	{
	}

	MagickWand *wand;
	zend_long x;
	zend_long y;
	size_t width;
	size_t height;
};

constexpr char pixel_colour_call[] = "MagickGetImagePixelColor";
constexpr char set_pixel_colour_usage[] = "%s(): error in function call: function requires a MagickWand resource, the x and y "
	"ordinates of the pixel, and a color PixelWand resource (or ImageMagick color string)";

void magickgetimagepixels(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Long, Long, Truncated, Truncated, PixelMap<Phase::before>, Long> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, x, y, width, height] = Rectangle(arguments);
	if (refuse_pinged(wand, false, "MagickGetImagePixels")) {
		RETURN_FALSE;
	}
	zend_string *map = arguments.slot<5>();
	zend_long storage = arguments.slot<6>();
	double count = value_count(map, width, height);
	bool known = with_storage(storage, [&](auto type) {
		using T = typename decltype(type)::element;
		if (count > most_values) {
			reportf("%s(): could not allocate memory for array of %s", type.name);
			return;
		}
		size_t row_values = ZSTR_LEN(map) * width;
		if (height == 0 || row_values == 0) {
			/* nothing to hold; the library answers for the empty rectangle */
			T none{};
			if (library::MagickGetImagePixels(wand, x, y, width, height, ZSTR_VAL(map), static_cast<StorageType>(storage), &none) != MagickTrue) {
				RETURN_FALSE;
			}
			RETURN_EMPTY_ARRAY();
		}
		ListWriter list(return_value, static_cast<size_t>(count));
		zval *slot = list.slots();
		bool exported = by_bands<T>(row_values, height, [&](size_t first, size_t rows, T *buffer) {
			if (library::MagickGetImagePixels(wand, x, y + static_cast<zend_long>(first), width, rows, ZSTR_VAL(map),
				    static_cast<StorageType>(storage), buffer) != MagickTrue) {
				return false;
			}
			size_t values = rows * row_values;
#pragma GCC unroll 8
			for (size_t at = 0; at < values; at++) {
				put_value(&slot[at], buffer[at]);
			}
			slot += values;
			return true;
		});
		list.finish(static_cast<size_t>(slot - list.slots()));
		if (!exported) {
			zval_ptr_dtor(return_value);
			RETVAL_FALSE;
		}
	});
	if (!known) {
		report(invalid_storage);
	}
}

/* The letters of a pixel map that make the library label an image CMYK. */
bool is_cmyk_letter(char letter)
{
	char lower = static_cast<char>(letter | 0x20);
	return lower == 'c' || lower == 'm' || lower == 'y' || lower == 'k';
}

bool names_cmyk(const char *map)
{
	for (; *map != '\0'; map++) {
		if (is_cmyk_letter(*map)) {
			return true;
		}
	}
	return false;
}

/*
 * ImageMagick 6.9's ConstituteImage goes on with the image it has just destroyed when it cannot
 * give it its size (a width or height of 0, beyond the library's limits, or no pixel cache to be
 * had), and aborts the process. These are its first steps with each one checked; the caller then
 * imports the pixels and the image joins the wand where MagickConstituteImage inserts it. A failure
 * leaves no exception on the wand: the library keeps it on the image, which goes with it.
 */
Image *new_constituted_image(size_t columns, size_t rows, const char *map, StorageType storage)
{
	Image *image = library::AcquireImage();
	if (image == nullptr) {
		return nullptr;
	}
	switch (storage) {
	case CharPixel: image->depth = 8 * sizeof(unsigned char); break;
	case DoublePixel: image->depth = 8 * sizeof(double); break;
	case FloatPixel: image->depth = 8 * sizeof(float); break;
	case LongPixel: image->depth = 8 * sizeof(unsigned long); break;
	case ShortPixel: image->depth = 8 * sizeof(unsigned short); break;
	default: break;
	}
	size_t length = std::strlen(map);
	for (size_t at = 0; at < length; at++) {
		switch (map[at] | 0x20) {
		case 'a': case 'o': library::give_alpha(image); break;
		case 'i': image->colorspace = GRAYColorspace; break;
		default:
			if (is_cmyk_letter(map[at])) {
				image->colorspace = CMYKColorspace;
			} else if (length == 1) {
				image->colorspace = GRAYColorspace;
			}
			break;
		}
	}
	if (library::SetImageExtent(image, columns, rows) != MagickTrue || ResetImagePixels(image, library::CoreException(image).get()) != MagickTrue) {
		return DestroyImage(image);
	}
	return image;
}

MagickBooleanType add_constituted_image(MagickWand *wand, Image *image)
{
	MagickWand *made = NewMagickWandFromImage(image);
	MagickBooleanType added = MagickAddImage(wand, made);
	DestroyMagickWand(made);
	return added;
}

/*
 * The list of magicksetimagepixels and magickconstituteimage (the map, the storage type and the
 * list are the arguments at Map and after): it must hold exactly the values of the rectangle. Its
 * values are converted band by band; band(first row, rows, map, storage, buffer) hands one to the
 * library. Converting an element may warn, and the warning's handler may destroy the wand: the
 * bands stop there and the answer is false; the caller releases what it holds and then refuses the
 * handle (still_open()), since the refusal may end the script.
 */
template <size_t Map, class Held, class Band>
bool import_list(zval *return_value, Held &arguments, size_t width, size_t height, Band &&band)
{
	zend_string *map = arguments.template slot<Map>();
	zend_long storage = arguments.template slot<Map + 1>();
	HashTable *list = Z_ARRVAL_P(arguments.template slot<Map + 2>());
	uint32_t given = zend_hash_num_elements(list);
	if (given == 0) {
		report("pixel array parameter was empty");
		return true;
	}
	double expected = value_count(map, width, height);
	if (given != expected) {
		reportf("%s(): actual size of pixel array (%u) does not match expected size (%.0f)", given, expected);
		return true;
	}
	zval *wand = arguments.template slot<0>().arg;
	bool open = true;
	bool known = with_storage(storage, [&](auto type) {
		using T = typename decltype(type)::element;
		auto bands = [&](auto elements) {
			size_t row_values = ZSTR_LEN(map) * width;
			bool imported = by_bands<T>(row_values, height, [&](size_t first, size_t rows, T *buffer) {
				elements.convert(buffer, rows * row_values);
				open = is_open(wand);
				return open && band(first, rows, ZSTR_VAL(map), static_cast<StorageType>(storage), buffer);
			});
			if (open) {
				RETVAL_BOOL(imported);
			}
		};
		if (HT_IS_PACKED(list)) {
			bands(Elements<true>(list));
		} else {
			bands(Elements<false>(list));
		}
	});
	if (!known) {
		report(invalid_storage);
	}
	return open;
}

void magicksetimagepixels(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Long, Long, Truncated, Truncated, PixelMap<Phase::after>, Long, Array> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, x, y, width, height] = Rectangle(arguments);
	/*
	 * A map with a CMYK letter makes the library label the image CMYK and leaves the black of every
	 * pixel it does not set as the heap held it: the image is labelled first, with no black.
	 */
	if (names_cmyk(ZSTR_VAL(arguments.slot<5>())) && MagickGetNumberImages(wand) > 0
		&& MagickGetImageColorspace(wand) != CMYKColorspace) {
		set_image_colorspace(wand, CMYKColorspace);
	}
	bool open = import_list<5>(return_value, arguments, width, height,
		[&](size_t first, size_t rows, const char *map, StorageType storage, const void *pixels) {
			return library::MagickSetImagePixels(wand, x, y + static_cast<zend_long>(first), width, rows, map, storage,
				       pixels) == MagickTrue;
		});
	if (!open) {
		arguments.still_open();
	}
}

void magickconstituteimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Truncated, Truncated, PixelMap<Phase::after>, Long, Array> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	MagickWand *wand = arguments.primary();
	size_t width = truncate_to_size(arguments.slot<1>());
	size_t height = truncate_to_size(arguments.slot<2>());
	Image *image = nullptr;
	bool open = import_list<3>(return_value, arguments, width, height,
		[&](size_t first, size_t rows, const char *map, StorageType storage, const void *pixels) {
			if (first == 0) {
				image = new_constituted_image(width, height, map, storage);
			}
			return image != nullptr
				&& library::ImportImagePixels(image, 0, static_cast<ssize_t>(first), width, rows, map, storage, pixels) == MagickTrue;
		});
	if (image != nullptr) {
		if (Z_TYPE_P(return_value) == IS_TRUE) {
			RETVAL_BOOL(add_constituted_image(wand, image) == MagickTrue);
		}
		DestroyImage(image);
	}
	if (!open) {
		arguments.still_open();
	}
}

}

extern const zend_function_entry pixel_exchange_functions[] = {
	QL_FE(magickgetimagepixels, magickgetimagepixels),
	QL_FE(magicksetimagepixels, magicksetimagepixels),
	QL_FE(magickconstituteimage, magickconstituteimage),
	QL_FE(magickgetimagepixelcolor,
		fill_new_pixel_wand<with_pixels<MagickGetImagePixelColor, pixel_colour_call>{}, NoPixelWand::reported, Wand, Long, Long>),
	QL_FE(magickgetimageregion, wrap<MagickGetImageRegion, Wand, Truncated, Truncated, Long, Long>),
	/* the current API's names of the export and the import, and setting one pixel */
	QL_FE(magickexportimagepixels, magickgetimagepixels),
	QL_FE(magickimportimagepixels, magicksetimagepixels),
	QL_FE(magicksetimagepixelcolor, wrap_counted<MagickSetImagePixelColor, set_pixel_colour_usage, MagickWand, AsOffset, AsOffset, AColour>),
	ZEND_FE_END
};

}
