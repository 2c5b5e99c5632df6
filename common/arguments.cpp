#include "common/arguments.h"

namespace quillet::detail {

/* A refused parse: the host's own wording as a warning, then the module's message. */
void refuse_count(uint32_t given, uint32_t minimum, uint32_t maximum)
{
	if (exception_pending()) {
		return;
	}
	uint32_t expected = given < minimum ? minimum : maximum;
	zend_error(E_WARNING, "%s() expects %s %u argument%s, %u given", get_active_function_name(),
		minimum == maximum ? "exactly" : given < minimum ? "at least" : "at most",
		expected, expected == 1 ? "" : "s", given);
	report("error in function call");
}

void refuse_type(zend_execute_data *execute_data, uint32_t position, const char *expected)
{
	/* a __toString that threw: its exception is the script's answer */
	if (exception_pending()) {
		return;
	}
	zend_error(E_WARNING, "%s(): Argument #%u must be of type %s, %s given", get_active_function_name(),
		position, expected, zend_zval_type_name(ZEND_CALL_ARG(execute_data, position)));
	report("error in function call");
}

}
