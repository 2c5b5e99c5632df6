/* The tables of this folder's functions. */
#include "module/registry.h"

namespace quillet {

// Sizes are left out because only each table's address is needed here; its entries and their end
// marker stay with the definition.
extern const zend_function_entry geometry_functions[];
extern const zend_function_entry effect_functions[];
extern const zend_function_entry colour_functions[];
extern const zend_function_entry profile_functions[];
extern const zend_function_entry composition_functions[];
extern const zend_function_entry paint_functions[];
extern const zend_function_entry drawing_functions[];

// The null pointer marks the end of the list, so a new table goes before it.
extern const zend_function_entry *const image_tables[] = {
	geometry_functions,
	effect_functions,
	colour_functions,
	profile_functions,
	composition_functions,
	paint_functions,
	drawing_functions,
	nullptr,
};

}
