--TEST--
Calls the library would crash, abort or lose memory on: each answers FALSE (or its result) with the wand's exception
--FILE--
<?php
require __DIR__ . '/../quillet.inc';

$png = image_file('picture.png', 7, 5);
/* A wand of images read by a ping: sizes and attributes, no pixels. */
$pinged = function (int $images = 1) use ($png) {
    $wand = newmagickwand();
    for (; $images > 0; $images--) {
        magickpingimage($wand, $png);
    }
    magicksetformat($wand, 'PNG');
    return $wand;
};
$out = scratch_dir() . '/out.png';
$bogus_profile = "\0\0\0\x80" . str_repeat("\0", 200);

// [what is made, the call on it, whose exception is shown]
$cases = [
    'a pinged image encoded into a blob' => [$pinged, fn ($w) => magickgetimageblob($w)],
    'a list of pinged images encoded' => [fn () => $pinged(2), fn ($w) => magickgetimagesblob($w)],
    'a pinged image echoed' => [$pinged, fn ($w) => magickechoimageblob($w)],
    'a list of pinged images echoed' => [$pinged, fn ($w) => magickechoimagesblob($w)],
    'a pinged image sent' => [$pinged, fn ($w) => magickdisplayimage($w)],
    'a list of pinged images sent' => [$pinged, fn ($w) => magickdisplayimages($w)],
    'a pinged image written' => [$pinged, fn ($w) => magickwriteimage($w, $out)],
    'a list of pinged images written' => [fn () => $pinged(2), fn ($w) => magickwriteimages($w, $out)],
    'a list with one pinged image written' => [function () use ($pinged) {
        $wand = ppm_wand();
        magickaddimages($wand, $pinged());
        return $wand;
    }, fn ($w) => magickwriteimages($w, $out)],
    'the pixels of a pinged image' => [$pinged, fn ($w) => magickgetimagepixels($w, 0, 0, 2, 2, 'RGB', QL_CharPixel)],
    'an iterator over a pinged image' => [$pinged, fn ($w) => newpixeliterator($w)],
    'a region iterator over a pinged image' => [$pinged, fn ($w) => newpixelregioniterator($w, 0, 0, 2, 2)],
    'a pinged image identified' => [$pinged, fn ($w) => magickidentifyimage($w)],
    'the signature of a pinged image' => [$pinged, fn ($w) => magickgetimagesignature($w)],
    'the histogram of a pinged image' => [$pinged, fn ($w) => magickgetimagehistogram($w)],
    'the extrema of a pinged image' => [$pinged, fn ($w) => magickgetimageextrema($w)],
    'a pixel of a pinged image' => [$pinged, fn ($w) => magickgetimagepixelcolor($w, 1, 1)],
    'the size of a pinged image' => [$pinged, fn ($w) => [magickgetimagewidth($w), magickgetimageheight($w)] == [7, 5]],
    'a pinged image read again' => [$pinged, fn ($w) => magickreadimage($w, $png) && strlen(magickgetimageblob($w)) > 0],
    'vector graphics left out' => ['newdrawingwand', fn ($d) => drawsetvectorgraphics($d)],
    'vector graphics empty' => ['newdrawingwand', fn ($d) => drawsetvectorgraphics($d, '')],
    'vector graphics without a tag' => ['newdrawingwand', fn ($d) => drawsetvectorgraphics($d, 'no tags here')],
    'an extent on a wand without images' => ['newmagickwand', fn ($w) => magicksetimageextent($w, 5, 5)],
    'a size on a wand without images' => ['newmagickwand', fn ($w) => magicksetimagesize($w, 5, 5)],
    'a colourspace on a wand without images' => ['newmagickwand', fn ($w) => magicksetimagecolorspace($w, QL_CMYKColorspace)],
    'a colour profile of three bytes' => ['ppm_wand', fn ($w) => magickprofileimage($w, 'ICM', 'png')],
    'a colour profile without its signature' => ['ppm_wand', fn ($w) => magickprofileimage($w, 'icc', $bogus_profile)],
    'a real colour profile' => ['ppm_wand', fn ($w) => magickprofileimage($w, 'ICC', file_get_contents('/usr/share/color/icc/sRGB.icc'))],
    'a drawing of nothing' => ['ppm_wand', fn ($w) => magickdrawimage($w, newdrawingwand())],
    'an evaluation whose pixels the limits allow no cache for' => [function () {
        $wand = ppm_wand(5, 4);
        magicksetresourcelimit(QL_AreaResource, 1);
        magicksetresourcelimit(QL_DiskResource, 1);
        @magicktransformimage($wand, '1x1', '2x2');
        return $wand;
    }, fn ($w) => magickevaluateimage($w, QL_AddEvaluateOperator, 1)],
];
$limits = [QL_AreaResource => magickgetresourcelimit(QL_AreaResource), QL_DiskResource => magickgetresourcelimit(QL_DiskResource)];
foreach ($cases as $label => [$make, $call]) {
    $handle = $make();
    ob_start();
    $result = $call($handle);
    $sent = ob_get_clean();
    $exception = str_starts_with(get_resource_type($handle), 'Drawing') ? drawgetexceptionstring($handle) : magickgetexceptionstring($handle);
    $answer = sprintf("%s%s; %s", var_export($result, true), $sent === '' ? '' : ' (sent ' . strlen($sent) . ' bytes)',
        preg_replace(['~/\d+$~', '/MagickWand-\d+/', "~`/[^']*/~"], ['', 'MagickWand-N', '`'], (string) $exception));
    // 6.9 finds no cache for the evaluation under these limits; 7 needs none of its own and evaluates
    if ($label === 'an evaluation whose pixels the limits allow no cache for' && $answer === host_text('evaluation under no cache')) {
        $answer = "as the library answers";
    }
    printf("%s: %s\n", $label, $answer);
}
foreach ($limits as $resource => $limit) {
    magicksetresourcelimit($resource, $limit);
}
?>
--EXPECT--
a pinged image encoded into a blob: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickGetImageBlob
a list of pinged images encoded: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickGetImagesBlob
a pinged image echoed: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickGetImageBlob
a list of pinged images echoed: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickGetImagesBlob
a pinged image sent: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickGetImageBlob
a list of pinged images sent: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickGetImagesBlob
a pinged image written: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickWriteImage
a list of pinged images written: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickWriteImages
a list with one pinged image written: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickWriteImages
the pixels of a pinged image: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickGetImagePixels
an iterator over a pinged image: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/NewPixelIterator
a region iterator over a pinged image: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/NewPixelRegionIterator
a pinged image identified: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickIdentifyImage
the signature of a pinged image: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickGetImageSignature
the histogram of a pinged image: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickGetImageHistogram
the extrema of a pinged image: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickGetImageExtrema
a pixel of a pinged image: false; the image has no pixels (it was pinged); read it first `picture.png' @ error/image_list.h/MagickGetImagePixelColor
the size of a pinged image: true; 
a pinged image read again: true; 
vector graphics left out: false; ParseError root tag missing @ warning/xml-tree.c/NewXMLTree
vector graphics empty: false; ParseError root tag missing @ warning/xml-tree.c/NewXMLTree
vector graphics without a tag: false; ParseError root tag missing @ warning/xml-tree.c/NewXMLTree
an extent on a wand without images: false; wand contains no images `MagickWand-N' @ error/magick-image.c/MagickSetImageExtent
a size on a wand without images: false; wand contains no images `MagickWand-N' @ error/magick-image.c/MagickSetImageExtent
a colourspace on a wand without images: false; wand contains no images `MagickWand-N' @ error/magick-image.c/MagickSetImageColorspace
a colour profile of three bytes: false; ColorspaceColorProfileMismatch `ICM' @ error/profiles.cpp/MagickProfileImage
a colour profile without its signature: false; ColorspaceColorProfileMismatch `icc' @ error/profiles.cpp/MagickProfileImage
a real colour profile: true; 
a drawing of nothing: false; 
an evaluation whose pixels the limits allow no cache for: as the library answers
