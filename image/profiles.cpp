/* Colour profiles of the current image: applied, attached, removed. */
#include "common/handlers.h"

#include <cstring>
#include <lcms2.h>
#include <strings.h>

namespace quillet {
namespace {

/* The pattern "*" names every profile; without data the library removes what it names. */
MagickBooleanType remove_all_profiles(MagickWand *wand)
{
	return MagickProfileImage(wand, "*", nullptr, 0);
}

bool same_colour_profile(MagickWand *wand, const void *data, size_t length)
{
	const StringInfo *held = GetImageProfile(GetImageFromMagickWand(wand), "icc");
	return held != nullptr && GetStringInfoLength(held) == length && std::memcmp(GetStringInfoDatum(held), data, length) == 0;
}

bool opens_as_colour_profile(const void *data, size_t length)
{
	if (length > UINT32_MAX) {
		return false;
	}
	cmsHPROFILE profile = cmsOpenProfileFromMem(data, static_cast<cmsUInt32Number>(length));
	if (profile == nullptr) {
		return false;
	}
	cmsCloseProfile(profile);
	return true;
}

/*
 * A colour profile the colour management library cannot open makes the library fail and lose its
 * copy of the data (8 KB a call): that answer is given here, without the call.
 */
MagickBooleanType profile_image(MagickWand *wand, const char *name, const void *data, size_t length)
{
	bool colour = data != nullptr && (strcasecmp(name, "icc") == 0 || strcasecmp(name, "icm") == 0);
	if (colour && MagickGetNumberImages(wand) > 0 && !same_colour_profile(wand, data, length)
		&& !opens_as_colour_profile(data, length)) {
		if (ExceptionInfo *exception = library::wand_exception(wand)) {
			ThrowMagickException(exception, __FILE__, "MagickProfileImage", __LINE__, ResourceLimitError, "ColorspaceColorProfileMismatch",
				"`%s'", name);
		}
		return MagickFalse;
	}
	return MagickProfileImage(wand, name, data, length);
}

}

extern const zend_function_entry profile_functions[] = {
	QL_FE(magickprofileimage, wrap<profile_image, Wand, NonEmptyString, Optional<BlobOrNull>>),
	QL_FE(magickremoveimageprofile, wrap_bytes<MagickRemoveImageProfile, Wand, NonEmptyString>),
	QL_FE(magickremoveimageprofiles, wrap<remove_all_profiles, Wand>),
	QL_FE(magickstripimage, wrap<MagickStripImage, Wand>),
	ZEND_FE_END
};

}
