#include "common/conversions.h"
#include "common/library.h"
#include "common/expressions.h"
#include "common/file_policy.h"
#include "common/tiff_check.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <strings.h>

#include "main/fopen_wrappers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef VIRTUAL_DIR
/*
 * A thread-safe host's VCWD_ calls go to its virtual_ functions, which its header declares without
 * C linkage for C++: these names reach the host's own symbols.
 */
int host_stat(const char *path, zend_stat_t *info) __asm__("virtual_stat");
int host_access(const char *path, int mode) __asm__("virtual_access");
#else
static int host_stat(const char *path, zend_stat_t *info)
{
	return VCWD_STAT(path, info);
}

static int host_access(const char *path, int mode)
{
	return VCWD_ACCESS(path, mode);
}
#endif

namespace quillet {
namespace {

/*
 * Coders a script may not read with, whether a prefix, an extension, the bytes of a blob or the
 * wand's format selects them: what they do is out of reach of any check of a name. Each line says
 * why; docs/file-policy.md lists them for users.
 */
constexpr const char *refused_coders[] = {
	"EPHEMERAL",                       /* deletes the file it read */
	"MSL",                             /* runs a script, which reads and writes files of its own */
	"MVG",                             /* draws the images it names, from any file */
	"TEXT",                            /* the library aborts the process on a subimage suffix or a blob */
	"VID",                             /* reads every file a wildcard matches */
	"URL", "HTTP", "HTTPS", "FTP",     /* reach the network */
	"X",                               /* reads from the display server */
	"BROWSE", "EDIT",                  /* exist only to start a program */
	"FD",                              /* reads an open descriptor of the process instead of a file */
};

/* Coders that read the files an image names inside itself (SVG's <image xlink:href>). */
constexpr const char *naming_coders[] = {"SVG", "SVGZ", "MSVG", "RSVG"};

/*
 * The library's built-in images: what follows the colon is a colour, a pattern's name, a size or
 * nothing, never a file. The text images take it as a text the library interprets.
 */
constexpr const char *built_in_images[] = {
	"XC", "CANVAS", "GRADIENT", "RADIAL-GRADIENT", "PATTERN", "PLASMA", "FRACTAL", "HALD", "NULL",
	"LOGO", "ROSE", "GRANITE", "NETSCAPE", "WIZARD", "MAGICK",
};
constexpr const char *text_images[] = {"LABEL", "CAPTION", "PANGO"};

/*
 * Coders that open files next to the one named, by its name with the extension replaced: the
 * pixel cache of MPC, the planes of a raw image read with partition interlace ("x.R", "x.G" ...).
 */
struct CompanionFiles {
	const char *coders[6];
	const char *suffixes[6];
};
constexpr CompanionFiles companion_files[] = {
	{{"MPC", "CACHE"}, {"cache"}},
	{{"RGB", "RGBA", "RGBO", "BGR", "BGRA", "BGRO"}, {"R", "G", "B", "A"}},
	{{"CMYK", "CMYKA"}, {"C", "M", "Y", "K", "A"}},
	{{"GRAY", "GRAYA"}, {"G", "A"}},
	{{"YCBCR", "YCBCRA"}, {"Y", "Cb", "Cr", "A"}},
	{{"YUV"}, {"Y", "U", "V"}},
};

/* Options whose values the library interprets as texts, and those it opens as a file. */
constexpr const char *interpreted_options[] = {"caption", "comment", "label", "format", "filename"};
constexpr const char *file_options[] = {"jpeg:q-table"};


bool exists(const char *name)
{
	zend_stat_t info;
	return host_stat(name, &info) == 0;
}

bool is_regular_file(const char *path)
{
	zend_stat_t info;
	return host_stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool open_basedir_in_effect()
{
	return PG(open_basedir) != nullptr && PG(open_basedir)[0] != '\0';
}

/* Each shorter name the library may open instead: the name without its trailing "[...]" suffixes. */
bool suffixes_allowed(const char *path)
{
	char shorter[MAXPATHLEN];
	std::snprintf(shorter, sizeof shorter, "%s", path);
	for (size_t length = std::strlen(shorter); length > 0 && shorter[length - 1] == ']';) {
		char *bracket = std::strrchr(shorter, '[');
		if (bracket == nullptr) {
			break;
		}
		*bracket = '\0';
		if (php_check_open_basedir(shorter) != 0) {
			return false;
		}
		length = static_cast<size_t>(bracket - shorter);
	}
	return true;
}

/* Whether the files the coder opens next to path pass the policy; refused holds the first that does not. */
bool companions_allowed(const char *coder, const char *path, ResolvedName &refused)
{
	for (const CompanionFiles &entry : companion_files) {
		bool listed = false;
		for (const char *listed_coder : entry.coders) {
			listed = listed || (listed_coder != nullptr && LocaleCompare(coder, listed_coder) == 0);
		}
		for (size_t i = 0; listed && i < std::size(entry.suffixes) && entry.suffixes[i] != nullptr; i++) {
			char companion[MaxTextExtent];
			CopyMagickString(companion, path, sizeof companion);
			AppendImageFormat(entry.suffixes[i], companion);
			ResolvedName resolved;
			if (!check_file_access(companion, resolved)) {
				refused = resolved;
				return false;
			}
		}
	}
	return true;
}

/*
 * The coder the library settles on for a read, starting from the wand's format (none without a
 * wand), as it does itself; Decoded says whether that coder may decode the image at hand.
 */
template <class Describe, class Decoded>
bool read_coder_allowed(MagickWand *wand, Describe describe, Decoded decoded, char *settled = nullptr)
{
	char *wand_format = wand != nullptr ? MagickGetFormat(wand) : nullptr;
	bool allowed = wand_format == nullptr || !is_refused_coder(wand_format);
	ImageInfo *info = AcquireImageInfo();
	if (allowed && wand_format != nullptr && wand_format[0] != '*') {
		CopyMagickString(info->magick, wand_format, MaxTextExtent);
	}
	if (wand_format != nullptr) {
		MagickRelinquishMemory(wand_format);
	}
	if (allowed) {
		ExceptionInfo *exception = AcquireExceptionInfo();
		describe(info, exception);
		allowed = !is_refused_coder(info->magick) && decoded(info->magick);
		if (allowed && settled != nullptr) {
			CopyMagickString(settled, info->magick, MaxTextExtent);
		}
		DestroyExceptionInfo(exception);
	}
	DestroyImageInfo(info);
	return allowed;
}

/*
 * SetImageInfo's choice for the info's name, given the first bytes of what the library would read
 * (at most magic_extent of them) instead of letting it read them itself.
 */
void settle_coder(ImageInfo *info, const void *head, size_t count, ExceptionInfo *exception)
{
	SetImageInfo(info, 1, exception);
	library::settle_format_from_magic(info, static_cast<const unsigned char *>(head), std::min(count, library::magic_extent), exception);
}

/*
 * The first bytes of a file, read once by the coder check instead of by the library's own choice of
 * a decoder: the file the library opens for them (the name without a trailing "[...]" suffix when
 * the whole name is no file), when it is a plain file whose bytes the library reads as they stand
 * (not gzip or bzip2 data, which it decompresses first). Anything else is left to the library.
 */
class FileHead {
public:
	explicit FileHead(const char *path)
	{
		char name[MaxTextExtent];
		GetPathComponent(path, CanonicalPath, name);
		struct stat status;
		/* a FIFO or a device is left to the library, which treats them apart */
		if (stat(name, &status) != 0 || !S_ISREG(status.st_mode)) {
			return;
		}
		descriptor_ = open(name, O_RDONLY | O_CLOEXEC);
		if (descriptor_ < 0) {
			return;
		}
		while (count_ < sizeof bytes_) {
			ssize_t got = read(descriptor_, bytes_ + count_, sizeof bytes_ - count_);
			if (got < 0 && errno == EINTR) {
				continue;
			}
			if (got <= 0) {
				break;
			}
			count_ += static_cast<size_t>(got);
		}
		bool gzip = count_ >= 3 && bytes_[0] == 0x1F && bytes_[1] == 0x8B && bytes_[2] == 0x08;
		bool bzip2 = count_ >= 3 && std::memcmp(bytes_, "BZh", 3) == 0;
		usable_ = !gzip && !bzip2;
	}
	~FileHead()
	{
		if (descriptor_ >= 0) {
			close(descriptor_);
		}
	}
	FileHead(const FileHead &) = delete;
	FileHead &operator=(const FileHead &) = delete;

	bool usable() const { return usable_; }
	int descriptor() const { return descriptor_; }

	void settle(ImageInfo *info, ExceptionInfo *exception) const { settle_coder(info, bytes_, count_, exception); }

private:
	unsigned char bytes_[library::magic_extent] = {};
	size_t count_ = 0;
	int descriptor_ = -1;
	bool usable_ = false;
};

/* A coder the library takes as a name's prefix and then decodes with, without settling it again. */
bool is_definite_coder(const char *coder)
{
	if (coder[0] == '\0' || !is_format_name(coder) || library::IsMagickConflict(coder) != MagickFalse) {
		return false;
	}
	ExceptionInfo *exception = AcquireExceptionInfo();
	const MagickInfo *info = GetMagickInfo(coder, exception);
	bool definite = info != nullptr && GetImageDecoder(info) != nullptr;
	DestroyExceptionInfo(exception);
	return definite;
}


}

bool is_refused_coder(const char *coder)
{
	return is_one_of(coder, refused_coders);
}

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

namespace {

/* The policy for a name resolved (or not) to its absolute form. */
bool resolved_access_allowed(const char *expanded, ResolvedName &resolved)
{
	if (expanded == nullptr || resolved.path[0] == '\0') {
		resolved.path[0] = '\0';
		return false;
	}
	if (php_check_open_basedir(resolved.path) != 0) {
		return false;
	}
	if (!open_basedir_in_effect()) {
		return true;
	}
	return std::strpbrk(resolved.path, "%*?") == nullptr && suffixes_allowed(resolved.path);
}

}

bool check_file_access(const char *name, ResolvedName &resolved)
{
	resolved.path[0] = '\0';
	return resolved_access_allowed(expand_filepath(name, resolved.path), resolved);
}

bool check_library_file_access(const char *name, ResolvedName &resolved)
{
#ifdef VIRTUAL_DIR
	resolved.path[0] = '\0';
	char directory[MAXPATHLEN];
	if (!IS_ABSOLUTE_PATH(name, std::strlen(name))) {
		const char *expanded = getcwd(directory, sizeof directory) == nullptr ? nullptr
			: expand_filepath_ex(name, resolved.path, directory, std::strlen(directory));
		return resolved_access_allowed(expanded, resolved);
	}
#endif
	return check_file_access(name, resolved);
}

bool check_interpreted_text(const char *text, size_t kept, const char *shown, InterpretedText &checked, Deferred &errors)
{
	checked.for_library = text;
	const char *body = text + kept;
	if (const char *refusal = escapes_refusal(body)) {
		if (shown != nullptr) {
			errors.format("%s(): PHP cannot read %s; %s", shown, refusal);
		} else {
			errors.fixed(refusal);
		}
		return false;
	}
	/* the library skips white space before the "@" */
	while (std::isspace(static_cast<unsigned char>(*body))) {
		body++;
	}
	if (body[0] != '@' || body[1] == '\0') {
		return true;
	}
	ResolvedName file;
	if (!check_file_access(body + 1, file)) {
		errors.format("%s(): PHP cannot read %s; possible php.ini restrictions", file.path);
		return false;
	}
	/* a name that is no file stays text to the library ("@home"), so it is left as it stands */
	if (kept < InterpretedText::kept_capacity && is_regular_file(file.path)) {
		std::snprintf(checked.rebuilt, sizeof checked.rebuilt, "%.*s@%s", static_cast<int>(kept), text, file.path);
		checked.for_library = checked.rebuilt;
	}
	return true;
}

int unreadable_file(const char *path)
{
	zend_stat_t info;
	if (host_stat(path, &info) != 0) {
		return errno;
	}
	if (S_ISDIR(info.st_mode)) {
		return EISDIR;
	}
	return host_access(path, R_OK) == 0 ? 0 : errno;
}

bool check_read_name(const char *name, ReadName &read_name, Deferred &errors, bool as_written)
{
	auto access = as_written ? check_library_file_access : check_file_access;
	const char *colon = std::strchr(name, ':');
	size_t length = colon == nullptr ? 0 : static_cast<size_t>(colon - name);
	bool built_in = false;
	if (length >= 2 && length < ReadName::prefix_capacity) {
		std::memcpy(read_name.prefix, name, length);
		read_name.prefix[length] = '\0';
		built_in = is_one_of(read_name.prefix, built_in_images) || is_one_of(read_name.prefix, text_images);
		/* the library reads a name that exists as it stands as that file, prefix or not */
		if (built_in && exists(name)) {
			built_in = false;
			length = 0;
		}
	}
	/* no prefix, or one character: a drive letter, resolved with the rest as a path */
	if (length < 2) {
		read_name.prefix[0] = '\0';
		if (!access(name, read_name.resolved)) {
			errors.format("%s(): PHP cannot read %s; possible php.ini restrictions", read_name.resolved.path);
			return false;
		}
		return true;
	}
	if (built_in) {
		if (!is_one_of(read_name.prefix, text_images)) {
			read_name.built_in.for_library = name;
			return true;
		}
		return check_interpreted_text(name, length + 1, name, read_name.built_in, errors);
	}
	/* too long for its buffer, no format name (the library would read another file than the one checked), or refused */
	bool refused = length >= ReadName::prefix_capacity || !is_format_name(read_name.prefix) || is_refused_coder(read_name.prefix);
	if (refused) {
		errors.format("%s(): PHP cannot read %s; it specifies an unknown or disallowed ImageMagick pseudo-format", name);
		return false;
	}
	if (!access(colon + 1, read_name.resolved)) {
		errors.format("%s(): PHP cannot read %s; possible php.ini restrictions", read_name.resolved.path);
		return false;
	}
	std::snprintf(read_name.library_name, sizeof read_name.library_name, "%s:%s", read_name.prefix, read_name.resolved.path);
	return true;
}

namespace {

constexpr char unsafe_tiff[] = "it is a TIFF palette image with extra samples (such as alpha), which the library cannot decode safely";

/* A nested read under open_basedir may not use a coder that reads further files of its own naming. */
bool nested_coder_allowed(const char *coder, bool &nesting)
{
	nesting = open_basedir_in_effect() && is_one_of(coder, naming_coders);
	return !nesting;
}

/* Why a coder check refused, naming the read as shown. */
void refuse_coder(Deferred &errors, const char *shown, bool safe, bool nesting)
{
	if (!safe) {
		errors.format("%s(): PHP cannot read %s; %s", shown, unsafe_tiff);
	} else if (nesting) {
		errors.format("%s(): PHP cannot read %s; its format reads the files it names itself, past open_basedir", shown);
	} else {
		errors.format("%s(): PHP cannot read %s; it specifies an unknown or disallowed ImageMagick pseudo-format", shown);
	}
}

/* As refuse_coder, or naming the file the coder would open next to the name when that was refused. */
void refuse_read(Deferred &errors, const char *shown, bool safe, bool nesting, const ResolvedName &companion)
{
	if (safe && companion.path[0] != '\0') {
		errors.format("%s(): PHP cannot read %s; possible php.ini restrictions", companion.path);
	} else {
		refuse_coder(errors, shown, safe, nesting);
	}
}

/*
 * The coder of a file read: the TIFF test reads the file; nested reads also pass nested_coder_allowed.
 * With own_head the file's first bytes are read here (see FileHead), and settled names the coder.
 */
bool file_coder_allowed(MagickWand *wand, const char *library_name, const char *path, const char *shown, bool nested,
	Deferred &errors, bool own_head = false, char *settled = nullptr)
{
	std::optional<FileHead> head;
	if (own_head) {
		head.emplace(path);
		own_head = head->usable();
	}
	bool safe = true;
	bool nesting = false;
	ResolvedName companion;
	companion.path[0] = '\0';
	char coder[MaxTextExtent] = "";
	bool allowed = read_coder_allowed(wand, [library_name, &head, own_head](ImageInfo *info, ExceptionInfo *exception) {
		CopyMagickString(info->filename, library_name, MaxTextExtent);
		if (own_head) {
			head->settle(info, exception);
		} else {
			SetImageInfo(info, 0, exception);
		}
	}, [path, nested, &head, own_head, &safe, &nesting, &companion](const char *coder) {
		safe = !is_tiff_coder(coder) || !(own_head ? tiff_descriptor_is_unsafe(head->descriptor()) : tiff_file_is_unsafe(path));
		return safe && companions_allowed(coder, path, companion) && (!nested || nested_coder_allowed(coder, nesting));
	}, coder);
	if (!allowed) {
		refuse_read(errors, shown, safe, nesting, companion);
	} else if (own_head && settled != nullptr && is_definite_coder(coder)) {
		CopyMagickString(settled, coder, MaxTextExtent);
	}
	return allowed;
}

/*
 * The coder of a blob read by a wand with neither a file name nor a format: the library settles it
 * by the bytes alone (empty when they match no magic number). False where that is not known to be
 * its step, or the wand has a name or a format.
 */
bool coder_of_bytes(MagickWand *wand, const char *wand_name, const void *blob, size_t length, char (&coder)[MaxTextExtent])
{
	if (!library::knows_magic_step || (wand_name != nullptr && wand_name[0] != '\0')) {
		return false;
	}
	char *wand_format = wand != nullptr ? MagickGetFormat(wand) : nullptr;
	bool unformatted = wand_format == nullptr || wand_format[0] == '\0';
	if (wand_format != nullptr) {
		MagickRelinquishMemory(wand_format);
	}
	if (!unformatted) {
		return false;
	}
	coder[0] = '\0';
	ExceptionInfo *exception = AcquireExceptionInfo();
	const MagicInfo *magic = GetMagicInfo(static_cast<const unsigned char *>(blob), std::min(length, library::magic_extent), exception);
	if (magic != nullptr && GetMagicName(magic) != nullptr) {
		CopyMagickString(coder, GetMagicName(magic), MaxTextExtent);
	}
	DestroyExceptionInfo(exception);
	return true;
}

/* The coder of a blob read; a prefix in the wand's file name ("mvg:x") chooses the coder as for a file. */
bool blob_coder_allowed(MagickWand *wand, const void *blob, size_t length, const char *shown, bool nested, Deferred &errors)
{
	char *wand_name = wand != nullptr ? MagickGetFilename(wand) : nullptr;
	bool safe = true;
	bool nesting = false;
	auto decoded = [blob, length, nested, &safe, &nesting](const char *coder) {
		safe = !is_tiff_coder(coder) || !tiff_blob_is_unsafe(blob, length);
		return safe && (!nested || nested_coder_allowed(coder, nesting));
	};
	char coder[MaxTextExtent];
	bool allowed;
	if (coder_of_bytes(wand, wand_name, blob, length, coder)) {
		allowed = !is_refused_coder(coder) && decoded(coder);
	} else {
		allowed = read_coder_allowed(wand, [blob, length, wand_name](ImageInfo *info, ExceptionInfo *exception) {
			if (wand_name != nullptr) {
				CopyMagickString(info->filename, wand_name, MaxTextExtent);
			}
			if constexpr (library::knows_magic_step) {
				settle_coder(info, blob, length, exception);
			} else {
				SetImageInfoBlob(info, blob, length);
				SetImageInfo(info, 0, exception);
			}
		}, decoded);
	}
	if (wand_name != nullptr) {
		MagickRelinquishMemory(wand_name);
	}
	if (!allowed) {
		refuse_coder(errors, shown, safe, nesting);
	}
	return allowed;
}

/* The files the coder of a named blob read opens next to the checked name. */
bool blob_companions_allowed(MagickWand *wand, const void *blob, size_t length, const ReadName &target, Deferred &errors)
{
	ResolvedName companion;
	companion.path[0] = '\0';
	bool allowed = read_coder_allowed(wand, [blob, length, &target](ImageInfo *info, ExceptionInfo *exception) {
		CopyMagickString(info->filename, target.for_library(), MaxTextExtent);
		SetImageInfoBlob(info, blob, length);
		SetImageInfo(info, 0, exception);
	}, [&target, &companion](const char *coder) { return companions_allowed(coder, target.resolved.path, companion); });
	if (!allowed && companion.path[0] != '\0') {
		errors.format("%s(): PHP cannot read %s; possible php.ini restrictions", companion.path);
	}
	return allowed || companion.path[0] == '\0';
}

}

bool read_blob_as_named(MagickWand *wand, const void *blob, size_t length, bool &read, Deferred &errors, BlobReader reader)
{
	char *name = MagickGetFilename(wand);
	bool named = name != nullptr && name[0] != '\0';
	ReadName target;
	if (named && !check_read_name(name, target, errors)) {
		MagickRelinquishMemory(name);
		return false;
	}
	/* a built-in image names no file, and resolves no path */
	if (named && target.built_in.for_library == nullptr && !blob_companions_allowed(wand, blob, length, target, errors)) {
		MagickRelinquishMemory(name);
		return false;
	}
	bool swapped = named && std::strcmp(target.for_library(), name) != 0;
	if (swapped) {
		MagickSetFilename(wand, target.for_library());
	}
	read = reader(wand, blob, length) == MagickTrue;
	if (swapped) {
		MagickSetFilename(wand, name);
	}
	if (name != nullptr) {
		MagickRelinquishMemory(name);
	}
	return true;
}

bool check_option_value(const char *key, const char *value, InterpretedText &checked, Deferred &errors)
{
	checked.for_library = value;
	if (value == nullptr) {
		return true;
	}
	if (is_one_of(key, file_options)) {
		ResolvedName file;
		if (!check_file_access(value, file)) {
			errors.format("%s(): PHP cannot read %s; possible php.ini restrictions", file.path);
			return false;
		}
		std::snprintf(checked.rebuilt, sizeof checked.rebuilt, "%s", file.path);
		checked.for_library = checked.rebuilt;
		return true;
	}
	if (!is_one_of(key, interpreted_options)) {
		return true;
	}
	/* the caption and pango coders take the filename option in place of their own text, with or without their prefix */
	size_t kept = 0;
	if (strcasecmp(key, "filename") == 0) {
		kept = strncasecmp(value, "caption:", 8) == 0 ? 8 : strncasecmp(value, "pango:", 6) == 0 ? 6 : 0;
	}
	return check_interpreted_text(value, kept, nullptr, checked, errors);
}

void set_checked_option(zval *return_value, MagickWand *wand, const char *key, const char *value, NamedTextSetter set)
{
	InterpretedText checked;
	Deferred errors;
	if (!check_option_value(key, value, checked, errors)) {
		RETVAL_FALSE;
		errors.raise();
		return;
	}
	RETVAL_BOOL(set(wand, key, checked.for_library) == MagickTrue);
}

bool check_read_coder(MagickWand *wand, const char *library_name, const char *path, const char *shown, Deferred &errors)
{
	return file_coder_allowed(wand, library_name, path, shown, false, errors);
}

bool check_read_coder(MagickWand *wand, const ReadName &target, const char *shown, char (&settled)[MaxTextExtent], Deferred &errors)
{
	settled[0] = '\0';
	const char *path = target.resolved.path;
	/* a colon in a plain name is read as the library reads it: a prefix would change that */
	bool own_head = library::knows_magic_step && !target.prefixed() && std::strchr(path, ':') == nullptr;
	return file_coder_allowed(wand, target.for_library(), path, shown, false, errors, own_head, settled);
}

bool check_blob_coder(MagickWand *wand, const void *blob, size_t length, Deferred &errors, const char *shown)
{
	return blob_coder_allowed(wand, blob, length, shown, false, errors);
}

bool check_nested_read(const char *name, Deferred &errors)
{
	ReadName read_name;
	return check_read_name(name, read_name, errors, true)
		&& file_coder_allowed(nullptr, read_name.for_library(), read_name.resolved.path, name, true, errors);
}

bool check_nested_blob(const void *blob, size_t length, const char *shown, Deferred &errors)
{
	return blob_coder_allowed(nullptr, blob, length, shown, true, errors);
}

bool image_directories_allowed(const Image *image, bool following, Deferred &errors)
{
	for (; image != nullptr; image = following ? GetNextImageInList(image) : nullptr) {
		/* the library cuts the names at the byte 0xff, each to the length of a file name */
		for (const char *name = image->directory; name != nullptr && *name != '\0';) {
			size_t length = std::strcspn(name, "\xff");
			std::string kept(name, std::min(length, static_cast<size_t>(MaxTextExtent - 1)));
			if (!kept.empty() && !check_nested_read(kept.c_str(), errors)) {
				return false;
			}
			name += length + (name[length] != '\0' ? 1 : 0);
		}
	}
	return true;
}

bool describes_images(const char *format)
{
	return is_one_of(format, {"JSON"});
}

bool check_clip_path_name(MagickWand *wand, const char *path, Deferred &errors)
{
	if (MagickGetNumberImages(wand) == 0) {
		return true;
	}
	/* the name as the library composes it, cut to its buffer as there */
	ImageInfo *info = AcquireImageInfo();
	CopyMagickString(info->filename, GetImageFromMagickWand(wand)->filename, MaxTextExtent);
	ConcatenateMagickString(info->filename, path, MaxTextExtent);
	std::string name = info->filename;
	ExceptionInfo *exception = AcquireExceptionInfo();
	SetImageInfo(info, 1, exception);
	bool allowed = info->affirm == MagickFalse || !is_refused_coder(info->magick);
	DestroyExceptionInfo(exception);
	DestroyImageInfo(info);
	if (!allowed) {
		errors.format("%s(): PHP cannot read %s; it specifies an unknown or disallowed ImageMagick pseudo-format", name.c_str());
	}
	return allowed;
}

}
