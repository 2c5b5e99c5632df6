/* MagickWands: life cycle and image list, reading, writing, blobs and output, library queries. */
#include "common/handlers.h"
#include "module/registry.h"
#include "wand/wand.h"

namespace quillet {

extern const zend_function_entry wand_functions[] = {
	/* life cycle and image list */
	QL_FE("newmagickwand", wrap<NewMagickWand>),
	QL_FE("clonemagickwand", wrap<CloneMagickWand, Wand>),
	QL_FE("clearmagickwand", wrap<ClearMagickWand, Wand>),
	QL_FE("destroymagickwand", destroy_wand<MagickWand>),
	QL_FE("magickgetimage", wrap<MagickGetImage, Wand>),
	QL_FE("magicksetimage", wrap<MagickSetImage, Wand, Wand>),
	QL_FE("magickaddimages", wrap<MagickAddImage, Wand, Wand>),
	QL_FE("magickaddimage", magickaddimage),
	QL_FE("magickremoveimage", wrap<MagickRemoveImage, Wand>),
	QL_FE("magickgetnumberimages", wrap<MagickGetNumberImages, Wand>),
	QL_FE("magickgetimageindex", wrap<deprecated::MagickGetImageIndex, Wand>),
	QL_FE("magicksetimageindex", wrap<deprecated::MagickSetImageIndex, Wand, Long>),
	QL_FE("magickhasnextimage", wrap<MagickHasNextImage, Wand>),
	QL_FE("magickhaspreviousimage", wrap<MagickHasPreviousImage, Wand>),
	QL_FE("magicknextimage", wrap<MagickNextImage, Wand>),
	QL_FE("magickpreviousimage", wrap<MagickPreviousImage, Wand>),
	QL_FE("magickresetiterator", wrap<MagickResetIterator, Wand>),
	QL_FE("magicksetfirstiterator", wrap<MagickSetFirstIterator, Wand>),
	QL_FE("magicksetlastiterator", wrap<MagickSetLastIterator, Wand>),
	ZEND_FE_END
};

}
