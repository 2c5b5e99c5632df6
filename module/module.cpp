/* The module record, the start-up and shutdown hooks and the information table. */
#include "common/conversions.h"
#include "common/file_policy.h"
#include "module/constants.h"
#include "module/enumerations.h"
#include "module/limits.h"
#include "module/registry.h"
#include "module/resources.h"

#include "ext/standard/info.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#if defined(ZTS) && defined(COMPILE_DL_QUILLET)
ZEND_TSRMLS_CACHE_DEFINE()
#endif

ZEND_DECLARE_MODULE_GLOBALS(quillet)

namespace quillet {
namespace {

/*
 * The limits a script may change (magicksetresourcelimit), as the library set them before the
 * module's settings applied. They are process-wide in the library, so each request starts from
 * these again: a limit one script set must not break the requests of others that the same process
 * serves later.
 */
struct StartLimit {
	ResourceType type;
	MagickSizeType limit;
};
QL_LOCAL StartLimit start_limits[std::size(ResourceType_members) - 1];

void keep_start_limits()
{
	size_t at = 0;
	for (const Member &member : ResourceType_members) {
		if (member.value != UndefinedResource) {
			ResourceType type = static_cast<ResourceType>(member.value);
			start_limits[at++] = {type, MagickGetResourceLimit(type)};
		}
	}
}

/*
 * The limit a request starts with: the settings' for memory and, when one is set, for threads; the
 * library's own for the rest. The settings are read again at each request: php-fpm applies a pool's
 * values in the workers, after start-up.
 */
MagickSizeType request_limit(const StartLimit &start)
{
	switch (start.type) {
	case MemoryResource:
		return static_cast<MagickSizeType>(QUILLET_G(memory_limit));
	case ThreadResource:
		return QUILLET_G(thread_limit) > 0 ? static_cast<MagickSizeType>(QUILLET_G(thread_limit)) : start.limit;
	default:
		return start.limit;
	}
}

/* Sets every limit that differs from what a request starts with; false when the memory limit failed. */
bool apply_request_limits()
{
	bool memory_set = true;
	for (const StartLimit &start : start_limits) {
		MagickSizeType limit = request_limit(start);
		if (MagickGetResourceLimit(start.type) != limit && MagickSetResourceLimit(start.type, limit) != MagickTrue &&
			start.type == MemoryResource) {
			memory_set = false;
		}
	}
	return memory_set;
}

}

MagickSizeType request_start_limit(ResourceType type)
{
	for (const StartLimit &start : start_limits) {
		if (start.type == type) {
			return request_limit(start);
		}
	}
	return MagickGetResourceLimit(type);
}

namespace {

/* Labels and values of the information table are cut at 2055 characters. */
constexpr size_t info_buffer_size = 2056;

/* What follows the name of a format the file policy never reads with. */
constexpr char not_read_mark[] = " (not read)";

void print_formats_row()
{
	size_t count = 0;
	char **formats = MagickQueryFormats("*", &count);
	if (formats == nullptr) {
		return;
	}
	if (count >= 1) {
		char joined[info_buffer_size];
		size_t used = 0;
		for (size_t i = 0; i < count && used < sizeof joined - 1; i++) {
			used += std::snprintf(joined + used, sizeof joined - used, "%s%s%s", i == 0 ? "" : ", ", formats[i],
				is_refused_coder(formats[i]) ? not_read_mark : "");
		}
		php_info_print_table_row(2, "Quillet supported image formats", joined);
	}
	for (size_t i = 0; i < count; i++) {
		MagickRelinquishMemory(formats[i]);
	}
	MagickRelinquishMemory(formats);
}

void print_row(const char *package, const char *topic, const char *value)
{
	char label[info_buffer_size];
	std::snprintf(label, sizeof label, "%s %s", package, topic);
	php_info_print_table_row(2, label, value);
}

}
}

using namespace quillet;

/*
 * The library's memory limit in bytes (past it pixels go to disk-backed caches) and its thread
 * limit (0 leaves the library's own). Only the server's configuration sets them: they hold for
 * every request of the process.
 */
