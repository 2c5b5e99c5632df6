#include "module/registry.h"
#include "common/handlers.h"

#include <vector>

/* "No argument information": any number of arguments of any type, each checked by its handler. */
extern const zend_internal_arg_info quillet_any_arguments[] = {
	{reinterpret_cast<const char *>(static_cast<uintptr_t>(0)), ZEND_TYPE_INIT_NONE(0), nullptr},
	ZEND_ARG_VARIADIC_INFO(0, arguments)
};

namespace quillet {

const zend_function_entry *function_table()
{
	static const std::vector<zend_function_entry> table = [] {
		std::vector<zend_function_entry> entries;
		for (const zend_function_entry *const *folder : {module_tables, common_tables, wand_tables, image_tables,
		                                                 properties_tables, draw_tables, pixel_tables}) {
			for (const zend_function_entry *const *table = folder; *table != nullptr; table++) {
				for (const zend_function_entry *entry = *table; entry->fname != nullptr; entry++) {
					entries.push_back(*entry);
				}
			}
		}
		entries.push_back(zend_function_entry{});
		return entries;
	}();
	return table.data();
}

}
