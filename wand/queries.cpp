/* What the library says of itself: version, package, quanta, resource limits, what it knows. */
#include "common/handlers.h"
#include "module/limits.h"

namespace quillet {
namespace {

// The library writes the number through the pointer and returns the text, which is dropped here.
// The cast is there because a PHP integer is the signed zend_long.
zend_long version_number()
{
	size_t number = 0;
	MagickGetVersion(&number);
	return static_cast<zend_long>(number);
}

// The same call with a null pointer, which the library accepts when only the text is wanted.
const char *version_text()
{
	return MagickGetVersion(nullptr);
}

zend_long quantum_depth()
{
	size_t depth = 0;
	MagickGetQuantumDepth(&depth);
	return static_cast<zend_long>(depth);
}

// Range and depth go together: a library built with 16 bits per quantum has a depth of 16 and a
// range of 65535.
zend_long quantum_range()
{
	size_t range = 0;
	MagickGetQuantumRange(&range);
	return static_cast<zend_long>(range);
}

void magickgetversion(INTERNAL_FUNCTION_PARAMETERS)
{
	size_t number = 0;
	const char *text = MagickGetVersion(&number);
	ResultArray result(return_value);
	// The && adds the number only once the text is in, while finish() runs on both paths.
	result.add(text) && result.add(static_cast<zend_long>(number));
	result.finish();
}

/* The library's lists of names matching a pattern. */
template <char **(*Query)(const char *, size_t *)>
void query_list(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<NonEmptyString> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [pattern] = arguments.values();
	size_t count = 0;
	char **list = Query(pattern, &count);
	return_text_list(return_value, list, count, ResultArray::Wording::return_array);
}

}

// A const object at namespace scope is local to its file unless declared extern. The handlers
// above sit in the unnamed namespace, so other files reach them through this table; ZEND_FE_END
// must stay last.
extern const zend_function_entry query_functions[] = {
	QL_FE(magickgetcopyright, wrap<MagickGetCopyright>),
	QL_FE(magickgethomeurl, wrap<MagickGetHomeURL>),
	QL_FE(magickgetpackagename, wrap<MagickGetPackageName>),
	QL_FE(magickgetreleasedate, wrap<MagickGetReleaseDate>),
	QL_FE(magickgetversion, magickgetversion),
	QL_FE(magickgetversionnumber, wrap<version_number>),
	QL_FE(magickgetversionstring, wrap<version_text>),
	QL_FE(magickgetquantumdepth, wrap<quantum_depth>),
	QL_FE(magickgetquantumrange, wrap<quantum_range>),
	QL_FE(magickgetresource, wrap<MagickGetResource, Enum<ResourceType>>),
	QL_FE(magickgetresourcelimit, wrap<MagickGetResourceLimit, Enum<ResourceType>>),
	QL_FE(magicksetresourcelimit, wrap<set_resource_limit, Enum<ResourceType>, Truncated>),
	QL_FE(magickqueryconfigureoption, wrap<MagickQueryConfigureOption, NonEmptyString>),
	QL_FE(magickqueryconfigureoptions, query_list<MagickQueryConfigureOptions>),
	QL_FE(magickqueryfonts, query_list<MagickQueryFonts>),
	QL_FE(magickqueryformats, query_list<MagickQueryFormats>),
	ZEND_FE_END
};

}
