/*
 * Operations on a wand's whole image list. The library's list operations start from the wand's
 * current image, so on a wand positioned further on they see only the rest of the list, and its
 * average aborts the process on an assertion. whole_list<Call> runs the call from the first image
 * and then puts the wand back where the script left it.
 */
#ifndef QUILLET_COMMON_IMAGE_LIST_H
#define QUILLET_COMMON_IMAGE_LIST_H

#include "common/library.h"

namespace quillet {

/* The wand's place in its list, held while a call works from the first image. */
class FirstImage {
public:
	explicit FirstImage(MagickWand *wand) : wand_(wand)
	{
		size_t count = MagickGetNumberImages(wand);
		if (count < 2) {
			return;
		}
		index_ = MagickGetIteratorIndex(wand);
		if (index_ <= 0) {
			index_ = 0;
			return;
		}
		/*
		 * At the last image the wand may hold a pending step (after magicknewimage, or after
		 * magicknextimage ran off the end) that the next magicknextimage or magickpreviousimage
		 * consumes. magicknextimage there toggles it without moving: it answers true when one
		 * was pending.
		 */
		if (static_cast<size_t>(index_) == count - 1) {
			pending_ = MagickNextImage(wand) == MagickTrue;
		}
		MagickSetFirstIterator(wand);
	}

	FirstImage(const FirstImage &) = delete;
	FirstImage &operator=(const FirstImage &) = delete;

	~FirstImage()
	{
		if (index_ > 0) {
			MagickSetIteratorIndex(wand_, index_);
			if (pending_) {
				MagickNextImage(wand_);
			}
		}
	}

private:
	MagickWand *wand_;
	ssize_t index_ = 0;
	bool pending_ = false;
};

/* Leaves the reason of a FALSE the module answers on the wand, in the name of the library call. */
inline void leave_reason(MagickWand *wand, const char *call, ExceptionType severity, const char *reason, const char *detail)
{
	if (ExceptionInfo *exception = library::wand_exception(wand)) {
		ThrowMagickException(exception, __FILE__, call, __LINE__, severity, reason, "`%s'", detail);
	}
}

/*
 * A pinged image has a size and attributes but no pixels: the library's encoders crash on it and its
 * pixel reads hand out whatever the heap held. A call that would encode or export the pixels of the
 * current image (or of every image, whole) refuses such images: true, with the reason left on the
 * wand as the exception of the library call named (call).
 */
inline bool refuse_pinged(MagickWand *wand, bool whole, const char *call)
{
	if (MagickGetNumberImages(wand) == 0) {
		return false;
	}
	Image *image = GetImageFromMagickWand(wand);
	bool pinged = image->ping != MagickFalse;
	for (Image *other = GetFirstImageInList(image); whole && !pinged && other != nullptr; other = GetNextImageInList(other)) {
		pinged = other->ping != MagickFalse;
	}
	if (!pinged) {
		return false;
	}
	leave_reason(wand, call, WandError, "the image has no pixels (it was pinged); read it first", image->filename);
	return true;
}

/*
 * A call that reads the current image's pixels (or, whole, every image's) to answer: refused for a
 * pinged image (see refuse_pinged).
 */
template <auto Call, const char *Name, bool whole = false>
struct with_pixels {
	template <class... Rest>
	auto operator()(MagickWand *wand, Rest... rest) const -> decltype(Call(wand, rest...))
	{
		if (refuse_pinged(wand, whole, Name)) {
			return {};
		}
		return Call(wand, rest...);
	}
};

/* The library's list call, run over the whole list whatever the wand's position. */
template <auto Call>
struct whole_list {
	template <class... Rest>
	auto operator()(MagickWand *wand, Rest... rest) const
	{
		FirstImage first(wand);
		return Call(wand, rest...);
	}
};

}

#endif
