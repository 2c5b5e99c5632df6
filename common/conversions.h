/* The one place for each argument conversion: enumerations, colours, arrays, and result arrays. */
#ifndef QUILLET_COMMON_CONVERSIONS_H
#define QUILLET_COMMON_CONVERSIONS_H

#include "common/errors.h"
#include "module/enumerations.h"

#include <cstdint>
#include <initializer_list>
#include <strings.h>

namespace quillet {

/* Enumerations: a value outside the accepted set is refused with the enumeration's own text. */
void describe_enum_refusal(Deferred &errors, const Enumeration &enumeration);
bool check_enum_argument(long value, const Enumeration &enumeration);

template <class E>
bool check_enum_argument(long value)
{
	return check_enum_argument(value, EnumerationOf<E>::value);
}

/* Whether a format or coder name is one of the names, as the library compares them: in any case. */
template <class Names>
bool is_one_of(const char *name, const Names &names)
{
	for (const char *candidate : names) {
		if (strcasecmp(name, candidate) == 0) {
			return true;
		}
	}
	return false;
}

inline bool is_one_of(const char *name, std::initializer_list<const char *> names)
{
	return is_one_of<std::initializer_list<const char *>>(name, names);
}

/* The channel argument: -1 (its default) selects the library call without a channel. */
constexpr long no_channel = -1;

inline bool is_channel_argument(long channel)
{
	return channel == no_channel || accepts(EnumerationOf<ChannelType>::value, channel);
}

/*
 * Colour arguments: a PixelWand resource of either kind is used as it is; any other value is taken
 * as a colour string and set on a temporary PixelWand that lives for the call.
 */
struct ColourTexts {
	const char *wrong_kind;    /* a format filled with the function name and the position */
	const char *cannot_create; /* a fixed text */
};

inline constexpr ColourTexts colour_texts{
	"%s(): invalid resource type as argument #%d; a PixelWand resource is required",
	"unable to create necessary PixelWand",
};

/* The background of magicknewimage says where it stands in words. */
inline constexpr ColourTexts background_texts{
	"%s(): invalid resource type as fourth argument; a PixelWand resource is required",
	"unable to create necessary background color PixelWand",
};

struct Colour {
	PixelWand *wand = nullptr;
	zval *resource = nullptr; /* the argument, when it was a PixelWand resource */
	int spare = no_spare;     /* the spare PixelWand taken for the call, if any */
	bool temporary = false;   /* made for the call, and destroyed after it */

	static constexpr int no_spare = -1;

	/* A script's PixelWand may be destroyed by a callback later in the call; a temporary cannot. */
	bool open()
	{
		if (resource == nullptr) {
			return true;
		}
		wand = open_wand<PixelWand>(resource);
		return wand != nullptr;
	}

	/* A PixelWand for the call at a new PixelWand's colour; false when none can be made. */
	bool take_temporary();
	void release();
};

/*
 * The spare PixelWands: all free again when a request starts, destroyed with the globals of their
 * thread (the host may end them on another thread) and before the library ends.
 */
void reclaim_spare_colours();
void destroy_spare_colours(zend_quillet_globals *globals);

/*
 * Resolves one colour argument. On refusal the errors are composed, not raised: the caller
 * releases every temporary it holds (this one included) and then raises them.
 */
bool resolve_color_argument(zval *arg, int position, bool nullable, const ColourTexts &texts, Colour &colour, Deferred &errors);

/*
 * Memory the library allocates for a script is outside PHP's memory_limit, and the library ends the
 * whole process when such an allocation fails. So it is measured first against what the request may
 * still take: the memory_limit less what the request uses, or without a limit the machine's memory.
 */
bool library_memory_affordable(size_t count, size_t each);

/* A float that the library takes as an unsigned count, truncated toward zero. */
inline size_t truncate_to_size(double value)
{
	if (!(value > 0.0)) {
		return 0;
	}
	if (value >= 18446744073709551616.0) {
		return SIZE_MAX;
	}
	return static_cast<size_t>(value);
}

/*
 * Sizes and offsets in pixels stay within the largest extent an image can have: the library adds and
 * doubles them in signed and unsigned arithmetic, some of it in 32 bits, that larger values overflow
 * (into a crash, or drawing where nothing was asked for), and no image is that large, so a larger
 * value addresses nothing either way and the outcome is the same.
 */
constexpr zend_long max_extent = zend_long(1) << 30;

inline size_t truncate_to_extent(double value)
{
	return value >= static_cast<double>(max_extent) ? static_cast<size_t>(max_extent) : truncate_to_size(value);
}

inline zend_long bound_offset(zend_long value)
{
	return value < -max_extent ? -max_extent : value > max_extent ? max_extent : value;
}

/*
 * A float that the library takes as a position in a list, truncated toward zero; NaN and values
 * below zero name no position, so they become the largest one, which the library refuses itself.
 */
inline size_t truncate_to_index(double value)
{
	return value > -1.0 ? truncate_to_size(value) : SIZE_MAX;
}

/* Truncated toward zero to the library's sample type; callers have checked the range. */
inline Quantum truncate_to_quantum(double value)
{
	return static_cast<Quantum>(value);
}

/* Values the module owns for one call, from the request allocator. */
template <class T>
struct RequestBuffer {
	T *items = nullptr;
	size_t count = 0;

