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
 * The same for a name the library is handed as written and resolves itself: against the process's
 * directory, which on a thread-safe host is not the script's (chdir() there moves the thread's own
 * only), so a relative name is checked where the library will look for it.
 */
bool check_library_file_access(const char *name, ResolvedName &resolved);

/* 0 when the path names a regular file this process can read, else why not (an errno value). */
int unreadable_file(const char *path);

/*
 * A text the library interprets before use: a label or caption, the comment, label, caption, format
 * and filename options. Its escapes must pass escapes_refusal; one that begins with "@name" is
 * replaced by the named file's text, a file checked like a read name and handed over resolved.
 * Kept is a part of the text ahead of it ("label:") that the library skips.
 */
struct InterpretedText {
	static constexpr size_t kept_capacity = 64;

	/* written with snprintf before it is read: only its first byte is set here, not its 4 KiB */
	char rebuilt[kept_capacity + 1 + MAXPATHLEN];
	const char *for_library = nullptr;

	InterpretedText() { rebuilt[0] = '\0'; }
};

/*
 * On refusal the message is composed and false returned: shown names the read in it ("PHP cannot
 * read %s; ..."), or null for an option value.
 */
bool check_interpreted_text(const char *text, size_t kept, const char *shown, InterpretedText &checked, Deferred &errors);

/*
 * A name to read: a path, a format prefix and a path ("gif:anim.gif"), or one of the library's
 * built-in images ("xc:red", "logo:"). The policy applies to the path; the library gets the prefix, a
 * colon and the resolved path. A built-in image reads no file: its name goes to the library as it
 * stands, but for the file a text image ("label:@notes.txt") names.
 */
struct ReadName {
	static constexpr size_t prefix_capacity = 52;

	ResolvedName resolved;
	char prefix[prefix_capacity] = "";
	char library_name[prefix_capacity + 1 + MAXPATHLEN] = "";
	InterpretedText built_in;

	bool prefixed() const { return prefix[0] != '\0'; }
	const char *for_library() const
	{
		return built_in.for_library != nullptr ? built_in.for_library : prefixed() ? library_name : resolved.path;
	}
};

/* Splits and checks a read name (as_written: one the library is handed as it stands, check_library_file_access); on refusal the message is composed and false returned. */
bool check_read_name(const char *name, ReadName &read_name, Deferred &errors, bool as_written = false);

/*
 * A blob read. The wand's file name takes part: its prefix can choose a coder that reads files by
 * that name ("label:@notes.txt", "mpc:cache"), so the name passes the rules of read names and the
 * library reads with its checked form (resolved) in its place; the script's name is put back after.
 * False on refusal, with the message composed; otherwise read says whether the library read.
 */
using BlobReader = MagickBooleanType (*)(MagickWand *, const void *, size_t);
bool read_blob_as_named(MagickWand *wand, const void *blob, size_t length, bool &read, Deferred &errors,
	BlobReader reader = MagickReadImageBlob);

/*
 * An option value the library will read a file for or interpret; on acceptance checked holds the
 * value for the library. On refusal the message is composed and false returned.
 */
bool check_option_value(const char *key, const char *value, InterpretedText &checked, Deferred &errors);

/* A setter of a text the library keeps on the wand or its image by name: an option, an artifact. */
using NamedTextSetter = MagickBooleanType (*)(MagickWand *, const char *, const char *);

/*
 * Sets the option (or, with set, the other named text) once its value passed check_option_value:
 * TRUE or FALSE as the library answers, FALSE after a refusal.
 */
void set_checked_option(zval *return_value, MagickWand *wand, const char *key, const char *value, NamedTextSetter set = MagickSetOption);

/*
 * The coder the library will decode with, decided as the library decides it: from the prefix, the
 * file's extension or first bytes, or the wand's format; for a blob, the wand's format or the bytes.
 * Coders that do what no check of a name can see (run scripts, read the files a file names, start
 * programs, reach the network) are refused; shown names the read in the message. When the check read
 * the file's first bytes itself, settled names the coder it settled on, for the read to hand the
 * library as a prefix (so that the file is opened once for them); else it is empty.
 */
/* Whether a coder is one of those that are never used for reading (listed in file_policy.cpp). */
bool is_refused_coder(const char *coder);

bool check_read_coder(MagickWand *wand, const char *library_name, const char *path, const char *shown, Deferred &errors);
bool check_read_coder(MagickWand *wand, const ReadName &target, const char *shown, char (&settled)[MaxTextExtent], Deferred &errors);
bool check_blob_coder(MagickWand *wand, const void *blob, size_t length, Deferred &errors, const char *shown = "the supplied BLOB argument");

/* Whether a prefix is a format name as the library takes one: letters and digits only. */
bool is_format_name(const char *prefix);

/*
 * A file name or the bytes of an image that a drawing makes the library read for itself, with a
 * fresh setting of its own: the name rules and coders of a read, and under open_basedir no coder
 * that reads the files an image names inside itself either. shown names the bytes in a message.
 */
bool check_nested_read(const char *name, Deferred &errors);

/*
 * A montage's image (made by a montage, or read from a MIFF file) lists the names of its tiles, and
 * the library reads each of them when it describes the image (verbose identify, JSON): the names of
 * the image's list (of image alone, or also of the images after it) pass check_nested_read.
 */
bool image_directories_allowed(const Image *image, bool following, Deferred &errors);

/* Whether encoding in the format describes the images, reading the tiles their directories name. */
bool describes_images(const char *format);
bool check_nested_blob(const void *blob, size_t length, const char *shown, Deferred &errors);

/*
 * A clip path of the current image's 8BIM profile, by name: the library decodes the path's trace
 * as an image named by the image's file name with the path's name appended, so a format that name
 * selects (a prefix, an extension) must be one that may read. On refusal the message is composed.
 */
bool check_clip_path_name(MagickWand *wand, const char *path, Deferred &errors);

}

#endif
