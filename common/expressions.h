/* Expressions the library evaluates: an fx image, and the fx:, pixel: and hex: image properties. */
#ifndef QUILLET_COMMON_EXPRESSIONS_H
#define QUILLET_COMMON_EXPRESSIONS_H

namespace quillet {

/*
 * Why the library must not evaluate an expression, or null when it may. A loop (do, for, while) runs
 * until its condition fails, with no bound, so one call could run for ever; the library takes any
 * name that begins with a loop's name, in any case, as that loop, and leaves white space out first.
 * An expression that names a file ("@name") would be read past the file-access policy.
 */
const char *expression_refusal(const char *expression);

}

#endif
