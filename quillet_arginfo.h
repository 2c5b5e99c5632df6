/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: c6ed00883e359895156f57efa88fa01d24f1d153 */

ZEND_BEGIN_ARG_INFO_EX(arginfo_ismagickwand, 0, 0, 1)
	ZEND_ARG_INFO(0, value)
ZEND_END_ARG_INFO()

#define arginfo_isdrawingwand arginfo_ismagickwand

#define arginfo_ispixelwand arginfo_ismagickwand

#define arginfo_ispixeliterator arginfo_ismagickwand

ZEND_BEGIN_ARG_INFO_EX(arginfo_wandgetexception, 0, 0, 1)
	ZEND_ARG_INFO(0, wand)
ZEND_END_ARG_INFO()

#define arginfo_wandgetexceptionstring arginfo_wandgetexception

#define arginfo_wandgetexceptiontype arginfo_wandgetexception

#define arginfo_wandhasexception arginfo_wandgetexception

#define arginfo_magickgetexception arginfo_wandgetexception

#define arginfo_magickgetexceptionstring arginfo_wandgetexception

#define arginfo_magickgetexceptiontype arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawgetexception, 0, 0, 1)
	ZEND_ARG_INFO(0, drawing_wand)
ZEND_END_ARG_INFO()

#define arginfo_drawgetexceptionstring arginfo_drawgetexception

#define arginfo_drawgetexceptiontype arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_pixelgetexception, 0, 0, 1)
	ZEND_ARG_INFO(0, pixel_wand)
ZEND_END_ARG_INFO()

#define arginfo_pixelgetexceptionstring arginfo_pixelgetexception

#define arginfo_pixelgetexceptiontype arginfo_pixelgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_pixelgetiteratorexception, 0, 0, 1)
	ZEND_ARG_INFO(0, iterator)
ZEND_END_ARG_INFO()

#define arginfo_pixelgetiteratorexceptionstring arginfo_pixelgetiteratorexception

#define arginfo_pixelgetiteratorexceptiontype arginfo_pixelgetiteratorexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_newmagickwand, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_clonemagickwand arginfo_wandgetexception

#define arginfo_clearmagickwand arginfo_wandgetexception

#define arginfo_destroymagickwand arginfo_wandgetexception

#define arginfo_magickgetimage arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, source)
ZEND_END_ARG_INFO()

#define arginfo_magickaddimages arginfo_magicksetimage

#define arginfo_magickaddimage arginfo_magicksetimage

#define arginfo_magickremoveimage arginfo_wandgetexception

#define arginfo_magickgetnumberimages arginfo_wandgetexception

#define arginfo_magickgetimageindex arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimageindex, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, index, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickhasnextimage arginfo_wandgetexception

#define arginfo_magickhaspreviousimage arginfo_wandgetexception

#define arginfo_magicknextimage arginfo_wandgetexception

#define arginfo_magickpreviousimage arginfo_wandgetexception

#define arginfo_magickresetiterator arginfo_wandgetexception

#define arginfo_magicksetfirstiterator arginfo_wandgetexception

#define arginfo_magicksetlastiterator arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickreadimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickreadimages, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, names, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickreadimageblob, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, blob, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickpingimage arginfo_magickreadimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickreadimagefile, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, stream)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickwriteimage, 0, 0, 1)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, filename, IS_STRING, 0, "\"\"")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickwriteimages, 0, 0, 1)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, filename, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, join, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickwriteimagefile, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, stream)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, format, IS_STRING, 0, "\"\"")
ZEND_END_ARG_INFO()

#define arginfo_magickgetimageblob arginfo_wandgetexception

#define arginfo_magickgetimagesblob arginfo_wandgetexception

#define arginfo_magickechoimageblob arginfo_wandgetexception

#define arginfo_magickechoimagesblob arginfo_wandgetexception

#define arginfo_magickdisplayimage arginfo_wandgetexception

#define arginfo_magickdisplayimages arginfo_wandgetexception

#define arginfo_magickgetimagemimetype arginfo_wandgetexception

#define arginfo_magickgetmimetype arginfo_wandgetexception

#define arginfo_magickgetcopyright arginfo_newmagickwand

#define arginfo_magickgethomeurl arginfo_newmagickwand

#define arginfo_magickgetpackagename arginfo_newmagickwand

#define arginfo_magickgetreleasedate arginfo_newmagickwand

#define arginfo_magickgetversion arginfo_newmagickwand

#define arginfo_magickgetversionnumber arginfo_newmagickwand

#define arginfo_magickgetversionstring arginfo_newmagickwand

#define arginfo_magickgetquantumdepth arginfo_newmagickwand

