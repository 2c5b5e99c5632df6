/*
 * Scans texts and expressions before the library evaluates them, and answers with a constant
 * refusal or null. escapes_refusal cuts out bracketed escapes with escape_at and passes those with
 * an evaluated prefix to expression_refusal, which can also be called directly. Nothing is kept
 * between calls.
 */
#include "common/expressions.h"

#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>

namespace quillet {
namespace {

/* The property prefixes whose expression the library evaluates. */
constexpr const char *evaluated_prefixes[] = {"fx:", "pixel:", "hex:"};

/* The escape's text as the library takes it: up to the bracket that closes it, a backslash keeping the next character. */
std::string escape_at(const char *&at)
{
	std::string pattern;
	// The caller has passed the opening bracket, so depth starts at 1: "fx:p[1]]" gives "fx:p[1]",
	// with at left on the last bracket.
	for (int depth = 1; *at != '\0'; at++) {
		if (*at == '\\' && at[1] != '\0') {
			pattern += *at++;
		} else if (*at == '[') {
			depth++;
		} else if (*at == ']' && --depth == 0) {
			break;
		}
		pattern += *at;
	}
	return pattern;
}

}

const char *expression_refusal(const char *expression)
{
	std::string compact;
	for (const char *at = expression; *at != '\0'; at++) {
		if (!std::isspace(static_cast<unsigned char>(*at))) {
			compact += *at;
		}
	}
	if (!compact.empty() && compact[0] == '@') {
		return "an expression read from a file (\"@name\") is not accepted; pass the expression itself";
	}
	// Only a word's start counts: "2*do(" is refused, "undo(" is not, since a letter precedes its
	// "do".
	for (size_t at = 0; at < compact.size(); at++) {
		unsigned char before = at > 0 ? static_cast<unsigned char>(compact[at - 1]) : ' ';
		if (std::isalnum(before) || before == '_' || before == '.') {
			continue;
		}
		const char *word = compact.c_str() + at;
		if (strncasecmp(word, "do", 2) == 0 || strncasecmp(word, "for", 3) == 0 || strncasecmp(word, "while", 5) == 0) {
			return "the expression holds a loop (do, for or while), which may never end; loops are not accepted";
		}
	}
	return nullptr;
}

const char *escapes_refusal(const char *text)
{
	for (const char *at = text; *at != '\0'; at++) {
		if (*at == '\\' && at[1] != '\0') {
			at++;
			continue;
		}
		if (*at != '%' || at[1] != '[') {
			continue;
		}
		at += 2;
		std::string pattern = escape_at(at);
		for (const char *prefix : evaluated_prefixes) {
			size_t length = std::strlen(prefix);
			if (strncasecmp(pattern.c_str(), prefix, length) == 0) {
				if (const char *refusal = expression_refusal(pattern.c_str() + length)) {
					return refusal;
				}
			}
		}
		// An unclosed escape leaves at on the terminator, which the loop's own step would pass.
		if (*at == '\0') {
			break;
		}
	}
	return nullptr;
}

}
