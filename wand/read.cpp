/* Reading images into a MagickWand: files (with format prefixes), blobs, pings. */
#include "common/file_policy.h"
#include "wand/image_format.h"
#include "wand/streams.h"

#include <cstdio>
#include <strings.h>

namespace quillet {
namespace {

/*
 * The index the first image read will take: after the current image, or where the empty wand's
 * query leaves it. That query's exception is cleared, so a failed read reports its own reason.
 */
ssize_t index_after_current(MagickWand *wand)
{
	ssize_t index = library::MagickGetImageIndex(wand);
	if (has_pending_exception(wand)) {
		MagickClearException(wand);
		return index;
	}
	return index + 1;
}

/*
 * The images one read adds to a wand: the library inserts them after the current image, or before it
 * when it is the first and the wand was set to its first image. Taken before the read, the place names
 * them afterwards without a walk through the rest of the list, so that building a list one read at a
 * time stays linear.
 */
class AddedImages {
public:
	explicit AddedImages(MagickWand *wand) : wand_(wand)
	{
		/* the count, as an empty wand answers the image's query with an exception, and a costly one */
		current_ = MagickGetNumberImages(wand) > 0 ? GetImageFromMagickWand(wand) : nullptr;
		if (current_ != nullptr) {
			following_ = GetNextImageInList(current_);
			was_first_ = GetPreviousImageInList(current_) == nullptr;
		}
	}

	bool was_empty() const { return current_ == nullptr; }

	/* The first image added, and the image after the last one added (null at the end of the list). */
	Image *first() const
	{
		if (current_ == nullptr) {
			return GetFirstImageInList(GetImageFromMagickWand(wand_));
		}
		Image *next = GetNextImageInList(current_);
		if (next != following_) {
			return next;
		}
		return was_first_ && GetPreviousImageInList(current_) != nullptr ? GetFirstImageInList(current_) : nullptr;
	}
	Image *end() const
	{
		if (current_ == nullptr) {
			return nullptr;
		}
		return GetNextImageInList(current_) != following_ ? following_ : current_;
	}

