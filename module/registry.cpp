#include "module/registry.h"

#include <vector>

namespace quillet {
namespace {

#if ZEND_DEBUG
/*
 * A debug build of the host ends every call that breaks a function's argument information without
 * throwing ("Arginfo / zpp mismatch"), while the module refuses wrong counts and kinds with its own
 * messages and throws nothing, by design. There each function is registered with the names and
 * defaults of its parameters, untyped, none required, and any further arguments taken, so that every
 * call reaches its handler as it does in a release build.
 */
constexpr char further_arguments[] = "further_arguments";

zend_function_entry relaxed(zend_function_entry entry)
{
	bool variadic_already = entry.num_args > 0 && ZEND_ARG_IS_VARIADIC(&entry.arg_info[entry.num_args]);
	auto *info = new zend_internal_arg_info[entry.num_args + 2];
	info[0] = entry.arg_info[0];
	info[0].name = nullptr; // the count of required parameters
	for (uint32_t at = 1; at <= entry.num_args; at++) {
		zend_type untyped = ZEND_TYPE_INIT_NONE(_ZEND_ARG_INFO_FLAGS(ZEND_ARG_SEND_MODE(&entry.arg_info[at]), 0, 0));
		info[at] = entry.arg_info[at];
		info[at].type = untyped;
	}
	if (variadic_already) {
		info[entry.num_args].type = entry.arg_info[entry.num_args].type;
		ZEND_TYPE_FULL_MASK(info[entry.num_args].type) &= ~_ZEND_TYPE_MASK;
	} else {
		zend_type variadic = ZEND_TYPE_INIT_NONE(_ZEND_ARG_INFO_FLAGS(0, 1, 0));
		info[entry.num_args + 1] = {further_arguments, variadic, nullptr};
		entry.num_args++;
	}
	entry.arg_info = info;
	return entry;
}
#else
zend_function_entry relaxed(zend_function_entry entry)
{
	return entry;
}
#endif

}

const zend_function_entry *function_table()
{
	// kept to the process's end, with whatever its entries point to
	static const std::vector<zend_function_entry> &table = *new std::vector<zend_function_entry>([] {
		std::vector<zend_function_entry> entries;
		for (const zend_function_entry *const *folder : {module_tables, common_tables, wand_tables, image_tables,
		                                                 properties_tables, draw_tables, pixel_tables}) {
			for (const zend_function_entry *const *table = folder; *table != nullptr; table++) {
				for (const zend_function_entry *entry = *table; entry->fname != nullptr; entry++) {
					entries.push_back(relaxed(*entry));
				}
			}
		}
		entries.push_back(zend_function_entry{});
		return entries;
	}());
	return table.data();
}

}
