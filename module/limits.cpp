#include "module/limits.h"
#include "module/enumerations.h"

#include <mutex>

namespace quillet {
namespace {

constexpr bool every_type_noted()
{
	for (const Member &member : ResourceType_members) {
		if (member.value < 0 || member.value >= QUILLET_RESOURCE_TYPES) {
			return false;
		}
	}
	return true;
}
static_assert(every_type_noted(), "a resource type past the limits a request notes");

#ifdef ZTS
/* The library's limits are one for the process: a look and a change of one are made as one step. */
std::mutex limits_lock;

/* The value each limit was last given to start requests with, for the whole process. */
MagickSizeType applied_limits[QUILLET_RESOURCE_TYPES];
#endif

}

void note_applied_limits()
{
#ifdef ZTS
	std::lock_guard<std::mutex> hold(limits_lock);
	for (const Member &member : ResourceType_members) {
		applied_limits[member.value] = request_start_limit(static_cast<ResourceType>(member.value));
	}
#endif
}

void apply_changed_limits()
{
#ifdef ZTS
	std::lock_guard<std::mutex> hold(limits_lock);
	for (const Member &member : ResourceType_members) {
		ResourceType type = static_cast<ResourceType>(member.value);
		MagickSizeType limit = request_start_limit(type);
		if (type != UndefinedResource && limit != applied_limits[type]) {
			MagickSetResourceLimit(type, limit);
			applied_limits[type] = limit;
		}
	}
#endif
}

MagickBooleanType set_resource_limit(ResourceType type, MagickSizeType limit)
{
#ifdef ZTS
	std::lock_guard<std::mutex> hold(limits_lock);
	MagickBooleanType set = MagickSetResourceLimit(type, limit);
	if (set == MagickTrue) {
		// the library may lower the value to its policy's: the value it keeps is the one to recognise
		QUILLET_G(limit_set_to)[type] = MagickGetResourceLimit(type);
		QUILLET_G(limit_set)[type] = true;
	}
	return set;
#else
	return MagickSetResourceLimit(type, limit);
#endif
}

void restore_request_limits()
{
#ifdef ZTS
	std::lock_guard<std::mutex> hold(limits_lock);
	for (int type = 0; type < QUILLET_RESOURCE_TYPES; type++) {
		if (!QUILLET_G(limit_set)[type]) {
			continue;
		}
		QUILLET_G(limit_set)[type] = false;
		ResourceType resource = static_cast<ResourceType>(type);
		if (MagickGetResourceLimit(resource) == QUILLET_G(limit_set_to)[type]) {
			MagickSetResourceLimit(resource, request_start_limit(resource));
		}
	}
#endif
}

}
