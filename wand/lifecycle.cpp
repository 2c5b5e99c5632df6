/* MagickWands: creating, copying, emptying and destroying them, and moving through their images. */
#include "common/handlers.h"

namespace quillet {
namespace {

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

/*
 * A wand without images has no current image to replace: the library answers true, changes nothing
 * and loses the copy it made. The answer is FALSE instead, with the library's reason on the wand, as
 * its query of the current image leaves it.
 */
MagickBooleanType set_image(MagickWand *wand, MagickWand *source)
{
	if (MagickGetNumberImages(wand) == 0) {
		MagickGetImage(wand);
		return MagickFalse;
	}
	return MagickSetImage(wand, source);
}

}

extern const zend_function_entry lifecycle_functions[] = {
	QL_FE(newmagickwand, wrap<NewMagickWand>),
	QL_FE(clonemagickwand, wrap<CloneMagickWand, Wand>),
	QL_FE(clearmagickwand, wrap<ClearMagickWand, Wand>),
	QL_FE(destroymagickwand, destroy_wand<MagickWand>),
	QL_FE(magickgetimage, wrap<MagickGetImage, Wand>),
	QL_FE(magicksetimage, wrap<set_image, Wand, Wand>),
	QL_FE(magickaddimages, wrap<MagickAddImage, Wand, Wand>),
	QL_FE(magickaddimage, magickaddimage),
	QL_FE(magickremoveimage, wrap<MagickRemoveImage, Wand>),
	QL_FE(magickgetnumberimages, wrap<cannot_raise<MagickGetNumberImages>{}, Wand>),
	QL_FE(magickgetimageindex, wrap<library::MagickGetImageIndex, Wand>),
	QL_FE(magicksetimageindex, wrap<library::MagickSetImageIndex, Wand, Long>),
	QL_FE(magickhasnextimage, wrap<MagickHasNextImage, Wand>),
	QL_FE(magickhaspreviousimage, wrap<MagickHasPreviousImage, Wand>),
	QL_FE(magicknextimage, wrap<MagickNextImage, Wand>),
	QL_FE(magickpreviousimage, wrap<MagickPreviousImage, Wand>),
	QL_FE(magickresetiterator, wrap<MagickResetIterator, Wand>),
	QL_FE(magicksetfirstiterator, wrap<MagickSetFirstIterator, Wand>),
	QL_FE(magicksetlastiterator, wrap<MagickSetLastIterator, Wand>),

	/* the position by the current API's names, and the exception cleared (as every call's fetch clears it) */
	QL_FE(magickgetiteratorindex, wrap<MagickGetIteratorIndex, Wand>),
	QL_FE(magicksetiteratorindex, wrap<MagickSetIteratorIndex, Wand, Long>),
	QL_FE(magickclearexception, wrap<MagickClearException, Wand>),
	ZEND_FE_END
};

}
