/* The argument kinds of the DrawingWand attribute setters. */
#ifndef QUILLET_DRAW_KINDS_H
#define QUILLET_DRAW_KINDS_H

#include "common/handlers.h"

namespace quillet {

inline constexpr char drawing_normalised_message[] =
	"%s(): value of color/alpha/opacity argument (%f) was invalid. Value must be normalized to \"0 <= color_val <= 1\"";

/* "d" in 0 to 1, tested before the handle. */
using Normalised = InRange<unit_bound, drawing_normalised_message>;

}

#endif
