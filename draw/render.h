/*
 * What a render of a DrawingWand's commands would cost. The library sizes its outline of every
 * primitive by the stroke's half width in pixels, that is the stroke width times the scale of the
 * transforms in force: a point under two large affines made it take 3 GB. A render whose stroke
 * would be wider than any image is refused before the library is called.
 */
#ifndef QUILLET_DRAW_RENDER_H
#define QUILLET_DRAW_RENDER_H

#include "php_quillet.h"

namespace quillet {

enum class Render { nothing, too_wide, drawable };

/* Whether the wand recorded anything, and whether the library could draw it; too_wide is reported. */
Render assess_render(DrawingWand *wand);

}

#endif
