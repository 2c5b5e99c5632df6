/*
 * The arguments of a handler, described by kind. Each kind knows how to take its argument, check
 * it and hand it to the library, so a handler is a list of kinds and a library call.
 *
 * Type-string form: the host's parse (one kind per letter), then, in argument order, the checks
 * that come before the handles, the validated fetch of each handle (clearing its exception), and
 * the checks and conversions that come after. Only that last step may allocate, so it composes its
 * refusals and the handler raises them once everything is released.
 *
 * Explicit-count form (functions with colour arguments): the count, the first handle, the numbers
 * converted in place, the colours resolved, then the remaining checks.
 *
 * A conversion after a handle was fetched may run a script's callback (an error handler run by a
 * warning, a __toString) that destroys the handle; so does a handler's own step that writes output
 * or raises a warning; a clear in such a callback gives a DrawingWand resource a new wand. Every handle
 * is then fetched again (still_open()) before the wand is used: a closed one is refused as its fetch
 * would refuse it now.
 */
#ifndef QUILLET_COMMON_ARGUMENTS_H
#define QUILLET_COMMON_ARGUMENTS_H

#include "common/conversions.h"

#include <cmath>
#include <cstddef>
#include <tuple>
#include <utility>

namespace quillet {

enum class Phase { before, after };

/* What every kind does unless it says otherwise. */
struct ArgumentBase {
	static constexpr bool optional = false;
	static constexpr bool is_handle = false;
	static constexpr bool checks_after = false;
	template <class S> static void init(S &) {}
	template <class S> static bool before(S &) { return true; }
	template <class S> static bool fetch(S &) { return true; }
	template <class S> static bool after(S &, Deferred &) { return true; }
	template <class S> static void release(S &) {}
	template <class S> static bool open(S &) { return true; }
	template <class S> static void refuse_closed(S &) {}
};

/* The host's own conversion helpers for the scalar letters. */
inline bool parse_scalar(zval *arg, double &value, uint32_t position)
{
	/* an int widens to the same float the host's conversion gives, without its call */
	if (Z_TYPE_P(arg) == IS_LONG) [[likely]] {
		value = static_cast<double>(Z_LVAL_P(arg));
		return true;
	}
	bool is_null;
	return zend_parse_arg_double(arg, &value, &is_null, false, position);
}

inline bool parse_scalar(zval *arg, zend_long &value, uint32_t position)
{
	bool is_null;
	return zend_parse_arg_long(arg, &value, &is_null, false, position);
}

inline bool parse_scalar(zval *arg, bool &value, uint32_t position)
{
	bool is_null;
	return zend_parse_arg_bool(arg, &value, &is_null, false, position);
}

template <class T, const char *Name>
struct Scalar : ArgumentBase {
	using slot = T;
	static constexpr const char *type = Name;
	static bool parse(zval *arg, slot &value, uint32_t position) { return parse_scalar(arg, value, position); }
	static T pass(slot value) { return value; }
};

inline constexpr char float_type[] = "float";
inline constexpr char int_type[] = "int";
inline constexpr char bool_type[] = "bool";

/* "d" */
struct Double : Scalar<double, float_type> {};

/* "d", handed to an unsigned count parameter truncated toward zero. */
struct Truncated : Double {
	static size_t pass(slot value) { return truncate_to_size(value); }
};

/* "d", a size in pixels: truncated toward zero, within the largest extent an image can have. */
struct Extent : Double {
	static size_t pass(slot value) { return truncate_to_extent(value); }
};

/*
 * "d" that must lie in 0 to Upper() inclusive (NaN never does), tested before the handles. The
 * message is a format filled with the function name, the value and the upper bound.
 */
template <double (*Upper)(), const char *Message>
struct InRange : Double {
	static bool before(slot &value)
	{
		if (!(value >= 0.0 && value <= Upper())) {
			reportf(Message, value, Upper());
			return false;
		}
		return true;
	}
};

inline double unit_bound() { return 1.0; }
inline double quantum_bound() { return module_quantum_range; }

/* The same, handed to the library as a sample value truncated toward zero. */
template <const char *Message>
struct InQuantumRange : InRange<quantum_bound, Message> {
	static Quantum pass(double value) { return truncate_to_quantum(value); }
};

/* "d" handed to the library as a position in a list (see truncate_to_index). */
struct ListIndex : Double {
	static size_t pass(slot value) { return truncate_to_index(value); }
};

/*
 * "d" for a size that sets the library's work for every pixel (a kernel's radius or sigma, a window,
 * a blur's angle), of the kind A: a finite number no larger in magnitude than Bound(), tested before
 * the handles. Past the bound one call runs for minutes or never returns: a blur's sigma of 1e308
 * searches a kernel width for minutes, an infinite sigma makes an emboss loop for ever.
 */
template <const char *Name, double (*Bound)(), class A = Double>
struct Bounded : A {
	static bool before(double &value)
	{
		if (!(std::fabs(value) <= Bound())) {
			reportf("%s(): value of %s argument (%g) was invalid. It must match \"-%0.0f <= %s <= %0.0f\"", Name, value, Bound(),
				Name, Bound());
			return false;
		}
		return true;
	}
};

/* The same for a call whose result does not depend on the sign: handed over as its magnitude. */
template <const char *Name, double (*Bound)()>
struct Magnitude : Bounded<Name, Bound> {
	static double pass(double value) { return std::fabs(value); }
};

/*
 * The bounds: a kernel applied along a line costs its width for every pixel, one over an area its
 * width squared; a rotational blur beyond a full turn only adds samples.
 */
inline double line_kernel_bound() { return 1000.0; }
inline double area_kernel_bound() { return 100.0; }
inline double full_turn() { return 360.0; }

inline constexpr char radius_name[] = "radius";
inline constexpr char sigma_name[] = "sigma";
inline constexpr char angle_name[] = "angle";
inline constexpr char width_name[] = "width";
inline constexpr char height_name[] = "height";

/* "l" */
struct Long : Scalar<zend_long, int_type> {};

/* "l", an offset in pixels: within the largest extent an image can have, either way. */
struct Offset : Long {
	static zend_long pass(slot value) { return bound_offset(value); }
};

/* "l" handed to an unsigned size: one outside the extents (a negative one is huge unsigned) is the largest. */
struct LongExtent : Long {
	static size_t pass(slot value) { return value < 0 || value > max_extent ? static_cast<size_t>(max_extent) : static_cast<size_t>(value); }
};

/* "d" that must be greater than 0 (NaN never is), tested before the handles. */
struct Positive : Double {
	static bool before(slot &value)
	{
		if (!(value > 0.0)) {
			report("this function does not accept arguments with values less than or equal to 0");
			return false;
		}
		return true;
	}
};

/* "b" */
struct Bool : Scalar<bool, bool_type> {
	static MagickBooleanType pass(slot value) { return value ? MagickTrue : MagickFalse; }
};

/* "s"; an optional string left out counts as empty. */
struct String : ArgumentBase {
	using slot = zend_string *;
	static constexpr const char *type = "string";
	static bool parse(zval *arg, slot &value, uint32_t position) { return zend_parse_arg_str(arg, &value, false, position); }
	static size_t length(slot value) { return value == nullptr ? 0 : ZSTR_LEN(value); }
	static const char *pass(slot value) { return value == nullptr ? "" : ZSTR_VAL(value); }
};

inline constexpr char empty_string_refusal[] = "Parameter cannot be an empty string";
inline constexpr char empty_strings_refusal[] = "Parameter(s) cannot be an empty strings";

/* "s" that must not be empty, tested before the handles; the refusal speaks of one string or of several. */
template <const char *Refusal>
struct NonEmptyText : String {
	static bool before(slot &value)
	{
		if (length(value) == 0) {
			report(Refusal);
			return false;
		}
		return true;
	}
};

struct NonEmptyString : NonEmptyText<empty_string_refusal> {};

/* "s" handed to the library as a null pointer when empty. */
struct StringOrNull : String {
	static const char *pass(slot value) { return length(value) == 0 ? nullptr : ZSTR_VAL(value); }
};

/* "s" that must not be empty, one of several tested together. */
struct NonEmptyStrings : NonEmptyText<empty_strings_refusal> {};

/* "s" naming an image format, refused before the handles when shorter than two characters. */
struct FormatName : String {
	static bool before(slot &value)
	{
		if (length(value) < 2) {
			reportf("%s(): \"%s\" is not a valid image format; it is too short", pass(value));
			return false;
		}
		return true;
	}
};

/* "s" of any bytes, handed over as its bytes and its length. */
struct Blob : NonEmptyString {
	static std::pair<const void *, size_t> pass(slot value) { return {ZSTR_VAL(value), ZSTR_LEN(value)}; }
};

/* "s" of any bytes as Blob, one of several strings tested together. */
struct BlobOfSeveral : NonEmptyStrings {
	static std::pair<const void *, size_t> pass(slot value) { return Blob::pass(value); }
};

/* "s" of any bytes, handed over as its bytes and its length; empty (or left out) as no bytes at all. */
struct BlobOrNull : String {
	static std::pair<const void *, size_t> pass(slot value)
	{
		if (length(value) == 0) {
			return {nullptr, 0};
		}
		return {ZSTR_VAL(value), ZSTR_LEN(value)};
	}
};

/* "a" */
struct Array : ArgumentBase {
	using slot = zval *;
	static constexpr const char *type = "array";
	static bool parse(zval *arg, slot &value, uint32_t)
	{
		value = arg;
		return Z_TYPE_P(arg) == IS_ARRAY;
	}
	static HashTable *pass(slot value) { return Z_ARRVAL_P(value); }
};

/* The validated fetch of a handle with the handler's message on failure; clears the wand's exception. */
template <class W>
inline W *take_wand(zval *arg)
{
	W *wand = find_wand<W>(arg);
	if (wand == nullptr) [[unlikely]] {
		report(WandKind<W>::required);
		return nullptr;
	}
	clear_pending_exception(wand);
	return wand;
}

/* "r" of any kind, looked at by the handler itself. */
struct Resource : ArgumentBase {
	using slot = zval *;
	static constexpr const char *type = "resource";
	static bool parse(zval *arg, slot &value, uint32_t)
	{
		value = arg;
		return Z_TYPE_P(arg) == IS_RESOURCE;
	}
	static zval *pass(slot value) { return value; }
};

/* "r": a wand of type W, fetched and validated in argument order; its exception is cleared. */
template <class W>
struct Handle : ArgumentBase {
	struct slot {
		zval *arg;
		W *wand;
	};
	using wand_type = W;
	static constexpr bool is_handle = true;
	static constexpr const char *type = "resource";
	static bool parse(zval *arg, slot &value, uint32_t)
	{
		value.arg = arg;
		return Z_TYPE_P(arg) == IS_RESOURCE;
	}
	static bool fetch(slot &value)
	{
		value.wand = take_wand<W>(value.arg);
		return value.wand != nullptr;
	}
	static W *pass(const slot &value) { return value.wand; }
	/* A callback may also have cleared the handle, which gives some resources a new wand: fetched again. */
	static bool open(slot &value)
	{
		if (value.wand == nullptr) {
			return true;
		}
		value.wand = open_wand<W>(value.arg);
		return value.wand != nullptr;
	}
	/* A handle closed during the call, refused as its fetch would refuse it now. */
	static void refuse_closed(slot &value)
	{
		value.wand = nullptr;
		take_wand<W>(value.arg);
	}
};

using Wand = Handle<MagickWand>;
using Drawing = Handle<DrawingWand>;
using Pixel = Handle<PixelWand>;
using Iterator = Handle<PixelIterator>;

/* "l" that must name a member of the enumeration E, checked before or after the handles. */
template <class E, Phase phase = Phase::before>
struct Enum : Long {
	static constexpr bool checks_after = phase == Phase::after;
	static bool before(slot &value) { return phase != Phase::before || check_enum_argument<E>(value); }
	static bool after(slot &value, Deferred &errors)
	{
		if (phase == Phase::after && !accepts(EnumerationOf<E>::value, value)) {
			describe_enum_refusal(errors, EnumerationOf<E>::value);
			return false;
		}
		return true;
	}
	static E pass(slot value) { return static_cast<E>(value); }
};

/* The optional trailing channel: -1 selects the call without channel (see channel_variant). */
struct Channel : Long {
	static constexpr bool optional = true;
	static constexpr bool checks_after = true;
	static void init(slot &value) { value = no_channel; }
	static bool after(slot &value, Deferred &errors)
	{
		if (!is_channel_argument(value)) {
			describe_enum_refusal(errors, EnumerationOf<ChannelType>::value);
			return false;
		}
		return true;
	}
};

/* An optional argument with the value it takes when left out. */
template <class A, auto Default = typename A::slot{}>
struct Optional : A {
	static constexpr bool optional = true;
	static void init(typename A::slot &value) { value = Default; }
};

/* An array converted into values the module owns for the call, handed over as their count and themselves. */
template <class T>
struct ConvertedArray : Array {
	struct slot {
		zval *arg;
		RequestBuffer<T> values;
	};
	static constexpr bool checks_after = true;
	static bool parse(zval *arg, slot &value, uint32_t position) { return Array::parse(arg, value.arg, position); }
	static void release(slot &value) { value.values.release(); }
	static std::pair<size_t, const T *> pass(const slot &value) { return {value.values.count, value.values.items}; }
};

/* "a" of numbers that form a square kernel: handed over as its order and its values. */
struct Kernel : ConvertedArray<double> {
	static bool before(slot &value)
	{
		size_t count = zend_hash_num_elements(Z_ARRVAL_P(value.arg));
		if (count < 1) {
			report("the array parameter was empty");
			return false;
		}
		if (order(count) * order(count) != count) {
			report("array parameter length was not square; array must contain a square number amount of doubles");
			return false;
		}
		return true;
	}
	static bool after(slot &value, Deferred &)
	{
		convert_double_array(Z_ARRVAL_P(value.arg), value.values);
		return true;
	}
	static std::pair<size_t, const double *> pass(const slot &value) { return {order(value.values.count), value.values.items}; }

private:
	static size_t order(size_t count) { return static_cast<size_t>(std::sqrt(static_cast<double>(count))); }
};

/* "a!" of numbers: none, or an empty array, hands over no values. */
struct DoubleList : ConvertedArray<double> {
	static constexpr const char *type = "?array";
	static bool parse(zval *arg, slot &value, uint32_t)
	{
		value.arg = Z_TYPE_P(arg) == IS_ARRAY ? arg : nullptr;
		return Z_TYPE_P(arg) == IS_ARRAY || Z_TYPE_P(arg) == IS_NULL;
	}
	static bool after(slot &value, Deferred &)
	{
		if (value.arg != nullptr && zend_hash_num_elements(Z_ARRVAL_P(value.arg)) > 0) {
			convert_double_array(Z_ARRVAL_P(value.arg), value.values);
		}
		return true;
	}
};

/* "a" of numbers, converted in the array's order; an empty array hands over no values. */
struct DoubleArray : ConvertedArray<double> {
	static bool after(slot &value, Deferred &)
	{
		if (zend_hash_num_elements(Z_ARRVAL_P(value.arg)) > 0) {
			convert_double_array(Z_ARRVAL_P(value.arg), value.values);
		}
		return true;
	}
};

/* "a" of ordinates, at least Minimum of them and an even number, checked before the handles. */
template <size_t Minimum>
struct Ordinates : ConvertedArray<PointInfo> {
	static bool before(slot &value)
	{
		size_t count = zend_hash_num_elements(Z_ARRVAL_P(value.arg));
		if (count < Minimum) {
			reportf("%s(): function requires an array containing at least %d ordinate values", static_cast<int>(Minimum));
			return false;
		}
		if (count % 2 != 0) {
			report("co-ordinate array parameter must contain an even number of ordinates");
			return false;
		}
		return true;
	}
	static bool after(slot &value, Deferred &errors)
	{
		if (!convert_ordinate_array(Z_ARRVAL_P(value.arg), value.values)) {
			errors.fixed("error iterating through PHP co-ordinate array parameter");
			return false;
		}
		return true;
	}
};

/* Explicit-count kinds: the value is converted in place, under the host's conversion rules. */
struct CountedBase : ArgumentBase {
	template <class S> static void convert(zval *, S &) {}
	template <class S> static bool resolve(zval *, S &, int, Deferred &) { return true; }
	template <class S> static void describe_closed(zval *, S &, int, Deferred &) {}
};

struct AsDouble : CountedBase {
	using slot = double;
	static void convert(zval *arg, slot &value)
	{
		convert_to_double(arg);
		value = Z_DVAL_P(arg);
	}
	static double pass(slot value) { return value; }
};

struct AsTruncated : AsDouble {
	static size_t pass(slot value) { return truncate_to_size(value); }
};

struct AsExtent : AsDouble {
	static size_t pass(slot value) { return truncate_to_extent(value); }
};

/* A position in a list (see truncate_to_index), counted. */
struct AsListIndex : AsDouble {
	static size_t pass(slot value) { return truncate_to_index(value); }
};

struct AsLong : CountedBase {
	using slot = zend_long;
	static void convert(zval *arg, slot &value)
	{
		convert_to_long(arg);
		value = Z_LVAL_P(arg);
	}
	static zend_long pass(slot value) { return value; }
};

struct AsOffset : AsLong {
	static zend_long pass(slot value) { return bound_offset(value); }
};

struct AsBool : CountedBase {
	using slot = bool;
	static void convert(zval *arg, slot &value) { value = zend_is_true(arg); }
	static MagickBooleanType pass(slot value) { return value ? MagickTrue : MagickFalse; }
};

/* A colour: a PixelWand resource of either kind, or a colour string; NULL means none where allowed. */
template <bool Nullable = false, const ColourTexts *Texts = &colour_texts>
struct ColourArgument : CountedBase {
	using slot = Colour;
	static bool resolve(zval *arg, slot &colour, int position, Deferred &errors)
	{
		return resolve_color_argument(arg, position, Nullable, *Texts, colour, errors);
	}
	static void release(slot &colour) { colour.release(); }
	static PixelWand *pass(const slot &colour) { return colour.wand; }
	static bool open(slot &colour) { return colour.open(); }
	/* A PixelWand closed during the call, refused as resolving it would refuse it now. */
	static void describe_closed(zval *arg, slot &, int position, Deferred &errors)
	{
		Colour again;
		resolve_color_argument(arg, position, Nullable, *Texts, again, errors);
	}
};

using AColour = ColourArgument<false>;
using AColourOrNull = ColourArgument<true>;

/* The counted channel: -1 (also when left out) selects the call without channel. */
struct AsChannel : AsLong {
	static constexpr bool optional = true;
	static constexpr bool checks_after = true;
	static void init(slot &value) { value = no_channel; }
	static bool after(slot &value, Deferred &errors) { return Channel::after(value, errors); }
};

namespace detail {

template <class... Args>
constexpr size_t first_handle()
{
	constexpr bool handles[] = {Args::is_handle..., true};
	size_t at = 0;
	while (!handles[at]) {
		at++;
	}
	return at;
}

/* An argument hands the library one value, or two (an array as its length and its elements). */
template <class T>
auto spread(T value)
{
	return std::tuple<T>(value);
}

template <class A, class B>
auto spread(std::pair<A, B> value)
{
	return std::tuple<A, B>(value.first, value.second);
}

[[gnu::cold]] void refuse_count(uint32_t given, uint32_t minimum, uint32_t maximum);
[[gnu::cold]] void refuse_type(zend_execute_data *execute_data, uint32_t position, const char *expected);

}

/* What both argument forms hold: a slot for each kind, with its default, its release, its library form. */
template <class... Args>
class Slots {
public:
	Slots(const Slots &) = delete;
	Slots &operator=(const Slots &) = delete;

