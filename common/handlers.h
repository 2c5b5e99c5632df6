/*
 * The handler shapes. Most functions wrap one library call: the argument kinds say how to take
 * the arguments, and the type of the call's result says how it reaches the script.
 */
#ifndef QUILLET_COMMON_HANDLERS_H
#define QUILLET_COMMON_HANDLERS_H

#include "common/arguments.h"
#include "common/deprecated.h"

#include <type_traits>

namespace quillet {

namespace detail {

template <class T> inline constexpr bool is_wand_pointer = false;
template <> inline constexpr bool is_wand_pointer<MagickWand *> = true;
template <> inline constexpr bool is_wand_pointer<DrawingWand *> = true;
template <> inline constexpr bool is_wand_pointer<PixelWand *> = true;
template <> inline constexpr bool is_wand_pointer<PixelIterator *> = true;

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
	} else {
		/* doubles, samples and the library's unsigned quantities as floats; signed values and enumerations as integers */
		if constexpr (std::is_floating_point_v<R> || std::is_unsigned_v<R>) {
			RETVAL_DOUBLE(static_cast<double>(result));
		} else {
			static_assert(std::is_integral_v<R> || std::is_enum_v<R>, "no return convention for this result type");
			RETVAL_LONG(static_cast<zend_long>(result));
		}
		/* stored first, so the value need not outlive the exception query */
		if (detail::pending(primary)) {
			RETVAL_FALSE;
		}
	}
}

template <auto Call, class Held>
void call_and_deliver(zval *return_value, Held &arguments)
{
	arguments.apply([&](auto... values) {
		if constexpr (std::is_void_v<decltype(Call(values...))>) {
			Call(values...);
		} else {
			deliver(return_value, arguments.primary(), Call(values...));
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
				return Plain(wand, std::get<I>(values)...);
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

/* Who owns PixelWands that the library hands out in an array. */
enum class Owner { script, iterator };

/*
 * Registers the library's PixelWands one by one, in order, as resources of the kind, each appended
 * to the result list; stops at a null wand, a refused registration or a refused append. Returns how
 * many were registered. Wands the script would own that the list does not hold are destroyed: nobody
 * else would. The caller reports a short list (report_short_wand_list) once it has released the
 * library's array.
 */
template <Owner owner>
size_t register_pixel_wands(ResultArray &result, PixelWand **wands, size_t count, int kind)
{
	size_t at = 0;
	for (; at < count && wands[at] != nullptr; at++) {
		zend_resource *resource = register_wand_resource(WandKind<PixelWand>::is(wands[at]), wands[at], nullptr, kind);
		if (resource == nullptr || !result.add(resource)) {
			if (resource == nullptr && owner == Owner::script) {
				DestroyPixelWand(wands[at]);
			}
			break;
		}
	}
	if constexpr (owner == Owner::script) {
		for (size_t rest = at + 1; rest < count; rest++) {
			if (wands[rest] != nullptr) {
				DestroyPixelWand(wands[rest]);
			}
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

/* A function table entry: every function takes any arguments and checks them itself. */
extern const zend_internal_arg_info quillet_any_arguments[];
#define QL_FE(name, ...) {name, __VA_ARGS__, quillet_any_arguments, 1, 0}

#endif
