/* Flood fills and colour replacements in the current image. */
#include "common/handlers.h"

namespace quillet {
namespace {

constexpr char floodfill_usage[] = "%s(): error in function call: function requires a MagickWand resource, a fill color "
	"PixelWand resource (or ImageMagick color string), a fuzz value, NULL or a bordercolor PixelWand resource (or "
	"ImageMagick color string), and the x and y ordinates of the starting pixel";
constexpr char matte_floodfill_usage[] = "%s(): error in function call: function requires a MagickWand resource, an alpha "
	"value, a fuzz value, a bordercolor PixelWand resource (or ImageMagick color string), and the x and y ordinates of "
	"the starting pixel";
constexpr char opaque_usage[] = "%s(): error in function call: function requires a MagickWand resource, a target color "
	"PixelWand resource (or ImageMagick color string), a fill color PixelWand resource (or ImageMagick color string), and "
	"an optional fuzz value";
constexpr char transparent_usage[] = "%s(): error in function call: function requires a MagickWand resource, a target "
	"color PixelWand resource (or ImageMagick color string), an optional alpha value, and an optional fuzz value";

/*
 * Fills the region connected to the seed pixel that matches its colour or, with a border colour,
 * everything connected to it up to that border. (The library's deprecated wrapper of this call
 * would fill the border colour's own region instead.)
 */
MagickBooleanType flood_fill(MagickWand *wand, ChannelType channel, const PixelWand *fill, double fuzz, const PixelWand *border,
	ssize_t x, ssize_t y)
{
	return library::MagickFloodfillPaintImage(wand, channel, fill, fuzz, border, x, y, border != nullptr ? MagickTrue : MagickFalse);
}

MagickBooleanType colour_flood_fill(MagickWand *wand, const PixelWand *fill, double fuzz, const PixelWand *border, ssize_t x,
	ssize_t y)
{
	return flood_fill(wand, AllChannels, fill, fuzz, border, x, y);
}

/* The channel left out (or -1) is every channel. */
MagickBooleanType paint_flood_fill(MagickWand *wand, const PixelWand *fill, double fuzz, const PixelWand *border, ssize_t x,
	ssize_t y, zend_long channel)
{
	return flood_fill(wand, channel == no_channel ? AllChannels : static_cast<ChannelType>(channel), fill, fuzz, border, x, y);
}

/* The opacity of the region, from a PixelWand of the given alpha; FALSE if none can be made. */
MagickBooleanType matte_flood_fill(MagickWand *wand, double alpha, double fuzz, const PixelWand *border, ssize_t x, ssize_t y)
{
	PixelWand *fill = NewPixelWand();
	if (fill == nullptr) {
		return MagickFalse;
	}
	PixelSetAlpha(fill, alpha);
	MagickBooleanType status = flood_fill(wand, OpacityChannel, fill, fuzz, border, x, y);
	DestroyPixelWand(fill);
	return status;
}

}

extern const zend_function_entry paint_functions[] = {
	QL_FE(magickcolorfloodfillimage,
		wrap_counted<colour_flood_fill, floodfill_usage, MagickWand, AColour, AsDouble, AColourOrNull, AsLong, AsLong>),
	QL_FE(magickmattefloodfillimage,
		wrap_counted<matte_flood_fill, matte_floodfill_usage, MagickWand, AsDouble, AsDouble, AColourOrNull, AsLong, AsLong>),
	QL_FE(magickpaintfloodfillimage,
		wrap_counted<paint_flood_fill, floodfill_usage, MagickWand, AColour, AsDouble, AColourOrNull, AsLong, AsLong, AsChannel>),
	QL_FE(magickpaintopaqueimage,
		wrap_counted<library::MagickPaintOpaqueImage, opaque_usage, MagickWand, AColour, AColour, Optional<AsDouble>>),
	QL_FE(magickpainttransparentimage, wrap_counted<library::MagickPaintTransparentImage, transparent_usage, MagickWand,
		AColour, Optional<AsDouble>, Optional<AsDouble>>),
	ZEND_FE_END
};

}