	size_t count() const
	{
		size_t count = 0;
		for (Image *image = first(), *stop = end(); image != nullptr && image != stop; image = GetNextImageInList(image)) {
			count++;
		}
		return count;
	}

private:
	MagickWand *wand_;
	Image *current_ = nullptr;
	Image *following_ = nullptr;
	bool was_first_ = false;
};

/*
 * An "fx:" property (a PNG text chunk, a MIFF header key of that name) is an expression the library
 * evaluates, and replaces, whenever the property is asked for, and its writers then read freed memory
 * over it: such properties of the images a read added are deleted as soon as they are read. The images
 * are walked as a list, so the wand's position is left as it is.
 */
void forget_expression_properties(const AddedImages &added)
{
	for (Image *image = added.first(), *stop = added.end(); image != nullptr && image != stop; image = GetNextImageInList(image)) {
		/* one at a time: a deletion ends the walk through the properties */
		for (bool deleted = true; deleted;) {
			deleted = false;
			ResetImagePropertyIterator(image);
			for (const char *name = GetNextImageProperty(image); name != nullptr; name = GetNextImageProperty(image)) {
				if (strncasecmp(name, "fx:", 3) == 0) {
					char doomed[MaxTextExtent];
					CopyMagickString(doomed, name, sizeof doomed);
					deleted = DeleteImageProperty(image, doomed) == MagickTrue;
					break;
				}
			}
		}
	}
}

/*
 * A plain file name read with the coder the check settled on as its prefix, so that the library
 * does not open the file again to settle it; the images then name the file as a read of the plain
 * name does. Without a settled coder, the name is read as it is.
 */
bool read_settled(MagickWand *wand, const char *path, const char *settled, const AddedImages &added)
{
	if (settled[0] == '\0') {
		return MagickReadImage(wand, path) == MagickTrue;
	}
	char prefixed[MaxTextExtent];
	if (std::snprintf(prefixed, sizeof prefixed, "%s:%s", settled, path) >= static_cast<int>(sizeof prefixed)) {
		return MagickReadImage(wand, path) == MagickTrue;
	}
	if (MagickReadImage(wand, prefixed) != MagickTrue) {
		return false;
	}
	for (Image *image = added.first(), *stop = added.end(); image != nullptr && image != stop; image = GetNextImageInList(image)) {
		CopyMagickString(image->magick_filename, path, MaxTextExtent);
	}
	return true;
}

/*
 * The read routine. The position ends on the last image of the list (a name without prefix) or on
 * the last image read (a prefixed name); a wand that was empty takes over the first image's format.
 * False when the read failed: refusals and prefixed failures are composed into the errors, plain
 * failures stay on the wand.
 */
bool read_image(MagickWand *wand, const char *name, Deferred &errors)
{
	ReadName target;
	char settled[MaxTextExtent];
	if (!check_read_name(name, target, errors) || !check_read_coder(wand, target, name, settled, errors)) {
		return false;
	}
	AddedImages added(wand);
	if (!target.prefixed()) {
		if (!read_settled(wand, target.resolved.path, settled, added)) {
			return false;
		}
		forget_expression_properties(added);
		if (added.was_empty() && is_usable_format(added.first()->magick)) {
			MagickSetFormat(wand, added.first()->magick);
		}
		/* at the last image, with the step past it pending, as after magicknextimage ran off the end */
		MagickSetLastIterator(wand);
		while (MagickNextImage(wand) == MagickTrue) {
		}
		MagickClearException(wand);
		return true;
	}
	ssize_t start = index_after_current(wand);
	if (MagickReadImage(wand, target.for_library()) != MagickTrue) {
		QL_COMPOSE_API_EXCEPTION(errors, wand, "%s(): C API cannot read the format \"%s\"", name);
		return false;
	}
	forget_expression_properties(added);
	if (library::MagickSetImageIndex(wand, start) == MagickTrue) {
		size_t count = added.count();
		for (size_t step = 1; step < count && MagickNextImage(wand) == MagickTrue; step++) {
		}
	}
	MagickClearException(wand);
	return true;
}

/* An array of names, refused before the wand is looked at when it is empty. */
struct ImageNames : Array {
	static bool before(slot &value)
	{
		if (zend_hash_num_elements(Z_ARRVAL_P(value)) < 1) {
			reportf("%s(): function requires an array containing at least 1 image filename");
			return false;
		}
		return true;
	}
};

void magickreadimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, NonEmptyString> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, name] = arguments.values();
	Deferred errors;
	if (read_image(wand, name, errors)) {
		RETURN_TRUE;
	}
	errors.raise();
}

void magickreadimages(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, ImageNames> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, names] = arguments.values();
	int read = 0;
	zval *element;
	ZEND_HASH_FOREACH_VAL(names, element) {
		zend_string *spare;
		zend_string *name = zval_get_tmp_string(element, &spare);
		/* a __toString or a warning's error handler may have destroyed the wand */
		if (!is_open(arguments.slot<0>().arg)) {
			zend_tmp_string_release(spare);
			arguments.still_open();
			return;
		}
		Deferred errors;
		bool ok = ZSTR_LEN(name) > 0 && read_image(wand, ZSTR_VAL(name), errors);
		bool empty = ZSTR_LEN(name) == 0;
		zend_tmp_string_release(spare);
		if (!ok) {
			if (empty) {
				reportf("%s(): image filename at index %d of argument array was empty", read);
			}
			errors.raise();
			return;
		}
		read++;
	} ZEND_HASH_FOREACH_END();
	RETURN_TRUE;
}

enum class Taken { refused, failed, read };

/*
 * Reads (or pings) the images of a blob: its coder and the wand's file name pass the rules of blob
 * reads first (shown names the bytes in a refusal, which is composed). The position is then reset.
 */
