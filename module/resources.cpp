#include "module/resources.h"
#include "common/errors.h"

namespace quillet {

int le_DrawingWand;
int le_MagickWand;
int le_PixelIterator;
int le_PixelWand;
int le_PixelIteratorPixelWand;
double module_quantum_range;

namespace {

/* A kind's destructor frees only a wand that still passes its signature check. */
template <class W>
void destroy_kind(zend_resource *res)
{
	W *wand = static_cast<W *>(res->ptr);
	if (wand != nullptr && WandKind<W>::is(wand)) {
		WandKind<W>::destroy(wand);
		res->ptr = nullptr;
	}
}

/* Iterator rows belong to their PixelIterator, which frees them itself. */
void leave_row_wand(zend_resource *)
{
}

}

void register_resource_kinds(int module_number)
{
	le_DrawingWand = zend_register_list_destructors_ex(destroy_kind<DrawingWand>, nullptr, "DrawingWand resource", module_number);
	le_MagickWand = zend_register_list_destructors_ex(destroy_kind<MagickWand>, nullptr, "MagickWand resource", module_number);
	le_PixelIterator = zend_register_list_destructors_ex(destroy_kind<PixelIterator>, nullptr, "PixelIterator resource", module_number);
	le_PixelWand = zend_register_list_destructors_ex(destroy_kind<PixelWand>, nullptr, "PixelWand resource", module_number);
	le_PixelIteratorPixelWand = zend_register_list_destructors_ex(leave_row_wand, nullptr, "PixelIterator PixelWand resource", module_number);
}

void describe_lookup_failure(Deferred &errors, Lookup outcome, zval *arg)
{
	switch (outcome) {
	case Lookup::not_a_resource:
		errors.format("%s(): supplied argument is not a valid resource");
		break;
	case Lookup::stale:
		errors.format("%s(): %d is not a valid resource", static_cast<int>(Z_RES_HANDLE_P(arg)));
		break;
	case Lookup::found:
	case Lookup::other_kind:
		break;
	}
}

void report_lookup_failure(Lookup outcome, zval *arg)
{
	Deferred errors;
	describe_lookup_failure(errors, outcome, arg);
	errors.raise();
}

zend_resource *register_wand_resource(bool ok, void *wand, zval *target, int kind)
{
	if (!ok) {
		return nullptr;
	}
	zend_resource *res = zend_register_resource(wand, kind);
	if (target != nullptr) {
		ZVAL_RES(target, res);
	}
	return res;
}

}
