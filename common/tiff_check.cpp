/*
 * The library's TIFF decoder writes past the end of its buffer on a palette image that carries more
 * than one sample per pixel (a palette with alpha): a file of a few hundred bytes corrupts the heap
 * of the process that reads it. Such an image is recognised from the TIFF's own tag directories
 * before the library decodes it, and refused.
 */
#include "common/tiff_check.h"
#include "common/conversions.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace quillet {
namespace {

/* Bytes at offsets, from memory or from a file; false past the end. */
class Bytes {
public:
	Bytes(const void *data, size_t length) : data_(static_cast<const unsigned char *>(data)), length_(length) {}
	explicit Bytes(std::FILE *file) : file_(file) {}
	explicit Bytes(int descriptor) : descriptor_(descriptor) {}

	bool read(uint64_t offset, unsigned char *into, size_t count) const
	{
		if (descriptor_ >= 0) {
			return offset < static_cast<uint64_t>(LONG_MAX)
				&& pread(descriptor_, into, count, static_cast<off_t>(offset)) == static_cast<ssize_t>(count);
		}
		if (file_ != nullptr) {
			return offset < static_cast<uint64_t>(LONG_MAX) && std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0
				&& std::fread(into, 1, count, file_) == count;
		}
		if (offset > length_ || count > length_ - offset) {
			return false;
		}
		std::memcpy(into, data_ + offset, count);
		return true;
	}

private:
	const unsigned char *data_ = nullptr;
	size_t length_ = 0;
	std::FILE *file_ = nullptr;
	int descriptor_ = -1;
};

class TiffDirectories {
public:
	explicit TiffDirectories(const Bytes &bytes) : bytes_(bytes) {}

	/* Whether some directory describes a palette image with several samples a pixel. */
	bool palette_with_extra_samples()
	{
		unsigned char header[16];
		if (!bytes_.read(0, header, 8)) {
			return false;
		}
		if (header[0] == 'I' && header[1] == 'I') {
			big_endian_ = false;
		} else if (header[0] == 'M' && header[1] == 'M') {
			big_endian_ = true;
		} else {
			return false;
		}
		uint64_t version = number(header + 2, 2);
		uint64_t directory;
		if (version == 42) {
			directory = number(header + 4, 4);
		} else if (version == 43 && bytes_.read(0, header, 16)) {
			big_ = true;
			directory = number(header + 8, 8);
		} else {
			return false;
		}
		/* a chain of directories may loop: a bounded number of them is looked at */
		for (int seen = 0; directory != 0 && seen < 4096; seen++) {
			if (!directory_is_safe(directory)) {
				return true;
			}
		}
		return false;
	}

private:
	uint64_t number(const unsigned char *at, size_t width) const
	{
		uint64_t value = 0;
		for (size_t i = 0; i < width; i++) {
			value |= static_cast<uint64_t>(at[big_endian_ ? width - 1 - i : i]) << (8 * i);
		}
		return value;
	}

	/* Reads one directory and moves on to the next; false when it describes a palette with extra samples. */
	bool directory_is_safe(uint64_t &directory)
	{
		size_t count_width = big_ ? 8 : 2;
		size_t entry_width = big_ ? 20 : 12;
		unsigned char field[20];
		if (!bytes_.read(directory, field, count_width)) {
			directory = 0;
			return true;
		}
		uint64_t entries = number(field, count_width);
		uint64_t photometric = 0;
		uint64_t samples = 1;
		for (uint64_t at = 0; at < entries && at < 65536; at++) {
			if (!bytes_.read(directory + count_width + at * entry_width, field, entry_width)) {
				directory = 0;
				break;
			}
			uint64_t tag = number(field, 2);
			uint64_t type = number(field + 2, 2);
			const unsigned char *value = field + (big_ ? 12 : 8);
			/* SHORT (3) or LONG (4) values, held in the entry itself */
			uint64_t held = type == 3 ? number(value, 2) : type == 4 ? number(value, 4) : 0;
			if (tag == 262) {
				photometric = held;
			} else if (tag == 277) {
				samples = held;
			}
		}
		constexpr uint64_t palette = 3;
		if (photometric == palette && samples > 1) {
			return false;
		}
		unsigned char next[8];
		uint64_t after = directory + count_width + entries * entry_width;
		directory = entries < 65536 && bytes_.read(after, next, big_ ? 8 : 4) ? number(next, big_ ? 8 : 4) : 0;
		return true;
	}

	const Bytes &bytes_;
	bool big_endian_ = false;
	bool big_ = false;
};

}

bool is_tiff_coder(const char *coder)
{
	return is_one_of(coder, {"TIFF", "TIF", "TIFF64", "PTIF"});
}

bool tiff_file_is_unsafe(const char *path)
{
	std::FILE *file = std::fopen(path, "rb");
	/* the library reads "x.tif" for "x.tif[0]" when no file has the whole name */
	char shorter[4096];
	const char *bracket = std::strrchr(path, '[');
	if (file == nullptr && bracket != nullptr && static_cast<size_t>(bracket - path) < sizeof shorter) {
		std::snprintf(shorter, sizeof shorter, "%.*s", static_cast<int>(bracket - path), path);
		file = std::fopen(shorter, "rb");
	}
	if (file == nullptr) {
		return false;
	}
	Bytes bytes(file);
	bool unsafe = TiffDirectories(bytes).palette_with_extra_samples();
	std::fclose(file);
	return unsafe;
}

bool tiff_descriptor_is_unsafe(int descriptor)
{
	Bytes bytes(descriptor);
	return TiffDirectories(bytes).palette_with_extra_samples();
}

bool tiff_blob_is_unsafe(const void *blob, size_t length)
{
	Bytes bytes(blob, length);
	return TiffDirectories(bytes).palette_with_extra_samples();
}

}
