#include "module/registry.h"

namespace quillet {

extern const zend_function_entry *const pixel_tables[] = {nullptr};

}