#define arginfo_magickgetquantumrange arginfo_newmagickwand

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickgetresource, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, type, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetresourcelimit arginfo_magickgetresource

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetresourcelimit, 0, 0, 2)
	ZEND_ARG_TYPE_INFO(0, type, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, limit, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickqueryconfigureoption, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, option, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickqueryconfigureoptions, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, pattern, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickqueryfonts arginfo_magickqueryconfigureoptions

#define arginfo_magickqueryformats arginfo_magickqueryconfigureoptions

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickresizeimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, columns, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, rows, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, filter, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, blur, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickresampleimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, x_resolution, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y_resolution, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, filter, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, blur, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickscaleimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, columns, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, rows, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksampleimage arginfo_magickscaleimage

#define arginfo_magickthumbnailimage arginfo_magickscaleimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcropimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickchopimage arginfo_magickcropimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickshaveimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, columns, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, rows, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickspliceimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, width, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicktrimimage, 0, 0, 1)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fuzz, IS_DOUBLE, 0, "0.0")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickrollimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, x_offset, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y_offset, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickrotateimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, background_color)
	ZEND_ARG_TYPE_INFO(0, degrees, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickshearimage, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, background_color)
	ZEND_ARG_TYPE_INFO(0, x_shear, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y_shear, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickaffinetransformimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, drawing_wand)
ZEND_END_ARG_INFO()

#define arginfo_magickflipimage arginfo_wandgetexception

#define arginfo_magickflopimage arginfo_wandgetexception

#define arginfo_magickmagnifyimage arginfo_wandgetexception

#define arginfo_magickminifyimage arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickborderimage, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, border_color)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickframeimage, 0, 0, 6)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, matte_color)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, inner_bevel, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, outer_bevel, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickraiseimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, raise, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicktransformimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, crop_geometry, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, image_geometry, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickresetimagepage, 0, 0, 1)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, page_geometry, IS_STRING, 0, "\"\"")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicknewimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, background_color, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickblurimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, radius, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, sigma, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

#define arginfo_magickgaussianblurimage arginfo_magickblurimage

#define arginfo_magicksharpenimage arginfo_magickblurimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickunsharpmaskimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, radius, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, sigma, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, amount, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, threshold, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickradialblurimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, angle, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickmotionblurimage, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, radius, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, sigma, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, angle, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcharcoalimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, radius, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, sigma, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickembossimage arginfo_magickcharcoalimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickedgeimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, radius, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickmedianfilterimage arginfo_magickedgeimage

#define arginfo_magickoilpaintimage arginfo_magickedgeimage

#define arginfo_magickreducenoiseimage arginfo_magickedgeimage

#define arginfo_magickspreadimage arginfo_magickedgeimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickimplodeimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, amount, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickswirlimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, degrees, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickwaveimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, amplitude, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, wave_length, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickshadowimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, opacity, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, sigma, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, x_offset, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y_offset, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickdespeckleimage arginfo_wandgetexception

#define arginfo_magickenhanceimage arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickaddnoiseimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, noise_type, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksepiatoneimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, threshold, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksolarizeimage arginfo_magicksepiatoneimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickconvolveimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, kernel, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickfximage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, expression, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksteganoimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, watermark_wand)
	ZEND_ARG_TYPE_INFO(0, offset, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickstereoimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, offset_wand)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickpreviewimages, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, preview_type, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickadaptivethresholdimage, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, offset, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickblackthresholdimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, threshold_color)
ZEND_END_ARG_INFO()

#define arginfo_magickwhitethresholdimage arginfo_magickblackthresholdimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickthresholdimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, threshold, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcolorizeimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, colorize_color)
	ZEND_ARG_INFO(0, opacity_color)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicktintimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, tint_color)
	ZEND_ARG_INFO(0, opacity_color)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcontrastimage, 0, 0, 1)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, sharpen, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcyclecolormapimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, displacement, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickequalizeimage arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickevaluateimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, operator, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, value, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickgammaimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, gamma, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicklevelimage, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, black_point, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, gamma, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, white_point, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickmapimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, map_wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, dither, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickmodulateimage, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, brightness, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, saturation, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, hue, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicknegateimage, 0, 0, 1)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, only_gray, _IS_BOOL, 0, "false")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

#define arginfo_magicknormalizeimage arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickposterizeimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, levels, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, dither, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickquantizeimage, 0, 0, 6)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, number_of_colors, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, colorspace, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, tree_depth, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, dither, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, measure_error, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickquantizeimages arginfo_magickquantizeimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickrecolorimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, color_matrix, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickseparateimagechannel, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, channel, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickclipimage arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickclippathimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, path_name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, inside, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickprofileimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, profile_name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, profile_data, IS_STRING, 0, "\"\"")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickremoveimageprofile, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, profile_name, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickremoveimageprofiles arginfo_wandgetexception

#define arginfo_magickstripimage arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicktransformimagecolorspace, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, colorspace, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickbrightnesscontrastimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, brightness, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, contrast, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickautolevelimage, 0, 0, 1)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

#define arginfo_magickautogammaimage arginfo_magickautolevelimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcontraststretchimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, black_point, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, white_point, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicklinearstretchimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, black_point, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, white_point, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksigmoidalcontrastimage, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, sharpen, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, alpha, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, beta, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

