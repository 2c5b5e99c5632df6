#ifndef QUILLET_MODULE_CONSTANTS_H
#define QUILLET_MODULE_CONSTANTS_H

namespace quillet {

/* Registers the QL_ constants: the four doubles, then every enumeration member in table order. */
void register_constants(int module_number);

}

#endif
