/* Operations that change the size, shape, orientation or framing of the current image. */
#include "common/handlers.h"
#include "common/image_list.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quillet {
namespace {

constexpr char rotate_usage[] = "%s(): error in function call: function requires a MagickWand resource, a background color "
	"PixelWand resource (or ImageMagick color string), and the desired degrees of rotation";
constexpr char shear_usage[] = "%s(): error in function call: function requires a MagickWand resource, a background color "
	"PixelWand resource (or ImageMagick color string), and x and y shear values";
constexpr char border_usage[] = "%s(): error in function call: function requires a MagickWand resource, a bordercolor "
	"PixelWand resource (or ImageMagick color string), and the desired border width and height";
constexpr char frame_usage[] = "%s(): error in function call: function requires a MagickWand resource, a matte color "
	"PixelWand resource (or ImageMagick color string), the desired frame width and height, and the desired inner and "
	"outer bevel sizes";
constexpr char new_image_usage[] = "%s(): error in function call: function requires a MagickWand resource, a desired image "
	"width and height, and an optional background color PixelWand resource or ImageMagick color string";

/*
 * Rolling is periodic, so the offsets are taken modulo the image's size: the library steps a huge
 * offset down one image size at a time, which for PHP_INT_MIN takes longer than any request lives.
 */
MagickBooleanType roll_image(MagickWand *wand, zend_long x, zend_long y)
{
	zend_long width = static_cast<zend_long>(MagickGetImageWidth(wand));
	zend_long height = static_cast<zend_long>(MagickGetImageHeight(wand));
	return MagickRollImage(wand, width > 0 ? x % width : x, height > 0 ? y % height : y);
}

/* A border needs at least one side of a pixel or more, compared before truncation. */
void magickborderimage(INTERNAL_FUNCTION_PARAMETERS)
{
	CountedArguments<MagickWand, AColour, AsExtent, AsExtent> arguments;
	if (!arguments.take(execute_data, border_usage)) {
		return;
	}
	if (!(arguments.slot<1>() >= 1 || arguments.slot<2>() >= 1)) {
		report("cannot create an image border smaller than 1 pixel in width and height");
		return;
	}
	if (arguments.resolve()) {
		RETVAL_BOOL(arguments.apply(library::MagickBorderImage) == MagickTrue);
	}
}

/* A new image of at least 1 x 1 pixels, made the current image. */
void magicknewimage(INTERNAL_FUNCTION_PARAMETERS)
{
	CountedArguments<MagickWand, AsExtent, AsExtent, Optional<ColourArgument<false, &background_texts>>> arguments;
	if (!arguments.take(execute_data, new_image_usage)) {
		return;
	}
	if (!(arguments.slot<0>() >= 1 && arguments.slot<1>() >= 1)) {
		report("cannot create an image smaller than 1 x 1 pixels in area");
		return;
	}
	if (!arguments.resolve()) {
		return;
	}
	Colour &background = arguments.slot<2>();
	if (background.wand == nullptr) {
		/* left out: a PixelWand as the library makes it */
		if (!background.take_temporary()) {
			report(background_texts.cannot_create);
			return;
		}
	}
	MagickWand *wand = arguments.primary();
	ssize_t index = library::MagickGetImageIndex(wand);
	if (has_pending_exception(wand)) {
		index = -1;
	}
	MagickClearException(wand);
	if (arguments.apply(library::MagickNewImage) == MagickTrue && library::MagickSetImageIndex(wand, index + 1) == MagickTrue) {
		RETURN_TRUE;
	}
	Deferred errors;
	QL_COMPOSE_API_EXCEPTION(errors, wand, "%s(): C API unable to create new image of desired color");
	arguments.release();
	errors.raise();
}

/*
 * A crop that cuts the image into several tiles, then a resize of them: the library resizes the
 * first tile only and loses the others (with their memory). The crop comes first here, then each
 * tile is resized on its own, so every tile is kept.
 */
MagickWand *transform_image(MagickWand *wand, const char *crop, const char *geometry)
{
	if (crop == nullptr || geometry == nullptr) {
		return library::MagickTransformImage(wand, crop, geometry);
	}
	MagickWand *tiles = library::MagickTransformImage(wand, crop, nullptr);
	if (tiles == nullptr || MagickGetNumberImages(tiles) < 2) {
		MagickWand *transformed = tiles != nullptr ? library::MagickTransformImage(tiles, nullptr, geometry) : nullptr;
		if (tiles != nullptr) {
			DestroyMagickWand(tiles);
		}
		return transformed;
	}
	MagickWand *transformed = NewMagickWand();
	MagickResetIterator(tiles);
	while (MagickNextImage(tiles) == MagickTrue) {
		MagickWand *tile = library::MagickTransformImage(tiles, nullptr, geometry);
		if (tile == nullptr) {
			DestroyMagickWand(transformed);
			transformed = nullptr;
			break;
		}
		MagickAddImage(transformed, tile);
		DestroyMagickWand(tile);
	}
	DestroyMagickWand(tiles);
	return transformed;
}

/* Crops or resizes by geometry strings into a new wand; at least one of them must say something. */
void magicktransformimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource, StringOrNull, StringOrNull> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [handle, crop, geometry] = arguments.values();
	if (crop == nullptr && geometry == nullptr) {
		report(no_geometry);
		return;
	}
	if (MagickWand *wand = take_wand<MagickWand>(handle)) {
		deliver_new_wand(return_value, transform_image(wand, crop, geometry));
	}
}

