#include "draw/full_wand.h"

#include <cstring>

namespace quillet {

DrawingWand *new_full_drawing_wand()
{
	Image *seed = library::AcquireImage();
	if (seed == nullptr) {
		return nullptr;
	}
	DrawingWand *wand = nullptr;
	/* its one pixel is set: the library draws onto it when the wand renders */
	if (library::SetImageExtent(seed, 1, 1) == MagickTrue && library::SetImageBackgroundColor(seed) == MagickTrue) {
		/* the seed stays ours; the copy owns a copy of it */
		DrawingWand *holder = AcquireDrawingWand(nullptr, seed);
		wand = CloneDrawingWand(holder);
		DestroyDrawingWand(holder);
	}
	DestroyImage(seed);
	if (wand == nullptr) {
		return nullptr;
	}
	/* a copy starts inside an unnamed pattern definition: close it while no command is recorded */
	DrawPopPattern(wand);
	DrawResetVectorGraphics(wand);
	DrawClearException(wand);
	return wand;
}

DrawingWand *clone_full_drawing_wand(DrawingWand *source)
{
	return CloneDrawingWand(source);
}

namespace {

/* The library's refusal names the definition in progress between quotes: `' for the unnamed one. */
bool inside_unnamed_pattern(DrawingWand *wand)
{
	ExceptionType severity;
	char *reason = DrawGetException(wand, &severity);
	bool unnamed = reason != nullptr && std::strstr(reason, "`'") != nullptr;
	if (reason != nullptr) {
		MagickRelinquishMemory(reason);
	}
	return unnamed;
}

}

MagickBooleanType push_pattern(DrawingWand *wand, const char *id, double x, double y, double width, double height)
{
	if (DrawPushPattern(wand, id, x, y, width, height) == MagickTrue) {
		return MagickTrue;
	}
	if (!inside_unnamed_pattern(wand)) {
		return MagickFalse;
	}
	DrawPopPattern(wand);
	DrawClearException(wand);
	return DrawPushPattern(wand, id, x, y, width, height);
}

void replace_drawing_wand(zval *handle, DrawingWand *replacement)
{
	zend_resource *res = Z_RES_P(handle);
	DrawingWand *previous = static_cast<DrawingWand *>(res->ptr);
	if (replacement == nullptr) {
		ClearDrawingWand(previous);
		return;
	}
	res->ptr = replacement;
	forget_clear_wand();
	DestroyDrawingWand(previous);
}

}
