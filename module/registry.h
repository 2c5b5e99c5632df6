/* The function table, assembled from the tables that each subsystem folder contributes. */
#ifndef QUILLET_MODULE_REGISTRY_H
#define QUILLET_MODULE_REGISTRY_H

#include "php_quillet.h"

namespace quillet {

/* Each folder's tables, ended by a null pointer; each table ends with ZEND_FE_END. */
extern const zend_function_entry *const module_tables[];
extern const zend_function_entry *const common_tables[];
extern const zend_function_entry *const wand_tables[];
extern const zend_function_entry *const image_tables[];
extern const zend_function_entry *const properties_tables[];
extern const zend_function_entry *const draw_tables[];
extern const zend_function_entry *const pixel_tables[];

/* The module record's table: the folders' tables one after another. */
const zend_function_entry *function_table();

}

#endif
