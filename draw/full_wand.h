/*
 * DrawingWands that always hold an image of their own. The library keeps pattern definitions on
 * that image and needs it to render and to describe the wand; a wand made by NewDrawingWand holds
 * an empty one, which CloneDrawingWand cannot copy, and the copy then holds none at all. Every
 * wand the module makes therefore holds a 1x1 image, which copies do carry over.
 */
#ifndef QUILLET_DRAW_FULL_WAND_H
#define QUILLET_DRAW_FULL_WAND_H

#include "common/handlers.h"

namespace quillet {

/* A new wand in the state NewDrawingWand leaves, with its own 1x1 image; null if none can be made. */
DrawingWand *new_full_drawing_wand();

/* An independent copy: commands, state stack, pattern definitions and image. */
DrawingWand *clone_full_drawing_wand(DrawingWand *source);

/*
 * DrawPushPattern. A copy made by CloneDrawingWand of a wand outside any pattern definition holds
 * an unnamed one, which refuses a new definition: it is closed first.
 */
MagickBooleanType push_pattern(DrawingWand *wand, const char *id, double x, double y, double width, double height);

/* The resource names the replacement from now on; the wand it named is destroyed. */
void replace_drawing_wand(zval *handle, DrawingWand *replacement);

}

#endif
