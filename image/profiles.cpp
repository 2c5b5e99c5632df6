/* Colour profiles of the current image: applied, attached, removed. */
#include "common/handlers.h"

namespace quillet {
namespace {

/* The pattern "*" names every profile; without data the library removes what it names. */
MagickBooleanType remove_all_profiles(MagickWand *wand)
{
	return MagickProfileImage(wand, "*", nullptr, 0);
}

}

extern const zend_function_entry profile_functions[] = {
	QL_FE(magickprofileimage, wrap<MagickProfileImage, Wand, NonEmptyString, Optional<BlobOrNull>>),
	QL_FE(magickremoveimageprofile, wrap_bytes<MagickRemoveImageProfile, Wand, NonEmptyString>),
	QL_FE(magickremoveimageprofiles, wrap<remove_all_profiles, Wand>),
	QL_FE(magickstripimage, wrap<MagickStripImage, Wand>),
	ZEND_FE_END
};

}
