#include "common/handlers.h"
#include "wand/wand.h"

namespace quillet {

/* Adds a copy of the source's current image only, where magickaddimages adds its whole list. */
void magickaddimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Wand> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, source] = arguments.values();
	MagickWand *copy = MagickGetImage(source);
	if (copy == nullptr) {
		QL_REPORT_API_EXCEPTION(source, "%s(): C API unable to retrieve the current active image of the 2nd MagickWand "
		                                "resource argument; unable to perform the copy operation");
		return;
	}
	RETVAL_BOOL(MagickAddImage(wand, copy) == MagickTrue);
	DestroyMagickWand(copy);
}

}
