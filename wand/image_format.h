/* The format the writing and encoding functions write the current image in. */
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
	/* A format the script named for the encoding, which the library is told as a prefix (EncodingWindow). */
	explicit BlobFormat(const char *format);
	char name[MaxTextExtent] = "";
};

/*
 * The format an encoding into a blob is in, for its length: the wand's file name is the format as a
 * prefix, which the library prefers to the wand's format and its file name. Encoding gives the image
 * it starts from (kept) the format encoded in: the image keeps its own, and the wand its file name.
 */
class EncodingWindow {
public:
	EncodingWindow(MagickWand *wand, const char *format, Image *kept);
	~EncodingWindow();
	EncodingWindow(const EncodingWindow &) = delete;
	EncodingWindow &operator=(const EncodingWindow &) = delete;

private:
	MagickWand *wand_;
	Image *kept_;
	LibraryText wand_name_;
	char image_format_[MaxTextExtent] = "";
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

/* The module's own notes on an image are artifacts whose names begin so; the script's list leaves them out. */
inline constexpr char own_artifact_prefix[] = "quillet:";

/*
 * The image's format set by the script (magicksetimageformat), told apart from the one the image was
 * read in or the library gave it: it is the first choice when the image is written or encoded.
 */
MagickBooleanType set_image_format(MagickWand *wand, const char *format);

/*
 * The format a single image is written or encoded in: the one the script set for the image, else
 * the one the extension of the name written to names, else the image's own, else the wand's,
 * applied to the image for the moment. The library itself prefers the wand's format (which a read
 * into an empty wand takes over) for every encoding, so the choice is handed to it as the wand's
 * format for the length of the encoding alone; the list functions keep the wand's.
 */
class ImageFormatFallback {
public:
	/*
	 * Settles the format of the current image (index) written to name (null for a blob); operation
	 * names the caller in the message for a wand and image without formats. False after composing a
	 * refusal.
	 */
	bool apply(MagickWand *wand, ssize_t index, const char *operation, const char *name, Deferred &errors);

	/* The same with the wand's format already asked for. */
	bool apply(MagickWand *wand, ssize_t index, const char *operation, const char *name, const char *wand_format, Deferred &errors);

	/*
	 * The library is told the settled format as a prefix of the name it writes to, which it prefers to
	 * the wand's format; the wand keeps its own.
	 */
	MagickBooleanType write(MagickWand *wand, const char *path) const;

	/*
	 * Runs encode (the library's encoding into a blob, which runs no script code) with the settled
	 * format as the prefix of the wand's file name; the wand's file name and the image's format are
	 * as before afterwards.
	 */
	template <class Encode>
	auto encode(MagickWand *wand, Encode encode) const
	{
		EncodingWindow window(wand, chosen_, GetImageFromMagickWand(wand));
		return encode();
	}

	/* Settles on a format the script named for the encoding, which needs no applying. */
	void name(const char *format)
	{
		applied_ = false;
		choose(format);
	}

	/* Clears the format again when the wand's was applied; false after composing a failure. */
	bool restore(MagickWand *wand, ssize_t index, Deferred &errors);

	/* The format settled on. */
	const char *format() const { return chosen_; }

private:
	bool settle(MagickWand *wand, const char *name);
	bool apply_wand_format(MagickWand *wand, ssize_t index, const char *operation, const char *format, Deferred &errors);
	void choose(const char *format);

	bool applied_ = false;
	char chosen_[MaxTextExtent] = "";
};

}

#endif
