/* The tables of this folder's functions. */
#include "module/registry.h"

namespace quillet {

extern const zend_function_entry exception_functions[];

extern const zend_function_entry *const common_tables[] = {exception_functions, nullptr};

}