	template <size_t I>
	auto &slot() { return std::get<I>(slots_); }

	void release() { release(Indexes{}); }

protected:
	using Indexes = std::index_sequence_for<Args...>;

	Slots() { init(Indexes{}); }
	~Slots() { release(); }

	/* The library's form of every argument, in order, after the leading values. */
	template <class... Leading>
	auto library_values(Leading... leading)
	{
		return library_values(Indexes{}, leading...);
	}

	std::tuple<typename Args::slot...> slots_;

private:
	template <size_t... I>
	void init(std::index_sequence<I...>)
	{
		(Args::init(std::get<I>(slots_)), ...);
	}

	template <size_t... I, class... Leading>
	auto library_values(std::index_sequence<I...>, Leading... leading)
	{
		return std::tuple_cat(std::tuple<Leading...>(leading...), detail::spread(Args::pass(std::get<I>(slots_)))...);
	}

	template <size_t... I>
	void release(std::index_sequence<I...>)
	{
		(Args::release(std::get<I>(slots_)), ...);
	}
};

/* The arguments of one type-string call, taken, checked and held until the handler returns. */
template <class... Args>
class Arguments : public Slots<Args...> {
	using Held = Slots<Args...>;
	using typename Held::Indexes;
	using Held::slots_;
	static constexpr uint32_t maximum = sizeof...(Args);
	static constexpr uint32_t minimum = (0u + ... + (Args::optional ? 0u : 1u));
	static constexpr size_t primary_index = detail::first_handle<Args...>();
	static constexpr bool checks_after = (false || ... || Args::checks_after);

public:
	Arguments() = default;

