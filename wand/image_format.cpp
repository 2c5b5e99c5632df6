#include "wand/image_format.h"

namespace quillet {

namespace {

bool encodable(const char *format)
{
	if (is_one_of(format, {"INLINE"})) {
		return false;
	}
	ExceptionInfo *exception = AcquireExceptionInfo();
	const MagickInfo *info = GetMagickInfo(format, exception);
	bool found = (info != nullptr && GetImageEncoder(info) != nullptr) || GetDelegateInfo(nullptr, format, exception) != nullptr;
	DestroyExceptionInfo(exception);
	return found;
}

}

BlobFormat::BlobFormat(MagickWand *wand, const Image *image)
{
	LibraryText wand_format(MagickGetFormat(wand));
	LibraryText wand_name(MagickGetFilename(wand));
	/* without a file name there is no prefix or extension to settle: the wand's format stands as it is */
	if (wand_name.empty()) {
		CopyMagickString(name, !wand_format.empty() || image == nullptr ? wand_format.shown() : image->magick, MaxTextExtent);
		return;
	}
	ImageInfo *info = AcquireImageInfo();
	CopyMagickString(info->magick, wand_format.shown(), MaxTextExtent);
	CopyMagickString(info->filename, wand_name.shown(), MaxTextExtent);
	ExceptionInfo *exception = AcquireExceptionInfo();
	SetImageInfo(info, 1, exception);
	DestroyExceptionInfo(exception);
	CopyMagickString(name, info->magick[0] != '\0' || image == nullptr ? info->magick : image->magick, MaxTextExtent);
	DestroyImageInfo(info);
}

bool blob_encoding_allowed(MagickWand *wand, const BlobFormat &format, Deferred &errors)
{
	if (is_one_of(format.name, {"HTML", "HTM", "SHTML"})) {
		errors.format("%s(): images cannot be encoded into a BLOB in the %s format; write them to a file instead", format.name);
		return false;
	}
	if (MagickGetInterlaceScheme(wand) == PartitionInterlace
		&& is_one_of(format.name, {"RGB", "RGBA", "RGBO", "BGR", "BGRA", "BGRO", "CMYK", "CMYKA", "GRAY", "GRAYA", "YCbCr", "YCbCrA"})) {
		errors.format("%s(): images with the partition interlace scheme cannot be encoded into a BLOB in the %s format; "
		              "write them to files instead",
			format.name);
		return false;
	}
	return true;
}

bool refused_unencodable(MagickWand *wand, const BlobFormat &blob_format)
{
	const char *format = blob_format.name;
	if (encodable(format)) {
		return false;
	}
	/* should the write work after all, the library decides */
	return MagickWriteImage(wand, "/dev/null") != MagickTrue && has_pending_exception(wand);
}

bool ImageFormatFallback::has_own_format(MagickWand *wand)
{
	applied_ = false;
	own_ = MagickGetImageFormat(wand);
	if (is_usable_format(own_.get())) {
		return true;
	}
	own_.release();
	return false;
}

bool ImageFormatFallback::apply(MagickWand *wand, ssize_t index, const char *operation, Deferred &errors)
{
	if (has_own_format(wand)) {
		return true;
	}
	LibraryText wand_format(MagickGetFormat(wand));
	return apply_wand_format(wand, index, operation, wand_format.get(), errors);
}

bool ImageFormatFallback::apply(MagickWand *wand, ssize_t index, const char *operation, const char *wand_format, Deferred &errors)
{
	return has_own_format(wand) || apply_wand_format(wand, index, operation, wand_format, errors);
}

bool ImageFormatFallback::apply_wand_format(MagickWand *wand, ssize_t index, const char *operation, const char *format, Deferred &errors)
{
	if (!is_usable_format(format)) {
		errors.format("%s: neither the MagickWand resource sent to this function, nor its current active image (index %ld) "
		              "had an image format set (via MagickSetFormat() or MagickSetImageFormat()); the function checks for the "
		              "current active image's image format, and then for the MagickWand's image format -- one of them must "
		              "be set in order for %s to continue",
			static_cast<long>(index), operation);
		return false;
	}
	if (MagickSetImageFormat(wand, format) != MagickTrue) {
		QL_COMPOSE_API_EXCEPTION(errors, wand,
			"%s(): C API unable to set the format of the image at index %ld to the MagickWand's set image format \"%s\"",
			static_cast<long>(index), format);
		return false;
	}
	applied_ = true;
	return true;
}

bool ImageFormatFallback::restore(MagickWand *wand, ssize_t index, Deferred &errors)
{
	if (!applied_) {
		return true;
	}
	applied_ = false;
	if (MagickSetImageFormat(wand, nullptr) != MagickTrue) {
		QL_COMPOSE_API_EXCEPTION(errors, wand, "%s(): C API unable to set the image at MagickWand index %ld back to its original image format",
			static_cast<long>(index));
		return false;
	}
	return true;
}

}
