/* The tables of this folder's functions. */
#include "module/registry.h"

namespace quillet {

extern const zend_function_entry validation_functions[];

extern const zend_function_entry *const module_tables[] = {validation_functions, nullptr};

}