#define arginfo_magicklevelizeimage arginfo_magicklevelimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicklevelimagecolors, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, black_color)
	ZEND_ARG_INFO(0, white_color)
	ZEND_ARG_TYPE_INFO(0, invert, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickclutimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, clut_wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickhaldclutimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, hald_wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

#define arginfo_magickcolormatriximage arginfo_magickrecolorimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcolordecisionlistimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, color_correction_collection, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksparsecolorimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, method, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, arguments, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickfunctionimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, function, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, parameters, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

#define arginfo_magickclampimage arginfo_magickautolevelimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickorderedposterizeimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, threshold_map, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickrandomthresholdimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, low, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, high, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickblueshiftimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, factor, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksegmentimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, colorspace, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, verbose, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, cluster_threshold, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, smooth_threshold, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickappendimages, 0, 0, 1)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, stack, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

#define arginfo_magickaverageimages arginfo_wandgetexception

#define arginfo_magickcoalesceimages arginfo_wandgetexception

#define arginfo_magickcombineimages arginfo_magickseparateimagechannel

#define arginfo_magickdeconstructimages arginfo_wandgetexception

#define arginfo_magickflattenimages arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickmorphimages, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, number_frames, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickmosaicimages arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickmontageimage, 0, 0, 6)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, tile_geometry, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, thumbnail_geometry, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, montage_mode, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, frame, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicktextureimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, texture_wand)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcompareimages, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, reference)
	ZEND_ARG_TYPE_INFO(0, metric, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcompositeimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, composite_wand)
	ZEND_ARG_TYPE_INFO(0, compose, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickannotateimage, 0, 0, 6)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, x, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, angle, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickdrawimage arginfo_magickaffinetransformimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicklabelimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, label, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcommentimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, comment, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcolorfloodfillimage, 0, 0, 6)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, fill_color)
	ZEND_ARG_TYPE_INFO(0, fuzz, IS_DOUBLE, 0)
	ZEND_ARG_INFO(0, border_color)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickmattefloodfillimage, 0, 0, 6)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, alpha, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, fuzz, IS_DOUBLE, 0)
	ZEND_ARG_INFO(0, border_color)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickpaintfloodfillimage, 0, 0, 6)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, fill_color)
	ZEND_ARG_TYPE_INFO(0, fuzz, IS_DOUBLE, 0)
	ZEND_ARG_INFO(0, border_color)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickpaintopaqueimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, target_color)
	ZEND_ARG_INFO(0, fill_color)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fuzz, IS_DOUBLE, 0, "0.0")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickpainttransparentimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, target_color)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, alpha, IS_DOUBLE, 0, "0.0")
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fuzz, IS_DOUBLE, 0, "0.0")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickopaquepaintimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, target_color)
	ZEND_ARG_INFO(0, fill_color)
	ZEND_ARG_TYPE_INFO(0, fuzz, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, invert, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicktransparentpaintimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, target_color)
	ZEND_ARG_TYPE_INFO(0, alpha, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, fuzz, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, invert, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickfloodfillpaintimage, 0, 0, 7)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, fill_color)
	ZEND_ARG_TYPE_INFO(0, fuzz, IS_DOUBLE, 0)
	ZEND_ARG_INFO(0, border_color)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, invert, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

#define arginfo_magickgetcompression arginfo_wandgetexception

#define arginfo_magickgetcompressionquality arginfo_wandgetexception

#define arginfo_magickgetfilename arginfo_wandgetexception

#define arginfo_magickgetformat arginfo_wandgetexception

#define arginfo_magickgetinterlacescheme arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickgetoption, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetpage arginfo_wandgetexception

#define arginfo_magickgetsamplingfactors arginfo_wandgetexception

#define arginfo_magickgetsize arginfo_wandgetexception

#define arginfo_magickgetwandsize arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetbackgroundcolor, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, color)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetcompression, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, compression, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetcompressionquality, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, quality, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksetfilename arginfo_magickwriteimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetformat, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, format, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetinterlacescheme, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, scheme, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetoption, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, value, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksetpage arginfo_magickcropimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetpassphrase, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, passphrase, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetresolution, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, x_resolution, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y_resolution, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetsamplingfactors, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, factors, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksetsize arginfo_magickshaveimage

#define arginfo_magicksetwandsize arginfo_magickshaveimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksettype, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, type, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetimagecolorspace arginfo_wandgetexception

#define arginfo_magickgetimagecompose arginfo_wandgetexception

#define arginfo_magickgetimagecompression arginfo_wandgetexception

#define arginfo_magickgetimagecompressionquality arginfo_wandgetexception

#define arginfo_magickgetimagedelay arginfo_wandgetexception

#define arginfo_magickgetimagedepth arginfo_magickautolevelimage

#define arginfo_magickgetimagedispose arginfo_wandgetexception

#define arginfo_magickgetimagefilename arginfo_wandgetexception

#define arginfo_magickgetimageformat arginfo_wandgetexception

#define arginfo_magickgetimagegamma arginfo_wandgetexception

#define arginfo_magickgetimageinterlacescheme arginfo_wandgetexception

#define arginfo_magickgetimageiterations arginfo_wandgetexception

#define arginfo_magickgetimagepage arginfo_wandgetexception

#define arginfo_magickgetimagerenderingintent arginfo_wandgetexception

#define arginfo_magickgetimageresolution arginfo_wandgetexception

#define arginfo_magickgetimagescene arginfo_wandgetexception

#define arginfo_magickgetimagetickspersecond arginfo_wandgetexception

#define arginfo_magickgetimagetype arginfo_wandgetexception

#define arginfo_magickgetimageunits arginfo_wandgetexception

#define arginfo_magickgetimagevirtualpixelmethod arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagebias, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, bias, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksetimagecolorspace arginfo_magicktransformimagecolorspace

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagecompose, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, compose, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksetimagecompression arginfo_magicksetcompression

#define arginfo_magicksetimagecompressionquality arginfo_magicksetcompressionquality

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagedelay, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, delay, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagedepth, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, depth, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagedispose, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, dispose, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksetimageextent arginfo_magickshaveimage

#define arginfo_magicksetimagesize arginfo_magickshaveimage

#define arginfo_magicksetimagefilename arginfo_magickwriteimage

