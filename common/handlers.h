/*
 * The handler shapes. Most functions wrap one library call: the argument kinds say how to take
 * the arguments, and the type of the call's result says how it reaches the script.
 */
#ifndef QUILLET_COMMON_HANDLERS_H
#define QUILLET_COMMON_HANDLERS_H

#include "common/arguments.h"
#include "common/library.h"
#include "common/file_policy.h"
#include "quillet_arginfo.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace quillet {

namespace detail {

template <class T> inline constexpr bool is_wand_pointer = false;
template <> inline constexpr bool is_wand_pointer<MagickWand *> = true;
template <> inline constexpr bool is_wand_pointer<DrawingWand *> = true;
template <> inline constexpr bool is_wand_pointer<PixelWand *> = true;
template <> inline constexpr bool is_wand_pointer<PixelIterator *> = true;

/* Numbers reach the script as floats (doubles and the library's unsigned quantities) or as integers. */
template <class R>
inline constexpr bool delivered_as_float = std::is_floating_point_v<R> || std::is_unsigned_v<R>;

template <class Primary>
inline bool pending(Primary primary)
{
	if constexpr (std::is_null_pointer_v<Primary>) {
		return false;
	} else {
		return has_pending_exception(primary);
	}
}

}

/*
 * The number of a call that never leaves an exception on its wand (a count, a channel of a PixelWand):
 * the wand's exception was cleared when it was fetched, so asking again after the call could only
 * answer that none is pending, and is left out.
 */
template <class R>
struct Unraised {
	R value;
};

template <>
struct Unraised<void> {
};

template <auto Call>
struct cannot_raise {
	template <class... Values>
	auto operator()(Values... values) const
	{
		if constexpr (std::is_void_v<decltype(Call(values...))>) {
			Call(values...);
			return Unraised<void>{};
		} else {
			return Unraised<decltype(Call(values...))>{Call(values...)};
		}
	}
};

namespace detail {

template <class T> inline constexpr bool is_unraised = false;
template <class R> inline constexpr bool is_unraised<Unraised<R>> = true;

/* Doubles, samples and the library's unsigned quantities as floats; signed values and enumerations as integers. */
template <class R>
void return_number(zval *return_value, R result)
{
	if constexpr (delivered_as_float<R>) {
		RETVAL_DOUBLE(static_cast<double>(result));
	} else {
		static_assert(std::is_integral_v<R> || std::is_enum_v<R>, "no return convention for this result type");
		RETVAL_LONG(static_cast<zend_long>(result));
	}
}

}

/* A new wand becomes a resource of its kind; FALSE when there is none or it fails its check. */
template <class W>
void deliver_new_wand(zval *return_value, W *wand)
{
	if (wand == nullptr) {
		RETURN_FALSE;
	}
	if (!WandKind<W>::is(wand)) {
		WandKind<W>::destroy(wand);
		RETURN_FALSE;
	}
	register_wand_resource(true, WandKind<W>::entry(wand), return_value, WandKind<W>::kind());
}

/*
 * A new MagickWand and the numbers that go with it (a comparison's distortion ...), as one list: the
 * wand's resource first. FALSE when there is no wand.
 */
template <class... Numbers>
void deliver_wand_with(zval *return_value, MagickWand *wand, Numbers... numbers)
{
	if (wand == nullptr) {
		RETURN_FALSE;
	}
	zend_resource *resource = register_wand_resource(WandKind<MagickWand>::is(wand), wand, nullptr, le_MagickWand);
	if (resource == nullptr) {
		DestroyMagickWand(wand);
		RETURN_FALSE;
	}
	ResultArray result(return_value);
	if (result.add(resource)) {
		(result.add(numbers) && ...);
	}
	result.finish();
}

/* A text: a copy of it; when there is none, FALSE with an exception pending, else "". */
template <class Primary>
void deliver_text(zval *return_value, Primary primary, const char *text)
{
	if (text != nullptr) {
		RETVAL_STRING(text);
	} else if (detail::pending(primary)) {
		RETVAL_FALSE;
	} else {
		RETVAL_EMPTY_STRING();
	}
}

