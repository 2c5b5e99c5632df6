/*
 * Ties the library's wands to PHP resources, so that closing a resource is what frees its wand.
 * The kind numbers must be registered before a wand can be put under one. A PixelIterator's
 * resource points to a record instead of the wand, and that record also tracks the row wands given
 * to the script. Handing out a row, clearing the iterator and destroying it all close the previous
 * row's resources first, so old row handles turn stale before the library touches their wands.
 */
#include "module/resources.h"
#include "common/conversions.h"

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
	// The note of a clear wand is a bare address, and a later wand allocated at the same address
	// would match it by mistake.
	forget_clear_wand();
	W *wand = res->ptr != nullptr ? WandKind<W>::held(res->ptr) : nullptr;
	if (wand != nullptr && WandKind<W>::is(wand)) {
		WandKind<W>::destroy(wand);
		res->ptr = nullptr;
	}
}

/* An iterator's rows are closed before the library frees their wands; the record goes with it. */
template <>
void destroy_kind<PixelIterator>(zend_resource *res)
{
	forget_clear_wand();
	auto *record = static_cast<IteratorRecord *>(res->ptr);
	if (record == nullptr) {
		return;
	}
	close_iterator_rows(*record);
	if (WandKind<PixelIterator>::is(record->iterator)) {
		DestroyPixelIterator(record->iterator);
	}
	if (record->rows != nullptr) {
		efree(record->rows);
	}
	efree(record);
	res->ptr = nullptr;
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

void *WandKind<PixelIterator>::entry(PixelIterator *iterator)
{
	auto *record = static_cast<IteratorRecord *>(emalloc(sizeof(IteratorRecord)));
	*record = IteratorRecord{iterator, nullptr, 0, 0, nullptr};
	return record;
}

void close_iterator_rows(IteratorRecord &record)
{
	/* the library reuses or frees the row wands */
	forget_clear_wand();
	for (size_t at = 0; at < record.row_count; at++) {
		zend_resource *row = record.rows[at];
		zend_list_close(row);
		/* the record's own reference; the entry goes once the script holds none either */
		zend_list_delete(row);
	}
	// The array itself stays for the next row; with the count at zero, closing again does nothing.
	record.row_count = 0;
}

size_t hand_out_iterator_row(IteratorRecord &record, PixelWand **wands, size_t count, zval *target)
{
	close_iterator_rows(record);
	if (record.row_capacity < count) {
		// Grows only: after a row of 100 wands, one of 80 reuses the same array. The first row
		// starts from a null pointer, which is then simply allocated.
		record.rows = static_cast<zend_resource **>(safe_erealloc(record.rows, count, sizeof(zend_resource *), 0));
		record.row_capacity = count;
	}
	/* the library fills the same wands for every row: they are checked once, until cleared */
	bool checked = wands == record.checked;
	ListWriter list(target, count);
	zval *slot = list.slots();
	size_t at = 0;
	for (; at < count; at++) {
		PixelWand *wand = wands[at];
		if (wand == nullptr || (!checked && !WandKind<PixelWand>::is(wand))) {
			break;
		}
		zend_resource *row = zend_register_resource(wand, le_PixelIteratorPixelWand);
		// Registration gives one reference, which the script's list takes over; this second one
		// keeps the entry valid for the record after the script drops the list.
		GC_ADDREF(row);
		record.rows[at] = row;
		ZVAL_RES(&slot[at], row);
	}
	list.finish(at);
	record.row_count = at;
	// Only a row that passed whole is remembered: if the fourth of five wands fails, three are
	// registered and the next row is checked again.
	if (at == count) {
		record.checked = wands;
	}
	return at;
}

void clear_iterator(IteratorRecord &record)
{
	close_iterator_rows(record);
	// The library makes new row wands after a clear, so the earlier check no longer vouches for
	// them, even at the same address.
	record.checked = nullptr;
	ClearPixelIterator(record.iterator);
}

zend_resource *register_wand_resource(bool ok, void *wand, zval *target, int kind)
{
	// Nothing is registered here and the target keeps its value.
	if (!ok) {
		return nullptr;
	}
	forget_clear_wand();
	zend_resource *res = zend_register_resource(wand, kind);
	if (target != nullptr) {
		ZVAL_RES(target, res);
	}
	return res;
}

}