/*
 * The image turned as its orientation says, which is then top-left, so that a writer records that
 * and the image is not turned again; the EXIF property the reader left says so too.
 */
MagickBooleanType auto_orient_image(MagickWand *wand)
{
	if (MagickAutoOrientImage(wand) != MagickTrue || MagickSetImageOrientation(wand, TopLeftOrientation) != MagickTrue) {
		return MagickFalse;
	}
	if (char *recorded = MagickGetImageProperty(wand, "exif:Orientation")) {
		MagickRelinquishMemory(recorded);
		return MagickSetImageProperty(wand, "exif:Orientation", "1");
	}
	return MagickTrue;
}

/* A liquid rescale's largest step across a seam, and the rigidity of its seams. */
inline constexpr char rigidity_name[] = "rigidity";
inline double extent_bound() { return static_cast<double>(max_extent); }
/* a negative step sizes the carver's rigidity mask below nothing, and it crashes */
constexpr char seam_step_message[] = "%s(): value of delta_x argument (%g) was invalid. It must match \"0 <= delta_x <= %0.0f\"";
using SeamStep = InRange<line_kernel_bound, seam_step_message>;
using Rigidity = Bounded<rigidity_name, extent_bound>;

/* A deskew's threshold, as a sample value. */
inline constexpr char threshold_name[] = "threshold";
using DeskewThreshold = Bounded<threshold_name, extent_bound>;

/*
 * A deskew measures the image's angle in two matrices of (columns / 8, up to a power of 2) x rows
 * samples. Where the library's limits leave room for them neither in memory nor on disk, its matrix
 * code gives back memory it never took, and a later release ends the process on an assertion: FALSE
 * instead, with the library's reason for a matrix it cannot have.
 */
/* Whether the library grants a resource of the size: within its limit (the area's is not added up). */
bool resource_fits(ResourceType type, MagickSizeType size)
{
	MagickSizeType limit = GetMagickResourceLimit(type);
	MagickSizeType used = type == AreaResource ? 0 : GetMagickResource(type);
	return limit == MagickResourceInfinity || (used < limit && size < limit - used);
}

MagickBooleanType deskew_image(MagickWand *wand, double threshold)
{
	if (MagickGetNumberImages(wand) > 0) {
		MagickSizeType width = 1;
		while (width < (MagickGetImageWidth(wand) + 7) / 8) {
			width <<= 1;
		}
		MagickSizeType length = width * MagickGetImageHeight(wand) * sizeof(unsigned short);
		bool in_memory = resource_fits(AreaResource, length) && resource_fits(MemoryResource, 2 * length);
		if (!in_memory && !resource_fits(DiskResource, 2 * length)) {
			leave_reason(wand, "MagickDeskewImage", CacheError, "CacheResourcesExhausted", "matrix cache");
			return MagickFalse;
		}
	}
	return MagickDeskewImage(wand, threshold);
}

