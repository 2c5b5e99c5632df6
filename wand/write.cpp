/* Writing the current image, or every image, to files, with numbered names for several images. */
#include "common/file_policy.h"
#include "common/image_list.h"
#include "wand/image_format.h"

#include <cmath>
#include <cstring>

namespace quillet {
namespace {

/* How many digits numbered names give the index of an image in a list of count images. */
int digit_count(size_t count)
{
	// The count itself sets the width, not the last index: 9 images are numbered 0 to 8, but 10
	// images 00 to 09. A count of 0 gives one digit.
	if (count < 10) {
		return 1;
	}
	if (count < 100) {
		return 2;
	}
	if (count < 1000) {
		return 3;
	}
	if (count < 10000) {
		return 4;
	}
	// The cast drops the fraction: 10000 gives 4 + 1 = 5, and 25000 gives about 5.4, so 5 again.
	return static_cast<int>(std::log10(static_cast<double>(count)) + 1);
}

/* A name to number: only a four-character extension (".png", not ".jpeg") is kept after the number. */
class NumberedName {
public:
	NumberedName(const char *name, size_t count) : digits_(digit_count(count))
	{
		size_t length = std::strlen(name);
		// "photo.png" has length 9 and a dot at 5, so it splits into "photo" and ".png";
		// "photo.jpeg" has no dot at 6 and stays whole. The test for more than 4 characters keeps
		// a bare ".png" as a base instead of leaving the base empty.
		size_t base = length > 4 && name[length - 4] == '.' ? length - 4 : length;
		std::snprintf(base_, sizeof base_, "%.*s", static_cast<int>(base), name);
		// What follows base is either nothing or exactly four characters, so five bytes hold it
		// with its terminator.
		std::snprintf(extension_, sizeof extension_, "%s", name + base);
	}

