/* The tables of this folder's functions. */
#include "module/registry.h"

namespace quillet {

extern const zend_function_entry geometry_functions[];
extern const zend_function_entry effect_functions[];
extern const zend_function_entry colour_functions[];
extern const zend_function_entry profile_functions[];

extern const zend_function_entry *const image_tables[] = {geometry_functions, effect_functions, colour_functions, profile_functions,
	nullptr};

}
