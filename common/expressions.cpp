#include "common/expressions.h"

#include <cctype>
#include <string>
#include <strings.h>

namespace quillet {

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

}
