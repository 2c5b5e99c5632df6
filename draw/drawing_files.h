/*
 * The files a DrawingWand makes the library open when it is used (drawn, rendered, or lent its
 * font to text, a montage or font metrics): the images its description names, the fonts of its
 * graphic state and of its description.
 */
#ifndef QUILLET_DRAW_DRAWING_FILES_H
#define QUILLET_DRAW_DRAWING_FILES_H

#include "common/handlers.h"

namespace quillet {

/* Whether every such file passes the file policy; on refusal the message is composed. */
bool drawing_files_allowed(DrawingWand *wand, Deferred &errors);

/*
 * Whether the artifacts of the image drawn on that the drawing names as patterns or clip paths
 * (the library draws their text as commands) name only files that pass the file policy.
 */
bool drawn_artifacts_allowed(DrawingWand *wand, const Image *target, Deferred &errors);

/* "r": a DrawingWand about to be used, refused after the handles when it names a refused file. */
struct UsedDrawing : Drawing {
	static constexpr bool checks_after = true;
	static bool after(slot &value, Deferred &errors) { return drawing_files_allowed(value.wand, errors); }
};

}

#endif
