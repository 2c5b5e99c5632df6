/*
 * Raises a fixed-text error unless an exception is already pending.
 */
#include "common/errors.h"

namespace quillet {

void report(const char *text)
{
	if (exception_pending()) {
		return;
	}
	zend_error(E_USER_ERROR, "%s(): %s", get_active_function_name(), text);
}

}
