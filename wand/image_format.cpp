/*
 * Settles which format an image is written or encoded in and hands that choice to the library as a
 * "format:" prefix on a file name, leaving the wand's own format as it is. ImageFormatFallback
 * stores the choice: apply() or name() comes before write() or encode(), and restore() comes last,
 * with work to do only when apply() had to borrow the wand's format. BlobFormat works out the name
 * an encoding will use, which the two checks on blob encodings then test.
 */
#include "wand/image_format.h"

#include "common/file_policy.h"

#include <cstring>
#include <string_view>

namespace quillet {

namespace {

// A format counts when its coder has an encoder or a delegate (an outside program) is configured
// to produce it. The lookups report into a scratch exception, so nothing lands on a wand.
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
	// The library settles prefix and extension itself, on a scratch ImageInfo, so the wand is only
	// read.
	ImageInfo *info = AcquireImageInfo();
	CopyMagickString(info->magick, wand_format.shown(), MaxTextExtent);
	CopyMagickString(info->filename, wand_name.shown(), MaxTextExtent);
	ExceptionInfo *exception = AcquireExceptionInfo();
	SetImageInfo(info, 1, exception);
	DestroyExceptionInfo(exception);
	CopyMagickString(name, info->magick[0] != '\0' || image == nullptr ? info->magick : image->magick, MaxTextExtent);
	DestroyImageInfo(info);
}

BlobFormat::BlobFormat(const char *format)
{
	CopyMagickString(name, format, MaxTextExtent);
}

bool blob_encoding_allowed(MagickWand *wand, const BlobFormat &format, Deferred &errors)
{
	if (is_one_of(format.name, {"HTML", "HTM", "SHTML"})) {
		// Only the second %s is given an argument here; the one before "()" is left to Deferred,
		// as in the other messages.
		errors.format("%s(): images cannot be encoded into a BLOB in the %s format; write them to a file instead", format.name);
		return false;
	}
	if (describes_images(format.name) && !image_directories_allowed(GetFirstImageInList(GetImageFromMagickWand(wand)), true, errors)) {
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
	char nowhere[MaxTextExtent + 16];
	// The name holds at most MaxTextExtent - 1 characters; ":/dev/null" adds 10 and the terminator
	// 1, so the 16 spare bytes always suffice.
	std::snprintf(nowhere, sizeof nowhere, "%s:/dev/null", format);
	return MagickWriteImage(wand, nowhere) != MagickTrue && has_pending_exception(wand);
}

namespace {

/* Where the image keeps the format the script set for it; the library copies it with the image. */
constexpr char script_format_key[] = "quillet:format";
// Stops the build if the key loses the prefix that keeps it out of the script's list.
static_assert(std::string_view(script_format_key).starts_with(own_artifact_prefix));

bool same_format(const char *a, const char *b)
{
	// Case does not count ("png" matches "PNG"), and a null on either side matches nothing, so an
	// image without the note is not taken as set by the script.
	return a != nullptr && b != nullptr && LocaleCompare(a, b) == 0;
}

/* The format an image's own format text names when the script set it. */
bool set_by_script(MagickWand *wand, const char *own)
{
	const Image *image = GetImageFromMagickWand(wand);
	// The note counts only while it agrees with the image's present format: a note of "PNG" on an
	// image that is now JPEG is ignored.
	return image != nullptr && same_format(GetImageArtifact(image, script_format_key), own);
}

/* The format the extension of a name written to names, when the library can write it; else "". */
void format_of_name(const char *name, char (&format)[MaxTextExtent])
{
	format[0] = '\0';
	// The dot is sought after the last slash, so "/a.b/photo" has no extension, while
	// "/a.b/photo.png" gives "PNG".
	const char *base = std::strrchr(name, '/');
	const char *dot = std::strrchr(base != nullptr ? base : name, '.');
	if (dot == nullptr || dot[1] == '\0' || std::strlen(dot + 1) >= MaxTextExtent) {
		return;
	}
	CopyMagickString(format, dot + 1, MaxTextExtent);
	LocaleUpper(format);
	if (!encodable(format)) {
		format[0] = '\0';
	}
}

}

MagickBooleanType set_image_format(MagickWand *wand, const char *format)
{
	if (MagickSetImageFormat(wand, format) != MagickTrue) {
		return MagickFalse;
	}
	// Noted only once the library has taken the format, so a refused one leaves the earlier note
	// alone.
	Image *image = GetImageFromMagickWand(wand);
	if (image != nullptr) {
		SetImageArtifact(image, script_format_key, format);
	}
	return MagickTrue;
}

void ImageFormatFallback::choose(const char *format)
{
	CopyMagickString(chosen_, format, MaxTextExtent);
}

/* Every choice but the wand's format, which needs applying; false when none was found. */
bool ImageFormatFallback::settle(MagickWand *wand, const char *name)
{
	// Reset first, so an object used for several images does not carry an earlier borrowing into
	// restore().
	applied_ = false;
	LibraryText own(MagickGetImageFormat(wand));
	bool usable = is_usable_format(own.get());
	if (usable && set_by_script(wand, own.get())) {
		choose(own.get());
		return true;
	}
	if (name != nullptr) {
		// This writes straight into chosen_ and empties it when the extension is no help. For a
		// GIF whose format the script did not set, "out.png" gives PNG if that can be written, and
		// a null name gives GIF.
		format_of_name(name, chosen_);
		if (chosen_[0] != '\0') {
			return true;
		}
	}
	if (usable) {
		choose(own.get());
	}
	return usable;
}

bool ImageFormatFallback::apply(MagickWand *wand, ssize_t index, const char *operation, const char *name, Deferred &errors)
{
	if (settle(wand, name)) {
		return true;
	}
	LibraryText wand_format(MagickGetFormat(wand));
	return apply_wand_format(wand, index, operation, wand_format.get(), errors);
}

bool ImageFormatFallback::apply(MagickWand *wand, ssize_t index, const char *operation, const char *name, const char *wand_format, Deferred &errors)
{
	return settle(wand, name) || apply_wand_format(wand, index, operation, wand_format, errors);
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
	// Calls the library directly instead of set_image_format(), which would note the borrowed
	// format as the script's own choice.
	if (MagickSetImageFormat(wand, format) != MagickTrue) {
		QL_COMPOSE_API_EXCEPTION(errors, wand,
			"%s(): C API unable to set the format of the image at index %ld to the MagickWand's set image format \"%s\"",
			static_cast<long>(index), format);
		return false;
	}
	// Set only after the library succeeded, so restore() leaves an image alone whose format was
	// never changed.
	applied_ = true;
	choose(format);
	return true;
}

MagickBooleanType ImageFormatFallback::write(MagickWand *wand, const char *path) const
{
	char name[MaxTextExtent + 1 + MAXPATHLEN];
	// With PNG chosen, "/tmp/a.jpg" becomes "PNG:/tmp/a.jpg" and is written as PNG despite its
	// extension.
	std::snprintf(name, sizeof name, "%s:%s", chosen_, path);
	return MagickWriteImage(wand, name);
}

// The wand's file name is saved here, before the body replaces it. A kept image must outlive the
// window, since the destructor writes through the pointer.
EncodingWindow::EncodingWindow(MagickWand *wand, const char *format, Image *kept)
	: wand_(wand), kept_(kept), wand_name_(MagickGetFilename(wand))
{
	if (kept != nullptr) {
		CopyMagickString(image_format_, kept->magick, MaxTextExtent);
	}
	char prefix[MaxTextExtent + 1];
	std::snprintf(prefix, sizeof prefix, "%s:", format);
	// A BlobFormat built from the wand inside the window reads this prefix too.
	MagickSetFilename(wand, prefix);
}

EncodingWindow::~EncodingWindow()
{
	MagickSetFilename(wand_, wand_name_.shown());
	if (kept_ != nullptr) {
		CopyMagickString(kept_->magick, image_format_, MaxTextExtent);
	}
}

bool ImageFormatFallback::restore(MagickWand *wand, ssize_t index, Deferred &errors)
{
	if (!applied_) {
		return true;
	}
	// Cleared before the attempt, so a second call does nothing, even after a failure.
	applied_ = false;
	if (MagickSetImageFormat(wand, nullptr) != MagickTrue) {
		QL_COMPOSE_API_EXCEPTION(errors, wand, "%s(): C API unable to set the image at MagickWand index %ld back to its original image format",
			static_cast<long>(index));
		return false;
	}
	return true;
}

}
