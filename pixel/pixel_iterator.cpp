/*
 * PixelIterators: an image, or a region of it, row by row as lists of PixelWands that the script
 * reads and changes and then syncs back. The rows' resources belong to the iterator's record
 * (module/resources.h), which closes them whenever the library reuses or frees their wands.
 */
#include "common/handlers.h"
#include "common/image_list.h"

#include <climits>

namespace quillet {
namespace {

/*
 * A region iterator only where the library can serve one: it ends the process for a width or
 * height of 0, and makes a PixelWand for every column at once, ending the process when that fails;
 * it refuses every row wider than its width limit, so a wider region could only fail, after
 * taking that memory. A region whose far edge lies beyond the coordinate range would overflow the
 * library's row arithmetic.
 */
PixelIterator *new_region_iterator(MagickWand *wand, ssize_t x, ssize_t y, size_t width, size_t height)
{
	bool servable = width >= 1 && height >= 1 && width <= GetMagickResourceLimit(WidthResource)
		&& height <= static_cast<size_t>(SSIZE_MAX) && x <= SSIZE_MAX - static_cast<ssize_t>(width)
		&& y <= SSIZE_MAX - static_cast<ssize_t>(height);
	return servable && !refuse_pinged(wand, false, "NewPixelRegionIterator") ? NewPixelRegionIterator(wand, x, y, width, height) : nullptr;
}

/* The rows of a pinged image would hold whatever the heap held. */
PixelIterator *new_iterator(MagickWand *wand)
{
	return refuse_pinged(wand, false, "NewPixelIterator") ? nullptr : NewPixelIterator(wand);
}

/* The next, previous or current row; FALSE when the library has none. */
template <PixelWand **(*Row)(PixelIterator *, size_t *)>
void iterator_row(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Iterator> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	IteratorRecord &record = iterator_record(arguments.slot<0>().arg);
	size_t count = 0;
	PixelWand **wands = Row(record.iterator, &count);
	if (wands == nullptr) {
		RETURN_FALSE;
	}
	report_short_wand_list(hand_out_iterator_row(record, wands, count, return_value), count);
}

/*
 * The row the iterator is at. Before the first row (a previous row call ran past it) or after the
 * last, the library would read the row outside the region there, and a sync would then write it:
 * there is no current row, FALSE. Setting the row to its own number tells, as it refuses one
 * outside the region.
 */
PixelWand **current_row(PixelIterator *iterator, size_t *count)
{
	*count = 0;
	if (PixelSetIteratorRow(iterator, PixelGetIteratorRow(iterator)) != MagickTrue) {
		return nullptr;
	}
	return PixelGetCurrentIteratorRow(iterator, count);
}

void clearpixeliterator(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Iterator> arguments;
	if (arguments.take(execute_data)) {
		clear_iterator(iterator_record(arguments.slot<0>().arg));
	}
}

}

extern const zend_function_entry pixel_iterator_functions[] = {
	QL_FE(newpixeliterator, wrap<new_iterator, Wand>),
	QL_FE(newpixelregioniterator, wrap<new_region_iterator, Wand, Long, Long, Truncated, Truncated>),
	QL_FE(clearpixeliterator, clearpixeliterator),
	QL_FE(destroypixeliterator, destroy_wand<PixelIterator>),
	QL_FE(pixelgetnextiteratorrow, iterator_row<PixelGetNextIteratorRow>),
	QL_FE(pixelgetpreviousiteratorrow, iterator_row<PixelGetPreviousIteratorRow>),
	QL_FE(pixelresetiterator, wrap<cannot_raise<PixelResetIterator>{}, Iterator>),
	QL_FE(pixelsetfirstiteratorrow, wrap<PixelSetFirstIteratorRow, Iterator>),
	QL_FE(pixelsetiteratorrow, wrap<PixelSetIteratorRow, Iterator, Long>),
	QL_FE(pixelsetlastiteratorrow, wrap<PixelSetLastIteratorRow, Iterator>),
	QL_FE(pixelsynciterator, wrap<PixelSyncIterator, Iterator>),

	/* copies, the current row and its number, the exception */
	QL_FE(clonepixeliterator, wrap<library::ClonePixelIterator, Iterator>),
	QL_FE(pixelgetcurrentiteratorrow, iterator_row<current_row>),
	QL_FE(pixelgetiteratorrow, wrap<cannot_raise<PixelGetIteratorRow>{}, Iterator>),
	QL_FE(pixelcleariteratorexception, wrap<PixelClearIteratorException, Iterator>),
	ZEND_FE_END
};

}
