#include "common/file_policy.h"

#include <cctype>
#include <cstring>
#include <strings.h>

#include "main/fopen_wrappers.h"

namespace quillet {
namespace {

/*
 * ImageMagick pseudo-formats that a read name may not name: they make the library delete the file
 * it read (EPHEMERAL), run a script or read further files named inside the file (MSL, MVG), reach
 * the network (URL, HTTP, HTTPS, FTP) or the display server (X). The policy check of the path
 * sees none of that.
 */
constexpr const char *refused_prefixes[] = {"EPHEMERAL", "MSL", "MVG", "URL", "HTTP", "HTTPS", "FTP", "X"};

/* The library takes a prefix as a format only when it is letters and digits, like these. */
bool is_format_name(const char *prefix)
{
	for (const char *c = prefix; *c != '\0'; c++) {
		if (!std::isalnum(static_cast<unsigned char>(*c))) {
			return false;
		}
	}
	return true;
}

bool is_refused_prefix(const char *prefix)
{
	for (const char *refused : refused_prefixes) {
		if (strcasecmp(prefix, refused) == 0) {
			return true;
		}
	}
	return false;
}

}

bool check_file_access(const char *name, ResolvedName &resolved)
{
	resolved.path[0] = '\0';
	if (expand_filepath(name, resolved.path) == nullptr || resolved.path[0] == '\0') {
		resolved.path[0] = '\0';
		return false;
	}
	return php_check_open_basedir(resolved.path) == 0;
}

bool check_read_name(const char *name, ReadName &read_name, Deferred &errors)
{
	const char *colon = std::strchr(name, ':');
	/* no prefix, or one character: a drive letter, resolved with the rest as a path */
	if (colon == nullptr || colon - name < 2) {
		read_name.prefix[0] = '\0';
		if (!check_file_access(name, read_name.resolved)) {
			errors.format("%s(): PHP cannot read %s; possible php.ini restrictions", read_name.resolved.path);
			return false;
		}
		return true;
	}
	size_t length = static_cast<size_t>(colon - name);
	/* too long for its buffer, no format name (the library would read another file than the one checked), or refused */
	bool refused = length >= ReadName::prefix_capacity;
	if (!refused) {
		std::memcpy(read_name.prefix, name, length);
		read_name.prefix[length] = '\0';
		refused = !is_format_name(read_name.prefix) || is_refused_prefix(read_name.prefix);
	}
	if (refused) {
		errors.format("%s(): PHP cannot read %s; it specifies an unknown or disallowed ImageMagick pseudo-format", name);
		return false;
	}
	if (!check_file_access(colon + 1, read_name.resolved)) {
		errors.format("%s(): PHP cannot read %s; possible php.ini restrictions", read_name.resolved.path);
		return false;
	}
	std::snprintf(read_name.library_name, sizeof read_name.library_name, "%s:%s", read_name.prefix, read_name.resolved.path);
	return true;
}

}