/*
 * A Fourier transform works on the image padded to a square of its larger side, made even: a
 * 1x16000 image costs as much as a 16000x16000 one, minutes. A call of more steps than this (the
 * square's pixels) is refused.
 */
constexpr double fourier_step_budget = 67108864.0; /* 2^26, a square of 8192 */

bool affordable_transform(MagickWand *wand)
{
	if (MagickGetNumberImages(wand) == 0) {
		return true;
	}
	auto padded = static_cast<unsigned long>(std::max(MagickGetImageWidth(wand), MagickGetImageHeight(wand)));
	padded += padded % 2;
	return within_budget(static_cast<double>(padded) * static_cast<double>(padded), fourier_step_budget,
		"%s(): a Fourier transform of an image padded to %lux%lu pixels would take %.3g steps, more than the %.3g a call may take", padded,
		padded);
}

MagickBooleanType forward_fourier_transform(MagickWand *wand, MagickBooleanType magnitude)
{
	return affordable_transform(wand) ? MagickForwardFourierTransformImage(wand, magnitude) : MagickFalse;
}

/*
 * An inverse transform of a magnitude and a phase image: the library takes the phase wand's images
 * without asking whether there are any.
 */
MagickBooleanType inverse_fourier_transform(MagickWand *magnitude, MagickWand *phase, MagickBooleanType is_magnitude)
{
	if (MagickGetNumberImages(phase) == 0) {
		leave_reason(magnitude, "MagickInverseFourierTransformImage", WandError, "ContainsNoImages", "the phase wand");
		return MagickFalse;
	}
	if (!affordable_transform(magnitude) || !affordable_transform(phase)) {
		return MagickFalse;
	}
	return MagickInverseFourierTransformImage(magnitude, phase, is_magnitude);
}

/*
 * Distortions. The library reads as many numbers as a method wants without asking how many there
 * are (a polynomial its order from an empty array, a cylinder its field of view), walks control
 * points in fours past the end of a count that is not a multiple, and casts the numbers into sizes
 * and loop bounds unchecked: an arc of 1e300 degrees loops for ever, a NaN or a resize of -1 makes
 * sizes of nothing or of everything. So the count is checked against the method and every number
 * must be finite and within the largest extent an image can have.
 */
struct DistortionShape {
	DistortImageMethod method;
	size_t minimum;
	size_t maximum; /* 0: no upper bound */
	size_t group;   /* the numbers after the first `lead` come in groups of this many */
	size_t lead;
	const char *takes;
};

constexpr size_t no_maximum = 0;
constexpr char control_points[] = "4 numbers (u,v,x,y) for each control point, at least one point";

