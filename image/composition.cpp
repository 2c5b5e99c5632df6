/* Operations over a wand's image list, comparisons, composites and the texts of the current image. */
#include "common/handlers.h"
#include "common/image_list.h"
#include "draw/drawing_files.h"

#include <algorithm>
#include <cmath>

namespace quillet {
namespace {

/*
 * A morph makes every frame a whole image of its own, some 26 KB of the library's memory however
 * small the pictures, and the library sets no bound: a count of millions takes all the server's
 * memory or minutes of work. Past this many images in the result, no wand, as when the library
 * makes none.
 */
constexpr size_t morph_image_limit = 10000;

MagickWand *morph_images(MagickWand *wand, size_t frames)
{
	size_t count = MagickGetNumberImages(wand);
	/* count images and frames between each pair; one image alone is repeated frames times */
	bool too_many = count > morph_image_limit ? frames > 0
		: count > 1 ? frames > (morph_image_limit - count) / (count - 1) : frames > morph_image_limit;
	return too_many ? nullptr : MagickMorphImages(wand, frames);
}

/*
 * The library composes a tile with alpha (or under a compose other than Over or Copy) once for every
 * place it covers: a tile of a few pixels over a large image makes millions of compositions, for
 * minutes when the pixels are in the disk cache. Over composes each covered pixel alone, so a larger
 * tile made of copies of the tile (its offset kept) covers the image with the same pixels in few.
 */
constexpr size_t texture_places = 1024;
constexpr size_t texture_side = 256;

size_t whole_tiles(size_t length, size_t tile, size_t at_least)
{
	return tile * ((std::min(length, at_least) + tile - 1) / tile);
}

MagickWand *texture_image(MagickWand *wand, MagickWand *texture)
{
	if (MagickGetNumberImages(wand) == 0 || MagickGetNumberImages(texture) == 0) {
		return MagickTextureImage(wand, texture);
	}
	Image *image = GetImageFromMagickWand(wand);
	Image *tile = GetImageFromMagickWand(texture);
	bool one_by_one = image->compose == OverCompositeOp && (library::has_alpha(image) || library::has_alpha(tile));
	double places = std::ceil(static_cast<double>(image->columns) / static_cast<double>(tile->columns))
		* std::ceil(static_cast<double>(image->rows) / static_cast<double>(tile->rows));
	if (!one_by_one || places <= texture_places) {
		return MagickTextureImage(wand, texture);
	}
	/* the copies start at the tile's first pixel; the larger tile keeps the offset it is placed at */
	library::CoreException exception(tile);
	Image *source = CloneImage(tile, 0, 0, MagickTrue, exception.get());
	Image *larger = CloneImage(tile, whole_tiles(image->columns, tile->columns, texture_side),
		whole_tiles(image->rows, tile->rows, texture_side), MagickTrue, exception.get());
	MagickWand *result = nullptr;
	if (source != nullptr && larger != nullptr) {
		source->tile_offset = RectangleInfo{};
		CompositeOperator compose = larger->compose;
		larger->compose = CopyCompositeOp;
		bool copied = library::TextureImage(larger, source) == MagickTrue;
		larger->compose = compose;
		if (copied) {
			MagickWand *copies = NewMagickWandFromImage(larger);
			result = MagickTextureImage(wand, copies);
			DestroyMagickWand(copies);
		}
	}
	if (source != nullptr) {
		DestroyImage(source);
	}
	if (larger != nullptr) {
		DestroyImage(larger);
	}
	return result != nullptr ? result : MagickTextureImage(wand, texture);
}

/*
 * A displacement map that lies over the image but ends inside it, to the right or below, leaves the
 * library's result there made of memory it never wrote: FALSE instead, as for a failed composite.
 */
bool map_ends_inside(const Image *image, const Image *map, zend_long x, zend_long y)
{
	auto width = static_cast<zend_long>(image->columns);
	auto height = static_cast<zend_long>(image->rows);
	zend_long right = x + static_cast<zend_long>(map->columns);
	zend_long bottom = y + static_cast<zend_long>(map->rows);
	bool overlaps = x < width && right > 0 && y < height && bottom > 0;
	return overlaps && (right < width || bottom < height);
}

bool map_ends_inside(MagickWand *wand, MagickWand *map, zend_long x, zend_long y)
{
	if (MagickGetNumberImages(wand) < 1 || MagickGetNumberImages(map) < 1) {
		return false;
	}
	return map_ends_inside(GetImageFromMagickWand(wand), GetImageFromMagickWand(map), x, y);
}

MagickBooleanType composite_image(MagickWand *wand, MagickWand *source, CompositeOperator compose, zend_long x, zend_long y)
{
	if (compose == DisplaceCompositeOp && map_ends_inside(wand, source, x, y)) {
		return MagickFalse;
	}
	return library::MagickCompositeImage(wand, source, compose, x, y);
}

/* A composite placed by gravity: the offset the library's own call computes, then the composite above. */
MagickBooleanType composite_image_gravity(MagickWand *wand, MagickWand *source, CompositeOperator compose, GravityType gravity)
{
	if (MagickGetNumberImages(wand) == 0 || MagickGetNumberImages(source) == 0) {
		return MagickCompositeImageGravity(wand, source, compose, gravity);
	}
	RectangleInfo geometry;
	SetGeometry(GetImageFromMagickWand(source), &geometry);
	GravityAdjustGeometry(MagickGetImageWidth(wand), MagickGetImageHeight(wand), gravity, &geometry);
	return composite_image(wand, source, compose, geometry.x, geometry.y);
}

/*
 * The source's frames composited onto the wand's, from the first of each: a single source frame
 * onto every frame, a source list onto copies of a single frame, else frame by frame while both
 * lists last, each at the offset plus the difference of their pages. A displacement map that ends
 * inside its frame leaves memory never written, as for a single composite: FALSE, nothing composited.
 */
bool layer_map_ends_inside(const Image *destination, const Image *source, zend_long x, zend_long y)
{
	auto ends_inside = [x, y](const Image *frame, const Image *map) {
		return map_ends_inside(frame, map, x + bound_offset(map->page.x - frame->page.x), y + bound_offset(map->page.y - frame->page.y));
	};
	bool one_source = source->next == nullptr;
	bool one_frame = !one_source && destination->next == nullptr;
	while (destination != nullptr && source != nullptr) {
		if (ends_inside(destination, source)) {
			return true;
		}
		destination = one_frame ? destination : GetNextImageInList(destination);
		source = one_source ? source : GetNextImageInList(source);
	}
	return false;
}

MagickBooleanType composite_layers(MagickWand *wand, MagickWand *source, CompositeOperator compose, zend_long x, zend_long y)
{
	FirstImage first(wand);
	FirstImage source_first(source);
	if (compose == DisplaceCompositeOp && MagickGetNumberImages(wand) > 0 && MagickGetNumberImages(source) > 0
		&& layer_map_ends_inside(GetImageFromMagickWand(wand), GetImageFromMagickWand(source), x, y)) {
		return MagickFalse;
	}
	return library::MagickCompositeLayers(wand, source, compose, x, y);
}

/*
 * A smush joins the images side by side (or stacked), each an offset from the one before: an offset
 * that overlaps them by more than their own size makes a side of nothing, which 6.9 hands back as an
 * image of no columns and 7 wraps round to one of 2^64 (whose signature aborts the process). Such a
 * smush makes no wand, with the reason on the wand.
 */
MagickWand *smush_images(MagickWand *wand, MagickBooleanType stack, ssize_t offset)
{
	if (MagickGetNumberImages(wand) > 1) {
		Image *first = GetFirstImageInList(GetImageFromMagickWand(wand));
		double side = 0.0;
		for (Image *image = first; image != nullptr; image = GetNextImageInList(image)) {
			side += static_cast<double>(stack != MagickFalse ? image->rows : image->columns) + (image != first ? static_cast<double>(offset) : 0.0);
		}
		if (side < 1.0) {
			leave_reason(wand, "MagickSmushImages", ImageError, "the offset overlaps the images by more than their size", first->filename);
			return nullptr;
		}
	}
	return MagickSmushImages(wand, stack, offset);
}

/* The layer optimisation and comparison compare the frames' pixels to decide what they make. */
constexpr char optimize_layers_call[] = "MagickOptimizeImageLayers";
constexpr char compare_layers_call[] = "MagickCompareImageLayers";

/* A comparison of layers takes the comparing layer methods only: the library asserts on the others. */
struct LayerComparison : Enum<ImageLayerMethod> {
	static bool before(slot &value)
	{
		if (value == CompareAnyLayer || value == CompareClearLayer || value == CompareOverlayLayer) {
			return true;
		}
		Deferred errors;
		describe_enum_refusal(errors, EnumerationOf<ImageLayerMethod>::value);
		errors.raise();
		return false;
	}
};

/*
 * The library lays out every cell of the tile grid, filled or not, and takes minutes over a grid of
 * millions of rows or billions of cells. Grids past these bounds (far wider or taller than any
 * image the library holds) get no wand, as when the library makes none.
 */
constexpr size_t tile_side_limit = size_t(1) << 16;
constexpr size_t tile_count_limit = size_t(1) << 24;

bool tile_grid_too_large(const char *tile)
{
	ssize_t x = 0;
	ssize_t y = 0;
	size_t columns = 0;
	size_t rows = 0;
	if (tile == nullptr) {
		return false;
	}
	GetGeometry(tile, &x, &y, &columns, &rows);
	return columns > tile_side_limit || rows > tile_side_limit || (rows > 0 && columns > tile_count_limit / rows);
}

/* The difference image and the distortion, as a list of two. */
void magickcompareimages(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Wand, Wand, Enum<MetricType>, Channel> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand, reference, metric, channel] = arguments.values();
	double distortion = 0.0;
	MagickWand *difference = channel == no_channel
		? library::MagickCompareImages(wand, reference, metric, &distortion)
		: library::MagickCompareImageChannels(wand, reference, static_cast<ChannelType>(channel), metric, &distortion);
	deliver_wand_with(return_value, difference, distortion);
}

/* A montage of the whole list; at least one of the geometries must say something. */
void magickmontageimage(INTERNAL_FUNCTION_PARAMETERS)
{
	Arguments<Resource, Resource, StringOrNull, StringOrNull, Long, StringOrNull> arguments;
	if (!arguments.take(execute_data)) {
		return;
	}
	auto [wand_handle, drawing_handle, tile, thumbnail, mode, frame] = arguments.values();
	if (tile == nullptr && thumbnail == nullptr && frame == nullptr) {
		report(no_geometry);
		return;
	}
	if (!check_enum_argument<MontageMode>(mode)) {
		return;
	}
	MagickWand *wand = take_wand<MagickWand>(wand_handle);
	if (wand == nullptr) {
		return;
	}
	DrawingWand *drawing = take_wand<DrawingWand>(drawing_handle);
	if (drawing == nullptr) {
		return;
	}
	Deferred refusal;
	if (!drawing_files_allowed(drawing, refusal)) {
		refusal.raise();
		return;
	}
	/* the policy's warnings may have run a script's error handler */
	wand = take_wand<MagickWand>(wand_handle);
	drawing = wand != nullptr ? take_wand<DrawingWand>(drawing_handle) : nullptr;
	if (drawing == nullptr) {
		return;
	}
	if (tile_grid_too_large(tile)) {
		RETURN_FALSE;
	}
	deliver_new_wand(return_value, MagickMontageImage(wand, drawing, tile, thumbnail, static_cast<MontageMode>(mode), frame));
}

}