/* Bytes of a known length, released once copied; when there are none, as for a text. */
template <class Primary>
void deliver_bytes(zval *return_value, Primary primary, unsigned char *bytes, size_t length)
{
	if (bytes == nullptr) {
		deliver_text(return_value, primary, nullptr);
		return;
	}
	RETVAL_STRINGL(reinterpret_cast<const char *>(bytes), length);
	MagickRelinquishMemory(bytes);
}

/* The return conventions, chosen by the type of the library's result. */
template <class Primary, class R>
void deliver(zval *return_value, Primary primary, R result)
{
	if constexpr (std::is_same_v<R, MagickBooleanType>) {
		RETVAL_BOOL(result == MagickTrue);
	} else if constexpr (std::is_same_v<R, char *>) {
		deliver_text(return_value, primary, result);
		if (result != nullptr) {
			MagickRelinquishMemory(result);
		}
	} else if constexpr (std::is_same_v<R, const char *>) {
		deliver_text(return_value, primary, result);
	} else if constexpr (detail::is_wand_pointer<R>) {
		deliver_new_wand(return_value, result);
	} else if constexpr (std::is_same_v<R, Unraised<void>>) {
		/* nothing to deliver: NULL */
	} else if constexpr (detail::is_unraised<R>) {
		deliver(return_value, nullptr, result.value);
	} else {
		detail::return_number(return_value, result);
		/* stored first, so the value need not outlive the exception query */
		if (detail::pending(primary)) {
			RETVAL_FALSE;
		}
	}
}

namespace detail {

/* Results after which the main wand's exception is known to be clear: the call could not raise, or a number's query found none. */
template <class R>
inline constexpr bool tells_clear = is_unraised<R> ||
	(!std::is_same_v<R, MagickBooleanType> && (std::is_arithmetic_v<R> || std::is_enum_v<R>));

}

template <auto Call, class Held>
void call_and_deliver(zval *return_value, Held &arguments)
{
	arguments.apply([&](auto... values) {
		using R = decltype(Call(values...));
		if constexpr (std::is_void_v<R>) {
			Call(values...);
		} else {
			deliver(return_value, arguments.primary(), Call(values...));
			if constexpr (detail::tells_clear<R> && !std::is_null_pointer_v<decltype(arguments.primary())>) {
				if (detail::is_unraised<R> || Z_TYPE_P(return_value) != IS_FALSE) {
					note_clear_wand(arguments.primary());
				}
			}
		}
	});
}

/* One library call with type-string arguments. */
template <auto Call, class... Args>
void wrap(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Args...> arguments;
	if (arguments.take(execute_data)) [[likely]] {
		call_and_deliver<Call>(return_value, arguments);
	}
}

/* One library call with explicit-count arguments: a handle of type W, then colours and numbers. */
template <auto Call, const char *Usage, class W, class... Args>
void wrap_counted(INTERNAL_FUNCTION_PARAMETERS)
{
	CountedArguments<W, Args...> arguments;
	if (arguments.take(execute_data, Usage) && arguments.resolve()) {
		call_and_deliver<Call>(return_value, arguments);
	}
}

/* The out-parameters that a library call fills after its arguments, in order. */
template <class... Out>
struct Filled {};

template <auto Call, class Outs, class... Args>
struct filled_getter;

template <auto Call, class... Out, class... Args>
struct filled_getter<Call, Filled<Out...>, Args...> {
	static void handler(INTERNAL_FUNCTION_PARAMETERS)
	{
		Arguments<Args...> arguments;
		if (!arguments.take(execute_data)) {
			return;
		}
		std::tuple<Out...> out{};
		bool filled = arguments.apply([&out](auto... values) {
			return std::apply([&](Out &...slots) { return Call(values..., &slots...); }, out) == MagickTrue;
		});
		if (!filled) {
			RETURN_FALSE;
		}
		if constexpr (sizeof...(Out) == 1) {
			detail::return_number(return_value, std::get<0>(out));
		} else {
			ResultArray result(return_value);
			std::apply([&result](Out... numbers) { (add(result, numbers) && ...); }, out);
			result.finish();
		}
	}

private:
	template <class T>
	static bool add(ResultArray &result, T number)
	{
		if constexpr (detail::delivered_as_float<T>) {
			return result.add(static_cast<double>(number));
		} else {
			return result.add(static_cast<zend_long>(number));
		}
	}
};