constexpr DistortionShape distortion_shapes[] = {
	{AffineDistortion, 4, no_maximum, 4, 0, control_points},
	{AffineProjectionDistortion, 6, 6, 1, 0, "6 numbers (sx,rx,ry,sy,tx,ty)"},
	{ScaleRotateTranslateDistortion, 1, 7, 1, 0, "1 to 7 numbers ([x,y] [scale [scale]] angle [new x,new y])"},
	{PerspectiveDistortion, 4, no_maximum, 4, 0, control_points},
	{PerspectiveProjectionDistortion, 8, 8, 1, 0, "8 numbers (the coefficients of the projection)"},
	{BilinearForwardDistortion, 4, no_maximum, 4, 0, control_points},
	{BilinearReverseDistortion, 4, no_maximum, 4, 0, control_points},
	{PolynomialDistortion, 5, no_maximum, 4, 1, "the order, then 4 numbers (u,v,x,y) for each control point"},
	{ArcDistortion, 0, 4, 1, 0, "0 to 4 numbers (arc angle, rotation, top radius, bottom radius)"},
	{PolarDistortion, 0, 6, 1, 0, "0 to 6 numbers but not 3 (radii, centre, angles)"},
	{DePolarDistortion, 0, 8, 1, 0, "0 to 8 numbers but not 3 (radii, centre, angles, size)"},
	{Cylinder2PlaneDistortion, 1, 1, 1, 0, "1 number (the field of view in degrees)"},
	{Plane2CylinderDistortion, 1, 1, 1, 0, "1 number (the field of view in degrees)"},
	{BarrelDistortion, 3, 10, 1, 0, "3, 4, 5, 6, 8 or 10 numbers (the coefficients and the centre)"},
	{BarrelInverseDistortion, 3, 10, 1, 0, "3, 4, 5, 6, 8 or 10 numbers (the coefficients and the centre)"},
	{ShepardsDistortion, 4, no_maximum, 4, 0, control_points},
	{ResizeDistortion, 2, 2, 1, 0, "2 numbers (the width and height, from 0)"},
};

const DistortionShape &distortion_shape(DistortImageMethod method)
{
	for (const DistortionShape &shape : distortion_shapes) {
		if (shape.method == method) {
			return shape;
		}
	}
	return distortion_shapes[0];
}

bool count_fits(const DistortionShape &shape, size_t count)
{
	if (count < shape.minimum || (shape.maximum != no_maximum && count > shape.maximum)) {
		return false;
	}
	if ((count - shape.lead) % shape.group != 0) {
		return false;
	}
	bool polar = shape.method == PolarDistortion || shape.method == DePolarDistortion;
	bool barrel = shape.method == BarrelDistortion || shape.method == BarrelInverseDistortion;
	return !(polar && count == 3) && !(barrel && (count == 7 || count == 9));
}

/* "a" of the numbers a distortion takes: finite, within the extents (a resize's from 0). */
struct DistortionNumbers : DoubleArray {
	static bool after(slot &value, Deferred &errors)
	{
		DoubleArray::after(value, errors);
		for (size_t at = 0; at < value.values.count; at++) {
			double number = value.values.items[at];
			if (!(std::fabs(number) <= static_cast<double>(max_extent))) {
				errors.format("%s(): the distortion's number at position %lu (%g) was invalid. It must be a finite number from -%0.0f to %0.0f",
					static_cast<unsigned long>(at), number, static_cast<double>(max_extent), static_cast<double>(max_extent));
				return false;
			}
		}
		return true;
	}
};

/*
 * The image's viewport and scale settings (distort:viewport, distort:scale) size the result
 * themselves: beyond the largest extent an image can have, the library's sizes overflow. Such a
 * distortion is answered FALSE, with the reason on the wand. A best fit adds its own size to the
 * viewport's; the library's limits bound that.
 */
struct DistortionOutput {
	double width, height, x, y;
};

DistortionOutput distortion_output(MagickWand *wand)
{
	double scale = 1.0;
	if (char *text = MagickGetImageArtifact(wand, "distort:scale")) {
		scale = std::fabs(std::strtod(text, nullptr));
		MagickRelinquishMemory(text);
	}
	RectangleInfo geometry{MagickGetImageWidth(wand), MagickGetImageHeight(wand), 0, 0};
	if (char *text = MagickGetImageArtifact(wand, "distort:viewport")) {
		ParseAbsoluteGeometry(text, &geometry);
		MagickRelinquishMemory(text);
	}
	return {scale * static_cast<double>(geometry.width), scale * static_cast<double>(geometry.height),
		scale * static_cast<double>(geometry.x), scale * static_cast<double>(geometry.y)};
}

bool within_extents(const DistortionOutput &output)
{
	double limit = static_cast<double>(max_extent);
	return output.width <= limit && output.height <= limit && std::fabs(output.x) <= limit && std::fabs(output.y) <= limit;
}

/*
 * Shepard's distortion weighs every control point for every pixel of the result: two thousand
 * points over a 1000x1000 image take minutes. A call of more steps than this is refused.
 */