	// The precision pads with zeros: "out.png" in a list of 12 images gives "out_03.png" for index
	// 3. The text lives in this object, so the next call overwrites it and it must not outlast the
	// object.
	const char *for_index(ssize_t index)
	{
		std::snprintf(name_, sizeof name_, "%s_%.*ld%s", base_, digits_, static_cast<long>(index), extension_);
		return name_;
	}

private:
	int digits_;
	char base_[MAXPATHLEN];
	char extension_[5];
	char name_[MAXPATHLEN + 32];
};

/* Writing the images from the current one (or it alone) to path, in a format that describes them, reads their tiles. */
bool written_directories_allowed(MagickWand *wand, const char *path, bool following, Deferred &errors)
{
	const Image *image = GetImageFromMagickWand(wand);
	// Without a current image there are no tiles to check, and the write that follows is left to
	// give its own answer.
	if (image == nullptr) {
		return true;
	}
	/* the format as the library chooses it: the name's extension, else the image's own (the wand's for a joined write) */
	ImageInfo *info = AcquireImageInfo();
	CopyMagickString(info->filename, path, MaxTextExtent);
	ExceptionInfo *exception = AcquireExceptionInfo();
	// Fills info->magick from the name. Whatever it raises goes into an exception of its own,
	// dropped at once, so the wand's pending exception is not touched.
	SetImageInfo(info, 1, exception);
	DestroyExceptionInfo(exception);
	LibraryText wand_format(MagickGetFormat(wand));
	const char *fallback = following ? wand_format.shown() : image->magick;
	// Decided before info is destroyed, as info->magick is part of it.
	bool describes = describes_images(info->magick[0] != '\0' ? info->magick : fallback);
	DestroyImageInfo(info);
	// A joined write covers the whole list, so the check starts at its first image, whichever one
	// is current; a single write checks the current image alone.
	return !describes || image_directories_allowed(following ? GetFirstImageInList(image) : image, following, errors);
}

/* Writes the current image to the name in its format; the image's own file name is put back afterwards. */
bool write_current_image(MagickWand *wand, const char *name, ssize_t index, const ImageFormatFallback &format, Deferred &errors)
{
	ResolvedName target;
	if (!check_file_access(name, target)) {
		errors.format("%s(): PHP cannot write the image at MagickWand index %ld to \"%s\"; possible php.ini restrictions",
			static_cast<long>(index), target.path);
		// Leaves without another call on the wand: the refusal's warning may have run a handler
		// that destroyed it.
		return false;
	}
	if (!written_directories_allowed(wand, target.path, false, errors)) {
		return false;
	}
	// Taken before the write, which renames the image.
	LibraryText kept(MagickGetImageFilename(wand));
	// An exception left from an earlier call would otherwise be mistaken for the reason of this
	// write's failure.
	clear_pending_exception(wand);
	if (format.write(wand, target.path) != MagickTrue) {
		QL_COMPOSE_API_EXCEPTION(errors, wand, "%s(): C API cannot write the image at MagickWand index %ld to filename \"%s\"",
			static_cast<long>(index), name);
		return false;
	}
	/* the library named the image after the name with its format prefix */
	MagickSetImageFilename(wand, kept.empty() ? target.path : kept.get());
	return true;
}

/* Writes every image into one file; the wand's file name is put back afterwards. */
bool write_joined_images(MagickWand *wand, const char *name, Deferred &errors)
{
	ResolvedName target;
	if (!check_file_access(name, target)) {
		errors.format("%s(): PHP cannot write the MagickWand's images to \"%s\"; possible php.ini restrictions", target.path);
		return false;
	}
	if (!written_directories_allowed(wand, target.path, true, errors)) {
		return false;
	}
	// The wand's name is kept here, not an image's, because a joined write is named after the
	// wand.
	LibraryText kept(MagickGetFilename(wand));
	clear_pending_exception(wand);
	if (MagickWriteImages(wand, target.path, MagickTrue) != MagickTrue) {
		QL_COMPOSE_API_EXCEPTION(errors, wand, "%s(): C API unable to write the MagickWand's images to filename \"%s\"", name);
		return false;
	}
	if (!kept.empty()) {
		MagickSetFilename(wand, kept.get());
	}
	return true;
}

// Writes the current image under the first name that is set: the argument, then the image's own
// file name, then the wand's name with the index added. With both of the first empty, a wand named
// "out.png" that holds 3 images writes index 1 to "out_1.png". The first two are used as they
// stand, without a number.
bool write_image(MagickWand *wand, ssize_t index, const char *filename, Deferred &errors)
{
	LibraryText image_name(MagickGetImageFilename(wand));
	LibraryText wand_name(MagickGetFilename(wand));
	NumberedName numbered(wand_name.shown(), MagickGetNumberImages(wand));
	const char *name = filename[0] != '\0' ? filename : image_name.get();
	if ((name == nullptr || name[0] == '\0') && !wand_name.empty()) {
		name = numbered.for_index(index);
	}
	bool named = name != nullptr && name[0] != '\0';
	ImageFormatFallback format;
	// The format is settled before the missing name is reported, so when both are wrong the
	// format's error is the one given. It has to come before write_current_image, which writes
	// through this same object.
	if (!format.apply(wand, index, "MagickWriteImage()", named ? name : nullptr, errors)) {
		return false;
	}
	if (!named) {
		errors.format("%s(): the filename argument was empty and, neither the filename of the current image (index %ld) "
		              "nor that of the MagickWand resource argument was set; either supply this function with a filename "
		              "argument, set the current active image's filename, or, set the MagickWand's filename, BEFORE "
		              "calling this function",
			static_cast<long>(index));
		return false;
	}
	return write_current_image(wand, name, index, format, errors) && format.restore(wand, index, errors);
}

// Walks the wand from its first image and writes each to a file of its own. A base name gives
// numbered names; a null one means each image goes to its own file name. The first failure ends
// the walk, files already written stay, and the position is left where it stopped for write_images
// to put back.
bool write_each_image(MagickWand *wand, const char *base_name, Deferred &errors)
{
	size_t count = MagickGetNumberImages(wand);
	NumberedName numbered(base_name != nullptr ? base_name : "", count);
	// After the reset the first MagickNextImage lands on the first image, which keeps index in
	// step with the wand's position.
	MagickResetIterator(wand);
	LibraryText wand_format(MagickGetFormat(wand));
	ssize_t index = 0;
	for (bool more = MagickNextImage(wand) == MagickTrue; more; more = MagickNextImage(wand) == MagickTrue, index++) {
		// Asked of the library only when it will be used; it is declared in the loop body so that
		// the text behind name lasts through this image's write.
		LibraryText image_name(base_name == nullptr ? MagickGetImageFilename(wand) : nullptr);
		const char *name = base_name != nullptr ? numbered.for_index(index) : image_name.get();
		bool named = name != nullptr && name[0] != '\0';
		ImageFormatFallback format;
		if (!format.apply(wand, index, "MagickWriteImages()", named ? name : nullptr, wand_format.get(), errors)) {
			return false;
		}
		if (!named) {
			errors.format("%s(): the filename sent to this function was empty and, neither the image at MagickWand index %ld's "
			              "filename nor the MagickWand resource's filename was set; either supply this function with a filename "
			              "argument or, set the image's filename or the MagickWand's filename, BEFORE calling this function",
				static_cast<long>(index));
			return false;
		}
		if (!write_current_image(wand, name, index, format, errors) || !format.restore(wand, index, errors)) {
			return false;
		}
	}
	return true;
}

/* A refused name's open_basedir warning may run an error handler that destroys the wand (handle). */
bool write_images(MagickWand *wand, zval *handle, ssize_t start, const char *filename, bool filename_given, bool join, Deferred &errors)
{
	// An argument that was passed counts even when empty: it then hides the wand's file name, so a
	// joined write is refused and separate writes use the images' own names. The wand's name is
	// used only when the argument was left out.
	LibraryText wand_name(filename_given ? nullptr : MagickGetFilename(wand));
	const char *base_name = filename_given ? filename : wand_name.empty() ? nullptr : wand_name.get();
	if (join) {
		if (base_name == nullptr || base_name[0] == '\0') {
			errors.fixed("the filename sent to the function was empty, and the MagickWand resource does not have a filename "
			             "set; the MagickWand's images cannot be joined and written as 1 image");
			return false;
		}
		LibraryText wand_format(MagickGetFormat(wand));
		if (!is_usable_format(wand_format.get())) {
			errors.fixed("the MagickWand resource sent to this function did not have an image format set (via MagickSetFormat()); "
			             "the MagickWand's image format must be set in order for MagickWriteImages() to continue with the "
			             "join_images argument (the optional 3rd argument) as FALSE (its default)");
			return false;
		}
		return write_joined_images(wand, base_name, errors);
	}
	// An empty base name becomes null, the value write_each_image takes as a sign to use the
	// images' own names.
	bool written = write_each_image(wand, base_name != nullptr && base_name[0] != '\0' ? base_name : nullptr, errors);
	// Must come before the next use of wand, which would otherwise be a pointer to a destroyed
	// object.
	if (!is_open(handle)) {
		return false;
	}
	// The walk moved the position, so it is put back after a failed write too. If that fails, the
	// whole call fails, even with every file written.
	if (library::MagickSetImageIndex(wand, start) != MagickTrue) {
		QL_COMPOSE_API_EXCEPTION(errors, wand, "%s(): C API cannot reset the MagickWand index to %ld", static_cast<long>(start));
		return false;
	}
	return written;
}

// Answers TRUE when the image is written and FALSE when there is no current index or the wand is
// refused as pinged. A failed write raises its composed errors and leaves the return value at
// PHP's initial NULL.
void magickwriteimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Optional<String>> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, filename] = arguments.values();
	ssize_t index;
	if (!current_index(wand, index) || refuse_pinged(wand, false, "MagickWriteImage")) {
		RETURN_FALSE;
	}
	Deferred errors;
	if (write_image(wand, index, filename, errors)) {
		RETURN_TRUE;
	}
	errors.raise();
}

// Answers as magickwriteimage does, but takes the current index as the position to return to, not
// as the image to write.
void magickwriteimages(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Optional<String>, Optional<Bool>> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, filename, join] = arguments.values();
	ssize_t start;
	if (!current_index(wand, start) || refuse_pinged(wand, true, "MagickWriteImages")) {
		RETURN_FALSE;
	}
	Deferred errors;
	// The number of arguments is passed on because the value alone cannot tell an omitted file
	// name from an empty one.
	if (write_images(wand, arguments.slot<0>().arg, start, filename, ZEND_NUM_ARGS() >= 2, join == MagickTrue, errors)) {
		RETURN_TRUE;
	}
	errors.raise();
	// write_images adds no error of its own when it finds the wand destroyed, so the handles are
	// asked again here; the result is not needed, as the function ends either way.
	arguments.still_open();
}

}

extern const zend_function_entry writing_functions[] = {
	QL_FE(magickwriteimage, magickwriteimage),
	QL_FE(magickwriteimages, magickwriteimages),
	ZEND_FE_END
};

}
