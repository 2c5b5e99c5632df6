/* The host's file-access policy, applied to every file name before the library sees it. */
#ifndef QUILLET_COMMON_FILE_POLICY_H
#define QUILLET_COMMON_FILE_POLICY_H

#include "common/errors.h"

namespace quillet {

/* A name resolved to its absolute, normalised form; empty when resolution failed. */
struct ResolvedName {
	char path[MAXPATHLEN];
};

/*
 * Resolves the name and asks the host's open_basedir policy about it (the host warns on refusal).
 * Under open_basedir the policy also covers the files the library opens other than the name itself:
 * a trailing subimage or size suffix ("photo.png[0]") is checked without it too, since the library
 * drops it when the whole name is no file; names with the library's escapes or wildcards (% * ?),
 * which it turns into other names, are refused.
 */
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
	const char *for_library() const { return prefixed() ? library_name : resolved.path; }
};

/* Splits and checks a read name; on refusal the message is composed and false returned. */
bool check_read_name(const char *name, ReadName &read_name, Deferred &errors);

/*
 * The coder the library will decode with, decided as the library decides it: from the prefix, the
 * file's extension or first bytes, or the wand's format; for a blob, the wand's format or the bytes.
 * Coders that do what no check of a name can see (run scripts, read the files a file names, start
 * programs, reach the network) are refused; shown names the read in the message. When the check read
 * the file's first bytes itself, settled names the coder it settled on, for the read to hand the
 * library as a prefix (so that the file is opened once for them); else it is empty.
 */
bool check_read_coder(MagickWand *wand, const char *library_name, const char *path, const char *shown, Deferred &errors);
bool check_read_coder(MagickWand *wand, const ReadName &target, const char *shown, char (&settled)[MaxTextExtent], Deferred &errors);
bool check_blob_coder(MagickWand *wand, const void *blob, size_t length, Deferred &errors);

}

#endif