	/* Parses and checks; false after a refusal has been reported. Inlined: it is most of a handler. */
	[[gnu::always_inline]] bool take(zend_execute_data *execute_data) { return take(execute_data, Indexes{}); }

	/* Calls f with the library's form of every argument, in order. */
	template <class F>
	decltype(auto) apply(F &&f)
	{
		return std::apply(std::forward<F>(f), Held::library_values());
	}

	auto values() { return Held::library_values(); }

	/* The wand of the first handle, whose exception the result conventions consult. */
	auto primary()
	{
		if constexpr (primary_index < sizeof...(Args)) {
			return std::get<primary_index>(slots_).wand;
		} else {
			return nullptr;
		}
	}

private:
	template <size_t... I>
	[[gnu::always_inline]] bool take(zend_execute_data *execute_data, std::index_sequence<I...>)
	{
		if constexpr (maximum > 0) {
			uint32_t given = ZEND_NUM_ARGS();
			if (given < minimum || given > maximum) [[unlikely]] {
				detail::refuse_count(given, minimum, maximum);
				return false;
			}
			zval *args = ZEND_CALL_ARG(execute_data, 1);
			uint32_t failed = 0;
			if (!((I >= given || Args::parse(&args[I], std::get<I>(slots_), I + 1) || (failed = I + 1, false)) && ...)) [[unlikely]] {
				static constexpr const char *types[] = {Args::type...};
				detail::refuse_type(execute_data, failed, types[failed - 1]);
				return false;
			}
		}
		if (!(Args::before(std::get<I>(slots_)) && ...)) {
			return false;
		}
		if (!(Args::fetch(std::get<I>(slots_)) && ...)) {
			return false;
		}
		if constexpr (checks_after) {
			Deferred errors;
			if (!(Args::after(std::get<I>(slots_), errors) && ...)) {
				Held::release();
				errors.raise();
				return false;
			}
			return still_open();
		}
		return true;
	}

public:
	/*
	 * Whether every handle is still open after a step that may have run a script's callback; a closed
	 * one is refused (after releasing what the arguments hold) and the handler must return.
	 */
	bool still_open() { return still_open(Indexes{}); }

private:
	template <size_t... I>
	bool still_open(std::index_sequence<I...>)
	{
		constexpr size_t none = sizeof...(Args);
		size_t closed = none;
		((closed == none && !Args::open(std::get<I>(slots_)) ? void(closed = I) : void()), ...);
		if (closed == none) [[likely]] {
			return true;
		}
		Held::release();
		((I == closed ? Args::refuse_closed(std::get<I>(slots_)) : void()), ...);
		return false;
	}
};

/* The arguments of one explicit-count call: a handle of type W first, then the kinds above. */
template <class W, class... Args>
class CountedArguments : public Slots<Args...> {
	using Held = Slots<Args...>;
	using typename Held::Indexes;
	using Held::slots_;
	static constexpr uint32_t maximum = sizeof...(Args) + 1;
	static constexpr uint32_t minimum = 1 + (0u + ... + (Args::optional ? 0u : 1u));

public:
	CountedArguments() = default;

