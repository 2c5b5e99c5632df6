#include "module/registry.h"

namespace quillet {

extern const zend_function_entry *const image_tables[] = {nullptr};

}
