/* The argument kinds of the DrawingWand attribute setters. */
#ifndef QUILLET_DRAW_KINDS_H
#define QUILLET_DRAW_KINDS_H

#include "common/handlers.h"

#include <cstring>

namespace quillet {

inline constexpr char drawing_normalised_message[] =
	"%s(): value of color/alpha/opacity argument (%f) was invalid. Value must be normalized to \"0 <= color_val <= 1\"";

/* "d" in 0 to 1, tested before the handle. */
using Normalised = InRange<unit_bound, drawing_normalised_message>;

/*
 * The library writes these strings into the drawing's commands as they stand: a character that
 * ends the token they are written into (a quote, a backslash before the closing one, a line end
 * after a comment, white space or a bracket after a name) would let the rest of the string add
 * commands of its own. Such strings are refused before the handle.
 */
inline constexpr char quoted_refusal[] = "Parameter cannot contain quotes, backslashes or control characters";
inline constexpr char name_refusal[] = "Parameter cannot contain white space, quotes, backslashes, brackets, separators or "
	"control characters";
inline constexpr char comment_refusal[] = "Parameter cannot contain line breaks or other control characters";

/* Written between single quotes. */
inline constexpr char quoted_breaks[] = "'\\";
/* Written bare, as a name or a url(#name). */
inline constexpr char name_breaks[] = " '\"`\\{}()<>,;=:#";
/* Written after "#" up to the line end. */
inline constexpr char comment_breaks[] = "";

bool writes_safely(const char *text, size_t length, const char *breaks);

template <const char *Breaks, const char *Refusal>
struct TokenString : NonEmptyString {
	static bool before(slot &value)
	{
		if (!NonEmptyString::before(value)) {
			return false;
		}
		if (!writes_safely(ZSTR_VAL(value), ZSTR_LEN(value), Breaks)) {
			report(Refusal);
			return false;
		}
		return true;
	}
};

using QuotedString = TokenString<quoted_breaks, quoted_refusal>;

/*
 * A font file, by its resolved path (with_readable_file), set on a wand of type W: a DrawingWand
 * writes it between quotes into its commands, so it passes as a QuotedString would. A font that is no
 * readable file is refused: the library would take it and quietly draw with its default font.
 */
template <class W, MagickBooleanType (*Set)(W *, const char *)>
MagickBooleanType set_font_file(W *wand, const char *path)
{
	if (!writes_safely(path, std::strlen(path), quoted_breaks)) {
		report(quoted_refusal);
		return MagickFalse;
	}
	if (int reason = unreadable_file(path); reason != 0) {
		reportf("%s(): unable to read font `%s' (%s)", path, std::strerror(reason));
		return MagickFalse;
	}
	return Set(wand, path);
}
using NameString = TokenString<name_breaks, name_refusal>;
using CommentString = TokenString<comment_breaks, comment_refusal>;

}

#endif