#define arginfo_magicksetimageformat arginfo_magicksetformat

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagegamma, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, gamma, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksetimageinterlacescheme arginfo_magicksetinterlacescheme

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimageiterations, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, iterations, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksetimagepage arginfo_magickcropimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagerenderingintent, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, intent, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksetimageresolution arginfo_magicksetresolution

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagescene, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, scene, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagetickspersecond, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, ticks, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksetimagetype arginfo_magicksettype

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimageunits, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, units, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagevirtualpixelmethod, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, method, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetimagewidth arginfo_wandgetexception

#define arginfo_magickgetimageheight arginfo_wandgetexception

#define arginfo_magickgetimagesize arginfo_wandgetexception

#define arginfo_magickgetimagecolors arginfo_wandgetexception

#define arginfo_magickgetimagetotalinkdensity arginfo_wandgetexception

#define arginfo_magickgetimagesignature arginfo_wandgetexception

#define arginfo_magickdescribeimage arginfo_wandgetexception

#define arginfo_magickidentifyimage arginfo_wandgetexception

#define arginfo_magickgetimagechannelmean arginfo_magickseparateimagechannel

#define arginfo_magickgetimageextrema arginfo_magickautolevelimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickgetimagedistortion, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, reference_wand)
	ZEND_ARG_TYPE_INFO(0, metric, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

#define arginfo_magickgetimagehistogram arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickgetimagepixels, 0, 0, 7)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, map, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, storage, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagepixels, 0, 0, 8)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, map, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, storage, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, pixels, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickconstituteimage, 0, 0, 6)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, map, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, storage, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, pixels, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickgetimagepixelcolor, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetimageregion arginfo_magickcropimage

#define arginfo_magickgetimagebackgroundcolor arginfo_wandgetexception

#define arginfo_magickgetimagebordercolor arginfo_wandgetexception

#define arginfo_magickgetimagemattecolor arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickgetimagecolormapcolor, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, index, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetimageblueprimary arginfo_wandgetexception

#define arginfo_magickgetimagegreenprimary arginfo_wandgetexception

#define arginfo_magickgetimageredprimary arginfo_wandgetexception

#define arginfo_magickgetimagewhitepoint arginfo_wandgetexception

#define arginfo_magickgetimageprofile arginfo_magickreadimage

#define arginfo_magickgetimageproperty arginfo_magickreadimage

#define arginfo_magickgetimageattribute arginfo_magickgetoption

#define arginfo_magicksetimagebackgroundcolor arginfo_magicksetbackgroundcolor

#define arginfo_magicksetimagebordercolor arginfo_magicksetbackgroundcolor

#define arginfo_magicksetimagemattecolor arginfo_magicksetbackgroundcolor

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagecolormapcolor, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, index, IS_DOUBLE, 0)
	ZEND_ARG_INFO(0, color)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimageblueprimary, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, x, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksetimagegreenprimary arginfo_magicksetimageblueprimary

#define arginfo_magicksetimageredprimary arginfo_magicksetimageblueprimary

#define arginfo_magicksetimagewhitepoint arginfo_magicksetimageblueprimary

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimageprofile, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, profile, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimageproperty, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, name, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, value, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksetimageattribute arginfo_magicksetoption

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimageoption, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, format, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, key, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, value, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_newdrawingwand arginfo_newmagickwand

#define arginfo_clonedrawingwand arginfo_drawgetexception

#define arginfo_cleardrawingwand arginfo_drawgetexception

#define arginfo_destroydrawingwand arginfo_drawgetexception

#define arginfo_pushdrawingwand arginfo_drawgetexception

#define arginfo_popdrawingwand arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawannotation, 0, 0, 4)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, x, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawarc, 0, 0, 7)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, sx, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, sy, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, ex, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, ey, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, sd, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, ed, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawbezier, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, ordinates, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawcircle, 0, 0, 5)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, ox, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, oy, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, px, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, py, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawcolor, 0, 0, 4)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, x, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, paint_method, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawcomment, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, comment, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawcomposite, 0, 0, 7)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, compose, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, x, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
	ZEND_ARG_INFO(0, wand)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawellipse, 0, 0, 7)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, ox, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, oy, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, rx, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, ry, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, start, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, end, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawline, 0, 0, 5)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, sx, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, sy, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, ex, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, ey, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawmatte arginfo_drawcolor

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawpoint, 0, 0, 3)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, x, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawpolygon arginfo_drawbezier

#define arginfo_drawpolyline arginfo_drawbezier

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawrectangle, 0, 0, 5)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, x1, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y1, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, x2, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y2, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawroundrectangle, 0, 0, 7)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, x1, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y1, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, x2, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y2, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, rx, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, ry, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawaffine, 0, 0, 7)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, sx, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, sy, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, rx, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, ry, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, tx, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, ty, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawrotate, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, degrees, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawscale arginfo_drawpoint

#define arginfo_drawskewx arginfo_drawrotate

#define arginfo_drawskewy arginfo_drawrotate

#define arginfo_drawtranslate arginfo_drawpoint

#define arginfo_drawsetviewbox arginfo_drawrectangle

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawpushclippath, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, clip_path_id, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawpopclippath arginfo_drawgetexception

#define arginfo_drawpushdefs arginfo_drawgetexception

#define arginfo_drawpopdefs arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawpushpattern, 0, 0, 6)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, pattern_id, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO(0, x, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawpoppattern arginfo_drawgetexception

#define arginfo_drawrender arginfo_drawgetexception

#define arginfo_drawpathstart arginfo_drawgetexception

#define arginfo_drawpathfinish arginfo_drawgetexception

#define arginfo_drawpathclose arginfo_drawgetexception

#define arginfo_drawpathmovetoabsolute arginfo_drawpoint

