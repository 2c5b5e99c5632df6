/* Reading images into a MagickWand: files (with format prefixes), blobs, pings. */
#include "common/file_policy.h"
#include "wand/image_format.h"

#include <strings.h>

namespace quillet {
namespace {

/*
 * The index the first image read will take: after the current image, or where the empty wand's
 * query leaves it. That query's exception is cleared, so a failed read reports its own reason.
 */
ssize_t index_after_current(MagickWand *wand)
{
	ssize_t index = deprecated::MagickGetImageIndex(wand);
	if (has_pending_exception(wand)) {
		MagickClearException(wand);
		return index;
	}
	return index + 1;
}

/*
 * An "fx:" property (a PNG text chunk, a MIFF header key of that name) is an expression the library
 * evaluates, and replaces, whenever the property is asked for, and its writers then read freed memory
 * over it: such properties of the images in the wand are deleted as soon as they are read. The list is
 * walked through its images, so the wand's position is left as it is.
 */
void forget_expression_properties(MagickWand *wand)
{
	for (Image *image = GetFirstImageInList(GetImageFromMagickWand(wand)); image != nullptr; image = GetNextImageInList(image)) {
		/* one at a time: a deletion ends the walk through the properties */
		for (bool deleted = true; deleted;) {
			deleted = false;
			ResetImagePropertyIterator(image);
			for (const char *name = GetNextImageProperty(image); name != nullptr; name = GetNextImageProperty(image)) {
				if (strncasecmp(name, "fx:", 3) == 0) {
					char doomed[MaxTextExtent];
					CopyMagickString(doomed, name, sizeof doomed);
					deleted = DeleteImageProperty(image, doomed) == MagickTrue;
					break;
				}
			}
		}
	}
}

/*
 * The read routine. The position ends on the last image of the list (a name without prefix) or on
 * the last image read (a prefixed name); a wand that was empty takes over the first image's format.
 * False when the read failed: refusals and prefixed failures are composed into the errors, plain
 * failures stay on the wand.
 */
bool read_image(MagickWand *wand, const char *name, Deferred &errors)
{
	ReadName target;
	if (!check_read_name(name, target, errors) || !check_read_coder(wand, target.for_library(), target.resolved.path, name, errors)) {
		return false;
	}
	if (!target.prefixed()) {
		bool was_empty = MagickGetNumberImages(wand) < 1;
		ssize_t start = was_empty ? 0 : index_after_current(wand);
		if (MagickReadImage(wand, target.resolved.path) != MagickTrue) {
			return false;
		}
		forget_expression_properties(wand);
		if (deprecated::MagickSetImageIndex(wand, start) == MagickTrue) {
			if (was_empty) {
				LibraryText format(MagickGetImageFormat(wand));
				if (is_usable_format(format.get())) {
					MagickSetFormat(wand, format.get());
				}
			}
			while (MagickNextImage(wand) == MagickTrue) {
			}
		}
		MagickClearException(wand);
		return true;
	}
	ssize_t start = index_after_current(wand);
	size_t before = MagickGetNumberImages(wand);
	if (MagickReadImage(wand, target.for_library()) != MagickTrue) {
		QL_COMPOSE_API_EXCEPTION(errors, wand, "%s(): C API cannot read the format \"%s\"", name);
		return false;
	}
	forget_expression_properties(wand);
	if (deprecated::MagickSetImageIndex(wand, start) == MagickTrue) {
		size_t added = MagickGetNumberImages(wand) - before;
		for (size_t step = 1; step < added && MagickNextImage(wand) == MagickTrue; step++) {
		}
	}
	MagickClearException(wand);
	return true;
}

/* An array of names, refused before the wand is looked at when it is empty. */
struct ImageNames : Array {
	static bool before(slot &value)
	{
		if (zend_hash_num_elements(Z_ARRVAL_P(value)) < 1) {
			reportf("%s(): function requires an array containing at least 1 image filename");
			return false;
		}
		return true;
	}
};

void magickreadimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, NonEmptyString> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, name] = arguments.values();
	Deferred errors;
	if (read_image(wand, name, errors)) {
		RETURN_TRUE;
	}
	errors.raise();
}

void magickreadimages(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, ImageNames> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, names] = arguments.values();
	int read = 0;
	zval *element;
	ZEND_HASH_FOREACH_VAL(names, element) {
		zend_string *spare;
		zend_string *name = zval_get_tmp_string(element, &spare);
		/* a __toString or a warning's error handler may have destroyed the wand */
		if (!is_open(arguments.slot<0>().arg)) {
			zend_tmp_string_release(spare);
			arguments.still_open();
			return;
		}
		Deferred errors;
		bool ok = ZSTR_LEN(name) > 0 && read_image(wand, ZSTR_VAL(name), errors);
		bool empty = ZSTR_LEN(name) == 0;
		zend_tmp_string_release(spare);
		if (!ok) {
			if (empty) {
				reportf("%s(): image filename at index %d of argument array was empty", read);
			}
			errors.raise();
			return;
		}
		read++;
	} ZEND_HASH_FOREACH_END();
	RETURN_TRUE;
}

void magickreadimageblob(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Blob> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, bytes, length] = arguments.values();
	Deferred refusal;
	bool read = false;
	if (!check_blob_coder(wand, bytes, length, refusal) || !read_blob_as_named(wand, bytes, length, read, refusal)) {
		refusal.raise();
		return;
	}
	if (!read) {
		QL_REPORT_API_EXCEPTION(wand, "%s(): C API unable to read the supplied BLOB argument");
		return;
	}
	forget_expression_properties(wand);
	MagickClearException(wand);
	MagickResetIterator(wand);
	RETURN_TRUE;
}

void not_yet_implemented(INTERNAL_FUNCTION_PARAMETERS)
{
	reportf("%s(): This function is not yet implemented");
}

}

extern const zend_function_entry reading_functions[] = {
	QL_FE(magickreadimage, magickreadimage),
	QL_FE(magickreadimages, magickreadimages),
	QL_FE(magickreadimageblob, magickreadimageblob),
	QL_FE(magickpingimage, with_readable_file<MagickWand, MagickPingImage>),
	/* one stub answers for both */
	QL_FE(magickreadimagefile, not_yet_implemented),
	QL_FE(magickwriteimagefile, not_yet_implemented),
	ZEND_FE_END
};

}
