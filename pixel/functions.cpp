/* The tables of this folder's functions. */
#include "module/registry.h"

namespace quillet {

extern const zend_function_entry pixel_wand_functions[];
extern const zend_function_entry pixel_iterator_functions[];

extern const zend_function_entry *const pixel_tables[] = {pixel_wand_functions, pixel_iterator_functions, nullptr};

}
