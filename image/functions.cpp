#include "common/handlers.h"
#include "module/registry.h"

namespace quillet {

extern const zend_function_entry image_functions[] = {
	ZEND_FE_END
};

}