/*
 * Coalesce, deconstruct and montage start from the first image themselves; the other list
 * operations are run over the whole list (whole_list).
 */
extern const zend_function_entry composition_functions[] = {
	QL_FE(magickappendimages, wrap<whole_list<MagickAppendImages>{}, Wand, Optional<Bool>>),
	QL_FE(magickaverageimages, wrap<whole_list<library::MagickAverageImages>{}, Wand>),
	QL_FE(magickcoalesceimages, wrap<MagickCoalesceImages, Wand>),
	QL_FE(magickcombineimages, wrap<whole_list<library::MagickCombineImages>{}, Wand, Enum<ChannelType>>),
	QL_FE(magickdeconstructimages, wrap<MagickDeconstructImages, Wand>),
	QL_FE(magickflattenimages, wrap<whole_list<library::MagickFlattenImages>{}, Wand>),
	QL_FE(magickmorphimages, wrap<whole_list<morph_images>{}, Wand, Truncated>),
	QL_FE(magickmosaicimages, wrap<whole_list<library::MagickMosaicImages>{}, Wand>),
	QL_FE(magickmontageimage, magickmontageimage),
	QL_FE(magicktextureimage, wrap<texture_image, Wand, Wand>),
	QL_FE(magickcompareimages, magickcompareimages),
	QL_FE(magickcompositeimage, wrap<composite_image, Wand, Wand, Enum<CompositeOperator>, Offset, Offset>),
	QL_FE(magicklabelimage, wrap<MagickLabelImage, Wand, NonEmptyString>),
	QL_FE(magickcommentimage, wrap<MagickCommentImage, Wand, NonEmptyString>),
	/* layers and composition of the later MagickWand API */
	QL_FE(magicksmushimages, wrap<whole_list<smush_images>{}, Wand, Bool, Offset>),
	QL_FE(magickoptimizeimagelayers, wrap<with_pixels<whole_list<MagickOptimizeImageLayers>{}, optimize_layers_call, true>{}, Wand>),
	QL_FE(magickoptimizeimagetransparency, wrap<whole_list<MagickOptimizeImageTransparency>{}, Wand>),
	QL_FE(magickmergeimagelayers, wrap<whole_list<MagickMergeImageLayers>{}, Wand, Enum<ImageLayerMethod>>),
	QL_FE(magickcompareimagelayers, wrap<with_pixels<whole_list<library::MagickCompareImageLayers>{}, compare_layers_call, true>{}, Wand, LayerComparison>),
	QL_FE(magickcompositelayers, wrap<composite_layers, Wand, Wand, Enum<CompositeOperator>, Offset, Offset>),
	QL_FE(magickcompositeimagegravity, wrap<composite_image_gravity, Wand, Wand, Enum<CompositeOperator>, Enum<GravityType>>),
	QL_FE(magickremapimage, wrap<MagickRemapImage, Wand, Wand, Enum<DitherMethod>>),
	ZEND_FE_END
};

}