PHP_INI_BEGIN()
	STD_PHP_INI_ENTRY("quillet.memory_limit", "8M", PHP_INI_SYSTEM, OnUpdateLongGEZero, memory_limit,
		zend_quillet_globals, quillet_globals)
	STD_PHP_INI_ENTRY("quillet.thread_limit", "0", PHP_INI_SYSTEM, OnUpdateLongGEZero, thread_limit,
		zend_quillet_globals, quillet_globals)
PHP_INI_END()

static PHP_MINIT_FUNCTION(quillet)
{
#if defined(ZTS) && defined(COMPILE_DL_QUILLET)
	ZEND_TSRMLS_CACHE_UPDATE();
#endif
	REGISTER_INI_ENTRIES();
	MagickWandGenesis();
	keep_start_limits();
	if (!apply_request_limits()) {
		zend_error(E_USER_WARNING, "The MagickWand environment's memory resource limit could not be set!");
	}
	note_applied_limits();
	register_resource_kinds(module_number);
	size_t range = 0;
	MagickGetQuantumRange(&range);
	module_quantum_range = static_cast<double>(range);
	register_constants(module_number);
	return SUCCESS;
}

static PHP_GINIT_FUNCTION(quillet)
{
#if defined(COMPILE_DL_QUILLET) && defined(ZTS)
	ZEND_TSRMLS_CACHE_UPDATE();
#endif
	std::memset(quillet_globals, 0, sizeof *quillet_globals);
}

/* A thread's spares end with it; once the library has ended (module shutdown), it takes none back. */
static PHP_GSHUTDOWN_FUNCTION(quillet)
{
	if (IsMagickWandInstantiated() == MagickTrue) {
		destroy_spare_colours(quillet_globals);
	}
}

static PHP_RINIT_FUNCTION(quillet)
{
	reclaim_spare_colours();
	forget_clear_wand();
#ifdef ZTS
	// requests run at once: putting every limit back would undo one a script on another thread set
	// mid-request, so only changed settings apply here, and each request undoes its own at its end
	apply_changed_limits();
#else
	apply_request_limits();
#endif
	return SUCCESS;
}

static PHP_RSHUTDOWN_FUNCTION(quillet)
{
	restore_request_limits();
	return SUCCESS;
}

static PHP_MSHUTDOWN_FUNCTION(quillet)
{
	destroy_spare_colours(ZEND_MODULE_GLOBALS_BULK(quillet));
	MagickWandTerminus();
	UNREGISTER_INI_ENTRIES();
	return SUCCESS;
}

static PHP_MINFO_FUNCTION(quillet)
{
	const char *package = MagickGetPackageName();
	char value[info_buffer_size];

	php_info_print_table_start();
	php_info_print_table_header(2, "Quillet Backend Library", package);
	php_info_print_table_row(2, "Quillet Extension Version", PHP_QUILLET_VERSION);
	print_row(package, "support", "enabled");
	print_row(package, "version", MagickGetVersion(nullptr));
	std::snprintf(value, sizeof value, "%0.0f", module_quantum_range);
	print_row(package, "QuantumRange (MaxRGB)", value);
	print_formats_row();
	php_info_print_table_end();
	DISPLAY_INI_ENTRIES();
}

zend_module_entry quillet_module_entry = {
	STANDARD_MODULE_HEADER,
	PHP_QUILLET_NAME,
	function_table(),
	PHP_MINIT(quillet),
	PHP_MSHUTDOWN(quillet),
	PHP_RINIT(quillet),
	PHP_RSHUTDOWN(quillet),
	PHP_MINFO(quillet),
	PHP_QUILLET_VERSION,
	PHP_MODULE_GLOBALS(quillet),
	PHP_GINIT(quillet),
	PHP_GSHUTDOWN(quillet),
	nullptr,
	STANDARD_MODULE_PROPERTIES_EX,
};

#ifdef COMPILE_DL_QUILLET
ZEND_GET_MODULE(quillet)
#endif
