/* Expressions the library evaluates: an fx image, the fx:, pixel: and hex: image properties, and the escapes of texts it interprets. */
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

/*
 * Why the library must not interpret a text (a label, a caption, the comment option), or null when it
 * may. The library replaces each "%[...]" escape of such a text; "%[fx:...]", "%[pixel:...]" and
 * "%[hex:...]" evaluate their expression, which must pass expression_refusal.
 */
const char *escapes_refusal(const char *text);

}

#endif
