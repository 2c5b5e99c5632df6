/* The tables of this folder's functions. */
#include "module/registry.h"

namespace quillet {

extern const zend_function_entry lifecycle_functions[];
extern const zend_function_entry reading_functions[];
extern const zend_function_entry writing_functions[];
extern const zend_function_entry output_functions[];
extern const zend_function_entry query_functions[];

// The list carries no count: the null pointer ends it, so a further table must go before that. A
// const array here has external linkage only through extern.
extern const zend_function_entry *const wand_tables[] = {lifecycle_functions, reading_functions, writing_functions, output_functions, query_functions, nullptr};

}