/*
 * A getter whose library call fills out-parameters and answers true or false: FALSE, or the
 * numbers by the number convention of deliver, one as itself and several in a list from key 0.
 */
template <auto Call, class Outs, class... Args>
inline constexpr auto wrap_filled = filled_getter<Call, Outs, Args...>::handler;

/* One library call that hands out bytes, their length written to its last parameter. */
template <auto Call, class... Args>
void wrap_bytes(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Args...> arguments;
	if (arguments.take(execute_data)) {
		size_t length = 0;
		unsigned char *bytes = arguments.apply([&length](auto... values) { return Call(values..., &length); });
		deliver_bytes(return_value, arguments.primary(), bytes, length);
	}
}

/* The plain call, or with a channel (the last argument, -1 for none) its channel variant. */
template <auto Plain, auto Channeled>
struct channel_variant {
	template <class W, class... Rest>
	auto operator()(W wand, Rest... rest) const
	{
		constexpr size_t others = sizeof...(Rest) - 1;
		std::tuple<Rest...> values(rest...);
		zend_long channel = std::get<others>(values);
		return [&]<size_t... I>(std::index_sequence<I...>) {
			if (channel == no_channel) {
				return library::without_channel<Plain, Channeled>(wand, std::get<I>(values)...);
			}
			return Channeled(wand, static_cast<ChannelType>(channel), std::get<I>(values)...);
		}(std::make_index_sequence<others>{});
	}
};

/* A format getter: a format that cannot be used (empty, or a pattern such as "*") counts as none. */
template <char *(*Getter)(MagickWand *)>
char *usable_format(MagickWand *wand)
{
	char *format = Getter(wand);
	if (format != nullptr && (format[0] == '\0' || format[0] == '*')) {
		MagickRelinquishMemory(format);
		return nullptr;
	}
	return format;
}

/* What a getter into a new PixelWand answers when no PixelWand can be made. */
enum class NoPixelWand { false_result, reported };

/*
 * A getter that fills a PixelWand (the library call's last parameter): a new PixelWand, filled and
 * then the script's own resource. A library call that answers false gives FALSE and the PixelWand
 * is destroyed; one that answers nothing always fills it.
 */
template <auto Call, NoPixelWand none, class... Args>
void fill_new_pixel_wand(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Args...> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	PixelWand *colour = NewPixelWand();
	if (colour == nullptr) {
		if constexpr (none == NoPixelWand::reported) {
			report("unable to create necessary PixelWand");
		} else {
			RETVAL_FALSE;
		}
		return;
	}
	bool filled = arguments.apply([colour](auto... values) {
		if constexpr (std::is_void_v<decltype(Call(values..., colour))>) {
			Call(values..., colour);
			return true;
		} else {
			return Call(values..., colour) == MagickTrue;
		}
	});
	if (!filled) {
		DestroyPixelWand(colour);
		RETURN_FALSE;
	}
	deliver_new_wand(return_value, colour);
}

template <auto Call, class... Args>
inline constexpr auto wrap_colour = fill_new_pixel_wand<Call, NoPixelWand::false_result, Args...>;

/*
 * Registers PixelWands the library handed out to the script in an array (not an iterator's rows),
 * one by one, in order, as resources of the kind, each appended to the result list; stops at a null
 * wand, a refused registration or a refused append. Returns how many were registered. The wands the
 * list does not hold are destroyed: nobody else would. The caller reports a short list
 * (report_short_wand_list) once it has released the library's array.
 */
inline size_t register_pixel_wands(ResultArray &result, PixelWand **wands, size_t count, int kind)
{
	size_t at = 0;
	for (; at < count && wands[at] != nullptr; at++) {
		zend_resource *resource = register_wand_resource(WandKind<PixelWand>::is(wands[at]), wands[at], nullptr, kind);
		if (resource == nullptr || !result.add(resource)) {
			if (resource == nullptr) {
				DestroyPixelWand(wands[at]);
			}
			break;
		}
	}
	for (size_t rest = at + 1; rest < count; rest++) {
		if (wands[rest] != nullptr) {
			DestroyPixelWand(wands[rest]);
		}
	}
	return at;
}

