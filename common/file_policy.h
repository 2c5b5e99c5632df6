/* The host's file-access policy, applied to every file name before the library sees it. */
#ifndef QUILLET_COMMON_FILE_POLICY_H
#define QUILLET_COMMON_FILE_POLICY_H

#include "common/errors.h"

namespace quillet {

/* A name resolved to its absolute, normalised form; empty when resolution failed. */
struct ResolvedName {
	char path[MAXPATHLEN];
};

/* Resolves the name and asks the host's open_basedir policy about it (the host warns on refusal). */
bool check_file_access(const char *name, ResolvedName &resolved);

/*
 * A name to read: either a path, or a format prefix and a path ("gif:anim.gif"). The policy applies
 * to the path; the library gets the prefix, a colon and the resolved path.
 */
struct ReadName {
	static constexpr size_t prefix_capacity = 52;

	ResolvedName resolved;
	char prefix[prefix_capacity] = "";
	char library_name[prefix_capacity + 1 + MAXPATHLEN] = "";

	bool prefixed() const { return prefix[0] != '\0'; }
};

/* Splits and checks a read name; on refusal the message is composed and false returned. */
bool check_read_name(const char *name, ReadName &read_name, Deferred &errors);

}

#endif