	void allocate(size_t wanted)
	{
		count = wanted;
		items = static_cast<T *>(safe_emalloc(wanted ? wanted : 1, sizeof(T), 0));
	}

	void release()
	{
		if (items != nullptr) {
			efree(items);
			items = nullptr;
		}
	}
};

/* The elements of a PHP array as doubles, in the array's order (keys ignored). */
using Doubles = RequestBuffer<double>;
void convert_double_array(HashTable *array, Doubles &doubles);

/* Pairs of ordinates as points, in the array's order; false when the walk ends after an x. */
using Points = RequestBuffer<PointInfo>;
bool convert_ordinate_array(HashTable *array, Points &points);

/*
 * A list of up to `count` values (no more than a PHP array can hold) written in place, slot after
 * slot, with no hashing; finish() says how many slots were written.
 */
class ListWriter {
public:
	ListWriter(zval *target, size_t count) : list_(nullptr)
	{
		array_init_size(target, static_cast<uint32_t>(count));
		list_ = Z_ARRVAL_P(target);
		zend_hash_real_init_packed(list_);
	}

	zval *slots() const { return list_->arPacked; }

	void finish(size_t written)
	{
		list_->nNumUsed = static_cast<uint32_t>(written);
		list_->nNumOfElements = static_cast<uint32_t>(written);
		list_->nNextFreeElement = static_cast<zend_long>(written);
		list_->nInternalPointer = 0;
	}

private:
	HashTable *list_;
};

/*
 * A result array, filled value by value. A refused append stops the filling; the caller releases
 * what the library handed out and then calls finish(), which reports the refusal.
 */
class ResultArray {
public:
	enum class Wording { to_be_returned, return_array };

	explicit ResultArray(zval *target, Wording wording = Wording::to_be_returned);

	bool add(zend_long value) { return check(add_next_index_long(array_, value)); }
	bool add(double value) { return check(add_next_index_double(array_, value)); }
	bool add(const char *text) { return check(add_next_index_string(array_, text)); }
	bool add(const char *bytes, size_t length) { return check(add_next_index_stringl(array_, bytes, length)); }
	bool add(zend_resource *resource) { return check(add_next_index_resource(array_, resource)); }
	/* Keyed appends cannot be refused by the host. */
	bool add(const char *key, double value)
	{
		add_assoc_double_ex(array_, key, std::strlen(key), value);
		return !failed_;
	}

	void finish() const;

private:
	bool check(zend_result result)
	{
		failed_ = failed_ || result == FAILURE;
		return !failed_;
	}

	zval *array_;
	Wording wording_;
	bool failed_ = false;
};

/*
 * A new array of floats under distinct one-letter keys, in order. The keys are the host's interned
 * one-letter strings, appended to a table made for them without a lookup or a copy of a key.
 */
template <size_t N>
inline void return_lettered_floats(zval *return_value, const char (&letters)[N + 1], const double (&values)[N])
{
	array_init_size(return_value, N);
	HashTable *table = Z_ARRVAL_P(return_value);
	zend_hash_real_init_mixed(table);
	for (size_t at = 0; at < N; at++) {
		zval element;
		ZVAL_DOUBLE(&element, values[at]);
		_zend_hash_append(table, ZSTR_CHAR(static_cast<zend_uchar>(letters[at])), &element);
	}
}

/*
 * Copies a library list of texts into a result array and releases the list and its texts; with a
 * pattern, only the texts that match it (glob_matches).
 */
void return_text_list(zval *return_value, char **list, size_t count, ResultArray::Wording wording, const char *pattern = nullptr);

/*
 * Whether a name matches a glob pattern, case counting: "*" any run of characters, "?" any one, "[...]"
 * one of a set of characters and ranges ("[a-z_]"), and a backslash the next character as it is. A
 * "[" without its "]" is itself. It takes at most the product of the two lengths in steps.
 */
bool glob_matches(const char *pattern, const char *name);

}

#endif