	/* Takes the count and the handle and converts the numbers; false after a refusal. */
	bool take(zend_execute_data *execute_data, const char *usage)
	{
		uint32_t given = ZEND_NUM_ARGS();
		if (given < minimum || given > maximum) {
			reportf(usage);
			return false;
		}
		args_ = ZEND_CALL_ARG(execute_data, 1);
		given_ = given;
		wand_ = Z_TYPE(args_[0]) == IS_RESOURCE ? find_wand<W>(&args_[0]) : nullptr;
		if (wand_ == nullptr) {
			report(WandKind<W>::required_first);
			return false;
		}
		clear_pending_exception(wand_);
		convert(Indexes{});
		return true;
	}

	/* Resolves the colours in argument order, then runs the remaining checks. */
	bool resolve() { return resolve(Indexes{}); }

	/* As for the type-string form: every handle still open, else refused and released. */
	bool still_open() { return still_open(Indexes{}); }

	/* Calls f with the wand and the library's form of every argument, in order. */
	template <class F>
	decltype(auto) apply(F &&f)
	{
		return std::apply(std::forward<F>(f), Held::library_values(wand_));
	}

	uint32_t given() const { return given_; }
	zval *arg(uint32_t position) const { return &args_[position - 1]; }
	W *primary() const { return wand_; }

private:
	template <size_t... I>
	void convert(std::index_sequence<I...>)
	{
		((I + 1 < given_ ? Args::convert(&args_[I + 1], std::get<I>(slots_)) : void()), ...);
	}

