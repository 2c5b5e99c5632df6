/* The tables of this folder's functions. */
#include "module/registry.h"

namespace quillet {

// Gathers function tables defined elsewhere into one list of pointers.
extern const zend_function_entry drawing_wand_functions[];
extern const zend_function_entry path_functions[];
extern const zend_function_entry drawing_attribute_functions[];
extern const zend_function_entry text_functions[];
extern const zend_function_entry font_metric_functions[];

// A const array is private to its file unless declared extern; new tables go before the closing
// null.
extern const zend_function_entry *const draw_tables[] = {drawing_wand_functions, path_functions, drawing_attribute_functions,
	text_functions, font_metric_functions, nullptr};

}
