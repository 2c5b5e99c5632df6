#include "module/registry.h"

#include <vector>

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