constexpr double shepards_step_budget = 268435456.0; /* 2^28 */

void magickdistortimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Enum<DistortImageMethod>, DistortionNumbers, Bool> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, method, count, numbers, bestfit] = arguments.values();
	const DistortionShape &shape = distortion_shape(method);
	if (!count_fits(shape, count)) {
		arguments.release();
		reportf("%s(): the distortion method takes %s; the array holds %lu", shape.takes, static_cast<unsigned long>(count));
		return;
	}
	for (size_t at = 0; method == ResizeDistortion && at < count; at++) {
		if (double number = numbers[at]; number < 0.0) {
			arguments.release();
			reportf("%s(): the distortion's number at position %lu (%g) was invalid. A resize's width and height must be from 0 to %0.0f",
				static_cast<unsigned long>(at), number, static_cast<double>(max_extent));
			return;
		}
	}
	if (MagickGetNumberImages(wand) > 0) {
		DistortionOutput output = distortion_output(wand);
		if (!within_extents(output)) {
			leave_reason(wand, "MagickDistortImage", ImageError, "the distortion's viewport or scale makes an image larger than any image can be",
				GetImageFromMagickWand(wand)->filename);
			RETURN_FALSE;
		}
		double steps = output.width * output.height * static_cast<double>(count / 4);
		if (method == ShepardsDistortion && steps > shepards_step_budget) {
			arguments.release();
			RETVAL_FALSE;
			reportf("%s(): a Shepards distortion of %lu points over %.0f pixels would take %.3g steps, more than the %.3g a call may take",
				static_cast<unsigned long>(count / 4), output.width * output.height, steps, shepards_step_budget);
			return;
		}
	}
	/* an empty array hands over no values: the library then reads none */
	static const double none[1] = {0.0};
	RETURN_BOOL(MagickDistortImage(wand, method, count, numbers != nullptr ? numbers : none, bestfit) == MagickTrue);
}

/*
 * A liquid rescale carves one seam of pixels at a time, each over the whole image: a 4000x3000
 * picture halved in width carves 2000 seams of 12 million pixels. A call that would take more steps
 * than this (pixels of the larger of the image and the result, times the seams) is refused.
 */
constexpr double seam_step_budget = 17179869184.0; /* 2^34, some 20 seconds */

MagickBooleanType liquid_rescale_image(MagickWand *wand, size_t columns, size_t rows, double delta_x, double rigidity)
{
	/* the carver is handed the image's pixels */
	if (refuse_pinged(wand, false, "MagickLiquidRescaleImage")) {
		return MagickFalse;
	}
	if (MagickGetNumberImages(wand) > 0) {
		double width = static_cast<double>(MagickGetImageWidth(wand));
		double height = static_cast<double>(MagickGetImageHeight(wand));
		/* the carver crashes on an image one pixel wide or high (the library resizes for results of 2 or less) */
		bool carved = columns > 2 && rows > 2 && !(columns == MagickGetImageWidth(wand) && rows == MagickGetImageHeight(wand));
		if (carved && (width < 2 || height < 2)) {
			leave_reason(wand, "MagickLiquidRescaleImage", ImageError, "a liquid rescale needs an image of 2 pixels or more each way",
				GetImageFromMagickWand(wand)->filename);
			return MagickFalse;
		}
		double seams = std::fabs(width - static_cast<double>(columns)) + std::fabs(height - static_cast<double>(rows));
		double pixels = std::max(width, static_cast<double>(columns)) * std::max(height, static_cast<double>(rows));
		if (!within_budget(pixels * seams, seam_step_budget,
			    "%s(): a liquid rescale of %.0f seams over %.0f pixels would take %.3g steps, more than the %.3g a call may take", seams,
			    pixels)) {
			return MagickFalse;
		}
	}
	return MagickLiquidRescaleImage(wand, columns, rows, delta_x, rigidity);
}

}