	template <size_t... I>
	bool resolve(std::index_sequence<I...>)
	{
		Deferred errors;
		bool resolved = ((I + 1 >= given_ || Args::resolve(&args_[I + 1], std::get<I>(slots_), static_cast<int>(I) + 2, errors)) && ...)
			&& (Args::after(std::get<I>(slots_), errors) && ...);
		if (!resolved) {
			Held::release();
			errors.raise();
			return false;
		}
		return still_open();
	}

	template <size_t... I>
	bool still_open(std::index_sequence<I...>)
	{
		wand_ = open_wand<W>(&args_[0]);
		bool wand_open = wand_ != nullptr;
		if (wand_open && (Args::open(std::get<I>(slots_)) && ...)) [[likely]] {
			return true;
		}
		Deferred errors;
		if (!wand_open) {
			describe_lookup_failure(errors, Lookup::stale, &args_[0]);
			errors.fixed(WandKind<W>::required_first);
		} else {
			bool described = false;
			((!described && !Args::open(std::get<I>(slots_))
				? (Args::describe_closed(&args_[I + 1], std::get<I>(slots_), static_cast<int>(I) + 2, errors), void(described = true))
				: void()), ...);
		}
		Held::release();
		errors.raise();
		return false;
	}

	zval *args_ = nullptr;
	uint32_t given_ = 0;
	W *wand_ = nullptr;
};

}

#endif
