/* The message shapes: every error names the running PHP function first. */
#ifndef QUILLET_COMMON_ERRORS_H
#define QUILLET_COMMON_ERRORS_H

#include "module/resources.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace quillet {

/* The refusal of the functions that take several geometry strings when every one of them is empty. */
inline constexpr char no_geometry[] =
	"All of the geometry specification string parameter(s) cannot be empty strings / NULL; at least one must specify an action";

/*
 * Whether an error raised earlier in this call has become an exception (a script's error handler
 * threw one). One call then raises nothing more: the script catches the first, specific error, not
 * a vaguer one that follows it.
 */
inline bool exception_pending()
{
	return EG(exception) != nullptr;
}

/* The fixed-text shape, "%s(): %s", at E_USER_ERROR. */
[[gnu::cold]] void report(const char *text);

/* A format that itself begins with "%s(): ", filled with the function name and then the values. */
template <typename... Values>
[[gnu::cold]] void reportf(const char *format, Values... values)
{
	if (exception_pending()) {
		return;
	}
	zend_error(E_USER_ERROR, format, get_active_function_name(), values...);
}

/* Whether a call's cost is within its budget; past it, refused with the format filled with the values, the cost and the budget. */
template <class... Values>
bool within_budget(double cost, double budget, const char *format, Values... values)
{
	if (cost <= budget) {
		return true;
	}
	reportf(format, values..., cost, budget);
	return false;
}

template <typename... Values>
[[gnu::cold]] void noticef(const char *format, Values... values)
{
	if (exception_pending()) {
		return;
	}
	zend_error(E_USER_NOTICE, format, get_active_function_name(), values...);
}

/*
 * Errors composed before they are raised, so that a handler can release what it holds first:
 * without a user error handler, E_USER_ERROR unwinds with a longjmp that runs no destructor.
 * They are raised in the order they were added; the first ends the script unless a handler returns.
 */
class Deferred {
public:
	static constexpr size_t capacity = 8192;

	Deferred() { text_[0] = '\0'; }

	/* Like reportf: the format begins with "%s(): ". */
	template <typename... Values>
	void format(const char *format, Values... values)
	{
		compose(format, get_active_function_name(), values...);
	}

	/* Like report: "%s(): %s". */
	void fixed(const char *text) { format("%s(): %s", text); }

	/* Any format; the caller supplies every value. */
	template <typename... Values>
	void compose(const char *format, Values... values)
	{
		size_t room = capacity - used_;
		if (room > 1) {
			int length = std::snprintf(text_ + used_, room, format, values...);
			used_ += (length < 0 ? 0 : std::min(static_cast<size_t>(length), room - 1)) + 1;
		}
	}

	bool empty() const { return used_ == 0; }

	[[gnu::cold]] void raise() const
	{
		for (size_t at = 0; at < used_ && !exception_pending(); at += std::strlen(text_ + at) + 1) {
			zend_error(E_USER_ERROR, "%s", text_ + at);
		}
	}

private:
	char text_[capacity];
	size_t used_ = 0;
};

/*
 * Composes the report of a failed library call on a MagickWand or PixelWand: the prefix (a format
 * beginning with "%s(): ") with the wand's exception text and the reporting source line.
 */
template <class W, typename... Values>
[[gnu::cold]] void compose_api_exception(Deferred &message, int line, W *wand, const char *prefix, Values... values)
{
	if (!has_pending_exception(wand)) {
		message.format("%s(): An unknown C API exception occurred [on C source line %d]", line);
		return;
	}
	char head[Deferred::capacity];
	std::snprintf(head, sizeof head, prefix, get_active_function_name(), values...);
	ExceptionType severity;
	char *reason = WandKind<W>::describe(wand, &severity);
	if (reason != nullptr && reason[0] != '\0') {
		message.compose("%s (reason: %s) [on C source line %d]", head, reason, line);
	} else {
		message.compose("%s (reason: unknown) [on C source line %d]", head, line);
	}
	if (reason != nullptr) {
		MagickRelinquishMemory(reason);
	}
}

template <class W, typename... Values>
[[gnu::cold]] void report_api_exception(int line, W *wand, const char *prefix, Values... values)
{
	Deferred message;
	compose_api_exception(message, line, wand, prefix, values...);
	message.raise();
}

}

/* The reporting statement's own line goes into the message. */
#define QL_REPORT_API_EXCEPTION(wand, ...) ::quillet::report_api_exception(__LINE__, wand, __VA_ARGS__)
#define QL_COMPOSE_API_EXCEPTION(message, wand, ...) ::quillet::compose_api_exception(message, __LINE__, wand, __VA_ARGS__)

#endif
