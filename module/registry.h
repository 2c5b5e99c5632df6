/* The function table: each subsystem folder contributes its own, ended by ZEND_FE_END. */
#ifndef QUILLET_MODULE_REGISTRY_H
#define QUILLET_MODULE_REGISTRY_H

#include "php_quillet.h"

namespace quillet {

extern const zend_function_entry module_functions[];
extern const zend_function_entry common_functions[];
extern const zend_function_entry wand_functions[];
extern const zend_function_entry image_functions[];
extern const zend_function_entry properties_functions[];
extern const zend_function_entry draw_functions[];
extern const zend_function_entry pixel_functions[];

/* The module record's table: the folders' tables one after another. */
const zend_function_entry *function_table();

}

#endif
