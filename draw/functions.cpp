#include "module/registry.h"

namespace quillet {

extern const zend_function_entry *const draw_tables[] = {nullptr};

}
