/* The tables of this folder's functions. */
#include "module/registry.h"

namespace quillet {

// Without extern, a const array would be private to one file.
extern const zend_function_entry wand_setting_functions[];
extern const zend_function_entry image_attribute_functions[];
extern const zend_function_entry image_analysis_functions[];
extern const zend_function_entry image_colour_functions[];
extern const zend_function_entry pixel_exchange_functions[];

// The closing nullptr marks the end, as the list carries no count; new tables go before it.
extern const zend_function_entry *const properties_tables[] = {
	wand_setting_functions,
	image_attribute_functions,
	image_analysis_functions,
	image_colour_functions,
	pixel_exchange_functions,
	nullptr,
};

}
