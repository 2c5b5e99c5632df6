/* TIFF images that the library's decoder cannot read safely, recognised before it tries. */
#ifndef QUILLET_COMMON_TIFF_CHECK_H
#define QUILLET_COMMON_TIFF_CHECK_H

#include <cstddef>

namespace quillet {

bool is_tiff_coder(const char *coder);

/*
 * A palette image with more than one sample a pixel, in a file (or the file its suffix names), an open
 * file or a blob.
 */
bool tiff_file_is_unsafe(const char *path);
bool tiff_descriptor_is_unsafe(int descriptor);
bool tiff_blob_is_unsafe(const void *blob, size_t length);

}

#endif
