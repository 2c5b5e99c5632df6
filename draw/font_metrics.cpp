/* How large a text comes out with a DrawingWand's font settings, measured against a MagickWand's image. */
#include "draw/drawing_files.h"

#include <type_traits>

namespace quillet {
namespace {

constexpr size_t metric_count = 13;

/* The library's 13 metrics of the text, or null; a wand without images has one for the query only. */
double *query_metrics(MagickWand *wand, DrawingWand *drawing, const char *text, bool multiline)
{
	bool borrowed = MagickGetNumberImages(wand) == 0;
	if (borrowed) {
		PixelWand *background = NewPixelWand();
		MagickNewImage(wand, 1, 1, background);
		DestroyPixelWand(background);
		/* without an image the query cannot be made */
		borrowed = MagickGetNumberImages(wand) > 0;
		if (!borrowed) {
			return nullptr;
		}
	}
	double *metrics = multiline ? MagickQueryMultilineFontMetrics(wand, drawing, text) : MagickQueryFontMetrics(wand, drawing, text);
	if (borrowed) {
		MagickRemoveImage(wand);
	}
	return metrics;
}

/*
 * The library lays out every glyph of the text to measure it, some 5 to 9 microseconds and 45 to 52
 * bytes outside PHP's memory limit a character: ten million characters kept a call busy for a minute
 * and a half and took half a gigabyte. A text is measured up to a mebibyte, and only when the request
 * may still take what the layout needs.
 */
constexpr size_t longest_measured_text = size_t(1) << 20;
constexpr size_t layout_footprint = 64;

struct MeasuredText : NonEmptyString {
	static bool before(slot &value)
	{
		if (!NonEmptyString::before(value)) {
			return false;
		}
		size_t bytes = length(value);
		if (bytes > longest_measured_text) {
			reportf("%s(): the text is %ld bytes long, more than the %ld a measure may take", static_cast<long>(bytes),
				static_cast<long>(longest_measured_text));
			return false;
		}
		if (!library_memory_affordable(bytes, layout_footprint)) {
			reportf("%s(): measuring a text of %ld bytes needs more memory than the request may still take", static_cast<long>(bytes));
			return false;
		}
		return true;
	}
};

/* index: one metric as a float; none: the whole list. */
constexpr size_t all_metrics = metric_count;

/* The query of several lines always, or as the optional flag says. */
enum class Lines { flagged, several };

template <size_t index, Lines lines = Lines::flagged>
void font_metrics(INTERNAL_FUNCTION_PARAMETERS)
{
	using Taken = std::conditional_t<lines == Lines::several, Arguments<Wand, UsedDrawing, MeasuredText>,
		Arguments<Wand, UsedDrawing, MeasuredText, Optional<Bool>>>;
	Taken arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	bool multiline = lines == Lines::several;
	if constexpr (lines == Lines::flagged) {
		multiline = arguments.template slot<3>();
	}
	auto wand = arguments.template slot<0>().wand;
	auto drawing = arguments.template slot<1>().wand;
	const char *text = MeasuredText::pass(arguments.template slot<2>());
	double *metrics = query_metrics(wand, drawing, text, multiline);
	if (metrics == nullptr) {
		RETURN_FALSE;
	}
	if constexpr (index == all_metrics) {
		ResultArray result(return_value, ResultArray::Wording::return_array);
		for (size_t at = 0; at < metric_count && result.add(metrics[at]); at++) {
		}
		MagickRelinquishMemory(metrics);
		result.finish();
	} else {
		RETVAL_DOUBLE(metrics[index]);
		MagickRelinquishMemory(metrics);
	}
}

}

extern const zend_function_entry font_metric_functions[] = {
	QL_FE(magickqueryfontmetrics, font_metrics<all_metrics>),
	QL_FE(magickgetcharwidth, font_metrics<0>),
	QL_FE(magickgetcharheight, font_metrics<1>),
	QL_FE(magickgettextascent, font_metrics<2>),
	QL_FE(magickgettextdescent, font_metrics<3>),
	QL_FE(magickgetstringwidth, font_metrics<4>),
	QL_FE(magickgetstringheight, font_metrics<5>),
	QL_FE(magickgetmaxtextadvance, font_metrics<6>),

	/* the metrics of a text of several lines */
	QL_FE(magickquerymultilinefontmetrics, font_metrics<all_metrics, Lines::several>),
	ZEND_FE_END
};

}