#define arginfo_drawpathmovetorelative arginfo_drawpoint

#define arginfo_drawpathlinetoabsolute arginfo_drawpoint

#define arginfo_drawpathlinetorelative arginfo_drawpoint

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawpathlinetohorizontalabsolute, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, x, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawpathlinetohorizontalrelative arginfo_drawpathlinetohorizontalabsolute

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawpathlinetoverticalabsolute, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, y, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawpathlinetoverticalrelative arginfo_drawpathlinetoverticalabsolute

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawpathcurvetoabsolute, 0, 0, 7)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, x1, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y1, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, x2, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y2, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, x, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawpathcurvetorelative arginfo_drawpathcurvetoabsolute

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawpathcurvetosmoothabsolute, 0, 0, 5)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, x2, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y2, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, x, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawpathcurvetosmoothrelative arginfo_drawpathcurvetosmoothabsolute

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawpathcurvetoquadraticbezierabsolute, 0, 0, 5)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, x1, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y1, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, x, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawpathcurvetoquadraticbezierrelative arginfo_drawpathcurvetoquadraticbezierabsolute

#define arginfo_drawpathcurvetoquadraticbeziersmoothabsolute arginfo_drawpoint

#define arginfo_drawpathcurvetoquadraticbeziersmoothrelative arginfo_drawpoint

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawpathellipticarcabsolute, 0, 0, 8)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, rx, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, ry, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, x_axis_rotation, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, large_arc_flag, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, sweep_flag, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, x, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawpathellipticarcrelative arginfo_drawpathellipticarcabsolute

#define arginfo_drawgetclippath arginfo_drawgetexception

#define arginfo_drawgetcliprule arginfo_drawgetexception

#define arginfo_drawgetclipunits arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetclippath, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, clip_path, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetcliprule, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, fill_rule, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetclipunits, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, clip_units, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawgetfillalpha arginfo_drawgetexception

#define arginfo_drawgetfillopacity arginfo_drawgetexception

#define arginfo_drawgetfillcolor arginfo_drawgetexception

#define arginfo_drawgetfillrule arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetfillalpha, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, alpha, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetfillopacity, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, opacity, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetfillcolor, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_INFO(0, fill)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetfillpatternurl, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, fill_url, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawsetfillrule arginfo_drawsetcliprule

#define arginfo_drawgetstrokealpha arginfo_drawgetexception

#define arginfo_drawgetstrokeopacity arginfo_drawgetexception

#define arginfo_drawgetstrokeantialias arginfo_drawgetexception

#define arginfo_drawgetstrokecolor arginfo_drawgetexception

#define arginfo_drawgetstrokedasharray arginfo_drawgetexception

#define arginfo_drawgetstrokedashoffset arginfo_drawgetexception

#define arginfo_drawgetstrokelinecap arginfo_drawgetexception

#define arginfo_drawgetstrokelinejoin arginfo_drawgetexception

#define arginfo_drawgetstrokemiterlimit arginfo_drawgetexception

#define arginfo_drawgetstrokewidth arginfo_drawgetexception

#define arginfo_drawsetstrokealpha arginfo_drawsetfillalpha

#define arginfo_drawsetstrokeopacity arginfo_drawsetfillopacity

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetstrokeantialias, 0, 0, 1)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, antialias, _IS_BOOL, 0, "true")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetstrokecolor, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_INFO(0, stroke)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetstrokedasharray, 0, 0, 1)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_INFO_WITH_DEFAULT_VALUE(0, dash_array, "null")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetstrokedashoffset, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, offset, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetstrokelinecap, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, linecap, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetstrokelinejoin, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, linejoin, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetstrokemiterlimit, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, miterlimit, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetstrokepatternurl, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, stroke_url, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetstrokewidth, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickqueryfontmetrics, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, multiline, _IS_BOOL, 0, "false")
ZEND_END_ARG_INFO()

#define arginfo_magickgetcharwidth arginfo_magickqueryfontmetrics

#define arginfo_magickgetcharheight arginfo_magickqueryfontmetrics

#define arginfo_magickgettextascent arginfo_magickqueryfontmetrics

#define arginfo_magickgettextdescent arginfo_magickqueryfontmetrics

#define arginfo_magickgetstringwidth arginfo_magickqueryfontmetrics

#define arginfo_magickgetstringheight arginfo_magickqueryfontmetrics

#define arginfo_magickgetmaxtextadvance arginfo_magickqueryfontmetrics

#define arginfo_drawgetfont arginfo_drawgetexception

#define arginfo_drawgetfontfamily arginfo_drawgetexception

#define arginfo_drawgetfontsize arginfo_drawgetexception

#define arginfo_drawgetfontstretch arginfo_drawgetexception

#define arginfo_drawgetfontstyle arginfo_drawgetexception

#define arginfo_drawgetfontweight arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetfont, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, font_file, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetfontfamily, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, font_family, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetfontsize, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, pointsize, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetfontstretch, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, font_stretch, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetfontstyle, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, style, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetfontweight, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, font_weight, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawgetgravity arginfo_drawgetexception

#define arginfo_drawgettextalignment arginfo_drawgetexception

#define arginfo_drawgettextantialias arginfo_drawgetexception

#define arginfo_drawgettextdecoration arginfo_drawgetexception

#define arginfo_drawgettextencoding arginfo_drawgetexception

#define arginfo_drawgettextundercolor arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetgravity, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, gravity, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsettextalignment, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, alignment, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawsettextantialias arginfo_drawsetstrokeantialias

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsettextdecoration, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, decoration, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsettextencoding, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, encoding, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsettextundercolor, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_INFO(0, under_color)
ZEND_END_ARG_INFO()

