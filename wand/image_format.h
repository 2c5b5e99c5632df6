/*
 * The image-format fallback of the writing and encoding functions: the current image is written in
 * its own format when it has a usable one, else in the wand's, applied to the image for the moment.
 */
#ifndef QUILLET_WAND_IMAGE_FORMAT_H
#define QUILLET_WAND_IMAGE_FORMAT_H

#include "common/handlers.h"

namespace quillet {

/* A format text the library can write with: present, not empty, not a pattern. */
inline bool is_usable_format(const char *format)
{
	return format != nullptr && format[0] != '\0' && format[0] != '*';
}

/* A text the library handed out, released when the holder goes. */
class LibraryText {
public:
	explicit LibraryText(char *text = nullptr) : text_(text) {}
	~LibraryText() { release(); }
	LibraryText(const LibraryText &) = delete;
	LibraryText &operator=(const LibraryText &) = delete;
	LibraryText &operator=(char *text)
	{
		release();
		text_ = text;
		return *this;
	}

	const char *get() const { return text_; }
	const char *shown() const { return text_ != nullptr ? text_ : ""; }
	bool empty() const { return text_ == nullptr || text_[0] == '\0'; }
	void release()
	{
		if (text_ != nullptr) {
			MagickRelinquishMemory(text_);
			text_ = nullptr;
		}
	}

private:
	char *text_;
};

/*
 * The common start of the functions that write or encode images: the current index, or false when
 * the wand holds no image (they answer FALSE then, without a message).
 */
inline bool current_index(MagickWand *wand, ssize_t &index)
{
	index = library::MagickGetImageIndex(wand);
	if (has_pending_exception(wand)) {
		return false;
	}
	MagickClearException(wand);
	return true;
}

/*
 * The format the library encodes an image of the wand into a blob in, as it settles it itself: the
 * wand's format, else a prefix or an extension of the wand's file name, else the image's own format.
 */
struct BlobFormat {
	BlobFormat(MagickWand *wand, const Image *image);
	char name[MaxTextExtent] = "";
};

/*
 * Encodings into a blob that abort the process in the library, refused with a message instead: HTML
 * (it writes several files and, into a blob, frees one twice) and the raw formats with the wand's
 * partition interlace (a file for each channel). False after composing the refusal.
 */
bool blob_encoding_allowed(MagickWand *wand, const BlobFormat &format, Deferred &errors);

/*
 * Encoding the current image to a blob in a format the library cannot write (no encoder and no program
 * for it; or INLINE, which writes its image in the image's own format and so never in INLINE itself)
 * fails, and loses the 64 KB the library took for the blob. The outcome is known beforehand: the image
 * is written in its format to nowhere instead, which fails for the same reason and leaves it on the
 * wand, without the loss. True when it did so; the caller then answers as for a failed encoding.
 */
bool refused_unencodable(MagickWand *wand, const BlobFormat &format);

class ImageFormatFallback {
public:
	/*
	 * Settles the format of the current image (index); operation names the caller in the message
	 * for a wand and image without formats. False after composing a refusal.
	 */
	bool apply(MagickWand *wand, ssize_t index, const char *operation, Deferred &errors);

	/* The same with the wand's format already asked for. */
	bool apply(MagickWand *wand, ssize_t index, const char *operation, const char *wand_format, Deferred &errors);

	/* Clears the format again when the wand's was applied; false after composing a failure. */
	bool restore(MagickWand *wand, ssize_t index, Deferred &errors);

private:
	bool has_own_format(MagickWand *wand);
	bool apply_wand_format(MagickWand *wand, ssize_t index, const char *operation, const char *format, Deferred &errors);

	LibraryText own_;
	bool applied_ = false;
};

}

#endif
