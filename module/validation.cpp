/* ismagickwand and its companions: whether a value is a live handle of a kind. */
#include "common/handlers.h"
#include "module/registry.h"

namespace quillet {
namespace {

template <class W>
void is_wand(INTERNAL_FUNCTION_PARAMETERS)
{
	if (ZEND_NUM_ARGS() != 1) {
		reportf("%s(): error in function call: function requires exactly 1 parameter");
		return;
	}
	zval *arg = ZEND_CALL_ARG(execute_data, 1);
	RETURN_BOOL(Z_TYPE_P(arg) == IS_RESOURCE && fetch_wand<W>(arg) != nullptr);
}

}

extern const zend_function_entry validation_functions[] = {
	QL_FE(isdrawingwand, is_wand<DrawingWand>),
	QL_FE(ismagickwand, is_wand<MagickWand>),
	QL_FE(ispixeliterator, is_wand<PixelIterator>),
	QL_FE(ispixelwand, is_wand<PixelWand>),
	ZEND_FE_END
};

}
