/* The resource limits a script sets, and how a threaded host undoes them. */
#ifndef QUILLET_MODULE_LIMITS_H
#define QUILLET_MODULE_LIMITS_H

#include "php_quillet.h"

namespace quillet {

/* magicksetresourcelimit: the library's limit, noted as this request's in a threaded host. */
MagickBooleanType set_resource_limit(ResourceType type, MagickSizeType limit);

/* The limit as start-up left it (module/module.cpp). */
MagickSizeType start_limit(ResourceType type);

/*
 * At the end of a request of a threaded host: every limit it set goes back to its start value,
 * unless a request of another thread has set that limit since (that request undoes it at its end).
 */
void restore_request_limits();

}

#endif
