/* PHP streams a script opened, as the images' source or destination. */
#ifndef QUILLET_WAND_STREAMS_H
#define QUILLET_WAND_STREAMS_H

#include "common/arguments.h"

namespace quillet {

inline constexpr char stream_required[] = "function requires a stream resource";

/* The stream a resource holds, or null for any other resource and a closed one. */
inline php_stream *stream_of(zval *arg)
{
	/* without a type name the host raises nothing for another kind */
	return static_cast<php_stream *>(zend_fetch_resource2_ex(arg, nullptr, php_file_le_stream(), php_file_le_pstream()));
}

/*
 * "r": a PHP stream, fetched after the handles before it. It was opened under the host's own rules,
 * so its name is none of the module's business. A callback may close it: it is asked again then.
 */
struct Stream : ArgumentBase {
	struct slot {
		zval *arg;
		php_stream *stream;
	};
	static constexpr const char *type = "resource";
	static bool parse(zval *arg, slot &value, uint32_t)
	{
		value.arg = arg;
		value.stream = nullptr;
		return Z_TYPE_P(arg) == IS_RESOURCE;
	}
	static bool fetch(slot &value)
	{
		value.stream = stream_of(value.arg);
		if (value.stream == nullptr) {
			report(stream_required);
			return false;
		}
		return true;
	}
	static zval *pass(const slot &value) { return value.arg; }
	static bool open(slot &value)
	{
		if (value.stream == nullptr) {
			return true;
		}
		value.stream = stream_of(value.arg);
		return value.stream != nullptr;
	}
	static void refuse_closed(slot &) { report(stream_required); }
};

}

#endif
