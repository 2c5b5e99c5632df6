/* Encoding images in memory: blobs as strings, echoed to the output, or sent to the client. */
#include "common/file_policy.h"
#include "common/image_list.h"
#include "wand/image_format.h"
#include "wand/streams.h"

#include "SAPI.h"

namespace quillet {
namespace {

enum class Delivery { get, echo, display, stream };

/* Where the bytes go (a stream: the resource), and the format the script named for them, if any. */
struct Output {
	Delivery delivery;
	zval *stream = nullptr;
	const char *format = nullptr;
};

struct EncodedBlob {
	unsigned char *bytes = nullptr;
	size_t length = 0;

	~EncodedBlob()
	{
		if (bytes != nullptr) {
			MagickRelinquishMemory(bytes);
		}
	}
};

/* The mime type of a format; false after composing the refusal. */
bool find_mime_type(const char *format, LibraryText &mime, Deferred &errors)
{
	mime = MagickToMime(format);
	if (mime.empty()) {
		errors.format("%s(): a mime-type for the specified image format (%s) could not be found", format);
		return false;
	}
	return true;
}

void send_content_type(const char *mime)
{
	char line[100];
	sapi_header_line header{};
	header.line = line;
	header.line_len = std::min<size_t>(std::snprintf(line, sizeof line, "Content-type: %s", mime), sizeof line - 1);
	header.response_code = 200;
	sapi_header_op(SAPI_HEADER_REPLACE, &header);
}

/*
 * Hands the blob over: as the result, or written to the output (after the header, when displayed).
 * False when there was nothing to write; the reason is then composed.
 */
bool deliver_blob(zval *return_value, MagickWand *wand, const Output &output, const EncodedBlob &blob, const char *mime, Deferred &errors)
{
	Delivery delivery = output.delivery;
	if (delivery == Delivery::get) {
		if (blob.bytes != nullptr) {
			RETVAL_STRINGL(reinterpret_cast<const char *>(blob.bytes), blob.length);
		} else if (has_pending_exception(wand)) {
			RETVAL_FALSE;
		} else {
			RETVAL_EMPTY_STRING();
		}
		return true;
	}
	if (blob.bytes == nullptr || blob.length < 1) {
		if (!has_pending_exception(wand)) {
			errors.format("%s(): an unknown error occurred; the image BLOB to be output was empty");
			return false;
		}
		ExceptionType severity;
		LibraryText reason(MagickGetException(wand, &severity));
		if (reason.empty()) {
			errors.format("%s(): an unknown exception occurred");
		} else {
			errors.format("%s(): a MagickWand exception occurred: %s", reason.get());
		}
		return false;
	}
	if (delivery == Delivery::display) {
		send_content_type(mime);
	}
	if (delivery == Delivery::stream) {
		/* through the host's stream layer: a stream may have no descriptor (php://memory) */
		php_stream *stream = stream_of(output.stream);
		ssize_t written = stream != nullptr ? php_stream_write(stream, reinterpret_cast<const char *>(blob.bytes), blob.length) : 0;
		size_t whole = written > 0 ? static_cast<size_t>(written) : 0;
		if (whole < blob.length) {
			errors.format("%s(): only %zu of the %zu bytes encoded could be written to the stream", whole, blob.length);
			return false;
		}
	} else {
		php_write(blob.bytes, blob.length);
	}
	RETVAL_TRUE;
	return true;
}

/*
 * The current image in the format settled for it (ImageFormatFallback). Sending the header and the
 * bytes may run a script's callback (a warning's error handler, an output handler) that destroys the
 * wand: it is asked again (handle) before it is touched afterwards, and the caller refuses a closed one.
 */
bool encode_image(zval *return_value, MagickWand *wand, zval *handle, ssize_t index, const Output &output, const char *operation, Deferred &errors)
{
	Delivery delivery = output.delivery;
	ImageFormatFallback format;
	if (output.format != nullptr) {
		format.name(output.format);
	} else if (!format.apply(wand, index, operation, nullptr, errors)) {
		return false;
	}
	/* the library replaces the image's file name while encoding */
	LibraryText kept(MagickGetImageFilename(wand));
	LibraryText mime;
	EncodedBlob blob;
	bool encodes = format.encode(wand, [&] {
		BlobFormat encoding(wand, GetImageFromMagickWand(wand));
		/* the Content-type names the format the bytes are encoded in */
		if ((delivery == Delivery::display && !find_mime_type(encoding.name, mime, errors)) || !blob_encoding_allowed(wand, encoding, errors)) {
			return false;
		}
		if (!refused_unencodable(wand, encoding)) {
			blob.bytes = MagickGetImageBlob(wand, &blob.length);
		}
		return true;
	});
	if (!encodes) {
		return false;
	}
	bool delivered = deliver_blob(return_value, wand, output, blob, mime.get(), errors);
	if (!is_open(handle)) {
		return false;
	}
	if (delivered || delivery == Delivery::get) {
		if (!kept.empty()) {
			MagickSetImageFilename(wand, kept.get());
		}
		return format.restore(wand, index, errors) && delivered;
	}
	return false;
}

/* Every image, in the wand's format (or the one the script named). */
bool encode_images(zval *return_value, MagickWand *wand, zval *handle, ssize_t, const Output &output, const char *unformatted, Deferred &errors)
{
	Delivery delivery = output.delivery;
	LibraryText mime;
	{
		LibraryText wand_format(MagickGetFormat(wand));
		if (output.format == nullptr && !is_usable_format(wand_format.get())) {
			errors.fixed(unformatted);
			return false;
		}
		if (delivery == Delivery::display && !find_mime_type(wand_format.get(), mime, errors)) {
			return false;
		}
	}
	Image *first = GetFirstImageInList(GetImageFromMagickWand(wand));
	if (!blob_encoding_allowed(wand, output.format != nullptr ? BlobFormat(output.format) : BlobFormat(wand, first), errors)) {
		return false;
	}
	LibraryText kept(MagickGetFilename(wand));
	EncodedBlob blob;
	if (output.format != nullptr) {
		EncodingWindow window(wand, output.format, first);
		blob.bytes = MagickGetImagesBlob(wand, &blob.length);
	} else {
		blob.bytes = MagickGetImagesBlob(wand, &blob.length);
	}
	bool delivered = deliver_blob(return_value, wand, output, blob, mime.get(), errors);
	if (!is_open(handle)) {
		return false;
	}
	if ((delivered || delivery == Delivery::get) && !kept.empty()) {
		MagickSetFilename(wand, kept.get());
	}
	return delivered;
}

/* The six encoding functions: a wand without images answers FALSE. */
template <auto Encode, Delivery delivery, const char *text>
void encoding_function(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	MagickWand *wand = arguments.primary();
	ssize_t index;
	constexpr bool every = Encode == encode_images;
	if (!current_index(wand, index) || refuse_pinged(wand, every, every ? "MagickGetImagesBlob" : "MagickGetImageBlob")) {
		RETURN_FALSE;
	}
	Deferred errors;
	if (!Encode(return_value, wand, arguments.slot<0>().arg, index, Output{delivery}, text, errors)) {
		errors.raise();
	}
	if (!arguments.still_open()) {
		zval_ptr_dtor(return_value);
		ZVAL_NULL(return_value);
	}
}

/*
 * "s", optional: a format the script names for an encoding (none when empty). The library takes it as the prefix of a
 * name, so it must be a format name (letters and digits, two at least) and no coder that is never
 * used (file_policy.cpp); an unknown one fails as the library fails it.
 */
struct EncodingFormat : Optional<StringOrNull> {
	static bool before(slot &value)
	{
		if (value == nullptr || ZSTR_LEN(value) == 0) {
			return true;
		}
		const char *format = ZSTR_VAL(value);
		if (!FormatName::before(value)) {
			return false;
		}
		if (ZSTR_LEN(value) >= MaxTextExtent || !is_format_name(format) || is_refused_coder(format)) {
			reportf("%s(): PHP cannot encode in the format %s; it specifies an unknown or disallowed ImageMagick pseudo-format", format);
			return false;
		}
		return true;
	}
};

/*
 * The current image (or every image) encoded as the blob functions encode it, and written to a stream
 * the script opened, through the host's stream layer; with a format, in that format. TRUE, FALSE
 * for a wand without images, NULL after a reported failure. Writing may run a script's code (a
 * wrapper of its own, an error handler), after which the handles are asked for again.
 */
template <auto Encode, const char *text>
void stream_function(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Stream, EncodingFormat> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, stream, format] = arguments.values();
	ssize_t index;
	constexpr bool every = Encode == encode_images;
	if (!current_index(wand, index) || refuse_pinged(wand, every, every ? "MagickWriteImagesFile" : "MagickWriteImageFile")) {
		RETURN_FALSE;
	}
	Deferred errors;
	if (!Encode(return_value, wand, arguments.slot<0>().arg, index, Output{Delivery::stream, stream, format}, text, errors)) {
		errors.raise();
	}
	if (!arguments.still_open()) {
		zval_ptr_dtor(return_value);
		ZVAL_NULL(return_value);
	}
}

/* The mime type of the image's or the wand's format; a notice when there is none to look up. */
template <char *(*Format)(MagickWand *), const char *asked>
void mime_type(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	Deferred errors;
	{
		LibraryText format(Format(arguments.primary()));
		if (!is_usable_format(format.get())) {
			char shown[MaxTextExtent];
			std::snprintf(shown, sizeof shown, "%s", format.shown());
			format.release();
			noticef("%s(): a format may need to be set; the format returned by the %s function was \"%s\"", asked, shown);
			return;
		}
		LibraryText mime;
		if (find_mime_type(format.get(), mime, errors)) {
			RETVAL_STRING(mime.get());
		}
	}
	errors.raise();
}

constexpr char get_image_blob[] = "MagickGetImageBlob()";
constexpr char echo_image_blob[] = "MagickEchoImageBlob()";
constexpr char display_image[] = "MagickDisplayImage()";
constexpr char get_images_blob[] = "the MagickWand resource sent to this function did not have an image format set (via "
	"MagickSetFormat()); the MagickWand's image format must be set in order for MagickGetImagesBlob() to continue";
constexpr char echo_images_blob[] = "the MagickWand resource sent to this function did not have an image format set (via "
	"MagickSetFormat()); the MagickWand's image format must be set in order for MagickEchoImagesBlob() to continue";
constexpr char display_images[] = "the MagickWand resource sent to this function did not have an image format set (via "
	"MagickSetFormat()); the MagickWand's image format must be set in order for this MagickDisplayImages() to continue";
constexpr char write_image_file[] = "MagickWriteImageFile()";
constexpr char write_images_file[] = "the MagickWand resource sent to this function did not have an image format set (via "
	"MagickSetFormat()) and no format was given; one of them must be set in order for MagickWriteImagesFile() to continue";
constexpr char image_format_getter[] = "MagickGetImageFormat()";
constexpr char wand_format_getter[] = "MagickGetFormat()";

}

extern const zend_function_entry output_functions[] = {
	QL_FE(magickgetimageblob, encoding_function<encode_image, Delivery::get, get_image_blob>),
	QL_FE(magickechoimageblob, encoding_function<encode_image, Delivery::echo, echo_image_blob>),
	QL_FE(magickdisplayimage, encoding_function<encode_image, Delivery::display, display_image>),
	QL_FE(magickgetimagesblob, encoding_function<encode_images, Delivery::get, get_images_blob>),
	QL_FE(magickechoimagesblob, encoding_function<encode_images, Delivery::echo, echo_images_blob>),
	QL_FE(magickdisplayimages, encoding_function<encode_images, Delivery::display, display_images>),
	QL_FE(magickgetimagemimetype, mime_type<MagickGetImageFormat, image_format_getter>),
	QL_FE(magickgetmimetype, mime_type<MagickGetFormat, wand_format_getter>),

	/* the same encodings written to a stream the script opened */
	QL_FE(magickwriteimagefile, stream_function<encode_image, write_image_file>),
	QL_FE(magickwriteimagesfile, stream_function<encode_images, write_images_file>),
	ZEND_FE_END
};

}