Taken read_blob(MagickWand *wand, const void *bytes, size_t length, BlobReader reader, const char *shown, Deferred &refusal)
{
	bool read = false;
	AddedImages added(wand);
	if (!check_blob_coder(wand, bytes, length, refusal, shown) || !read_blob_as_named(wand, bytes, length, read, refusal, reader)) {
		return Taken::refused;
	}
	if (!read) {
		return Taken::failed;
	}
	forget_expression_properties(added);
	MagickClearException(wand);
	MagickResetIterator(wand);
	return Taken::read;
}

/*
 * The answer of a read, as magickreadimageblob answers (TRUE, or NULL after a reported refusal or
 * failure, the failure with the prefix given); or of a ping, as magickpingimage answers: FALSE for
 * a refusal and for a failed ping.
 */
template <bool ping>
void answer_read(zval *return_value, MagickWand *wand, Taken taken, const Deferred &refusal, const char *failure)
{
	if constexpr (ping) {
		RETVAL_BOOL(taken == Taken::read);
		refusal.raise();
	} else if (taken == Taken::refused) {
		refusal.raise();
	} else if (taken == Taken::failed) {
		QL_REPORT_API_EXCEPTION(wand, failure);
	} else {
		RETVAL_TRUE;
	}
}

template <bool ping>
void blob_images(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Blob> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, bytes, length] = arguments.values();
	Deferred refusal;
	Taken taken = read_blob(wand, bytes, length, ping ? MagickPingImageBlob : MagickReadImageBlob, "the supplied BLOB argument", refusal);
	answer_read<ping>(return_value, wand, taken, refusal, "%s(): C API unable to read the supplied BLOB argument");
}

constexpr char stream_shown[] = "the supplied stream";

/*
 * The images of a stream the script opened, from where it stands to its end, read (or pinged) as a
 * blob: the bytes are taken through the host's stream layer (a file, php://memory, a socket, a
 * wrapper of the script's own), which may run the script's code, so the wand is asked for again.
 */
template <bool ping>
void read_stream(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Stream> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	zend_string *bytes = php_stream_copy_to_mem(stream_of(arguments.slot<1>().arg), PHP_STREAM_COPY_ALL, 0);
	if (!arguments.still_open()) {
		if (bytes != nullptr) {
			zend_string_release(bytes);
		}
		return;
	}
	MagickWand *wand = arguments.primary();
	Deferred refusal;
	const char *start = bytes != nullptr ? ZSTR_VAL(bytes) : "";
	size_t length = bytes != nullptr ? ZSTR_LEN(bytes) : 0;
	Taken taken = read_blob(wand, start, length, ping ? MagickPingImageBlob : MagickReadImageBlob, stream_shown, refusal);
	if (bytes != nullptr) {
		zend_string_release(bytes);
	}
	answer_read<ping>(return_value, wand, taken, refusal, "%s(): C API unable to read the images of the supplied stream");
}

/*
 * A ping takes names as a read does: a prefixed name is checked without its prefix, which the
 * library takes as the format (checked whole, the name would reach the library unchecked). A refusal
 * answers FALSE.
 */
void magickpingimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource, NonEmptyString> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [handle, name] = arguments.values();
	ReadName target;
	Deferred refusal;
	if (check_read_name(name, target, refusal)) {
		MagickWand *wand = take_wand<MagickWand>(handle);
		if (wand == nullptr) {
			return;
		}
		if (check_read_coder(wand, target.for_library(), target.resolved.path, target.prefixed() ? name : target.resolved.path, refusal)) {
			RETURN_BOOL(MagickPingImage(wand, target.for_library()) == MagickTrue);
		}
	}
	RETVAL_FALSE;
	refusal.raise();
}

}

extern const zend_function_entry reading_functions[] = {
	QL_FE(magickreadimage, magickreadimage),
	QL_FE(magickreadimages, magickreadimages),
	QL_FE(magickreadimageblob, blob_images<false>),
	QL_FE(magickpingimage, magickpingimage),
	QL_FE(magickreadimagefile, read_stream<false>),

	/* blobs pinged, and streams pinged */
	QL_FE(magickpingimageblob, blob_images<true>),
	QL_FE(magickpingimagefile, read_stream<true>),
	ZEND_FE_END
};

}