extern const zend_function_entry geometry_functions[] = {
	QL_FE(magickresizeimage, wrap<library::MagickResizeImage, Wand, Extent, Extent, Enum<FilterTypes>, Double>),
	QL_FE(magickresampleimage, wrap<library::MagickResampleImage, Wand, Double, Double, Enum<FilterTypes>, Double>),
	QL_FE(magickscaleimage, wrap<MagickScaleImage, Wand, Extent, Extent>),
	QL_FE(magicksampleimage, wrap<MagickSampleImage, Wand, Extent, Extent>),
	QL_FE(magickthumbnailimage, wrap<MagickThumbnailImage, Wand, Extent, Extent>),
	QL_FE(magickcropimage, wrap<MagickCropImage, Wand, Extent, Extent, Offset, Offset>),
	QL_FE(magickchopimage, wrap<MagickChopImage, Wand, Extent, Extent, Offset, Offset>),
	QL_FE(magickshaveimage, wrap<MagickShaveImage, Wand, LongExtent, LongExtent>),
	QL_FE(magickspliceimage, wrap<MagickSpliceImage, Wand, LongExtent, LongExtent, Offset, Offset>),
	QL_FE(magicktrimimage, wrap<MagickTrimImage, Wand, Optional<Double>>),
	QL_FE(magickrollimage, wrap<roll_image, Wand, Long, Long>),
	QL_FE(magickrotateimage, wrap_counted<MagickRotateImage, rotate_usage, MagickWand, AColour, AsDouble>),
	QL_FE(magickshearimage, wrap_counted<MagickShearImage, shear_usage, MagickWand, AColour, AsDouble, AsDouble>),
	QL_FE(magickaffinetransformimage, wrap<MagickAffineTransformImage, Wand, Drawing>),
	QL_FE(magickflipimage, wrap<MagickFlipImage, Wand>),
	QL_FE(magickflopimage, wrap<MagickFlopImage, Wand>),
	QL_FE(magickmagnifyimage, wrap<MagickMagnifyImage, Wand>),
	QL_FE(magickminifyimage, wrap<MagickMinifyImage, Wand>),
	QL_FE(magickborderimage, magickborderimage),
	QL_FE(magickframeimage, wrap_counted<library::MagickFrameImage, frame_usage, MagickWand, AColour, AsExtent, AsExtent, AsOffset, AsOffset>),
	QL_FE(magickraiseimage, wrap<MagickRaiseImage, Wand, Extent, Extent, Offset, Offset, Optional<Bool, true>>),
	QL_FE(magicktransformimage, magicktransformimage),
	QL_FE(magickresetimagepage, wrap<MagickResetImagePage, Wand, Optional<StringOrNull>>),
	QL_FE(magicknewimage, magicknewimage),
	/* orientation */
	QL_FE(magickautoorientimage, wrap<auto_orient_image, Wand>),
	/* geometry of the later MagickWand API */
	QL_FE(magickextentimage, wrap<MagickExtentImage, Wand, Extent, Extent, Offset, Offset>),
	QL_FE(magickadaptiveresizeimage, wrap<MagickAdaptiveResizeImage, Wand, Extent, Extent>),
	QL_FE(magickliquidrescaleimage, wrap<liquid_rescale_image, Wand, Extent, Extent, SeamStep, Rigidity>),
	QL_FE(magicktransposeimage, wrap<MagickTransposeImage, Wand>),
	QL_FE(magicktransverseimage, wrap<MagickTransverseImage, Wand>),
	QL_FE(magickdeskewimage, wrap<deskew_image, Wand, DeskewThreshold>),
	QL_FE(magickdistortimage, magickdistortimage),
	QL_FE(magickregionofinterestimage, wrap<library::MagickRegionOfInterestImage, Wand, Extent, Extent, Offset, Offset>),
	QL_FE(magickforwardfouriertransformimage, wrap<forward_fourier_transform, Wand, Bool>),
	QL_FE(magickinversefouriertransformimage, wrap<inverse_fourier_transform, Wand, Wand, Bool>),
	ZEND_FE_END
};

}
