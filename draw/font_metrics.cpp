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

/* index: one metric as a float; none: the whole list. */
constexpr size_t all_metrics = metric_count;

/* The query of several lines always, or as the optional flag says. */
enum class Lines { flagged, several };

template <size_t index, Lines lines = Lines::flagged>
void font_metrics(INTERNAL_FUNCTION_PARAMETERS)
{
	using Taken = std::conditional_t<lines == Lines::several, Arguments<Wand, UsedDrawing, NonEmptyString>,
		Arguments<Wand, UsedDrawing, NonEmptyString, Optional<Bool>>>;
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
	const char *text = NonEmptyString::pass(arguments.template slot<2>());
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
