/* The resource limits a script sets, and how a threaded host undoes them. */
#ifndef QUILLET_MODULE_LIMITS_H
#define QUILLET_MODULE_LIMITS_H

#include "php_quillet.h"

namespace quillet {

/* magicksetresourcelimit: the library's limit, noted as this request's in a threaded host. */
MagickBooleanType set_resource_limit(ResourceType type, MagickSizeType limit);

/* The limit a request starts with: the settings' or start-up's (module/module.cpp). */
MagickSizeType request_start_limit(ResourceType type);

/*
 * A threaded host. At start-up, the limits applied; at a request's start, those whose value to start
 * with changed since (a php-fpm pool's settings reach its workers after start-up) and no others.
 */
void note_applied_limits();
void apply_changed_limits();

/*
 * At the end of a request of a threaded host: every limit it set goes back to the value a request
 * starts with, unless a request of another thread has set that limit since (that request undoes it at
 * its end).
 */
void restore_request_limits();

}

#endif
