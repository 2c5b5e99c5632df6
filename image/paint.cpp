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


/* Colour replacements and flood fills with the library's current arguments. */

constexpr char opaque_paint_usage[] = "%s(): error in function call: function requires a MagickWand resource, a target color "
	"PixelWand resource (or ImageMagick color string), a fill color PixelWand resource (or ImageMagick color string), a fuzz "
	"value, an invert flag, and an optional channel";
constexpr char transparent_paint_usage[] = "%s(): error in function call: function requires a MagickWand resource, a target "
	"color PixelWand resource (or ImageMagick color string), an alpha value, a fuzz value, and an invert flag";
constexpr char floodfill_paint_usage[] = "%s(): error in function call: function requires a MagickWand resource, a fill color "
	"PixelWand resource (or ImageMagick color string), a fuzz value, NULL or a bordercolor PixelWand resource (or "
	"ImageMagick color string), the x and y ordinates of the starting pixel, an invert flag, and an optional channel";

/* Without a channel, every channel, alpha too (as the fill colour's alpha is painted on both hosts). */
MagickBooleanType opaque_paint(MagickWand *wand, const PixelWand *target, const PixelWand *fill, double fuzz, MagickBooleanType invert,
	zend_long channel)
{
	if (channel == no_channel) {
		return MagickOpaquePaintImage(wand, target, fill, fuzz, invert);
	}
	return library::MagickOpaquePaintImageChannel(wand, static_cast<ChannelType>(channel), target, fill, fuzz, invert);
}

/*
 * The region of the seed pixel's colour (or, with a border colour, of that colour), or with invert
 * the region of every other colour: up to the border, for a fill to a border. Without a channel,
 * every channel, as for the fills above.
 */
MagickBooleanType floodfill_paint(MagickWand *wand, const PixelWand *fill, double fuzz, const PixelWand *border, ssize_t x, ssize_t y,
	MagickBooleanType invert, zend_long channel)
{
	return library::MagickFloodfillPaintImage(wand, channel == no_channel ? AllChannels : static_cast<ChannelType>(channel), fill, fuzz,
		border, x, y, invert);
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
	/* colour replacements and flood fills with the library's current arguments */
	QL_FE(magickopaquepaintimage,
		wrap_counted<opaque_paint, opaque_paint_usage, MagickWand, AColour, AColour, AsDouble, AsBool, AsChannel>),
	QL_FE(magicktransparentpaintimage,
		wrap_counted<MagickTransparentPaintImage, transparent_paint_usage, MagickWand, AColour, AsDouble, AsDouble, AsBool>),
	QL_FE(magickfloodfillpaintimage, wrap_counted<floodfill_paint, floodfill_paint_usage, MagickWand, AColour, AsDouble, AColourOrNull,
		AsLong, AsLong, AsBool, AsChannel>),
	ZEND_FE_END
};

}
