/*
 * Every ImageMagick enumeration the module names, with its members in registration order. The
 * QL_ constants and the accepted sets of the enumeration checks both come from this one table.
 */
#ifndef QUILLET_MODULE_ENUMERATIONS_H
#define QUILLET_MODULE_ENUMERATIONS_H

#include "common/library.h"

#include <cstddef>
#include <iterator>

namespace quillet {

/* One row of a table: a constant's full PHP name beside its number. Rows are built at compile time
   from the member list and never change, so they can be shared by pointer. Neither names nor
   values need to differ from row to row in value: several rows may carry the same number, and each
   still gives its own constant. */
struct Member {
	/* Made by QL_MEMBER_ENTRY from the spelling in the table, so the QL_ prefix is already part of
	   it and nothing has to add it when registering. It is a string literal, hence null-terminated
	   (register_both_spellings measures it with strlen) and valid for the life of the program. */
	const char *name;
	/* The library's own number, widened to long so that one row type serves every enumeration. It
	   is not an index into the table: RedChannel and CyanChannel are both 1, and AllChannels is a
	   large mask, so a row can't be found by using a value as its position. */
	long value;
};

/* Describes one enumeration without its C++ type, which is what lets all_enumerations hold them in
   a single array and lets register_constants and accepts work on any of them with an ordinary
   loop. The typed way to the same object is EnumerationOf<type>::value. */
struct Enumeration {
	/* The bare type name, such as "AlignType", without the prefix that the member names carry. */
	const char *name;
	/* Points at the first element of the matching type##_members array. The descriptor doesn't own
	   it; the array has static storage, so the pointer stays valid and is never freed. */
	const Member *members;
	/* The number of rows, not of distinct values: DisposeType has five rows but four values, as
	   UnrecognizedDispose and UndefinedDispose are both 0. It comes from std::size of the array,
	   so it follows the table when a member is added or removed. */
	size_t count;
	/* True for DisposeType and GravityType alone, where 0 also has a second name in the table
	   (UnrecognizedDispose, ForgetGravity). The flag goes by the number and not by the name, so
	   both names of 0 are let in or kept out together. It has no effect on registration:
	   QL_UndefinedAlign exists as a constant although accepts turns its value down. */
	bool accepts_undefined; /* whether a member of value 0 is an acceptable argument */
};

/*
 * ENUMERATION(type, accepts_undefined, members) with MEMBER(name) for each member. Where 6.9
 * renamed a member, its old name is the library's own alias for the new one (AddCompositeOp is
 * ModulusAddCompositeOp, BesselFilter is JincFilter, LABColorspace is LabColorspace ...).
 */
#define QL_ENUMERATIONS(ENUMERATION, MEMBER) \
	ENUMERATION(AlignType, false, MEMBER(UndefinedAlign) MEMBER(LeftAlign) MEMBER(CenterAlign) MEMBER(RightAlign)) \
	ENUMERATION(AlphaChannelType, false, MEMBER(UndefinedAlphaChannel) MEMBER(ActivateAlphaChannel) \
		MEMBER(BackgroundAlphaChannel) MEMBER(CopyAlphaChannel) MEMBER(DeactivateAlphaChannel) \
		MEMBER(ExtractAlphaChannel) MEMBER(OpaqueAlphaChannel) MEMBER(ResetAlphaChannel) MEMBER(SetAlphaChannel) \
		MEMBER(ShapeAlphaChannel) MEMBER(TransparentAlphaChannel) MEMBER(FlattenAlphaChannel) \
		MEMBER(RemoveAlphaChannel) MEMBER(AssociateAlphaChannel) MEMBER(DisassociateAlphaChannel)) \
	ENUMERATION(ChannelType, false, MEMBER(UndefinedChannel) MEMBER(RedChannel) MEMBER(CyanChannel) \
		MEMBER(GreenChannel) MEMBER(MagentaChannel) MEMBER(BlueChannel) MEMBER(YellowChannel) \
		MEMBER(AlphaChannel) MEMBER(OpacityChannel) MEMBER(BlackChannel) MEMBER(IndexChannel) MEMBER(AllChannels)) \
	ENUMERATION(ClipPathUnits, false, MEMBER(UndefinedPathUnits) MEMBER(UserSpace) MEMBER(UserSpaceOnUse) \
		MEMBER(ObjectBoundingBox)) \
	ENUMERATION(ColorspaceType, false, MEMBER(UndefinedColorspace) MEMBER(RGBColorspace) MEMBER(GRAYColorspace) \
		MEMBER(TransparentColorspace) MEMBER(OHTAColorspace) MEMBER(LABColorspace) MEMBER(XYZColorspace) \
		MEMBER(YCbCrColorspace) MEMBER(YCCColorspace) MEMBER(YIQColorspace) MEMBER(YPbPrColorspace) \
		MEMBER(YUVColorspace) MEMBER(CMYKColorspace) MEMBER(sRGBColorspace) MEMBER(HSBColorspace) \
		MEMBER(HSLColorspace) MEMBER(HWBColorspace)) \
	ENUMERATION(CompositeOperator, false, MEMBER(UndefinedCompositeOp) MEMBER(NoCompositeOp) MEMBER(AddCompositeOp) \
		MEMBER(AtopCompositeOp) MEMBER(BlendCompositeOp) MEMBER(BumpmapCompositeOp) MEMBER(ClearCompositeOp) \
		MEMBER(ColorBurnCompositeOp) MEMBER(ColorDodgeCompositeOp) MEMBER(ColorizeCompositeOp) \
		MEMBER(CopyBlackCompositeOp) MEMBER(CopyBlueCompositeOp) MEMBER(CopyCompositeOp) MEMBER(CopyCyanCompositeOp) \
		MEMBER(CopyGreenCompositeOp) MEMBER(CopyMagentaCompositeOp) MEMBER(CopyOpacityCompositeOp) \
		MEMBER(CopyRedCompositeOp) MEMBER(CopyYellowCompositeOp) MEMBER(DarkenCompositeOp) MEMBER(DstAtopCompositeOp) \
		MEMBER(DstCompositeOp) MEMBER(DstInCompositeOp) MEMBER(DstOutCompositeOp) MEMBER(DstOverCompositeOp) \
		MEMBER(DifferenceCompositeOp) MEMBER(DisplaceCompositeOp) MEMBER(DissolveCompositeOp) \
		MEMBER(ExclusionCompositeOp) MEMBER(HardLightCompositeOp) MEMBER(HueCompositeOp) MEMBER(InCompositeOp) \
		MEMBER(LightenCompositeOp) MEMBER(LuminizeCompositeOp) MEMBER(MinusCompositeOp) MEMBER(ModulateCompositeOp) \
		MEMBER(MultiplyCompositeOp) MEMBER(OutCompositeOp) MEMBER(OverCompositeOp) MEMBER(OverlayCompositeOp) \
		MEMBER(PlusCompositeOp) MEMBER(ReplaceCompositeOp) MEMBER(SaturateCompositeOp) MEMBER(ScreenCompositeOp) \
		MEMBER(SoftLightCompositeOp) MEMBER(SrcAtopCompositeOp) MEMBER(SrcCompositeOp) MEMBER(SrcInCompositeOp) \
		MEMBER(SrcOutCompositeOp) MEMBER(SrcOverCompositeOp) MEMBER(SubtractCompositeOp) \
		MEMBER(ThresholdCompositeOp) MEMBER(XorCompositeOp)) \
	ENUMERATION(CompressionType, false, MEMBER(UndefinedCompression) MEMBER(NoCompression) MEMBER(BZipCompression) \
		MEMBER(FaxCompression) MEMBER(Group4Compression) MEMBER(JPEGCompression) MEMBER(LosslessJPEGCompression) \
		MEMBER(LZWCompression) MEMBER(RLECompression) MEMBER(ZipCompression)) \
	ENUMERATION(DecorationType, false, MEMBER(UndefinedDecoration) MEMBER(NoDecoration) MEMBER(UnderlineDecoration) \
		MEMBER(OverlineDecoration) MEMBER(LineThroughDecoration)) \
	ENUMERATION(DirectionType, false, MEMBER(UndefinedDirection) MEMBER(RightToLeftDirection) \
		MEMBER(LeftToRightDirection)) \
	ENUMERATION(DisposeType, true, MEMBER(UnrecognizedDispose) MEMBER(UndefinedDispose) MEMBER(NoneDispose) \
		MEMBER(BackgroundDispose) MEMBER(PreviousDispose)) \
	ENUMERATION(DistortImageMethod, false, MEMBER(UndefinedDistortion) MEMBER(AffineDistortion) \
		MEMBER(AffineProjectionDistortion) MEMBER(ScaleRotateTranslateDistortion) MEMBER(PerspectiveDistortion) \
		MEMBER(PerspectiveProjectionDistortion) MEMBER(BilinearForwardDistortion) MEMBER(BilinearDistortion) \
		MEMBER(BilinearReverseDistortion) MEMBER(PolynomialDistortion) MEMBER(ArcDistortion) MEMBER(PolarDistortion) \
		MEMBER(DePolarDistortion) MEMBER(Cylinder2PlaneDistortion) MEMBER(Plane2CylinderDistortion) \
		MEMBER(BarrelDistortion) MEMBER(BarrelInverseDistortion) MEMBER(ShepardsDistortion) MEMBER(ResizeDistortion)) \
	ENUMERATION(DitherMethod, false, MEMBER(UndefinedDitherMethod) MEMBER(NoDitherMethod) \
		MEMBER(RiemersmaDitherMethod) MEMBER(FloydSteinbergDitherMethod)) \
	ENUMERATION(EndianType, false, MEMBER(UndefinedEndian) MEMBER(LSBEndian) MEMBER(MSBEndian)) \
	ENUMERATION(ExceptionType, false, MEMBER(UndefinedException) MEMBER(WarningException) \
		MEMBER(ResourceLimitWarning) MEMBER(TypeWarning) MEMBER(OptionWarning) MEMBER(DelegateWarning) \
		MEMBER(MissingDelegateWarning) MEMBER(CorruptImageWarning) MEMBER(FileOpenWarning) MEMBER(BlobWarning) \
		MEMBER(StreamWarning) MEMBER(CacheWarning) MEMBER(CoderWarning) MEMBER(ModuleWarning) MEMBER(DrawWarning) \
		MEMBER(ImageWarning) MEMBER(WandWarning) MEMBER(MonitorWarning) MEMBER(RegistryWarning) \
		MEMBER(ConfigureWarning) MEMBER(ErrorException) MEMBER(ResourceLimitError) MEMBER(TypeError) \
		MEMBER(OptionError) MEMBER(DelegateError) MEMBER(MissingDelegateError) MEMBER(CorruptImageError) \
		MEMBER(FileOpenError) MEMBER(BlobError) MEMBER(StreamError) MEMBER(CacheError) MEMBER(CoderError) \
		MEMBER(ModuleError) MEMBER(DrawError) MEMBER(ImageError) MEMBER(WandError) MEMBER(MonitorError) \
		MEMBER(RegistryError) MEMBER(ConfigureError) MEMBER(FatalErrorException) MEMBER(ResourceLimitFatalError) \
		MEMBER(TypeFatalError) MEMBER(OptionFatalError) MEMBER(DelegateFatalError) MEMBER(MissingDelegateFatalError) \
		MEMBER(CorruptImageFatalError) MEMBER(FileOpenFatalError) MEMBER(BlobFatalError) MEMBER(StreamFatalError) \
		MEMBER(CacheFatalError) MEMBER(CoderFatalError) MEMBER(ModuleFatalError) MEMBER(DrawFatalError) \
		MEMBER(ImageFatalError) MEMBER(WandFatalError) MEMBER(MonitorFatalError) MEMBER(RegistryFatalError) \
		MEMBER(ConfigureFatalError)) \
	ENUMERATION(FillRule, false, MEMBER(UndefinedRule) MEMBER(EvenOddRule) MEMBER(NonZeroRule)) \
	ENUMERATION(FilterTypes, false, MEMBER(UndefinedFilter) MEMBER(PointFilter) MEMBER(BoxFilter) \
		MEMBER(TriangleFilter) MEMBER(HermiteFilter) MEMBER(HanningFilter) MEMBER(HammingFilter) \
		MEMBER(BlackmanFilter) MEMBER(GaussianFilter) MEMBER(QuadraticFilter) MEMBER(CubicFilter) \
		MEMBER(CatromFilter) MEMBER(MitchellFilter) MEMBER(LanczosFilter) MEMBER(BesselFilter) MEMBER(SincFilter)) \
	ENUMERATION(GravityType, true, MEMBER(UndefinedGravity) MEMBER(ForgetGravity) MEMBER(NorthWestGravity) \
		MEMBER(NorthGravity) MEMBER(NorthEastGravity) MEMBER(WestGravity) MEMBER(CenterGravity) \
		MEMBER(EastGravity) MEMBER(SouthWestGravity) MEMBER(SouthGravity) MEMBER(SouthEastGravity) \
		MEMBER(StaticGravity)) \
	ENUMERATION(ImageLayerMethod, false, MEMBER(UndefinedLayer) MEMBER(CoalesceLayer) MEMBER(CompareAnyLayer) \
		MEMBER(CompareClearLayer) MEMBER(CompareOverlayLayer) MEMBER(DisposeLayer) MEMBER(OptimizeLayer) \
		MEMBER(OptimizeImageLayer) MEMBER(OptimizePlusLayer) MEMBER(OptimizeTransLayer) MEMBER(RemoveDupsLayer) \
		MEMBER(RemoveZeroLayer) MEMBER(CompositeLayer) MEMBER(MergeLayer) MEMBER(FlattenLayer) MEMBER(MosaicLayer) \
		MEMBER(TrimBoundsLayer)) \
	ENUMERATION(ImageType, false, MEMBER(UndefinedType) MEMBER(BilevelType) MEMBER(GrayscaleType) \
		MEMBER(GrayscaleMatteType) MEMBER(PaletteType) MEMBER(PaletteMatteType) MEMBER(TrueColorType) \
		MEMBER(TrueColorMatteType) MEMBER(ColorSeparationType) MEMBER(ColorSeparationMatteType) \
		MEMBER(OptimizeType)) \
	ENUMERATION(InterlaceType, false, MEMBER(UndefinedInterlace) MEMBER(NoInterlace) MEMBER(LineInterlace) \
		MEMBER(PlaneInterlace) MEMBER(PartitionInterlace)) \
	ENUMERATION(InterpolatePixelMethod, false, MEMBER(UndefinedInterpolatePixel) MEMBER(AverageInterpolatePixel) \
		MEMBER(BicubicInterpolatePixel) MEMBER(BilinearInterpolatePixel) MEMBER(FilterInterpolatePixel) \
		MEMBER(IntegerInterpolatePixel) MEMBER(MeshInterpolatePixel) MEMBER(NearestNeighborInterpolatePixel) \
		MEMBER(SplineInterpolatePixel) MEMBER(Average9InterpolatePixel) MEMBER(Average16InterpolatePixel) \
		MEMBER(BlendInterpolatePixel) MEMBER(BackgroundInterpolatePixel) MEMBER(CatromInterpolatePixel)) \
	ENUMERATION(LineCap, false, MEMBER(UndefinedCap) MEMBER(ButtCap) MEMBER(RoundCap) MEMBER(SquareCap)) \
	ENUMERATION(LineJoin, false, MEMBER(UndefinedJoin) MEMBER(MiterJoin) MEMBER(RoundJoin) MEMBER(BevelJoin)) \
	ENUMERATION(MagickEvaluateOperator, false, MEMBER(UndefinedEvaluateOperator) MEMBER(AddEvaluateOperator) \
		MEMBER(AndEvaluateOperator) MEMBER(DivideEvaluateOperator) MEMBER(LeftShiftEvaluateOperator) \
		MEMBER(MaxEvaluateOperator) MEMBER(MinEvaluateOperator) MEMBER(MultiplyEvaluateOperator) \
		MEMBER(OrEvaluateOperator) MEMBER(RightShiftEvaluateOperator) MEMBER(SetEvaluateOperator) \
		MEMBER(SubtractEvaluateOperator) MEMBER(XorEvaluateOperator) \
		MEMBER(MeanEvaluateOperator) MEMBER(MedianEvaluateOperator) MEMBER(SumEvaluateOperator) \
		MEMBER(RootMeanSquareEvaluateOperator)) \
	ENUMERATION(MagickFunction, false, MEMBER(UndefinedFunction) MEMBER(PolynomialFunction) MEMBER(SinusoidFunction) \
		MEMBER(ArcsinFunction) MEMBER(ArctanFunction)) \
	ENUMERATION(MetricType, false, MEMBER(UndefinedMetric) MEMBER(MeanAbsoluteErrorMetric) \
		MEMBER(MeanSquaredErrorMetric) MEMBER(PeakAbsoluteErrorMetric) MEMBER(PeakSignalToNoiseRatioMetric) \
		MEMBER(RootMeanSquaredErrorMetric)) \
	ENUMERATION(MorphologyMethod, false, MEMBER(UndefinedMorphology) MEMBER(ConvolveMorphology) \
		MEMBER(CorrelateMorphology) MEMBER(ErodeMorphology) MEMBER(DilateMorphology) MEMBER(ErodeIntensityMorphology) \
		MEMBER(DilateIntensityMorphology) MEMBER(DistanceMorphology) MEMBER(OpenMorphology) MEMBER(CloseMorphology) \
		MEMBER(OpenIntensityMorphology) MEMBER(CloseIntensityMorphology) MEMBER(SmoothMorphology) \
		MEMBER(EdgeInMorphology) MEMBER(EdgeOutMorphology) MEMBER(EdgeMorphology) MEMBER(TopHatMorphology) \
		MEMBER(BottomHatMorphology) MEMBER(HitAndMissMorphology) MEMBER(ThinningMorphology) \
		MEMBER(ThickenMorphology) MEMBER(VoronoiMorphology) MEMBER(IterativeDistanceMorphology)) \
	ENUMERATION(MontageMode, false, MEMBER(UndefinedMode) MEMBER(FrameMode) MEMBER(UnframeMode) \
		MEMBER(ConcatenateMode)) \
	ENUMERATION(NoiseType, false, MEMBER(UndefinedNoise) MEMBER(UniformNoise) MEMBER(GaussianNoise) \
		MEMBER(MultiplicativeGaussianNoise) MEMBER(ImpulseNoise) MEMBER(LaplacianNoise) MEMBER(PoissonNoise)) \
	ENUMERATION(OrientationType, false, MEMBER(UndefinedOrientation) MEMBER(TopLeftOrientation) \
		MEMBER(TopRightOrientation) MEMBER(BottomRightOrientation) MEMBER(BottomLeftOrientation) \
		MEMBER(LeftTopOrientation) MEMBER(RightTopOrientation) MEMBER(RightBottomOrientation) \
		MEMBER(LeftBottomOrientation)) \
	ENUMERATION(PaintMethod, false, MEMBER(UndefinedMethod) MEMBER(PointMethod) MEMBER(ReplaceMethod) \
		MEMBER(FloodfillMethod) MEMBER(FillToBorderMethod) MEMBER(ResetMethod)) \
	ENUMERATION(PreviewType, false, MEMBER(UndefinedPreview) MEMBER(RotatePreview) MEMBER(ShearPreview) \
		MEMBER(RollPreview) MEMBER(HuePreview) MEMBER(SaturationPreview) MEMBER(BrightnessPreview) \
		MEMBER(GammaPreview) MEMBER(SpiffPreview) MEMBER(DullPreview) MEMBER(GrayscalePreview) \
		MEMBER(QuantizePreview) MEMBER(DespecklePreview) MEMBER(ReduceNoisePreview) MEMBER(AddNoisePreview) \
		MEMBER(SharpenPreview) MEMBER(BlurPreview) MEMBER(ThresholdPreview) MEMBER(EdgeDetectPreview) \
		MEMBER(SpreadPreview) MEMBER(SolarizePreview) MEMBER(ShadePreview) MEMBER(RaisePreview) \
		MEMBER(SegmentPreview) MEMBER(SwirlPreview) MEMBER(ImplodePreview) MEMBER(WavePreview) \
		MEMBER(OilPaintPreview) MEMBER(CharcoalDrawingPreview) MEMBER(JPEGPreview)) \
	ENUMERATION(RenderingIntent, false, MEMBER(UndefinedIntent) MEMBER(SaturationIntent) \
		MEMBER(PerceptualIntent) MEMBER(AbsoluteIntent) MEMBER(RelativeIntent)) \
	ENUMERATION(ResolutionType, false, MEMBER(UndefinedResolution) MEMBER(PixelsPerInchResolution) \
		MEMBER(PixelsPerCentimeterResolution)) \
	ENUMERATION(ResourceType, false, MEMBER(UndefinedResource) MEMBER(AreaResource) MEMBER(DiskResource) \
		MEMBER(FileResource) MEMBER(MapResource) MEMBER(MemoryResource) MEMBER(ThreadResource)) \
	ENUMERATION(SparseColorMethod, false, MEMBER(UndefinedColorInterpolate) MEMBER(BarycentricColorInterpolate) \
		MEMBER(BilinearColorInterpolate) MEMBER(PolynomialColorInterpolate) MEMBER(ShepardsColorInterpolate) \
		MEMBER(VoronoiColorInterpolate) MEMBER(InverseColorInterpolate) MEMBER(ManhattanColorInterpolate)) \
	ENUMERATION(StatisticType, false, MEMBER(UndefinedStatistic) MEMBER(GradientStatistic) MEMBER(MaximumStatistic) \
		MEMBER(MeanStatistic) MEMBER(MedianStatistic) MEMBER(MinimumStatistic) MEMBER(ModeStatistic) \
		MEMBER(NonpeakStatistic) MEMBER(StandardDeviationStatistic) MEMBER(RootMeanSquareStatistic)) \
	ENUMERATION(StorageType, false, MEMBER(UndefinedPixel) MEMBER(CharPixel) MEMBER(ShortPixel) \
		MEMBER(IntegerPixel) MEMBER(LongPixel) MEMBER(FloatPixel) MEMBER(DoublePixel)) \
	ENUMERATION(StretchType, false, MEMBER(UndefinedStretch) MEMBER(NormalStretch) \
		MEMBER(UltraCondensedStretch) MEMBER(ExtraCondensedStretch) MEMBER(CondensedStretch) \
		MEMBER(SemiCondensedStretch) MEMBER(SemiExpandedStretch) MEMBER(ExpandedStretch) \
		MEMBER(ExtraExpandedStretch) MEMBER(UltraExpandedStretch) MEMBER(AnyStretch)) \
	ENUMERATION(StyleType, false, MEMBER(UndefinedStyle) MEMBER(NormalStyle) MEMBER(ItalicStyle) \
		MEMBER(ObliqueStyle) MEMBER(AnyStyle)) \
	ENUMERATION(VirtualPixelMethod, false, MEMBER(UndefinedVirtualPixelMethod) \
		MEMBER(ConstantVirtualPixelMethod) MEMBER(EdgeVirtualPixelMethod) MEMBER(MirrorVirtualPixelMethod) \
		MEMBER(TileVirtualPixelMethod))

/* Maps a library enumeration type to its descriptor at compile time. The primary template is
   declared but not defined, so using EnumerationOf with a type that has no entry in
   QL_ENUMERATIONS stops the build instead of yielding an empty description. The specialisations
   come from the expansion below. */
template <class E> struct EnumerationOf;

/* Builds one Member initialiser. MEMBER(LeftAlign) becomes {"QL_LeftAlign",
   static_cast<long>(LeftAlign)}, with the comma that separates it from the next row; the one left
   after the last row is allowed in a braced list. The name is the spelling used in the table while
   the number comes from the library, so an alias such as AddCompositeOp keeps its old name and
   takes the value of ModulusAddCompositeOp. A member the library doesn't declare is a compile
   error. */
#define QL_MEMBER_ENTRY(member) {"QL_" #member, static_cast<long>(member)},
/* Generates two things for each type: its array of rows, then the specialisation pointing at it.
   The array has to come first, since the descriptor takes its address and size. For AlignType that
   is AlignType_members with four rows and EnumerationOf<AlignType>::value with count 4. The inline
   array, and the static constexpr member, which is implicitly inline, let many source files
   include this header and still share one object each. The members argument is expanded before it
   is put between the braces, so the commas it produces don't split the macro's arguments. */
#define QL_ENUMERATION_ENTRY(type, accepts_undefined, members) \
	inline constexpr Member type##_members[] = {members}; \
	template <> struct EnumerationOf<type> { \
		static constexpr Enumeration value{#type, type##_members, std::size(type##_members), accepts_undefined}; \
	};
/* First pass over the table, defining the arrays and specialisations at namespace scope. The pass
   below it, for all_enumerations, takes the address of each value defined here and so must follow
   it. That second pass ignores the members argument and keeps one pointer for each type, in the
   same order as here, which is the order in which register_constants walks them. A new enumeration
   added to QL_ENUMERATIONS therefore reaches both without further edits. */
QL_ENUMERATIONS(QL_ENUMERATION_ENTRY, QL_MEMBER_ENTRY)
#undef QL_ENUMERATION_ENTRY

#define QL_ENUMERATION_ADDRESS(type, accepts_undefined, members) &EnumerationOf<type>::value,
inline constexpr const Enumeration *all_enumerations[] = {QL_ENUMERATIONS(QL_ENUMERATION_ADDRESS, QL_MEMBER_ENTRY)};
#undef QL_ENUMERATION_ADDRESS
#undef QL_MEMBER_ENTRY

/* Whether the value is an acceptable argument of the enumeration. */
constexpr bool accepts(const Enumeration &enumeration, long value)
{
	/* Zero has to be refused before the search, because the tables do list their Undefined member
	   and the loop would find it. For AlignType, 0 matches UndefinedAlign but is rejected here;
	   for GravityType the flag is set, so 0 goes on to the loop and is accepted as
	   UndefinedGravity. */
	if (value == 0 && !enumeration.accepts_undefined) {
		return false;
	}
	/* Looks for an exact match instead of testing a range, since values can have gaps: of the
	   ExceptionType values, 300 and 305 are found but 301 isn't. Combined flags don't match
	   either: RedChannel with GreenChannel is 3, which no ChannelType row holds, so it is refused.
	   Rows with equal values do no harm, as the first match settles the answer. */
	for (size_t i = 0; i < enumeration.count; i++) {
		if (enumeration.members[i].value == value) {
			return true;
		}
	}
	/* Negative numbers and members the library has but the table leaves out end here too: what
	   counts is the table, not the library's full enumeration. */
	return false;
}

}

#endif