inline void report_short_wand_list(size_t at, size_t count)
{
	if (at < count) {
		reportf("%s(): the PixelWand at index %ld of %ld of return array could not be registered", static_cast<long>(at),
			static_cast<long>(count));
	}
}

/*
 * A call on a wand of type W with a file to read (a picture, a font): the host's policy decides on
 * the resolved name before the handle is looked at; a refused name answers FALSE. A picture (any
 * file of a MagickWand but its font) is decoded by the coder the library picks, which the policy
 * checks too.
 */
template <class W, MagickBooleanType (*Call)(W *, const char *), bool picture = std::is_same_v<W, MagickWand>>
void with_readable_file(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource, NonEmptyString> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [handle, name] = arguments.values();
	ResolvedName resolved;
	if (!check_file_access(name, resolved)) {
		RETVAL_FALSE;
		reportf("%s(): PHP cannot read %s; possible php.ini restrictions", resolved.path);
		return;
	}
	W *wand = take_wand<W>(handle);
	if (wand == nullptr) {
		return;
	}
	if constexpr (picture) {
		Deferred refusal;
		if (!check_read_coder(wand, resolved.path, resolved.path, name, refusal)) {
			RETVAL_FALSE;
			refusal.raise();
			return;
		}
	}
	RETURN_BOOL(Call(wand, resolved.path) == MagickTrue);
}

/* "s", optional: a glob pattern of names (glob_matches); left out, every name. An empty one is refused before the handles. */
struct NamePattern : String {
	static constexpr bool optional = true;
	static bool before(slot &value)
	{
		if (value != nullptr && ZSTR_LEN(value) == 0) {
			report(empty_string_refusal);
			return false;
		}
		return true;
	}
	static const char *pass(slot value) { return value == nullptr ? "*" : ZSTR_VAL(value); }
};

/*
 * A list of names in the form of the library's lists (MagickRelinquishMemory releases it and each
 * name), of the names each(f) calls f with, each once; skip(name) leaves one out.
 */
template <class Each, class Skip>
char **gathered_names(Each each, Skip skip, size_t *count)
{
	std::vector<std::string> names;
	each([&](const char *name) {
		if (!skip(name) && std::find(names.begin(), names.end(), name) == names.end()) {
			names.emplace_back(name);
		}
	});
	*count = names.size();
	auto **list = static_cast<char **>(AcquireQuantumMemory(names.size() + 1, sizeof(char *)));
	if (list == nullptr) {
		*count = 0;
		return nullptr;
	}
	for (size_t at = 0; at < names.size(); at++) {
		list[at] = ConstantString(names[at].c_str());
	}
	list[names.size()] = nullptr;
	return list;
}

/*
 * The names of a list the library keeps by name (artifacts, properties, profiles, options) that
 * match a pattern: FALSE when the library answers none with an exception pending (no images). The
 * library's own matching takes time that grows as a power of the pattern's stars (three stars over
 * a name of 200 letters: seconds), and looks up a pattern with a subimage suffix ("x.png[1]") as a
 * file; so it is asked for every name ("*" matches at once) and the module matches them itself.
 */
template <char **(*List)(MagickWand *, const char *, size_t *)>
void matching_names(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, NamePattern> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, pattern] = arguments.values();
	size_t count = 0;
	char **names = List(wand, "*", &count);
	if (names == nullptr && has_pending_exception(wand)) {
		RETURN_FALSE;
	}
	return_text_list(return_value, names, count, ResultArray::Wording::return_array, pattern);
}

/* Destroys the wand at once; every other holder of the resource then sees a closed one. */
template <class W>
void destroy_wand(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Handle<W>> arguments;
	if (arguments.take(execute_data)) {
		destroy_wand_resource(arguments.template slot<0>().arg);
		RETVAL_TRUE;
	}
}

}

/*
 * A function table entry: the function's name and handler, with the argument information that
 * quillet_arginfo.h (made from quillet.stub.php) gives under that name. The handler still checks
 * every argument itself: release builds of the host enforce none of it for internal functions.
 */
#define QL_FE(name, ...) \
	{#name, __VA_ARGS__, arginfo_##name, static_cast<uint32_t>(sizeof(arginfo_##name) / sizeof(zend_internal_arg_info) - 1), 0}

#endif