#define arginfo_drawgetvectorgraphics arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetvectorgraphics, 0, 0, 1)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, vector_graphics, IS_STRING, 0, "\"\"")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_newpixelwand, 0, 0, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, color, IS_STRING, 0, "\"\"")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_newpixelwands, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, count, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_newpixelwandarray arginfo_newpixelwands

#define arginfo_clonepixelwand arginfo_pixelgetexception

#define arginfo_clearpixelwand arginfo_pixelgetexception

#define arginfo_destroypixelwand arginfo_pixelgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_destroypixelwands, 0, 0, 1)
	ZEND_ARG_TYPE_INFO(0, pixel_wands, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

#define arginfo_destroypixelwandarray arginfo_destroypixelwands

ZEND_BEGIN_ARG_INFO_EX(arginfo_ispixelwandsimilar, 0, 0, 2)
	ZEND_ARG_INFO(0, first_pixel_wand)
	ZEND_ARG_INFO(0, second_pixel_wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, fuzz, IS_DOUBLE, 0, "0.0")
ZEND_END_ARG_INFO()

#define arginfo_pixelgetalpha arginfo_pixelgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_pixelsetalpha, 0, 0, 2)
	ZEND_ARG_INFO(0, pixel_wand)
	ZEND_ARG_TYPE_INFO(0, value, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_pixelgetalphaquantum arginfo_pixelgetexception

#define arginfo_pixelsetalphaquantum arginfo_pixelsetalpha

#define arginfo_pixelgetblack arginfo_pixelgetexception

#define arginfo_pixelsetblack arginfo_pixelsetalpha

#define arginfo_pixelgetblackquantum arginfo_pixelgetexception

#define arginfo_pixelsetblackquantum arginfo_pixelsetalpha

#define arginfo_pixelgetblue arginfo_pixelgetexception

#define arginfo_pixelsetblue arginfo_pixelsetalpha

#define arginfo_pixelgetbluequantum arginfo_pixelgetexception

#define arginfo_pixelsetbluequantum arginfo_pixelsetalpha

#define arginfo_pixelgetcyan arginfo_pixelgetexception

#define arginfo_pixelsetcyan arginfo_pixelsetalpha

#define arginfo_pixelgetcyanquantum arginfo_pixelgetexception

#define arginfo_pixelsetcyanquantum arginfo_pixelsetalpha

#define arginfo_pixelgetgreen arginfo_pixelgetexception

#define arginfo_pixelsetgreen arginfo_pixelsetalpha

#define arginfo_pixelgetgreenquantum arginfo_pixelgetexception

#define arginfo_pixelsetgreenquantum arginfo_pixelsetalpha

#define arginfo_pixelgetmagenta arginfo_pixelgetexception

#define arginfo_pixelsetmagenta arginfo_pixelsetalpha

#define arginfo_pixelgetmagentaquantum arginfo_pixelgetexception

#define arginfo_pixelsetmagentaquantum arginfo_pixelsetalpha

#define arginfo_pixelgetopacity arginfo_pixelgetexception

#define arginfo_pixelsetopacity arginfo_pixelsetalpha

#define arginfo_pixelgetopacityquantum arginfo_pixelgetexception

#define arginfo_pixelsetopacityquantum arginfo_pixelsetalpha

#define arginfo_pixelgetred arginfo_pixelgetexception

#define arginfo_pixelsetred arginfo_pixelsetalpha

#define arginfo_pixelgetredquantum arginfo_pixelgetexception

#define arginfo_pixelsetredquantum arginfo_pixelsetalpha

#define arginfo_pixelgetyellow arginfo_pixelgetexception

#define arginfo_pixelsetyellow arginfo_pixelsetalpha

#define arginfo_pixelgetyellowquantum arginfo_pixelgetexception

#define arginfo_pixelsetyellowquantum arginfo_pixelsetalpha

#define arginfo_pixelgetcolorasstring arginfo_pixelgetexception

#define arginfo_pixelgetcolorcount arginfo_pixelgetexception

#define arginfo_pixelgetindex arginfo_pixelgetexception

#define arginfo_pixelgetquantumcolor arginfo_pixelgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_pixelsetcolor, 0, 0, 2)
	ZEND_ARG_INFO(0, pixel_wand)
	ZEND_ARG_TYPE_INFO(0, color, IS_STRING, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_pixelsetcolorcount, 0, 0, 2)
	ZEND_ARG_INFO(0, pixel_wand)
	ZEND_ARG_TYPE_INFO(0, count, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_pixelsetindex, 0, 0, 2)
	ZEND_ARG_INFO(0, pixel_wand)
	ZEND_ARG_TYPE_INFO(0, index, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_pixelsetquantumcolor, 0, 0, 4)
	ZEND_ARG_INFO(0, pixel_wand)
	ZEND_ARG_TYPE_INFO(0, red, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, green, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, blue, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, opacity, IS_DOUBLE, 0, "0.0")
ZEND_END_ARG_INFO()

#define arginfo_newpixeliterator arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_newpixelregioniterator, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_clearpixeliterator arginfo_pixelgetiteratorexception

#define arginfo_destroypixeliterator arginfo_pixelgetiteratorexception

#define arginfo_pixelgetnextiteratorrow arginfo_pixelgetiteratorexception

#define arginfo_pixelgetpreviousiteratorrow arginfo_pixelgetiteratorexception

#define arginfo_pixelresetiterator arginfo_pixelgetiteratorexception

#define arginfo_pixelsetfirstiteratorrow arginfo_pixelgetiteratorexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_pixelsetiteratorrow, 0, 0, 2)
	ZEND_ARG_INFO(0, iterator)
	ZEND_ARG_TYPE_INFO(0, row, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_pixelsetlastiteratorrow arginfo_pixelgetiteratorexception

#define arginfo_pixelsynciterator arginfo_pixelgetiteratorexception

#define arginfo_magickgetimageartifact arginfo_magickreadimage

#define arginfo_magicksetimageartifact arginfo_magicksetimageproperty

#define arginfo_magickdeleteimageartifact arginfo_magickreadimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickgetimageartifacts, 0, 0, 1)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, pattern, IS_STRING, 0, "\"*\"")
ZEND_END_ARG_INFO()

#define arginfo_magickgetimageproperties arginfo_magickgetimageartifacts

#define arginfo_magickdeleteimageproperty arginfo_magickreadimage

#define arginfo_magickgetimageprofiles arginfo_magickgetimageartifacts

#define arginfo_magickgetoptions arginfo_magickgetimageartifacts

#define arginfo_magickdeleteoption arginfo_magickgetoption

#define arginfo_magickgetresolution arginfo_wandgetexception

#define arginfo_magickgetsizeoffset arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetsizeoffset, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, columns, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, rows, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, offset, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetpointsize arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetpointsize, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, pointsize, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetfont arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetfont, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, font, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetantialias arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetantialias, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, antialias, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetcolorspace arginfo_wandgetexception

#define arginfo_magicksetcolorspace arginfo_magicktransformimagecolorspace

#define arginfo_magickgettype arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetdepth, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, depth, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetextract, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, geometry, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetbackgroundcolor arginfo_wandgetexception

#define arginfo_magickclearexception arginfo_wandgetexception

#define arginfo_magickgetiteratorindex arginfo_wandgetexception

#define arginfo_magicksetiteratorindex arginfo_magicksetimageindex

#define arginfo_magickpingimageblob arginfo_magickreadimageblob

#define arginfo_magickpingimagefile arginfo_magickreadimagefile

#define arginfo_magickwriteimagesfile arginfo_magickwriteimagefile

#define arginfo_magickautoorientimage arginfo_wandgetexception

#define arginfo_magickgetimageorientation arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimageorientation, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, orientation, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetorientation arginfo_wandgetexception

#define arginfo_magicksetorientation arginfo_magicksetimageorientation

#define arginfo_magickgetimagealphachannel arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagealphachannel, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, alpha_type, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetimagematte arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagematte, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, matte, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimageopacity, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, alpha, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetimagegravity arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagegravity, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, gravity, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetgravity arginfo_wandgetexception

#define arginfo_magicksetgravity arginfo_magicksetimagegravity

#define arginfo_magickgetimageinterpolatemethod arginfo_wandgetexception

#define arginfo_magicksetimageinterpolatemethod arginfo_magicksetimagevirtualpixelmethod

#define arginfo_magickgetinterpolatemethod arginfo_wandgetexception

#define arginfo_magicksetinterpolatemethod arginfo_magicksetimagevirtualpixelmethod

#define arginfo_magickgetimageendian arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimageendian, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, endian, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetimagefuzz arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagefuzz, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, fuzz, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetimagechanneldepth arginfo_magickseparateimagechannel

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagechanneldepth, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, channel, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, depth, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetimagelength arginfo_wandgetexception

#define arginfo_magicksetimagecolor arginfo_magicksetbackgroundcolor

#define arginfo_magickgetimageclipmask arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimageclipmask, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, clip_mask)
ZEND_END_ARG_INFO()

#define arginfo_magickclipimagepath arginfo_magickclippathimage

#define arginfo_clonepixelwands arginfo_destroypixelwands

#define arginfo_pixelclearexception arginfo_pixelgetexception

#define arginfo_pixelgetcolorasnormalizedstring arginfo_pixelgetexception

#define arginfo_pixelgetfuzz arginfo_pixelgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_pixelsetfuzz, 0, 0, 2)
	ZEND_ARG_INFO(0, pixel_wand)
	ZEND_ARG_TYPE_INFO(0, fuzz, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_pixelgethsl arginfo_pixelgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_pixelsethsl, 0, 0, 4)
	ZEND_ARG_INFO(0, pixel_wand)
	ZEND_ARG_TYPE_INFO(0, hue, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, saturation, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, luminosity, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_pixelgetmagickcolor arginfo_pixelgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_pixelsetmagickcolor, 0, 0, 2)
	ZEND_ARG_INFO(0, pixel_wand)
	ZEND_ARG_TYPE_INFO(0, color, IS_ARRAY, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_pixelsetcolorfromwand, 0, 0, 2)
	ZEND_ARG_INFO(0, pixel_wand)
	ZEND_ARG_INFO(0, color_wand)
ZEND_END_ARG_INFO()

#define arginfo_clonepixeliterator arginfo_pixelgetiteratorexception

#define arginfo_pixelgetcurrentiteratorrow arginfo_pixelgetiteratorexception

#define arginfo_pixelgetiteratorrow arginfo_pixelgetiteratorexception

#define arginfo_pixelcleariteratorexception arginfo_pixelgetiteratorexception

#define arginfo_drawclearexception arginfo_drawgetexception

#define arginfo_drawgetbordercolor arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetbordercolor, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_INFO(0, border_color)
ZEND_END_ARG_INFO()

#define arginfo_drawgetopacity arginfo_drawgetexception

#define arginfo_drawsetopacity arginfo_drawsetfillopacity

#define arginfo_drawgetdensity arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetdensity, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, density, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawgetfontresolution arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsetfontresolution, 0, 0, 3)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, x_resolution, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, y_resolution, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawgettextdirection arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsettextdirection, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, direction, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawgettextinterlinespacing arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsettextinterlinespacing, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, interline_spacing, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawgettextinterwordspacing arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsettextinterwordspacing, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, interword_spacing, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawgettextkerning arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_drawsettextkerning, 0, 0, 2)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, kerning, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_drawresetvectorgraphics arginfo_drawgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickquerymultilinefontmetrics, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, text, IS_STRING, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickgetimagerange arginfo_magickautolevelimage

#define arginfo_magickgetimagechannelrange arginfo_magickseparateimagechannel

#define arginfo_magickgetimagechannelkurtosis arginfo_magickseparateimagechannel

#define arginfo_magickgetimagechannelstatistics arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickgetimagechannelfeatures, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, distance, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickgetimagechanneldistortion, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, reference_wand)
	ZEND_ARG_TYPE_INFO(0, channel, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, metric, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickgetimagechanneldistortions, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, reference_wand)
	ZEND_ARG_TYPE_INFO(0, metric, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickcompareimagechannels arginfo_magickgetimagechanneldistortion

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksimilarityimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, reference_wand)
ZEND_END_ARG_INFO()

#define arginfo_magickuniqueimagecolors arginfo_wandgetexception

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickevaluateimages, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, operator, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickexportimagepixels arginfo_magickgetimagepixels

#define arginfo_magickimportimagepixels arginfo_magicksetimagepixels

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksetimagepixelcolor, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
	ZEND_ARG_INFO(0, color)
ZEND_END_ARG_INFO()

#define arginfo_magickadaptiveblurimage arginfo_magickblurimage

#define arginfo_magickadaptivesharpenimage arginfo_magickblurimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickselectiveblurimage, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, radius, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, sigma, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, threshold, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

#define arginfo_magickrotationalblurimage arginfo_magickradialblurimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickstatisticimage, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, statistic_type, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, width, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, height, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

#define arginfo_magickmodeimage arginfo_magickedgeimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickmorphologyimage, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, morphology_method, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, iterations, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, kernel, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickfilterimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, kernel, IS_STRING, 0)
	ZEND_ARG_TYPE_INFO_WITH_DEFAULT_VALUE(0, channel, IS_LONG, 0, "-1")
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicklocalcontrastimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, radius, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, strength, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickpolaroidimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, drawing_wand)
	ZEND_ARG_TYPE_INFO(0, angle, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicksketchimage arginfo_magickmotionblurimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickvignetteimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, radius, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, sigma, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickshadeimage, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, gray, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, azimuth, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, elevation, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickencipherimage arginfo_magicksetpassphrase

#define arginfo_magickdecipherimage arginfo_magicksetpassphrase

#define arginfo_magickextentimage arginfo_magickcropimage

#define arginfo_magickadaptiveresizeimage arginfo_magickscaleimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickliquidrescaleimage, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, columns, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, rows, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, delta_x, IS_DOUBLE, 0)
	ZEND_ARG_TYPE_INFO(0, rigidity, IS_DOUBLE, 0)
ZEND_END_ARG_INFO()

#define arginfo_magicktransposeimage arginfo_wandgetexception

#define arginfo_magicktransverseimage arginfo_wandgetexception

#define arginfo_magickdeskewimage arginfo_magicksepiatoneimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickdistortimage, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, method, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, arguments, IS_ARRAY, 0)
	ZEND_ARG_TYPE_INFO(0, bestfit, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickregionofinterestimage arginfo_magickcropimage

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickforwardfouriertransformimage, 0, 0, 2)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, magnitude, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickinversefouriertransformimage, 0, 0, 3)
	ZEND_ARG_INFO(0, magnitude_wand)
	ZEND_ARG_INFO(0, phase_wand)
	ZEND_ARG_TYPE_INFO(0, magnitude, _IS_BOOL, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magicksmushimages, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_TYPE_INFO(0, stack, _IS_BOOL, 0)
	ZEND_ARG_TYPE_INFO(0, offset, IS_LONG, 0)
ZEND_END_ARG_INFO()

#define arginfo_magickoptimizeimagelayers arginfo_wandgetexception

#define arginfo_magickoptimizeimagetransparency arginfo_wandgetexception

#define arginfo_magickmergeimagelayers arginfo_magicksetimagevirtualpixelmethod

#define arginfo_magickcompareimagelayers arginfo_magicksetimagevirtualpixelmethod

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcompositelayers, 0, 0, 5)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, source_wand)
	ZEND_ARG_TYPE_INFO(0, compose, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, x, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, y, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickcompositeimagegravity, 0, 0, 4)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, source_wand)
	ZEND_ARG_TYPE_INFO(0, compose, IS_LONG, 0)
	ZEND_ARG_TYPE_INFO(0, gravity, IS_LONG, 0)
ZEND_END_ARG_INFO()

ZEND_BEGIN_ARG_INFO_EX(arginfo_magickremapimage, 0, 0, 3)
	ZEND_ARG_INFO(0, wand)
	ZEND_ARG_INFO(0, remap_wand)
	ZEND_ARG_TYPE_INFO(0, method, IS_LONG, 0)
ZEND_END_ARG_INFO()
