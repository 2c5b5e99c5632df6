/* The exception queries: why a call failed, for every wand type. None of them clears it. */
#include "common/handlers.h"
#include "module/registry.h"

namespace quillet {
namespace {

// Chosen at compile time, so each PHP function gets its own instantiation and if constexpr drops
// the other answers.
enum class Query { pair, text, severity, pending };

/* [text, severity]; the library's text is released before a refused append is reported. */
void return_pair(zval *return_value, char *text, ExceptionType severity)
{
	ResultArray result(return_value);
	// A null text becomes an empty string, and the severity is added only if adding the text
	// succeeded.
	result.add(text != nullptr ? text : "") && result.add(static_cast<zend_long>(severity));
	if (text != nullptr) {
		MagickRelinquishMemory(text);
	}
	result.finish();
}

/* Answers from the wand's pending exception; "", 0 and FALSE when none is pending. */
template <Query query, class W>
void answer_generic(zval *return_value, W *wand)
{
	ExceptionType severity = WandKind<W>::severity(wand);
	if constexpr (query == Query::pending) {
		RETURN_BOOL(severity != UndefinedException);
	} else if constexpr (query == Query::severity) {
		RETURN_LONG(severity);
	} else {
		// describe is called only when something is pending. It gets the address of severity, so
		// the pair carries whatever value it leaves there beside the text.
		char *text = severity != UndefinedException ? WandKind<W>::describe(wand, &severity) : nullptr;
		if constexpr (query == Query::pair) {
			return_pair(return_value, text, severity);
		} else {
			// RETVAL_STRING copies the text and, unlike RETURN_STRING, does not leave the
			// function, so the library's buffer can still be released below.
			RETVAL_STRING(text != nullptr ? text : "");
			if (text != nullptr) {
				MagickRelinquishMemory(text);
			}
		}
	}
}

template <Query query, class W>
void answer_checked(zval *return_value, zend_resource *res, const char *invalid)
{
	W *wand = WandKind<W>::held(res->ptr);
	// The wand is tested before answer_generic hands it to a library call. report comes back when
	// a script's error handler returns, hence the explicit return after it.
	if (!WandKind<W>::is(wand)) {
		report(invalid);
		return;
	}
	answer_generic<query>(return_value, wand);
}

/* wandgetexception and its companions accept a handle of any of the five kinds. */
template <Query query>
void wand_exception(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	zend_resource *res = Z_RES_P(arguments.slot<0>());
	// Closing a resource sets its type to -1, so a closed handle matches no branch and ends in the
	// last refusal.
	int kind = res->type;
	if (kind == le_MagickWand) {
		answer_checked<query, MagickWand>(return_value, res, "MagickWand pointer contained in resource is invalid");
	} else if (kind == le_DrawingWand) {
		answer_checked<query, DrawingWand>(return_value, res, "DrawingWand pointer contained in resource is invalid");
	} else if (kind == le_PixelWand || kind == le_PixelIteratorPixelWand) {
		// Both resource types are read as a PixelWand, so one instantiation serves them.
		answer_checked<query, PixelWand>(return_value, res, "PixelWand pointer contained in resource is invalid");
	} else if (kind == le_PixelIterator) {
		answer_checked<query, PixelIterator>(return_value, res, "PixelIterator pointer contained in resource is invalid");
	} else {
		// The handle is cast because it passes through C varargs, where its type must match %d.
		reportf("%s(): %d is not a valid Quillet module resource (i.e. the resource sent to this function must be a "
		        "DrawingWand, MagickWand, PixelWand, or PixelIterator resource)",
			static_cast<int>(res->handle));
	}
}

/* The per-type queries accept only their own kind and answer NULL when no text is pending. */
template <Query query, class W, Rows rows = Rows::accepted>
void typed_exception(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	W *wand = fetch_wand<W, rows>(arguments.slot<0>());
	if (wand == nullptr) {
		report(WandKind<W>::required);
		return;
	}
	ExceptionType severity = UndefinedException;
	// Asked for even by the severity query, because the text decides whether there is an answer at
	// all.
	char *text = WandKind<W>::describe(wand, &severity);
	// An empty text counts as none but is still a buffer to release. return_value keeps the NULL
	// that PHP sets before the call, so the severity query answers NULL here too, not 0.
	if (text == nullptr || text[0] == '\0') {
		if (text != nullptr) {
			MagickRelinquishMemory(text);
		}
		return;
	}
	if constexpr (query == Query::pair) {
		// return_pair releases the text itself, so this branch must leave before the release at
		// the end.
		return_pair(return_value, text, severity);
		return;
	} else if constexpr (query == Query::text) {
		RETVAL_STRING(text);
	} else {
		RETVAL_LONG(severity);
	}
	MagickRelinquishMemory(text);
}

}

// extern gives the table external linkage, which a const at namespace scope lacks by default.
// ZEND_FE_END must stay last, since PHP reads entries until it meets it.
extern const zend_function_entry exception_functions[] = {
	QL_FE(wandgetexception, wand_exception<Query::pair>),
	QL_FE(wandgetexceptionstring, wand_exception<Query::text>),
	QL_FE(wandgetexceptiontype, wand_exception<Query::severity>),
	QL_FE(wandhasexception, wand_exception<Query::pending>),
	QL_FE(magickgetexception, typed_exception<Query::pair, MagickWand>),
	QL_FE(magickgetexceptionstring, typed_exception<Query::text, MagickWand>),
	QL_FE(magickgetexceptiontype, typed_exception<Query::severity, MagickWand>),
	QL_FE(drawgetexception, typed_exception<Query::pair, DrawingWand>),
	QL_FE(drawgetexceptionstring, typed_exception<Query::text, DrawingWand>),
	QL_FE(drawgetexceptiontype, typed_exception<Query::severity, DrawingWand>),
	QL_FE(pixelgetexception, typed_exception<Query::pair, PixelWand, Rows::refused>),
	QL_FE(pixelgetexceptionstring, typed_exception<Query::text, PixelWand, Rows::refused>),
	QL_FE(pixelgetexceptiontype, typed_exception<Query::severity, PixelWand, Rows::refused>),
	QL_FE(pixelgetiteratorexception, typed_exception<Query::pair, PixelIterator>),
	QL_FE(pixelgetiteratorexceptionstring, typed_exception<Query::text, PixelIterator>),
	QL_FE(pixelgetiteratorexceptiontype, typed_exception<Query::severity, PixelIterator>),
	ZEND_FE_END
};

}
