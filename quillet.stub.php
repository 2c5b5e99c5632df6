<?php

/* BEGIN generated constants (scripts/gen-stub-constants) */
/* The constants, with the values of the library the module was built with here. */

/**
 * Colour limits
 * @var float
 */
const QL_QuantumRange = 65535.0,
    QL_MaxRGB = 65535.0,
    QL_OpaqueOpacity = 0.0,
    QL_TransparentOpacity = 65535.0;

/**
 * AlignType
 * @var int
 */
const QL_UndefinedAlign = 0,
    QL_LeftAlign = 1,
    QL_CenterAlign = 2,
    QL_RightAlign = 3;

/**
 * AlphaChannelType
 * @var int
 */
const QL_UndefinedAlphaChannel = 0,
    QL_ActivateAlphaChannel = 1,
    QL_BackgroundAlphaChannel = 2,
    QL_CopyAlphaChannel = 3,
    QL_DeactivateAlphaChannel = 4,
    QL_ExtractAlphaChannel = 5,
    QL_OpaqueAlphaChannel = 6,
    QL_ResetAlphaChannel = 7,
    QL_SetAlphaChannel = 8,
    QL_ShapeAlphaChannel = 9,
    QL_TransparentAlphaChannel = 10,
    QL_FlattenAlphaChannel = 11,
    QL_RemoveAlphaChannel = 12,
    QL_AssociateAlphaChannel = 13,
    QL_DisassociateAlphaChannel = 14;

/**
 * ChannelType
 * @var int
 */
const QL_UndefinedChannel = 0,
    QL_RedChannel = 1,
    QL_CyanChannel = 1,
    QL_GreenChannel = 2,
    QL_MagentaChannel = 2,
    QL_BlueChannel = 4,
    QL_YellowChannel = 4,
    QL_AlphaChannel = 8,
    QL_OpacityChannel = 8,
    QL_BlackChannel = 32,
    QL_IndexChannel = 32,
    QL_AllChannels = 134217727;

/**
 * ClipPathUnits
 * @var int
 */
const QL_UndefinedPathUnits = 0,
    QL_UserSpace = 1,
    QL_UserSpaceOnUse = 2,
    QL_ObjectBoundingBox = 3;

/**
 * ColorspaceType
 * @var int
 */
const QL_UndefinedColorspace = 0,
    QL_RGBColorspace = 1,
    QL_GRAYColorspace = 2,
    QL_TransparentColorspace = 3,
    QL_OHTAColorspace = 4,
    QL_LABColorspace = 5,
    QL_XYZColorspace = 6,
    QL_YCbCrColorspace = 7,
    QL_YCCColorspace = 8,
    QL_YIQColorspace = 9,
    QL_YPbPrColorspace = 10,
    QL_YUVColorspace = 11,
    QL_CMYKColorspace = 12,
    QL_sRGBColorspace = 13,
    QL_HSBColorspace = 14,
    QL_HSLColorspace = 15,
    QL_HWBColorspace = 16;

/**
 * CompositeOperator
 * @var int
 */
const QL_UndefinedCompositeOp = 0,
    QL_NoCompositeOp = 1,
    QL_AddCompositeOp = 2,
    QL_AtopCompositeOp = 3,
    QL_BlendCompositeOp = 4,
    QL_BumpmapCompositeOp = 5,
    QL_ClearCompositeOp = 7,
    QL_ColorBurnCompositeOp = 8,
    QL_ColorDodgeCompositeOp = 9,
    QL_ColorizeCompositeOp = 10,
    QL_CopyBlackCompositeOp = 11,
    QL_CopyBlueCompositeOp = 12,
    QL_CopyCompositeOp = 13,
    QL_CopyCyanCompositeOp = 14,
    QL_CopyGreenCompositeOp = 15,
    QL_CopyMagentaCompositeOp = 16,
    QL_CopyOpacityCompositeOp = 17,
    QL_CopyRedCompositeOp = 18,
    QL_CopyYellowCompositeOp = 19,
    QL_DarkenCompositeOp = 20,
    QL_DstAtopCompositeOp = 21,
    QL_DstCompositeOp = 22,
    QL_DstInCompositeOp = 23,
    QL_DstOutCompositeOp = 24,
    QL_DstOverCompositeOp = 25,
    QL_DifferenceCompositeOp = 26,
    QL_DisplaceCompositeOp = 27,
    QL_DissolveCompositeOp = 28,
    QL_ExclusionCompositeOp = 29,
    QL_HardLightCompositeOp = 30,
    QL_HueCompositeOp = 31,
    QL_InCompositeOp = 32,
    QL_LightenCompositeOp = 33,
    QL_LuminizeCompositeOp = 35,
    QL_MinusCompositeOp = 36,
    QL_ModulateCompositeOp = 37,
    QL_MultiplyCompositeOp = 38,
    QL_OutCompositeOp = 39,
    QL_OverCompositeOp = 40,
    QL_OverlayCompositeOp = 41,
    QL_PlusCompositeOp = 42,
    QL_ReplaceCompositeOp = 43,
    QL_SaturateCompositeOp = 44,
    QL_ScreenCompositeOp = 45,
    QL_SoftLightCompositeOp = 46,
    QL_SrcAtopCompositeOp = 47,
    QL_SrcCompositeOp = 48,
    QL_SrcInCompositeOp = 49,
    QL_SrcOutCompositeOp = 50,
    QL_SrcOverCompositeOp = 51,
    QL_SubtractCompositeOp = 52,
    QL_ThresholdCompositeOp = 53,
    QL_XorCompositeOp = 54;

/**
 * CompressionType
 * @var int
 */
const QL_UndefinedCompression = 0,
    QL_NoCompression = 1,
    QL_BZipCompression = 2,
    QL_FaxCompression = 6,
    QL_Group4Compression = 7,
    QL_JPEGCompression = 8,
    QL_LosslessJPEGCompression = 10,
    QL_LZWCompression = 11,
    QL_RLECompression = 12,
    QL_ZipCompression = 13;

/**
 * DecorationType
 * @var int
 */
const QL_UndefinedDecoration = 0,
    QL_NoDecoration = 1,
    QL_UnderlineDecoration = 2,
    QL_OverlineDecoration = 3,
    QL_LineThroughDecoration = 4;

/**
 * DirectionType
 * @var int
 */
const QL_UndefinedDirection = 0,
    QL_RightToLeftDirection = 1,
    QL_LeftToRightDirection = 2;

/**
 * DisposeType
 * @var int
 */
const QL_UnrecognizedDispose = 0,
    QL_UndefinedDispose = 0,
    QL_NoneDispose = 1,
    QL_BackgroundDispose = 2,
    QL_PreviousDispose = 3;

/**
 * DistortImageMethod
 * @var int
 */
const QL_UndefinedDistortion = 0,
    QL_AffineDistortion = 1,
    QL_AffineProjectionDistortion = 2,
    QL_ScaleRotateTranslateDistortion = 3,
    QL_PerspectiveDistortion = 4,
    QL_PerspectiveProjectionDistortion = 5,
    QL_BilinearForwardDistortion = 6,
    QL_BilinearDistortion = 6,
    QL_BilinearReverseDistortion = 7,
    QL_PolynomialDistortion = 8,
    QL_ArcDistortion = 9,
    QL_PolarDistortion = 10,
    QL_DePolarDistortion = 11,
    QL_Cylinder2PlaneDistortion = 12,
    QL_Plane2CylinderDistortion = 13,
    QL_BarrelDistortion = 14,
    QL_BarrelInverseDistortion = 15,
    QL_ShepardsDistortion = 16,
    QL_ResizeDistortion = 17;

/**
 * DitherMethod
 * @var int
 */
const QL_UndefinedDitherMethod = 0,
    QL_NoDitherMethod = 1,
    QL_RiemersmaDitherMethod = 2,
    QL_FloydSteinbergDitherMethod = 3;

/**
 * EndianType
 * @var int
 */
const QL_UndefinedEndian = 0,
    QL_LSBEndian = 1,
    QL_MSBEndian = 2;

/**
 * ExceptionType
 * @var int
 */
const QL_UndefinedException = 0,
    QL_WarningException = 300,
    QL_ResourceLimitWarning = 300,
    QL_TypeWarning = 305,
    QL_OptionWarning = 310,
    QL_DelegateWarning = 315,
    QL_MissingDelegateWarning = 320,
    QL_CorruptImageWarning = 325,
    QL_FileOpenWarning = 330,
    QL_BlobWarning = 335,
    QL_StreamWarning = 340,
    QL_CacheWarning = 345,
    QL_CoderWarning = 350,
    QL_ModuleWarning = 355,
    QL_DrawWarning = 360,
    QL_ImageWarning = 365,
    QL_WandWarning = 370,
    QL_MonitorWarning = 385,
    QL_RegistryWarning = 390,
    QL_ConfigureWarning = 395,
    QL_ErrorException = 400,
    QL_ResourceLimitError = 400,
    QL_TypeError = 405,
    QL_OptionError = 410,
    QL_DelegateError = 415,
    QL_MissingDelegateError = 420,
    QL_CorruptImageError = 425,
    QL_FileOpenError = 430,
    QL_BlobError = 435,
    QL_StreamError = 440,
    QL_CacheError = 445,
    QL_CoderError = 450,
    QL_ModuleError = 455,
    QL_DrawError = 460,
    QL_ImageError = 465,
    QL_WandError = 470,
    QL_MonitorError = 485,
    QL_RegistryError = 490,
    QL_ConfigureError = 495,
    QL_FatalErrorException = 700,
    QL_ResourceLimitFatalError = 700,
    QL_TypeFatalError = 705,
    QL_OptionFatalError = 710,
    QL_DelegateFatalError = 715,
    QL_MissingDelegateFatalError = 720,
    QL_CorruptImageFatalError = 725,
    QL_FileOpenFatalError = 730,
    QL_BlobFatalError = 735,
    QL_StreamFatalError = 740,
    QL_CacheFatalError = 745,
    QL_CoderFatalError = 750,
    QL_ModuleFatalError = 755,
    QL_DrawFatalError = 760,
    QL_ImageFatalError = 765,
    QL_WandFatalError = 770,
    QL_MonitorFatalError = 785,
    QL_RegistryFatalError = 790,
    QL_ConfigureFatalError = 795;

/**
 * FillRule
 * @var int
 */
const QL_UndefinedRule = 0,
    QL_EvenOddRule = 1,
    QL_NonZeroRule = 2;

/**
 * FilterTypes
 * @var int
 */
const QL_UndefinedFilter = 0,
    QL_PointFilter = 1,
    QL_BoxFilter = 2,
    QL_TriangleFilter = 3,
    QL_HermiteFilter = 4,
    QL_HanningFilter = 5,
    QL_HammingFilter = 6,
    QL_BlackmanFilter = 7,
    QL_GaussianFilter = 8,
    QL_QuadraticFilter = 9,
    QL_CubicFilter = 10,
    QL_CatromFilter = 11,
    QL_MitchellFilter = 12,
    QL_LanczosFilter = 22,
    QL_BesselFilter = 13,
    QL_SincFilter = 14;

/**
 * GravityType
 * @var int
 */
const QL_UndefinedGravity = 0,
    QL_ForgetGravity = 0,
    QL_NorthWestGravity = 1,
    QL_NorthGravity = 2,
    QL_NorthEastGravity = 3,
    QL_WestGravity = 4,
    QL_CenterGravity = 5,
    QL_EastGravity = 6,
    QL_SouthWestGravity = 7,
    QL_SouthGravity = 8,
    QL_SouthEastGravity = 9,
    QL_StaticGravity = 10;

/**
 * ImageLayerMethod
 * @var int
 */
const QL_UndefinedLayer = 0,
    QL_CoalesceLayer = 1,
    QL_CompareAnyLayer = 2,
    QL_CompareClearLayer = 3,
    QL_CompareOverlayLayer = 4,
    QL_DisposeLayer = 5,
    QL_OptimizeLayer = 6,
    QL_OptimizeImageLayer = 7,
    QL_OptimizePlusLayer = 8,
    QL_OptimizeTransLayer = 9,
    QL_RemoveDupsLayer = 10,
    QL_RemoveZeroLayer = 11,
    QL_CompositeLayer = 12,
    QL_MergeLayer = 13,
    QL_FlattenLayer = 14,
    QL_MosaicLayer = 15,
    QL_TrimBoundsLayer = 16;

/**
 * ImageType
 * @var int
 */
const QL_UndefinedType = 0,
    QL_BilevelType = 1,
    QL_GrayscaleType = 2,
    QL_GrayscaleMatteType = 3,
    QL_PaletteType = 4,
    QL_PaletteMatteType = 5,
    QL_TrueColorType = 6,
    QL_TrueColorMatteType = 7,
    QL_ColorSeparationType = 8,
    QL_ColorSeparationMatteType = 9,
    QL_OptimizeType = 10;

/**
 * InterlaceType
 * @var int
 */
const QL_UndefinedInterlace = 0,
    QL_NoInterlace = 1,
    QL_LineInterlace = 2,
    QL_PlaneInterlace = 3,
    QL_PartitionInterlace = 4;

/**
 * InterpolatePixelMethod
 * @var int
 */
const QL_UndefinedInterpolatePixel = 0,
    QL_AverageInterpolatePixel = 1,
    QL_BicubicInterpolatePixel = 2,
    QL_BilinearInterpolatePixel = 3,
    QL_FilterInterpolatePixel = 4,
    QL_IntegerInterpolatePixel = 5,
    QL_MeshInterpolatePixel = 6,
    QL_NearestNeighborInterpolatePixel = 7,
    QL_SplineInterpolatePixel = 8,
    QL_Average9InterpolatePixel = 9,
    QL_Average16InterpolatePixel = 10,
    QL_BlendInterpolatePixel = 11,
    QL_BackgroundInterpolatePixel = 12,
    QL_CatromInterpolatePixel = 13;

/**
 * LineCap
 * @var int
 */
const QL_UndefinedCap = 0,
    QL_ButtCap = 1,
    QL_RoundCap = 2,
    QL_SquareCap = 3;

/**
 * LineJoin
 * @var int
 */
const QL_UndefinedJoin = 0,
    QL_MiterJoin = 1,
    QL_RoundJoin = 2,
    QL_BevelJoin = 3;

/**
 * MagickEvaluateOperator
 * @var int
 */
const QL_UndefinedEvaluateOperator = 0,
    QL_AddEvaluateOperator = 1,
    QL_AndEvaluateOperator = 2,
    QL_DivideEvaluateOperator = 3,
    QL_LeftShiftEvaluateOperator = 4,
    QL_MaxEvaluateOperator = 5,
    QL_MinEvaluateOperator = 6,
    QL_MultiplyEvaluateOperator = 7,
    QL_OrEvaluateOperator = 8,
    QL_RightShiftEvaluateOperator = 9,
    QL_SetEvaluateOperator = 10,
    QL_SubtractEvaluateOperator = 11,
    QL_XorEvaluateOperator = 12,
    QL_MeanEvaluateOperator = 27,
    QL_MedianEvaluateOperator = 30,
    QL_SumEvaluateOperator = 31,
    QL_RootMeanSquareEvaluateOperator = 32;

/**
 * MagickFunction
 * @var int
 */
const QL_UndefinedFunction = 0,
    QL_PolynomialFunction = 1,
    QL_SinusoidFunction = 2,
    QL_ArcsinFunction = 3,
    QL_ArctanFunction = 4;

/**
 * MetricType
 * @var int
 */
const QL_UndefinedMetric = 0,
    QL_MeanAbsoluteErrorMetric = 2,
    QL_MeanSquaredErrorMetric = 4,
    QL_PeakAbsoluteErrorMetric = 5,
    QL_PeakSignalToNoiseRatioMetric = 6,
    QL_RootMeanSquaredErrorMetric = 7;

/**
 * MorphologyMethod
 * @var int
 */
const QL_UndefinedMorphology = 0,
    QL_ConvolveMorphology = 1,
    QL_CorrelateMorphology = 2,
    QL_ErodeMorphology = 3,
    QL_DilateMorphology = 4,
    QL_ErodeIntensityMorphology = 5,
    QL_DilateIntensityMorphology = 6,
    QL_DistanceMorphology = 7,
    QL_OpenMorphology = 8,
    QL_CloseMorphology = 9,
    QL_OpenIntensityMorphology = 10,
    QL_CloseIntensityMorphology = 11,
    QL_SmoothMorphology = 12,
    QL_EdgeInMorphology = 13,
    QL_EdgeOutMorphology = 14,
    QL_EdgeMorphology = 15,
    QL_TopHatMorphology = 16,
    QL_BottomHatMorphology = 17,
    QL_HitAndMissMorphology = 18,
    QL_ThinningMorphology = 19,
    QL_ThickenMorphology = 20,
    QL_VoronoiMorphology = 21,
    QL_IterativeDistanceMorphology = 22;

/**
 * MontageMode
 * @var int
 */
const QL_UndefinedMode = 0,
    QL_FrameMode = 1,
    QL_UnframeMode = 2,
    QL_ConcatenateMode = 3;

/**
 * NoiseType
 * @var int
 */
const QL_UndefinedNoise = 0,
    QL_UniformNoise = 1,
    QL_GaussianNoise = 2,
    QL_MultiplicativeGaussianNoise = 3,
    QL_ImpulseNoise = 4,
    QL_LaplacianNoise = 5,
    QL_PoissonNoise = 6;

/**
 * OrientationType
 * @var int
 */
const QL_UndefinedOrientation = 0,
    QL_TopLeftOrientation = 1,
    QL_TopRightOrientation = 2,
    QL_BottomRightOrientation = 3,
    QL_BottomLeftOrientation = 4,
    QL_LeftTopOrientation = 5,
    QL_RightTopOrientation = 6,
    QL_RightBottomOrientation = 7,
    QL_LeftBottomOrientation = 8;

/**
 * PaintMethod
 * @var int
 */
const QL_UndefinedMethod = 0,
    QL_PointMethod = 1,
    QL_ReplaceMethod = 2,
    QL_FloodfillMethod = 3,
    QL_FillToBorderMethod = 4,
    QL_ResetMethod = 5;

/**
 * PreviewType
 * @var int
 */
const QL_UndefinedPreview = 0,
    QL_RotatePreview = 1,
    QL_ShearPreview = 2,
    QL_RollPreview = 3,
    QL_HuePreview = 4,
    QL_SaturationPreview = 5,
    QL_BrightnessPreview = 6,
    QL_GammaPreview = 7,
    QL_SpiffPreview = 8,
    QL_DullPreview = 9,
    QL_GrayscalePreview = 10,
    QL_QuantizePreview = 11,
    QL_DespecklePreview = 12,
    QL_ReduceNoisePreview = 13,
    QL_AddNoisePreview = 14,
    QL_SharpenPreview = 15,
    QL_BlurPreview = 16,
    QL_ThresholdPreview = 17,
    QL_EdgeDetectPreview = 18,
    QL_SpreadPreview = 19,
    QL_SolarizePreview = 20,
    QL_ShadePreview = 21,
    QL_RaisePreview = 22,
    QL_SegmentPreview = 23,
    QL_SwirlPreview = 24,
    QL_ImplodePreview = 25,
    QL_WavePreview = 26,
    QL_OilPaintPreview = 27,
    QL_CharcoalDrawingPreview = 28,
    QL_JPEGPreview = 29;

/**
 * RenderingIntent
 * @var int
 */
const QL_UndefinedIntent = 0,
    QL_SaturationIntent = 1,
    QL_PerceptualIntent = 2,
    QL_AbsoluteIntent = 3,
    QL_RelativeIntent = 4;

/**
 * ResolutionType
 * @var int
 */
const QL_UndefinedResolution = 0,
    QL_PixelsPerInchResolution = 1,
    QL_PixelsPerCentimeterResolution = 2;

/**
 * ResourceType
 * @var int
 */
const QL_UndefinedResource = 0,
    QL_AreaResource = 1,
    QL_DiskResource = 2,
    QL_FileResource = 3,
    QL_MapResource = 4,
    QL_MemoryResource = 5,
    QL_ThreadResource = 6;

/**
 * SparseColorMethod
 * @var int
 */
const QL_UndefinedColorInterpolate = 0,
    QL_BarycentricColorInterpolate = 1,
    QL_BilinearColorInterpolate = 7,
    QL_PolynomialColorInterpolate = 8,
    QL_ShepardsColorInterpolate = 16,
    QL_VoronoiColorInterpolate = 18,
    QL_InverseColorInterpolate = 19,
    QL_ManhattanColorInterpolate = 20;

/**
 * StatisticType
 * @var int
 */
const QL_UndefinedStatistic = 0,
    QL_GradientStatistic = 1,
    QL_MaximumStatistic = 2,
    QL_MeanStatistic = 3,
    QL_MedianStatistic = 4,
    QL_MinimumStatistic = 5,
    QL_ModeStatistic = 6,
    QL_NonpeakStatistic = 7,
    QL_StandardDeviationStatistic = 8,
    QL_RootMeanSquareStatistic = 9;

/**
 * StorageType
 * @var int
 */
const QL_UndefinedPixel = 0,
    QL_CharPixel = 1,
    QL_ShortPixel = 7,
    QL_IntegerPixel = 4,
    QL_LongPixel = 5,
    QL_FloatPixel = 3,
    QL_DoublePixel = 2;

/**
 * StretchType
 * @var int
 */
const QL_UndefinedStretch = 0,
    QL_NormalStretch = 1,
    QL_UltraCondensedStretch = 2,
    QL_ExtraCondensedStretch = 3,
    QL_CondensedStretch = 4,
    QL_SemiCondensedStretch = 5,
    QL_SemiExpandedStretch = 6,
    QL_ExpandedStretch = 7,
    QL_ExtraExpandedStretch = 8,
    QL_UltraExpandedStretch = 9,
    QL_AnyStretch = 10;

/**
 * StyleType
 * @var int
 */
const QL_UndefinedStyle = 0,
    QL_NormalStyle = 1,
    QL_ItalicStyle = 2,
    QL_ObliqueStyle = 3,
    QL_AnyStyle = 4;

/**
 * VirtualPixelMethod
 * @var int
 */
const QL_UndefinedVirtualPixelMethod = 0,
    QL_ConstantVirtualPixelMethod = 2,
    QL_EdgeVirtualPixelMethod = 4,
    QL_MirrorVirtualPixelMethod = 5,
    QL_TileVirtualPixelMethod = 7;
/* END generated constants */

/*
 * The functions of quillet and their parameters: PHP's gen_stub.php makes quillet_arginfo.h of this
 * file (scripts/gen-arginfo), so that Reflection and editors know every parameter. The types are
 * what each parameter is meant to take; every function still checks its arguments itself, in the
 * host's weak and strict modes alike. A handle has no type here: PHP has none for resources. A
 * function that has reported an error returns NULL when the script's error handler lets it go on:
 * the return types of the functions that take arguments include null for that.
 */

/* Handles of the five kinds */

/**
 * Whether the value is a MagickWand resource that is still open.
 * @param mixed $value
 * @return bool|null
 */
function ismagickwand($value) {}

/**
 * Whether the value is a DrawingWand resource that is still open.
 * @param mixed $value
 * @return bool|null
 */
function isdrawingwand($value) {}

/**
 * Whether the value is a PixelWand resource that is still open, stand-alone or from an iterator row.
 * @param mixed $value
 * @return bool|null
 */
function ispixelwand($value) {}

/**
 * Whether the value is a PixelIterator resource that is still open.
 * @param mixed $value
 * @return bool|null
 */
function ispixeliterator($value) {}

/* Exceptions */

/**
 * The pending exception of a handle of any kind as [text, severity]; ["", 0] when there is none.
 * @param resource $wand
 * @return array|null
 */
function wandgetexception($wand) {}

/**
 * The text of the pending exception of a handle of any kind; "" when there is none.
 * @param resource $wand
 * @return string|null
 */
function wandgetexceptionstring($wand) {}

/**
 * The severity of the pending exception of a handle of any kind; 0 when there is none.
 * @param resource $wand
 * @return int|null
 */
function wandgetexceptiontype($wand) {}

/**
 * Whether a handle of any kind has an exception pending.
 * @param resource $wand
 * @return bool|null
 */
function wandhasexception($wand) {}

/**
 * The MagickWand's pending exception as [text, severity]; NULL when there is none.
 * @param resource $wand
 * @return array|null
 */
function magickgetexception($wand) {}

/**
 * The text of the MagickWand's pending exception; NULL when there is none.
 * @param resource $wand
 * @return string|null
 */
function magickgetexceptionstring($wand) {}

/**
 * The severity of the MagickWand's pending exception; NULL when there is none.
 * @param resource $wand
 * @return int|null
 */
function magickgetexceptiontype($wand) {}

/**
 * The DrawingWand's pending exception as [text, severity]; NULL when there is none.
 * @param resource $drawing_wand
 * @return array|null
 */
function drawgetexception($drawing_wand) {}

/**
 * The text of the DrawingWand's pending exception; NULL when there is none.
 * @param resource $drawing_wand
 * @return string|null
 */
function drawgetexceptionstring($drawing_wand) {}

/**
 * The severity of the DrawingWand's pending exception; NULL when there is none.
 * @param resource $drawing_wand
 * @return int|null
 */
function drawgetexceptiontype($drawing_wand) {}

/**
 * The stand-alone PixelWand's pending exception as [text, severity]; NULL when there is none.
 * @param resource $pixel_wand
 * @return array|null
 */
function pixelgetexception($pixel_wand) {}

/**
 * The text of the stand-alone PixelWand's pending exception; NULL when there is none.
 * @param resource $pixel_wand
 * @return string|null
 */
function pixelgetexceptionstring($pixel_wand) {}

/**
 * The severity of the stand-alone PixelWand's pending exception; NULL when there is none.
 * @param resource $pixel_wand
 * @return int|null
 */
function pixelgetexceptiontype($pixel_wand) {}

/**
 * The PixelIterator's pending exception as [text, severity]; NULL when there is none.
 * @param resource $iterator
 * @return array|null
 */
function pixelgetiteratorexception($iterator) {}

/**
 * The text of the PixelIterator's pending exception; NULL when there is none.
 * @param resource $iterator
 * @return string|null
 */
function pixelgetiteratorexceptionstring($iterator) {}

/**
 * The severity of the PixelIterator's pending exception; NULL when there is none.
 * @param resource $iterator
 * @return int|null
 */
function pixelgetiteratorexceptiontype($iterator) {}

/* MagickWand life cycle and image list */

/**
 * Creates an empty MagickWand.
 * @return resource|false
 */
function newmagickwand() {}

/**
 * A new MagickWand holding copies of all images and settings of the wand.
 * @param resource $wand
 * @return resource|false|null
 */
function clonemagickwand($wand) {}

/**
 * Removes the wand's images and resets its settings; the resource stays usable.
 * @param resource $wand
 * @return void
 */
function clearmagickwand($wand) {}

/**
 * Destroys the wand at once; every other variable holding the resource then holds a closed one.
 * @param resource $wand
 * @return true|null
 */
function destroymagickwand($wand) {}

/**
 * A new MagickWand holding a copy of the current image.
 * @param resource $wand
 * @return resource|false|null
 */
function magickgetimage($wand) {}

/**
 * Replaces the current image with the images of the source wand.
 * @param resource $wand
 * @param resource $source
 * @return bool|null
 */
function magicksetimage($wand, $source) {}

/**
 * Adds all images of the source wand to the wand.
 * @param resource $wand
 * @param resource $source
 * @return bool|null
 */
function magickaddimages($wand, $source) {}

/**
 * Adds a copy of the source wand's current image to the wand.
 * @param resource $wand
 * @param resource $source
 * @return bool|null
 */
function magickaddimage($wand, $source) {}

/**
 * Removes the current image from the wand.
 * @param resource $wand
 * @return bool|null
 */
function magickremoveimage($wand) {}

/**
 * The number of images in the wand.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetnumberimages($wand) {}

/**
 * The position of the current image in the wand's list.
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimageindex($wand) {}

/**
 * Makes the image at the position the current one.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageindex($wand, int $index) {}

/**
 * Whether an image follows the current one.
 * @param resource $wand
 * @return bool|null
 */
function magickhasnextimage($wand) {}

/**
 * Whether an image precedes the current one.
 * @param resource $wand
 * @return bool|null
 */
function magickhaspreviousimage($wand) {}

/**
 * Moves to the next image.
 * @param resource $wand
 * @return bool|null
 */
function magicknextimage($wand) {}

/**
 * Moves to the previous image.
 * @param resource $wand
 * @return bool|null
 */
function magickpreviousimage($wand) {}

/**
 * Moves before the first image, so that the next magicknextimage() makes the first one current.
 * @param resource $wand
 * @return void
 */
function magickresetiterator($wand) {}

/**
 * Makes the first image the current one.
 * @param resource $wand
 * @return void
 */
function magicksetfirstiterator($wand) {}

/**
 * Makes the last image the current one.
 * @param resource $wand
 * @return void
 */
function magicksetlastiterator($wand) {}

/* Reading images */

/**
 * Reads an image file (a format may prefix the name, as in "gif:anim.gif") into the wand; the last image read becomes the current one.
 * @param resource $wand
 * @return true|null
 */
function magickreadimage($wand, string $name) {}

/**
 * Reads every image file of the array into the wand, in array order.
 * @param resource $wand
 * @return true|null
 */
function magickreadimages($wand, array $names) {}

/**
 * Reads the images that a string of encoded bytes holds into the wand.
 * @param resource $wand
 * @return true|null
 */
function magickreadimageblob($wand, string $blob) {}

/**
 * Reads only the attributes of the images of a file into the wand.
 * @param resource $wand
 * @return bool|null
 */
function magickpingimage($wand, string $name) {}

/**
 * Reads the images of a stream the script opened, from where it stands to its end, as a blob is read.
 * @param resource $wand
 * @param resource $stream
 * @return bool|null
 */
function magickreadimagefile($wand, $stream) {}

/* Writing images */

/**
 * Writes the current image to the file named, else to its own or the wand's file name: in the format
 * set for the image, else the one the name's extension names, else its own, else the wand's.
 * @param resource $wand
 * @return bool|null
 */
function magickwriteimage($wand, string $filename = "") {}

/**
 * Writes every image of the wand, each to a file of its own (as magickwriteimage chooses its format)
 * or, joined, all into one file in the wand's format.
 * @param resource $wand
 * @return bool|null
 */
function magickwriteimages($wand, string $filename = UNKNOWN, bool $join = false) {}

/**
 * Writes the current image to a stream the script opened, encoded as magickgetimageblob encodes it,
 * or in the format given.
 * @param resource $wand
 * @param resource $stream
 * @return bool|null
 */
function magickwriteimagefile($wand, $stream, string $format = "") {}

/* Blobs and client output */

/**
 * The current image encoded in its format (else the wand's), as a string.
 * @param resource $wand
 * @return string|false|null
 */
function magickgetimageblob($wand) {}

/**
 * All images of the wand encoded in the wand's format, as a string.
 * @param resource $wand
 * @return string|false|null
 */
function magickgetimagesblob($wand) {}

/**
 * Writes the current image, encoded, to the script's output.
 * @param resource $wand
 * @return bool|null
 */
function magickechoimageblob($wand) {}

/**
 * Writes all images of the wand, encoded in the wand's format, to the script's output.
 * @param resource $wand
 * @return bool|null
 */
function magickechoimagesblob($wand) {}

/**
 * Sends the current image, encoded, to the client with its Content-type header.
 * @param resource $wand
 * @return bool|null
 */
function magickdisplayimage($wand) {}

/**
 * Sends all images of the wand, encoded in the wand's format, to the client with its Content-type header.
 * @param resource $wand
 * @return bool|null
 */
function magickdisplayimages($wand) {}

/**
 * The mime type of the current image's format.
 * @param resource $wand
 * @return string|null
 */
function magickgetimagemimetype($wand) {}

/**
 * The mime type of the wand's format.
 * @param resource $wand
 * @return string|null
 */
function magickgetmimetype($wand) {}

/* Library queries and environment */

/**
 * The library's copyright text.
 * @return string
 */
function magickgetcopyright() {}

/**
 * The address of the library's home page.
 * @return string
 */
function magickgethomeurl() {}

/**
 * The library's package name.
 * @return string
 */
function magickgetpackagename() {}

/**
 * The library's release date.
 * @return string
 */
function magickgetreleasedate() {}

/**
 * The library's version as [text, number].
 * @return array
 */
function magickgetversion() {}

/**
 * The library's version number.
 * @return int
 */
function magickgetversionnumber() {}

/**
 * The library's version text.
 * @return string
 */
function magickgetversionstring() {}

/**
 * The library's quantum depth in bits.
 * @return int
 */
function magickgetquantumdepth() {}

/**
 * The library's quantum range: the largest sample value.
 * @return int
 */
function magickgetquantumrange() {}

/**
 * How much of a resource (QL_AreaResource ... QL_MemoryResource) the library uses now.
 * @return float|null
 */
function magickgetresource(int $type) {}

/**
 * The library's limit of a resource (QL_AreaResource ... QL_MemoryResource).
 * @return float|null
 */
function magickgetresourcelimit(int $type) {}

/**
 * Sets the library's limit of a resource (QL_AreaResource ... QL_MemoryResource).
 * @return bool|null
 */
function magicksetresourcelimit(int $type, float $limit) {}

/**
 * The value of one of the library's configure options.
 * @return string|null
 */
function magickqueryconfigureoption(string $option) {}

/**
 * The names of the library's configure options that match a pattern ("*" for all).
 * @return array|null
 */
function magickqueryconfigureoptions(string $pattern) {}

/**
 * The names of the fonts the library knows that match a pattern ("*" for all).
 * @return array|null
 */
function magickqueryfonts(string $pattern) {}

/**
 * The names of the image formats the library knows that match a pattern ("*" for all).
 * @return array|null
 */
function magickqueryformats(string $pattern) {}

/* Geometry and layout operations */

/**
 * Resizes the current image with a filter (QL_PointFilter ...) and a blur factor (above 1 blurs, below sharpens).
 * @param resource $wand
 * @return bool|null
 */
function magickresizeimage($wand, float $columns, float $rows, int $filter, float $blur) {}

/**
 * Resamples the current image to a resolution with a filter and a blur factor.
 * @param resource $wand
 * @return bool|null
 */
function magickresampleimage($wand, float $x_resolution, float $y_resolution, int $filter, float $blur) {}

/**
 * Scales the current image to a size.
 * @param resource $wand
 * @return bool|null
 */
function magickscaleimage($wand, float $columns, float $rows) {}

/**
 * Scales the current image to a size by pixel sampling.
 * @param resource $wand
 * @return bool|null
 */
function magicksampleimage($wand, float $columns, float $rows) {}

/**
 * Scales the current image to a thumbnail of a size, dropping its profiles.
 * @param resource $wand
 * @return bool|null
 */
function magickthumbnailimage($wand, float $columns, float $rows) {}

/**
 * Crops the current image to a rectangle.
 * @param resource $wand
 * @return bool|null
 */
function magickcropimage($wand, float $width, float $height, int $x, int $y) {}

/**
 * Removes a rectangle of rows and columns from the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickchopimage($wand, float $width, float $height, int $x, int $y) {}

/**
 * Removes columns and rows from the edges of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickshaveimage($wand, int $columns, int $rows) {}

/**
 * Inserts a rectangle of rows and columns of the background colour into the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickspliceimage($wand, int $width, int $height, int $x, int $y) {}

/**
 * Removes the edges of the current image that have the corners' colour, within a fuzz.
 * @param resource $wand
 * @return bool|null
 */
function magicktrimimage($wand, float $fuzz = 0.0) {}

/**
 * Rolls the current image by offsets, wrapping around.
 * @param resource $wand
 * @return bool|null
 */
function magickrollimage($wand, int $x_offset, int $y_offset) {}

/**
 * Rotates the current image, filling the uncovered corners with a background colour.
 * @param resource $wand
 * @param resource|string $background_color
 * @return bool|null
 */
function magickrotateimage($wand, $background_color, float $degrees) {}

/**
 * Shears the current image along both axes, filling with a background colour.
 * @param resource $wand
 * @param resource|string $background_color
 * @return bool|null
 */
function magickshearimage($wand, $background_color, float $x_shear, float $y_shear) {}

/**
 * Transforms the current image by the affine matrix of a DrawingWand.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return bool|null
 */
function magickaffinetransformimage($wand, $drawing_wand) {}

/**
 * Mirrors the current image top to bottom.
 * @param resource $wand
 * @return bool|null
 */
function magickflipimage($wand) {}

/**
 * Mirrors the current image left to right.
 * @param resource $wand
 * @return bool|null
 */
function magickflopimage($wand) {}

/**
 * Doubles the size of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickmagnifyimage($wand) {}

/**
 * Halves the size of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickminifyimage($wand) {}

/**
 * Surrounds the current image with a border of a colour.
 * @param resource $wand
 * @param resource|string $border_color
 * @return bool|null
 */
function magickborderimage($wand, $border_color, float $width, float $height) {}

/**
 * Surrounds the current image with a bevelled frame of a colour.
 * @param resource $wand
 * @param resource|string $matte_color
 * @return bool|null
 */
function magickframeimage($wand, $matte_color, float $width, float $height, int $inner_bevel, int $outer_bevel) {}

/**
 * Lightens and darkens the edges of a rectangle of the current image so that it looks raised (or lowered).
 * @param resource $wand
 * @return bool|null
 */
function magickraiseimage($wand, float $width, float $height, int $x, int $y, bool $raise = true) {}

/**
 * A new MagickWand with the current image cropped and resized by geometry strings ("" for none).
 * @param resource $wand
 * @return resource|false|null
 */
function magicktransformimage($wand, string $crop_geometry, string $image_geometry) {}

/**
 * Resets the page geometry of the current image, or sets it to a geometry string.
 * @param resource $wand
 * @return bool|null
 */
function magickresetimagepage($wand, string $page_geometry = "") {}

/**
 * Adds a new image of a size and a background colour after the current one and makes it current.
 * @param resource $wand
 * @param resource|string|null $background_color
 * @return true|null
 */
function magicknewimage($wand, float $width, float $height, $background_color = null) {}

/* Filters and effects */

/**
 * Blurs the current image, or one channel of it.
 * @param resource $wand
 * @return bool|null
 */
function magickblurimage($wand, float $radius, float $sigma, int $channel = -1) {}

/**
 * Blurs the current image, or one channel of it, with a Gaussian kernel.
 * @param resource $wand
 * @return bool|null
 */
function magickgaussianblurimage($wand, float $radius, float $sigma, int $channel = -1) {}

/**
 * Sharpens the current image, or one channel of it.
 * @param resource $wand
 * @return bool|null
 */
function magicksharpenimage($wand, float $radius, float $sigma, int $channel = -1) {}

/**
 * Sharpens the current image, or one channel of it, with an unsharp mask.
 * @param resource $wand
 * @return bool|null
 */
function magickunsharpmaskimage($wand, float $radius, float $sigma, float $amount, float $threshold, int $channel = -1) {}

/**
 * Blurs the current image, or one channel of it, around its centre by an angle.
 * @param resource $wand
 * @return bool|null
 */
function magickradialblurimage($wand, float $angle, int $channel = -1) {}

/**
 * Blurs the current image in one direction.
 * @param resource $wand
 * @return bool|null
 */
function magickmotionblurimage($wand, float $radius, float $sigma, float $angle) {}

/**
 * Makes the current image look drawn in charcoal.
 * @param resource $wand
 * @return bool|null
 */
function magickcharcoalimage($wand, float $radius, float $sigma) {}

/**
 * Makes the current image look embossed.
 * @param resource $wand
 * @return bool|null
 */
function magickembossimage($wand, float $radius, float $sigma) {}

/**
 * Enhances the edges of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickedgeimage($wand, float $radius) {}

/**
 * Replaces each pixel of the current image with the median of its neighbourhood.
 * @param resource $wand
 * @return bool|null
 */
function magickmedianfilterimage($wand, float $radius) {}

/**
 * Makes the current image look painted in oil.
 * @param resource $wand
 * @return bool|null
 */
function magickoilpaintimage($wand, float $radius) {}

/**
 * Smooths the noise of the current image while keeping its edges.
 * @param resource $wand
 * @return bool|null
 */
function magickreducenoiseimage($wand, float $radius) {}

/**
 * Moves each pixel of the current image by a random distance within a radius.
 * @param resource $wand
 * @return bool|null
 */
function magickspreadimage($wand, float $radius) {}

/**
 * Pulls the pixels of the current image towards its centre (or pushes them out).
 * @param resource $wand
 * @return bool|null
 */
function magickimplodeimage($wand, float $amount) {}

/**
 * Swirls the pixels of the current image around its centre.
 * @param resource $wand
 * @return bool|null
 */
function magickswirlimage($wand, float $degrees) {}

/**
 * Shifts the columns of the current image along a sine wave.
 * @param resource $wand
 * @return bool|null
 */
function magickwaveimage($wand, float $amplitude, float $wave_length) {}

/**
 * Replaces the current image with a shadow of it.
 * @param resource $wand
 * @return bool|null
 */
function magickshadowimage($wand, float $opacity, float $sigma, int $x_offset, int $y_offset) {}

/**
 * Reduces the speckle noise of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickdespeckleimage($wand) {}

/**
 * Reduces the noise of the current image with a digital filter.
 * @param resource $wand
 * @return bool|null
 */
function magickenhanceimage($wand) {}

/**
 * Adds noise of a kind (QL_UniformNoise ...) to the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickaddnoiseimage($wand, int $noise_type) {}

/**
 * Tones the current image in sepia.
 * @param resource $wand
 * @return bool|null
 */
function magicksepiatoneimage($wand, float $threshold) {}

/**
 * Negates the pixels of the current image above a threshold.
 * @param resource $wand
 * @return bool|null
 */
function magicksolarizeimage($wand, float $threshold) {}

/**
 * Convolves the current image, or one channel of it, with a square kernel of numbers.
 * @param resource $wand
 * @return bool|null
 */
function magickconvolveimage($wand, array $kernel, int $channel = -1) {}

/**
 * A new MagickWand with the image an fx expression computes from the current image, or from one channel of it.
 * @param resource $wand
 * @return resource|false|null
 */
function magickfximage($wand, string $expression, int $channel = -1) {}

/**
 * A new MagickWand with a watermark image hidden in the current image.
 * @param resource $wand
 * @param resource $watermark_wand
 * @return resource|false|null
 */
function magicksteganoimage($wand, $watermark_wand, int $offset) {}

/**
 * A new MagickWand with a stereo image made from the current image and an offset image.
 * @param resource $wand
 * @param resource $offset_wand
 * @return resource|false|null
 */
function magickstereoimage($wand, $offset_wand) {}

/**
 * A new MagickWand with a sheet of previews of an operation (QL_RotatePreview ...) on the current image.
 * @param resource $wand
 * @return resource|false|null
 */
function magickpreviewimages($wand, int $preview_type) {}

/* Colour, tone and profile operations */

/**
 * Thresholds each pixel of the current image against the mean of its neighbourhood.
 * @param resource $wand
 * @return bool|null
 */
function magickadaptivethresholdimage($wand, float $width, float $height, int $offset) {}

/**
 * Makes every pixel of the current image below a threshold colour black.
 * @param resource $wand
 * @param resource|string $threshold_color
 * @return bool|null
 */
function magickblackthresholdimage($wand, $threshold_color) {}

/**
 * Makes every pixel of the current image above a threshold colour white.
 * @param resource $wand
 * @param resource|string $threshold_color
 * @return bool|null
 */
function magickwhitethresholdimage($wand, $threshold_color) {}

/**
 * Thresholds the current image, or one channel of it.
 * @param resource $wand
 * @return bool|null
 */
function magickthresholdimage($wand, float $threshold, int $channel = -1) {}

/**
 * Blends a colour into the current image by the opacity of another colour.
 * @param resource $wand
 * @param resource|string $colorize_color
 * @param resource|string $opacity_color
 * @return bool|null
 */
function magickcolorizeimage($wand, $colorize_color, $opacity_color) {}

/**
 * Tints the current image with a colour by the opacity of another colour.
 * @param resource $wand
 * @param resource|string $tint_color
 * @param resource|string $opacity_color
 * @return bool|null
 */
function magicktintimage($wand, $tint_color, $opacity_color) {}

/**
 * Raises (or, sharpen FALSE, lowers) the contrast of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickcontrastimage($wand, bool $sharpen = false) {}

/**
 * Shifts the colormap of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickcyclecolormapimage($wand, int $displacement) {}

/**
 * Equalizes the histogram of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickequalizeimage($wand) {}

/**
 * Applies an arithmetic operator (QL_AddEvaluateOperator ...) and a value to the current image, or to one channel of it.
 * @param resource $wand
 * @return bool|null
 */
function magickevaluateimage($wand, int $operator, float $value, int $channel = -1) {}

/**
 * Gamma-corrects the current image, or one channel of it.
 * @param resource $wand
 * @return bool|null
 */
function magickgammaimage($wand, float $gamma, int $channel = -1) {}

/**
 * Adjusts the levels of the current image, or of one channel of it.
 * @param resource $wand
 * @return bool|null
 */
function magicklevelimage($wand, float $black_point, float $gamma, float $white_point, int $channel = -1) {}

/**
 * Replaces the colours of the current image with the nearest colours of another wand's image.
 * @param resource $wand
 * @param resource $map_wand
 * @return bool|null
 */
function magickmapimage($wand, $map_wand, bool $dither = false) {}

/**
 * Changes the brightness, saturation and hue of the current image, in percent.
 * @param resource $wand
 * @return bool|null
 */
function magickmodulateimage($wand, float $brightness, float $saturation, float $hue) {}

/**
 * Negates the colours of the current image (only its grays, on request), or of one channel of it.
 * @param resource $wand
 * @return bool|null
 */
function magicknegateimage($wand, bool $only_gray = false, int $channel = -1) {}

/**
 * Stretches the colours of the current image over the full range.
 * @param resource $wand
 * @return bool|null
 */
function magicknormalizeimage($wand) {}

/**
 * Reduces the current image to a number of levels per channel.
 * @param resource $wand
 * @return bool|null
 */
function magickposterizeimage($wand, float $levels, bool $dither = false) {}

/**
 * Reduces the colours of the current image to a number, in a colour space.
 * @param resource $wand
 * @return bool|null
 */
function magickquantizeimage($wand, float $number_of_colors, int $colorspace, float $tree_depth, bool $dither, bool $measure_error) {}

/**
 * Reduces the colours of all images of the wand to one common set.
 * @param resource $wand
 * @return bool|null
 */
function magickquantizeimages($wand, float $number_of_colors, int $colorspace, float $tree_depth, bool $dither, bool $measure_error) {}

/**
 * Recolours the current image with a square colour matrix of numbers.
 * @param resource $wand
 * @return bool|null
 */
function magickrecolorimage($wand, array $color_matrix) {}

/**
 * Replaces the current image with one of its channels, in gray.
 * @param resource $wand
 * @return bool|null
 */
function magickseparateimagechannel($wand, int $channel) {}

/**
 * Clips the current image along its first clipping path.
 * @param resource $wand
 * @return bool|null
 */
function magickclipimage($wand) {}

/**
 * Clips the current image along one of its named clipping paths.
 * @param resource $wand
 * @return bool|null
 */
function magickclippathimage($wand, string $path_name, bool $inside) {}

/**
 * Adds a colour profile to the current image, converting its pixels when an ICC profile replaces another; with no data, removes the profile.
 * @param resource $wand
 * @return bool|null
 */
function magickprofileimage($wand, string $profile_name, string $profile_data = "") {}

/**
 * Removes a profile from the current image and answers its bytes ("" when it had none).
 * @param resource $wand
 * @return string|false|null
 */
function magickremoveimageprofile($wand, string $profile_name) {}

/**
 * Removes every profile of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickremoveimageprofiles($wand) {}

/**
 * Removes every profile and comment of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickstripimage($wand) {}

/* Colour and tone: tone curves, colour lookups, sparse colours, segmentation */

/**
 * Converts the pixels of the current image into another colour space (QL_sRGBColorspace ...).
 * @param resource $wand
 * @return bool|null
 */
function magicktransformimagecolorspace($wand, int $colorspace) {}

/**
 * Changes the brightness and contrast of the current image, or of one channel of it, in percent from -100 to 100.
 * @param resource $wand
 * @return bool|null
 */
function magickbrightnesscontrastimage($wand, float $brightness, float $contrast, int $channel = -1) {}

/**
 * Stretches the levels of the current image, or of one channel of it, to the full range.
 * @param resource $wand
 * @return bool|null
 */
function magickautolevelimage($wand, int $channel = -1) {}

/**
 * Gamma-corrects the current image, or one channel of it, so that its mean becomes the middle of the range.
 * @param resource $wand
 * @return bool|null
 */
function magickautogammaimage($wand, int $channel = -1) {}

/**
 * Stretches the current image, or one channel of it, so that the given numbers of pixels become black and white.
 * @param resource $wand
 * @return bool|null
 */
function magickcontraststretchimage($wand, float $black_point, float $white_point, int $channel = -1) {}

/**
 * Stretches the current image linearly so that the given numbers of pixels become black and white.
 * @param resource $wand
 * @return bool|null
 */
function magicklinearstretchimage($wand, float $black_point, float $white_point) {}

/**
 * Raises (sharpen TRUE) or lowers the contrast of the current image, or of one channel of it, along a sigmoid curve.
 * @param resource $wand
 * @return bool|null
 */
function magicksigmoidalcontrastimage($wand, bool $sharpen, float $alpha, float $beta, int $channel = -1) {}

/**
 * Maps the full range of the current image, or of one channel of it, into the range from the black to the white point.
 * @param resource $wand
 * @return bool|null
 */
function magicklevelizeimage($wand, float $black_point, float $gamma, float $white_point, int $channel = -1) {}

/**
 * Maps the colours of the current image, or of one channel of it, between a black and a white colour (or, inverted, from them).
 * @param resource $wand
 * @param resource|string $black_color
 * @param resource|string $white_color
 * @return bool|null
 */
function magicklevelimagecolors($wand, $black_color, $white_color, bool $invert, int $channel = -1) {}

/**
 * Replaces the colours of the current image, or of one channel of it, by a look-up in another wand's image.
 * @param resource $wand
 * @param resource $clut_wand
 * @return bool|null
 */
function magickclutimage($wand, $clut_wand, int $channel = -1) {}

/**
 * Replaces the colours of the current image, or of one channel of it, by a look-up in another wand's Hald colour table.
 * @param resource $wand
 * @param resource $hald_wand
 * @return bool|null
 */
function magickhaldclutimage($wand, $hald_wand, int $channel = -1) {}

/**
 * Recolours the current image with a square colour matrix of numbers, 6 x 6 at most.
 * @param resource $wand
 * @return bool|null
 */
function magickcolormatriximage($wand, array $color_matrix) {}

/**
 * Applies a colour decision list (CDL XML of slope, offset, power and saturation) to the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickcolordecisionlistimage($wand, string $color_correction_collection) {}

/**
 * Fills the current image, or one channel of it, with colours interpolated between points (QL_ShepardsColorInterpolate ...): x, y and a value for each channel, point after point.
 * @param resource $wand
 * @return bool|null
 */
function magicksparsecolorimage($wand, int $method, array $arguments, int $channel = -1) {}

/**
 * Applies a function (QL_PolynomialFunction ...) with parameters to the current image, or to one channel of it.
 * @param resource $wand
 * @return bool|null
 */
function magickfunctionimage($wand, int $function, array $parameters, int $channel = -1) {}

/**
 * Clamps the samples of the current image, or of one channel of it, into the quantum range.
 * @param resource $wand
 * @return bool|null
 */
function magickclampimage($wand, int $channel = -1) {}

/**
 * Dithers the current image, or one channel of it, with a named threshold map ("o4x4", "checks,6" ...).
 * @param resource $wand
 * @return bool|null
 */
function magickorderedposterizeimage($wand, string $threshold_map, int $channel = -1) {}

/**
 * Thresholds each pixel of the current image, or of one channel of it, at a random value between low and high.
 * @param resource $wand
 * @return bool|null
 */
function magickrandomthresholdimage($wand, float $low, float $high, int $channel = -1) {}

/**
 * Mutes the colours of the current image as in moonlight, by a factor.
 * @param resource $wand
 * @return bool|null
 */
function magickblueshiftimage($wand, float $factor) {}

/**
 * Segments the current image into its main colour clusters, in a colour space.
 * @param resource $wand
 * @return bool|null
 */
function magicksegmentimage($wand, int $colorspace, bool $verbose, float $cluster_threshold, float $smooth_threshold) {}

/* Multi-image and composition operations */

/**
 * A new MagickWand with all images of the wand side by side (or, stacked, from top to bottom).
 * @param resource $wand
 * @return resource|false|null
 */
function magickappendimages($wand, bool $stack = false) {}

/**
 * A new MagickWand with the average of all images of the wand.
 * @param resource $wand
 * @return resource|false|null
 */
function magickaverageimages($wand) {}

/**
 * A new MagickWand with the frames of an animation as they are shown.
 * @param resource $wand
 * @return resource|false|null
 */
function magickcoalesceimages($wand) {}

/**
 * A new MagickWand with one image whose channels are the images of the wand, in gray.
 * @param resource $wand
 * @return resource|false|null
 */
function magickcombineimages($wand, int $channel) {}

/**
 * A new MagickWand with the changes between the frames of an animation.
 * @param resource $wand
 * @return resource|false|null
 */
function magickdeconstructimages($wand) {}

/**
 * A new MagickWand with all images of the wand merged into one.
 * @param resource $wand
 * @return resource|false|null
 */
function magickflattenimages($wand) {}

/**
 * A new MagickWand with the images of the wand and frames morphing each into the next.
 * @param resource $wand
 * @return resource|false|null
 */
function magickmorphimages($wand, float $number_frames) {}

/**
 * A new MagickWand with all images of the wand placed on one canvas by their pages.
 * @param resource $wand
 * @return resource|false|null
 */
function magickmosaicimages($wand) {}

/**
 * A new MagickWand with a montage of the images of the wand, labelled with a DrawingWand's text settings.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return resource|false|null
 */
function magickmontageimage($wand, $drawing_wand, string $tile_geometry, string $thumbnail_geometry, int $montage_mode, string $frame) {}

/**
 * A new MagickWand with the current image's canvas tiled with a texture image.
 * @param resource $wand
 * @param resource $texture_wand
 * @return resource|false|null
 */
function magicktextureimage($wand, $texture_wand) {}

/**
 * Compares the current image, or one channel of it, with a reference image as [difference image wand, distortion].
 * @param resource $wand
 * @param resource $reference
 * @return array|false|null
 */
function magickcompareimages($wand, $reference, int $metric, int $channel = -1) {}

/**
 * Composites another wand's image onto the current image with an operator (QL_OverCompositeOp ...) at an offset.
 * @param resource $wand
 * @param resource $composite_wand
 * @return bool|null
 */
function magickcompositeimage($wand, $composite_wand, int $compose, int $x, int $y) {}

/**
 * Writes a text onto the current image with a DrawingWand's text settings.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return bool|null
 */
function magickannotateimage($wand, $drawing_wand, float $x, float $y, float $angle, string $text) {}

/**
 * Draws the commands of a DrawingWand onto the current image.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return bool|null
 */
function magickdrawimage($wand, $drawing_wand) {}

/**
 * Sets the label of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magicklabelimage($wand, string $label) {}

/**
 * Sets the comment of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickcommentimage($wand, string $comment) {}

/* Flood fill and paint operations */

/**
 * Flood-fills the current image with a colour from a pixel: its colour's area or, with a border colour, up to that border.
 * @param resource $wand
 * @param resource|string $fill_color
 * @param resource|string|null $border_color
 * @return bool|null
 */
function magickcolorfloodfillimage($wand, $fill_color, float $fuzz, $border_color, int $x, int $y) {}

/**
 * Flood-fills the opacity of the current image with an alpha from a pixel: its colour's area or, with a border colour, up to that border.
 * @param resource $wand
 * @param resource|string|null $border_color
 * @return bool|null
 */
function magickmattefloodfillimage($wand, float $alpha, float $fuzz, $border_color, int $x, int $y) {}

/**
 * Flood-fills the current image, or one channel of it, with a colour from a pixel.
 * @param resource $wand
 * @param resource|string $fill_color
 * @param resource|string|null $border_color
 * @return bool|null
 */
function magickpaintfloodfillimage($wand, $fill_color, float $fuzz, $border_color, int $x, int $y, int $channel = -1) {}

/**
 * Replaces a colour of the current image, within a fuzz, with another.
 * @param resource $wand
 * @param resource|string $target_color
 * @param resource|string $fill_color
 * @return bool|null
 */
function magickpaintopaqueimage($wand, $target_color, $fill_color, float $fuzz = 0.0) {}

/**
 * Gives the pixels of a colour of the current image, within a fuzz, an alpha.
 * @param resource $wand
 * @param resource|string $target_color
 * @return bool|null
 */
function magickpainttransparentimage($wand, $target_color, float $alpha = 0.0, float $fuzz = 0.0) {}

/* Colour replacements and flood fills with the library's current arguments */

/**
 * Replaces a colour (or, inverted, every other colour) of the current image, or of one channel of it, within a fuzz, with another.
 * @param resource $wand
 * @param resource|string $target_color
 * @param resource|string $fill_color
 * @return bool|null
 */
function magickopaquepaintimage($wand, $target_color, $fill_color, float $fuzz, bool $invert, int $channel = -1) {}

/**
 * Gives the pixels of a colour (or, inverted, of every other colour) of the current image, within a fuzz, an alpha.
 * @param resource $wand
 * @param resource|string $target_color
 * @return bool|null
 */
function magicktransparentpaintimage($wand, $target_color, float $alpha, float $fuzz, bool $invert) {}

/**
 * Flood-fills the current image, or one channel of it, from a pixel: the region of its colour (or of the border colour), or inverted, of every other colour.
 * @param resource $wand
 * @param resource|string $fill_color
 * @param resource|string|null $border_color
 * @return bool|null
 */
function magickfloodfillpaintimage($wand, $fill_color, float $fuzz, $border_color, int $x, int $y, bool $invert, int $channel = -1) {}

/* Wand-level settings */

/**
 * The wand's compression (QL_NoCompression ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetcompression($wand) {}

/**
 * The wand's compression quality.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetcompressionquality($wand) {}

/**
 * The wand's file name.
 * @param resource $wand
 * @return string|false|null
 */
function magickgetfilename($wand) {}

/**
 * The wand's image format.
 * @param resource $wand
 * @return string|false|null
 */
function magickgetformat($wand) {}

/**
 * The wand's interlace scheme (QL_NoInterlace ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetinterlacescheme($wand) {}

/**
 * The value of one of the wand's options ("" when unset).
 * @param resource $wand
 * @return string|null
 */
function magickgetoption($wand, string $key) {}

/**
 * The wand's page geometry as [width, height, x, y].
 * @param resource $wand
 * @return array|false|null
 */
function magickgetpage($wand) {}

/**
 * The wand's sampling factors.
 * @param resource $wand
 * @return array|null
 */
function magickgetsamplingfactors($wand) {}

/**
 * The wand's size as [columns, rows], used to read raw images.
 * @param resource $wand
 * @return array|false|null
 */
function magickgetsize($wand) {}

/**
 * The wand's size as [columns, rows], used to read raw images.
 * @alias magickgetsize
 * @param resource $wand
 * @return array|false|null
 */
function magickgetwandsize($wand) {}

/**
 * Sets the wand's background colour.
 * @param resource $wand
 * @param resource|string $color
 * @return bool|null
 */
function magicksetbackgroundcolor($wand, $color) {}

/**
 * Sets the wand's compression (QL_NoCompression ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetcompression($wand, int $compression) {}

/**
 * Sets the wand's compression quality.
 * @param resource $wand
 * @return bool|null
 */
function magicksetcompressionquality($wand, float $quality) {}

/**
 * Sets the wand's file name ("" for none).
 * @param resource $wand
 * @return bool|null
 */
function magicksetfilename($wand, string $filename = "") {}

/**
 * Sets the wand's image format.
 * @param resource $wand
 * @return bool|null
 */
function magicksetformat($wand, string $format) {}

/**
 * Sets the wand's interlace scheme (QL_NoInterlace ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetinterlacescheme($wand, int $scheme) {}

/**
 * Sets one of the wand's options ("" for none).
 * @param resource $wand
 * @return bool|null
 */
function magicksetoption($wand, string $key, string $value) {}

/**
 * Sets the wand's page geometry.
 * @param resource $wand
 * @return bool|null
 */
function magicksetpage($wand, float $width, float $height, int $x, int $y) {}

/**
 * Sets the passphrase the wand reads encrypted images with.
 * @param resource $wand
 * @return bool|null
 */
function magicksetpassphrase($wand, string $passphrase) {}

/**
 * Sets the wand's resolution, used to read vector images.
 * @param resource $wand
 * @return bool|null
 */
function magicksetresolution($wand, float $x_resolution, float $y_resolution) {}

/**
 * Sets the wand's sampling factors.
 * @param resource $wand
 * @return bool|null
 */
function magicksetsamplingfactors($wand, array $factors) {}

/**
 * Sets the wand's size, used to read raw images.
 * @param resource $wand
 * @return bool|null
 */
function magicksetsize($wand, int $columns, int $rows) {}

/**
 * Sets the wand's size, used to read raw images.
 * @alias magicksetsize
 * @param resource $wand
 * @return bool|null
 */
function magicksetwandsize($wand, int $columns, int $rows) {}

/**
 * Sets the wand's image type (QL_BilevelType ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksettype($wand, int $type) {}

/* Image attributes */

/**
 * The colour space of the current image (QL_RGBColorspace ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimagecolorspace($wand) {}

/**
 * The compose operator of the current image (QL_OverCompositeOp ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimagecompose($wand) {}

/**
 * The compression of the current image (QL_NoCompression ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimagecompression($wand) {}

/**
 * The compression quality of the current image.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetimagecompressionquality($wand) {}

/**
 * The animation delay of the current image, in ticks.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetimagedelay($wand) {}

/**
 * The bit depth of the current image, or of one channel of it.
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimagedepth($wand, int $channel = -1) {}

/**
 * The disposal method of the current image (QL_NoneDispose ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimagedispose($wand) {}

/**
 * The file name of the current image.
 * @param resource $wand
 * @return string|false|null
 */
function magickgetimagefilename($wand) {}

/**
 * The format of the current image.
 * @param resource $wand
 * @return string|false|null
 */
function magickgetimageformat($wand) {}

/**
 * The gamma of the current image.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetimagegamma($wand) {}

/**
 * The interlace scheme of the current image (QL_NoInterlace ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimageinterlacescheme($wand) {}

/**
 * How often the animation of the current image repeats.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetimageiterations($wand) {}

/**
 * The page geometry of the current image as [width, height, x, y].
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimagepage($wand) {}

/**
 * The rendering intent of the current image (QL_SaturationIntent ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimagerenderingintent($wand) {}

/**
 * The resolution of the current image as [x, y].
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimageresolution($wand) {}

/**
 * The scene number of the current image.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetimagescene($wand) {}

/**
 * The ticks per second of the current image's animation delay.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetimagetickspersecond($wand) {}

/**
 * The type of the current image (QL_BilevelType ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimagetype($wand) {}

/**
 * The resolution units of the current image (QL_PixelsPerInchResolution ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimageunits($wand) {}

/**
 * The virtual-pixel method of the current image (QL_EdgeVirtualPixelMethod ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimagevirtualpixelmethod($wand) {}

/**
 * Sets the bias that convolving operations add to the current image's pixels.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagebias($wand, float $bias) {}

/**
 * Converts the current image to a colour space (QL_RGBColorspace ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagecolorspace($wand, int $colorspace) {}

/**
 * Sets the compose operator of the current image (QL_OverCompositeOp ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagecompose($wand, int $compose) {}

/**
 * Sets the compression of the current image (QL_NoCompression ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagecompression($wand, int $compression) {}

/**
 * Sets the compression quality of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagecompressionquality($wand, float $quality) {}

/**
 * Sets the animation delay of the current image, in ticks.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagedelay($wand, float $delay) {}

/**
 * Sets the bit depth (8, 16 or 32) of the current image, or of one channel of it.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagedepth($wand, int $depth, int $channel = -1) {}

/**
 * Sets the disposal method of the current image (QL_NoneDispose ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagedispose($wand, int $dispose) {}

/**
 * Sets the size of the current image, keeping its pixels where they are.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageextent($wand, int $columns, int $rows) {}

/**
 * Sets the size of the current image, keeping its pixels where they are.
 * @alias magicksetimageextent
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagesize($wand, int $columns, int $rows) {}

/**
 * Sets the file name of the current image ("" for none).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagefilename($wand, string $filename = "") {}

/**
 * Sets the format of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageformat($wand, string $format) {}

/**
 * Sets the gamma of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagegamma($wand, float $gamma) {}

/**
 * Sets the interlace scheme of the current image (QL_NoInterlace ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageinterlacescheme($wand, int $scheme) {}

/**
 * Sets how often the animation of the current image repeats.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageiterations($wand, float $iterations) {}

/**
 * Sets the page geometry of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagepage($wand, float $width, float $height, int $x, int $y) {}

/**
 * Sets the rendering intent of the current image (QL_SaturationIntent ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagerenderingintent($wand, int $intent) {}

/**
 * Sets the resolution of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageresolution($wand, float $x_resolution, float $y_resolution) {}

/**
 * Sets the scene number of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagescene($wand, float $scene) {}

/**
 * Sets the ticks per second of the current image's animation delay.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagetickspersecond($wand, float $ticks) {}

/**
 * Sets the type of the current image (QL_BilevelType ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagetype($wand, int $type) {}

/**
 * Sets the resolution units of the current image (QL_PixelsPerInchResolution ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageunits($wand, int $units) {}

/**
 * Sets the virtual-pixel method of the current image (QL_EdgeVirtualPixelMethod ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagevirtualpixelmethod($wand, int $method) {}

/* Image analysis */

/**
 * The width of the current image.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetimagewidth($wand) {}

/**
 * The height of the current image.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetimageheight($wand) {}

/**
 * The size of the current image in bytes.
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimagesize($wand) {}

/**
 * The number of distinct colours of the current image.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetimagecolors($wand) {}

/**
 * The total ink density of the current image.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetimagetotalinkdensity($wand) {}

/**
 * The signature (a digest of the pixels) of the current image.
 * @param resource $wand
 * @return string|false|null
 */
function magickgetimagesignature($wand) {}

/**
 * A description of the current image's attributes, as text.
 * @param resource $wand
 * @return string|false|null
 */
function magickdescribeimage($wand) {}

/**
 * A description of the current image's attributes, as text.
 * @param resource $wand
 * @return string|false|null
 */
function magickidentifyimage($wand) {}

/**
 * The mean and standard deviation of one channel of the current image as [mean, deviation].
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimagechannelmean($wand, int $channel) {}

/**
 * The smallest and largest sample of the current image, or of one channel of it, as [minimum, maximum].
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimageextrema($wand, int $channel = -1) {}

/**
 * The distortion of the current image, or of one channel of it, against a reference image under a metric.
 * @param resource $wand
 * @param resource $reference_wand
 * @return float|false|null
 */
function magickgetimagedistortion($wand, $reference_wand, int $metric, int $channel = -1) {}

/**
 * A new PixelWand for each distinct colour of the current image, whose colour count is the number of its pixels.
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimagehistogram($wand) {}

/* Pixel data exchange */

/**
 * The pixels of a rectangle of the current image, one value per map letter ("RGB" ...) of each pixel, in a storage type (QL_CharPixel ...).
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimagepixels($wand, int $x, int $y, float $width, float $height, string $map, int $storage) {}

/**
 * Sets the pixels of a rectangle of the current image from values in the order of a map ("RGB" ...) and a storage type (QL_CharPixel ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagepixels($wand, int $x, int $y, float $width, float $height, string $map, int $storage, array $pixels) {}

/**
 * Adds an image made from pixel values in the order of a map ("RGB" ...) and a storage type (QL_CharPixel ...).
 * @param resource $wand
 * @return bool|null
 */
function magickconstituteimage($wand, float $width, float $height, string $map, int $storage, array $pixels) {}

/**
 * A new PixelWand with the colour of one pixel of the current image.
 * @param resource $wand
 * @return resource|false|null
 */
function magickgetimagepixelcolor($wand, int $x, int $y) {}

/**
 * A new MagickWand with a copy of a rectangle of the current image.
 * @param resource $wand
 * @return resource|false|null
 */
function magickgetimageregion($wand, float $width, float $height, int $x, int $y) {}

/* Image colours, chromaticities, profiles and properties */

/**
 * A new PixelWand with the background colour of the current image.
 * @param resource $wand
 * @return resource|false|null
 */
function magickgetimagebackgroundcolor($wand) {}

/**
 * A new PixelWand with the border colour of the current image.
 * @param resource $wand
 * @return resource|false|null
 */
function magickgetimagebordercolor($wand) {}

/**
 * A new PixelWand with the matte colour of the current image.
 * @param resource $wand
 * @return resource|false|null
 */
function magickgetimagemattecolor($wand) {}

/**
 * A new PixelWand with a colour of the current image's colormap.
 * @param resource $wand
 * @return resource|false|null
 */
function magickgetimagecolormapcolor($wand, float $index) {}

/**
 * The chromaticity of the current image's blue primary as [x, y].
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimageblueprimary($wand) {}

/**
 * The chromaticity of the current image's green primary as [x, y].
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimagegreenprimary($wand) {}

/**
 * The chromaticity of the current image's red primary as [x, y].
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimageredprimary($wand) {}

/**
 * The chromaticity of the current image's white point as [x, y].
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimagewhitepoint($wand) {}

/**
 * The bytes of a profile of the current image ("" when it has none).
 * @param resource $wand
 * @return string|false|null
 */
function magickgetimageprofile($wand, string $name) {}

/**
 * The value of a property of the current image ("" when unset).
 * @param resource $wand
 * @return string|null
 */
function magickgetimageproperty($wand, string $name) {}

/**
 * The value of an attribute of the current image ("" when unset).
 * @param resource $wand
 * @return string|null
 */
function magickgetimageattribute($wand, string $key) {}

/**
 * Sets the background colour of the current image.
 * @param resource $wand
 * @param resource|string $color
 * @return bool|null
 */
function magicksetimagebackgroundcolor($wand, $color) {}

/**
 * Sets the border colour of the current image.
 * @param resource $wand
 * @param resource|string $color
 * @return bool|null
 */
function magicksetimagebordercolor($wand, $color) {}

/**
 * Sets the matte colour of the current image.
 * @param resource $wand
 * @param resource|string $color
 * @return bool|null
 */
function magicksetimagemattecolor($wand, $color) {}

/**
 * Sets a colour of the current image's colormap.
 * @param resource $wand
 * @param resource|string $color
 * @return bool|null
 */
function magicksetimagecolormapcolor($wand, float $index, $color) {}

/**
 * Sets the chromaticity of the current image's blue primary.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageblueprimary($wand, float $x, float $y) {}

/**
 * Sets the chromaticity of the current image's green primary.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagegreenprimary($wand, float $x, float $y) {}

/**
 * Sets the chromaticity of the current image's red primary.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageredprimary($wand, float $x, float $y) {}

/**
 * Sets the chromaticity of the current image's white point.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagewhitepoint($wand, float $x, float $y) {}

/**
 * Adds a profile of bytes to the current image, as it is.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageprofile($wand, string $name, string $profile) {}

/**
 * Sets a property of the current image ("" to remove it).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageproperty($wand, string $name, string $value) {}

/**
 * Sets an attribute of the current image ("" to remove it).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageattribute($wand, string $key, string $value) {}

/**
 * Sets an option of a format for the wand's images.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageoption($wand, string $format, string $key, string $value) {}

/* DrawingWand life cycle, state stack and primitives */

/**
 * Creates a DrawingWand with no commands.
 * @return resource|false
 */
function newdrawingwand() {}

/**
 * A new DrawingWand with a copy of the commands and state of the DrawingWand.
 * @param resource $drawing_wand
 * @return resource|false|null
 */
function clonedrawingwand($drawing_wand) {}

/**
 * Returns the DrawingWand to the state of a new one.
 * @param resource $drawing_wand
 * @return void
 */
function cleardrawingwand($drawing_wand) {}

/**
 * Destroys the DrawingWand at once; every other variable holding the resource then holds a closed one.
 * @param resource $drawing_wand
 * @return true|null
 */
function destroydrawingwand($drawing_wand) {}

/**
 * Saves the graphic state on the DrawingWand's stack.
 * @param resource $drawing_wand
 * @return void
 */
function pushdrawingwand($drawing_wand) {}

/**
 * Restores the graphic state last saved.
 * @param resource $drawing_wand
 * @return void
 */
function popdrawingwand($drawing_wand) {}

/**
 * Adds a text at a position.
 * @param resource $drawing_wand
 * @return void
 */
function drawannotation($drawing_wand, float $x, float $y, string $text) {}

/**
 * Adds an arc of the ellipse inside a bounding box, from a start to an end angle in degrees.
 * @param resource $drawing_wand
 * @return void
 */
function drawarc($drawing_wand, float $sx, float $sy, float $ex, float $ey, float $sd, float $ed) {}

/**
 * Adds a Bézier curve through points given as x1, y1, x2, y2, ...
 * @param resource $drawing_wand
 * @return void
 */
function drawbezier($drawing_wand, array $ordinates) {}

/**
 * Adds a circle around an origin through a point.
 * @param resource $drawing_wand
 * @return void
 */
function drawcircle($drawing_wand, float $ox, float $oy, float $px, float $py) {}

/**
 * Adds a paint of the fill colour at a position by a method (QL_PointMethod ...).
 * @param resource $drawing_wand
 * @return void
 */
function drawcolor($drawing_wand, float $x, float $y, int $paint_method) {}

/**
 * Adds a comment to the DrawingWand's commands.
 * @param resource $drawing_wand
 * @return void
 */
function drawcomment($drawing_wand, string $comment) {}

/**
 * Adds a MagickWand's current image, composited with an operator (QL_OverCompositeOp ...) into a rectangle.
 * @param resource $drawing_wand
 * @param resource $wand
 * @return bool|null
 */
function drawcomposite($drawing_wand, int $compose, float $x, float $y, float $width, float $height, $wand) {}

/**
 * Adds an ellipse, or an arc of it from a start to an end angle in degrees.
 * @param resource $drawing_wand
 * @return void
 */
function drawellipse($drawing_wand, float $ox, float $oy, float $rx, float $ry, float $start, float $end) {}

/**
 * Adds a line from a start to an end point.
 * @param resource $drawing_wand
 * @return void
 */
function drawline($drawing_wand, float $sx, float $sy, float $ex, float $ey) {}

/**
 * Adds a paint of the opacity at a position by a method (QL_PointMethod ...).
 * @param resource $drawing_wand
 * @return void
 */
function drawmatte($drawing_wand, float $x, float $y, int $paint_method) {}

/**
 * Adds a point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpoint($drawing_wand, float $x, float $y) {}

/**
 * Adds a polygon through points given as x1, y1, x2, y2, ...
 * @param resource $drawing_wand
 * @return void
 */
function drawpolygon($drawing_wand, array $ordinates) {}

/**
 * Adds a line through points given as x1, y1, x2, y2, ...
 * @param resource $drawing_wand
 * @return void
 */
function drawpolyline($drawing_wand, array $ordinates) {}

/**
 * Adds a rectangle between two corners.
 * @param resource $drawing_wand
 * @return void
 */
function drawrectangle($drawing_wand, float $x1, float $y1, float $x2, float $y2) {}

/**
 * Adds a rectangle with rounded corners of radii rx and ry.
 * @param resource $drawing_wand
 * @return void
 */
function drawroundrectangle($drawing_wand, float $x1, float $y1, float $x2, float $y2, float $rx, float $ry) {}

/**
 * Multiplies the coordinate transform by an affine matrix.
 * @param resource $drawing_wand
 * @return void
 */
function drawaffine($drawing_wand, float $sx, float $sy, float $rx, float $ry, float $tx, float $ty) {}

/**
 * Rotates the coordinate system.
 * @param resource $drawing_wand
 * @return void
 */
function drawrotate($drawing_wand, float $degrees) {}

/**
 * Scales the coordinate system.
 * @param resource $drawing_wand
 * @return void
 */
function drawscale($drawing_wand, float $x, float $y) {}

/**
 * Skews the coordinate system along the x axis.
 * @param resource $drawing_wand
 * @return void
 */
function drawskewx($drawing_wand, float $degrees) {}

/**
 * Skews the coordinate system along the y axis.
 * @param resource $drawing_wand
 * @return void
 */
function drawskewy($drawing_wand, float $degrees) {}

/**
 * Moves the origin of the coordinate system.
 * @param resource $drawing_wand
 * @return void
 */
function drawtranslate($drawing_wand, float $x, float $y) {}

/**
 * Sets the view box of the drawing.
 * @param resource $drawing_wand
 * @return void
 */
function drawsetviewbox($drawing_wand, float $x1, float $y1, float $x2, float $y2) {}

/**
 * Starts the definition of a clip path named by an id.
 * @param resource $drawing_wand
 * @return void
 */
function drawpushclippath($drawing_wand, string $clip_path_id) {}

/**
 * Ends the definition of a clip path.
 * @param resource $drawing_wand
 * @return void
 */
function drawpopclippath($drawing_wand) {}

/**
 * Starts a block of definitions.
 * @param resource $drawing_wand
 * @return void
 */
function drawpushdefs($drawing_wand) {}

/**
 * Ends a block of definitions.
 * @param resource $drawing_wand
 * @return void
 */
function drawpopdefs($drawing_wand) {}

/**
 * Starts the definition of a pattern named by an id.
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawpushpattern($drawing_wand, string $pattern_id, float $x, float $y, float $width, float $height) {}

/**
 * Ends the definition of a pattern.
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawpoppattern($drawing_wand) {}

/**
 * Renders the DrawingWand's commands.
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawrender($drawing_wand) {}

/* Path construction */

/**
 * Starts a path.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathstart($drawing_wand) {}

/**
 * Ends a path.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathfinish($drawing_wand) {}

/**
 * Closes the current subpath.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathclose($drawing_wand) {}

/**
 * Starts a subpath at a point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathmovetoabsolute($drawing_wand, float $x, float $y) {}

/**
 * Starts a subpath at an offset from the current point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathmovetorelative($drawing_wand, float $x, float $y) {}

/**
 * Adds a line to a point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathlinetoabsolute($drawing_wand, float $x, float $y) {}

/**
 * Adds a line to an offset from the current point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathlinetorelative($drawing_wand, float $x, float $y) {}

/**
 * Adds a horizontal line to a column.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathlinetohorizontalabsolute($drawing_wand, float $x) {}

/**
 * Adds a horizontal line by a distance.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathlinetohorizontalrelative($drawing_wand, float $x) {}

/**
 * Adds a vertical line to a row.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathlinetoverticalabsolute($drawing_wand, float $y) {}

/**
 * Adds a vertical line by a distance.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathlinetoverticalrelative($drawing_wand, float $y) {}

/**
 * Adds a cubic Bézier curve to a point, with two control points.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathcurvetoabsolute($drawing_wand, float $x1, float $y1, float $x2, float $y2, float $x, float $y) {}

/**
 * Adds a cubic Bézier curve to an offset, with two control points, all relative to the current point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathcurvetorelative($drawing_wand, float $x1, float $y1, float $x2, float $y2, float $x, float $y) {}

/**
 * Adds a smooth cubic Bézier curve to a point, with its second control point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathcurvetosmoothabsolute($drawing_wand, float $x2, float $y2, float $x, float $y) {}

/**
 * Adds a smooth cubic Bézier curve to an offset, with its second control point, relative to the current point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathcurvetosmoothrelative($drawing_wand, float $x2, float $y2, float $x, float $y) {}

/**
 * Adds a quadratic Bézier curve to a point, with its control point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathcurvetoquadraticbezierabsolute($drawing_wand, float $x1, float $y1, float $x, float $y) {}

/**
 * Adds a quadratic Bézier curve to an offset, with its control point, relative to the current point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathcurvetoquadraticbezierrelative($drawing_wand, float $x1, float $y1, float $x, float $y) {}

/**
 * Adds a smooth quadratic Bézier curve to a point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathcurvetoquadraticbeziersmoothabsolute($drawing_wand, float $x, float $y) {}

/**
 * Adds a smooth quadratic Bézier curve to an offset from the current point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathcurvetoquadraticbeziersmoothrelative($drawing_wand, float $x, float $y) {}

/**
 * Adds an elliptic arc to a point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathellipticarcabsolute($drawing_wand, float $rx, float $ry, float $x_axis_rotation, bool $large_arc_flag, bool $sweep_flag, float $x, float $y) {}

/**
 * Adds an elliptic arc to an offset from the current point.
 * @param resource $drawing_wand
 * @return void
 */
function drawpathellipticarcrelative($drawing_wand, float $rx, float $ry, float $x_axis_rotation, bool $large_arc_flag, bool $sweep_flag, float $x, float $y) {}

/* Fill, stroke and clip attributes */

/**
 * The id of the clip path in use.
 * @param resource $drawing_wand
 * @return string|false|null
 */
function drawgetclippath($drawing_wand) {}

/**
 * The fill rule of the clip path (QL_EvenOddRule, QL_NonZeroRule).
 * @param resource $drawing_wand
 * @return int|false|null
 */
function drawgetcliprule($drawing_wand) {}

/**
 * The units of the clip path (QL_UserSpace ...).
 * @param resource $drawing_wand
 * @return int|false|null
 */
function drawgetclipunits($drawing_wand) {}

/**
 * Uses the clip path of an id.
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawsetclippath($drawing_wand, string $clip_path) {}

/**
 * Sets the fill rule of the clip path (QL_EvenOddRule, QL_NonZeroRule).
 * @param resource $drawing_wand
 * @return void
 */
function drawsetcliprule($drawing_wand, int $fill_rule) {}

/**
 * Sets the units of the clip path (QL_UserSpace ...).
 * @param resource $drawing_wand
 * @return void
 */
function drawsetclipunits($drawing_wand, int $clip_units) {}

/**
 * The alpha of the fill, from 0 to 1.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgetfillalpha($drawing_wand) {}

/**
 * The opacity of the fill, from 0 to 1.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgetfillopacity($drawing_wand) {}

/**
 * A new PixelWand with the fill colour.
 * @param resource $drawing_wand
 * @return resource|false|null
 */
function drawgetfillcolor($drawing_wand) {}

/**
 * The fill rule (QL_EvenOddRule, QL_NonZeroRule).
 * @param resource $drawing_wand
 * @return int|false|null
 */
function drawgetfillrule($drawing_wand) {}

/**
 * Sets the alpha of the fill, from 0 to 1.
 * @param resource $drawing_wand
 * @return void
 */
function drawsetfillalpha($drawing_wand, float $alpha) {}

/**
 * Sets the opacity of the fill, from 0 to 1.
 * @param resource $drawing_wand
 * @return void
 */
function drawsetfillopacity($drawing_wand, float $opacity) {}

/**
 * Sets the fill colour.
 * @param resource $drawing_wand
 * @param resource|string $fill
 * @return void
 */
function drawsetfillcolor($drawing_wand, $fill) {}

/**
 * Fills with a pattern named by a URL ("#id").
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawsetfillpatternurl($drawing_wand, string $fill_url) {}

/**
 * Sets the fill rule (QL_EvenOddRule, QL_NonZeroRule).
 * @param resource $drawing_wand
 * @return void
 */
function drawsetfillrule($drawing_wand, int $fill_rule) {}

/**
 * The alpha of the stroke, from 0 to 1.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgetstrokealpha($drawing_wand) {}

/**
 * The opacity of the stroke, from 0 to 1.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgetstrokeopacity($drawing_wand) {}

/**
 * Whether strokes are antialiased.
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawgetstrokeantialias($drawing_wand) {}

/**
 * A new PixelWand with the stroke colour.
 * @param resource $drawing_wand
 * @return resource|false|null
 */
function drawgetstrokecolor($drawing_wand) {}

/**
 * The lengths of the stroke's dashes and gaps.
 * @param resource $drawing_wand
 * @return array|null
 */
function drawgetstrokedasharray($drawing_wand) {}

/**
 * How far into the dash pattern strokes start.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgetstrokedashoffset($drawing_wand) {}

/**
 * The shape of the stroke's ends (QL_ButtCap ...).
 * @param resource $drawing_wand
 * @return int|false|null
 */
function drawgetstrokelinecap($drawing_wand) {}

/**
 * The shape of the stroke's corners (QL_MiterJoin ...).
 * @param resource $drawing_wand
 * @return int|false|null
 */
function drawgetstrokelinejoin($drawing_wand) {}

/**
 * The stroke's miter limit.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgetstrokemiterlimit($drawing_wand) {}

/**
 * The width of the stroke.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgetstrokewidth($drawing_wand) {}

/**
 * Sets the alpha of the stroke, from 0 to 1.
 * @param resource $drawing_wand
 * @return void
 */
function drawsetstrokealpha($drawing_wand, float $alpha) {}

/**
 * Sets the opacity of the stroke, from 0 to 1.
 * @param resource $drawing_wand
 * @return void
 */
function drawsetstrokeopacity($drawing_wand, float $opacity) {}

/**
 * Turns the antialiasing of strokes on or off.
 * @param resource $drawing_wand
 * @return void
 */
function drawsetstrokeantialias($drawing_wand, bool $antialias = true) {}

/**
 * Sets the stroke colour.
 * @param resource $drawing_wand
 * @param resource|string $stroke
 * @return void
 */
function drawsetstrokecolor($drawing_wand, $stroke) {}

/**
 * Sets the lengths of the stroke's dashes and gaps (none: solid strokes).
 * @param resource $drawing_wand
 * @param array|null $dash_array
 * @return bool|null
 */
function drawsetstrokedasharray($drawing_wand, $dash_array = null) {}

/**
 * Sets how far into the dash pattern strokes start.
 * @param resource $drawing_wand
 * @return void
 */
function drawsetstrokedashoffset($drawing_wand, float $offset) {}

/**
 * Sets the shape of the stroke's ends (QL_ButtCap ...).
 * @param resource $drawing_wand
 * @return void
 */
function drawsetstrokelinecap($drawing_wand, int $linecap) {}

/**
 * Sets the shape of the stroke's corners (QL_MiterJoin ...).
 * @param resource $drawing_wand
 * @return void
 */
function drawsetstrokelinejoin($drawing_wand, int $linejoin) {}

/**
 * Sets the stroke's miter limit.
 * @param resource $drawing_wand
 * @return void
 */
function drawsetstrokemiterlimit($drawing_wand, float $miterlimit) {}

/**
 * Strokes with a pattern named by a URL ("#id").
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawsetstrokepatternurl($drawing_wand, string $stroke_url) {}

/**
 * Sets the width of the stroke.
 * @param resource $drawing_wand
 * @return void
 */
function drawsetstrokewidth($drawing_wand, float $width) {}

/* Font metrics queries */

/**
 * The 13 metrics of a text drawn with a DrawingWand's font settings: character width and height, ascender, descender, text width and height, largest advance, bounding box x1, y1, x2, y2, origin x, y.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return array|false|null
 */
function magickqueryfontmetrics($wand, $drawing_wand, string $text, bool $multiline = false) {}

/**
 * The character width of a text drawn with a DrawingWand's font settings.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return float|false|null
 */
function magickgetcharwidth($wand, $drawing_wand, string $text, bool $multiline = false) {}

/**
 * The character height of a text drawn with a DrawingWand's font settings.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return float|false|null
 */
function magickgetcharheight($wand, $drawing_wand, string $text, bool $multiline = false) {}

/**
 * The ascender of a text drawn with a DrawingWand's font settings.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return float|false|null
 */
function magickgettextascent($wand, $drawing_wand, string $text, bool $multiline = false) {}

/**
 * The descender of a text drawn with a DrawingWand's font settings.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return float|false|null
 */
function magickgettextdescent($wand, $drawing_wand, string $text, bool $multiline = false) {}

/**
 * The width of a text drawn with a DrawingWand's font settings.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return float|false|null
 */
function magickgetstringwidth($wand, $drawing_wand, string $text, bool $multiline = false) {}

/**
 * The height of a text drawn with a DrawingWand's font settings.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return float|false|null
 */
function magickgetstringheight($wand, $drawing_wand, string $text, bool $multiline = false) {}

/**
 * The largest horizontal advance of a text drawn with a DrawingWand's font settings.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return float|false|null
 */
function magickgetmaxtextadvance($wand, $drawing_wand, string $text, bool $multiline = false) {}

/* Text, font and vector-graphics attributes */

/**
 * The font: a file or a name.
 * @param resource $drawing_wand
 * @return string|false|null
 */
function drawgetfont($drawing_wand) {}

/**
 * The font family.
 * @param resource $drawing_wand
 * @return string|false|null
 */
function drawgetfontfamily($drawing_wand) {}

/**
 * The font size, in points.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgetfontsize($drawing_wand) {}

/**
 * The font stretch (QL_NormalStretch ...).
 * @param resource $drawing_wand
 * @return int|false|null
 */
function drawgetfontstretch($drawing_wand) {}

/**
 * The font style (QL_NormalStyle ...).
 * @param resource $drawing_wand
 * @return int|false|null
 */
function drawgetfontstyle($drawing_wand) {}

/**
 * The font weight.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgetfontweight($drawing_wand) {}

/**
 * Sets the font to a font file (or a font name).
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawsetfont($drawing_wand, string $font_file) {}

/**
 * Sets the font family.
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawsetfontfamily($drawing_wand, string $font_family) {}

/**
 * Sets the font size, in points.
 * @param resource $drawing_wand
 * @return void
 */
function drawsetfontsize($drawing_wand, float $pointsize) {}

/**
 * Sets the font stretch (QL_NormalStretch ...).
 * @param resource $drawing_wand
 * @return void
 */
function drawsetfontstretch($drawing_wand, int $font_stretch) {}

/**
 * Sets the font style (QL_NormalStyle ...).
 * @param resource $drawing_wand
 * @return void
 */
function drawsetfontstyle($drawing_wand, int $style) {}

/**
 * Sets the font weight, from 100 to 900.
 * @param resource $drawing_wand
 * @return void
 */
function drawsetfontweight($drawing_wand, int $font_weight) {}

/**
 * The gravity texts are placed by (QL_NorthWestGravity ...).
 * @param resource $drawing_wand
 * @return int|false|null
 */
function drawgetgravity($drawing_wand) {}

/**
 * The alignment of texts (QL_LeftAlign ...).
 * @param resource $drawing_wand
 * @return int|false|null
 */
function drawgettextalignment($drawing_wand) {}

/**
 * Whether texts are antialiased.
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawgettextantialias($drawing_wand) {}

/**
 * The decoration of texts (QL_NoDecoration ...).
 * @param resource $drawing_wand
 * @return int|false|null
 */
function drawgettextdecoration($drawing_wand) {}

/**
 * The encoding of texts.
 * @param resource $drawing_wand
 * @return string|false|null
 */
function drawgettextencoding($drawing_wand) {}

/**
 * A new PixelWand with the colour under texts.
 * @param resource $drawing_wand
 * @return resource|false|null
 */
function drawgettextundercolor($drawing_wand) {}

/**
 * Sets the gravity texts are placed by (QL_NorthWestGravity ...).
 * @param resource $drawing_wand
 * @return void
 */
function drawsetgravity($drawing_wand, int $gravity) {}

/**
 * Sets the alignment of texts (QL_LeftAlign ...).
 * @param resource $drawing_wand
 * @return void
 */
function drawsettextalignment($drawing_wand, int $alignment) {}

/**
 * Turns the antialiasing of texts on or off.
 * @param resource $drawing_wand
 * @return void
 */
function drawsettextantialias($drawing_wand, bool $antialias = true) {}

/**
 * Sets the decoration of texts (QL_NoDecoration ...).
 * @param resource $drawing_wand
 * @return void
 */
function drawsettextdecoration($drawing_wand, int $decoration) {}

/**
 * Sets the encoding of texts.
 * @param resource $drawing_wand
 * @return void
 */
function drawsettextencoding($drawing_wand, string $encoding) {}

/**
 * Sets the colour under texts.
 * @param resource $drawing_wand
 * @param resource|string $under_color
 * @return void
 */
function drawsettextundercolor($drawing_wand, $under_color) {}

/**
 * The DrawingWand's commands and state as a vector-graphics description.
 * @param resource $drawing_wand
 * @return string|false|null
 */
function drawgetvectorgraphics($drawing_wand) {}

/**
 * Replaces the DrawingWand's commands and state with a vector-graphics description.
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawsetvectorgraphics($drawing_wand, string $vector_graphics = "") {}

/* PixelWand */

/**
 * Creates a PixelWand, of a colour if one is named.
 * @return resource|false|null
 */
function newpixelwand(string $color = "") {}

/**
 * Creates a number of PixelWands.
 * @return array|false|null
 */
function newpixelwands(int $count) {}

/**
 * Creates a number of PixelWands.
 * @alias newpixelwands
 * @return array|false|null
 */
function newpixelwandarray(int $count) {}

/**
 * A new PixelWand with the red, green, blue and opacity of the PixelWand.
 * @param resource $pixel_wand
 * @return resource|false|null
 */
function clonepixelwand($pixel_wand) {}

/**
 * Returns the PixelWand to the state of a new one.
 * @param resource $pixel_wand
 * @return void
 */
function clearpixelwand($pixel_wand) {}

/**
 * Destroys a stand-alone PixelWand at once.
 * @param resource $pixel_wand
 * @return void
 */
function destroypixelwand($pixel_wand) {}

/**
 * Destroys every stand-alone PixelWand of an array at once.
 * @return void
 */
function destroypixelwands(array $pixel_wands) {}

/**
 * Destroys every stand-alone PixelWand of an array at once.
 * @alias destroypixelwands
 * @return void
 */
function destroypixelwandarray(array $pixel_wands) {}

/**
 * Whether two PixelWands have the same colour, within a fuzz.
 * @param resource $first_pixel_wand
 * @param resource $second_pixel_wand
 * @return bool|null
 */
function ispixelwandsimilar($first_pixel_wand, $second_pixel_wand, float $fuzz = 0.0) {}

/**
 * The PixelWand's alpha, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetalpha($pixel_wand) {}

/**
 * Sets the PixelWand's alpha, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetalpha($pixel_wand, float $value) {}

/**
 * The PixelWand's alpha sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetalphaquantum($pixel_wand) {}

/**
 * Sets the PixelWand's alpha sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetalphaquantum($pixel_wand, float $value) {}

/**
 * The PixelWand's black, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetblack($pixel_wand) {}

/**
 * Sets the PixelWand's black, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetblack($pixel_wand, float $value) {}

/**
 * The PixelWand's black sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetblackquantum($pixel_wand) {}

/**
 * Sets the PixelWand's black sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetblackquantum($pixel_wand, float $value) {}

/**
 * The PixelWand's blue, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetblue($pixel_wand) {}

/**
 * Sets the PixelWand's blue, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetblue($pixel_wand, float $value) {}

/**
 * The PixelWand's blue sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetbluequantum($pixel_wand) {}

/**
 * Sets the PixelWand's blue sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetbluequantum($pixel_wand, float $value) {}

/**
 * The PixelWand's cyan, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetcyan($pixel_wand) {}

/**
 * Sets the PixelWand's cyan, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetcyan($pixel_wand, float $value) {}

/**
 * The PixelWand's cyan sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetcyanquantum($pixel_wand) {}

/**
 * Sets the PixelWand's cyan sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetcyanquantum($pixel_wand, float $value) {}

/**
 * The PixelWand's green, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetgreen($pixel_wand) {}

/**
 * Sets the PixelWand's green, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetgreen($pixel_wand, float $value) {}

/**
 * The PixelWand's green sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetgreenquantum($pixel_wand) {}

/**
 * Sets the PixelWand's green sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetgreenquantum($pixel_wand, float $value) {}

/**
 * The PixelWand's magenta, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetmagenta($pixel_wand) {}

/**
 * Sets the PixelWand's magenta, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetmagenta($pixel_wand, float $value) {}

/**
 * The PixelWand's magenta sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetmagentaquantum($pixel_wand) {}

/**
 * Sets the PixelWand's magenta sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetmagentaquantum($pixel_wand, float $value) {}

/**
 * The PixelWand's opacity, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetopacity($pixel_wand) {}

/**
 * Sets the PixelWand's opacity, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetopacity($pixel_wand, float $value) {}

/**
 * The PixelWand's opacity sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetopacityquantum($pixel_wand) {}

/**
 * Sets the PixelWand's opacity sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetopacityquantum($pixel_wand, float $value) {}

/**
 * The PixelWand's red, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetred($pixel_wand) {}

/**
 * Sets the PixelWand's red, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetred($pixel_wand, float $value) {}

/**
 * The PixelWand's red sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetredquantum($pixel_wand) {}

/**
 * Sets the PixelWand's red sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetredquantum($pixel_wand, float $value) {}

/**
 * The PixelWand's yellow, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetyellow($pixel_wand) {}

/**
 * Sets the PixelWand's yellow, normalised from 0 to 1.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetyellow($pixel_wand, float $value) {}

/**
 * The PixelWand's yellow sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetyellowquantum($pixel_wand) {}

/**
 * Sets the PixelWand's yellow sample, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetyellowquantum($pixel_wand, float $value) {}

/**
 * The PixelWand's colour as text.
 * @param resource $pixel_wand
 * @return string|false|null
 */
function pixelgetcolorasstring($pixel_wand) {}

/**
 * The PixelWand's colour count: the number of pixels of its colour in a histogram.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetcolorcount($pixel_wand) {}

/**
 * The PixelWand's colormap index.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetindex($pixel_wand) {}

/**
 * The PixelWand's red, green, blue and opacity samples as ["r" => ..., "g" => ..., "b" => ..., "o" => ...].
 * @param resource $pixel_wand
 * @return array|null
 */
function pixelgetquantumcolor($pixel_wand) {}

/**
 * Sets the PixelWand's colour from a colour name or specification.
 * @param resource $pixel_wand
 * @return bool|null
 */
function pixelsetcolor($pixel_wand, string $color) {}

/**
 * Sets the PixelWand's colour count.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetcolorcount($pixel_wand, int $count) {}

/**
 * Sets the PixelWand's colormap index, from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetindex($pixel_wand, float $index) {}

/**
 * Sets the PixelWand's red, green, blue and opacity samples, each from 0 to QL_QuantumRange.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetquantumcolor($pixel_wand, float $red, float $green, float $blue, float $opacity = 0.0) {}

/* PixelIterator */

/**
 * Creates a PixelIterator over the rows of the current image.
 * @param resource $wand
 * @return resource|false|null
 */
function newpixeliterator($wand) {}

/**
 * Creates a PixelIterator over the rows of a rectangle of the current image.
 * @param resource $wand
 * @return resource|false|null
 */
function newpixelregioniterator($wand, int $x, int $y, float $width, float $height) {}

/**
 * Returns the PixelIterator to the state of a new one.
 * @param resource $iterator
 * @return void
 */
function clearpixeliterator($iterator) {}

/**
 * Destroys the PixelIterator at once, and with it the PixelWands of its rows.
 * @param resource $iterator
 * @return true|null
 */
function destroypixeliterator($iterator) {}

/**
 * The PixelWands of the next row, one per pixel; FALSE after the last row.
 * @param resource $iterator
 * @return array|false|null
 */
function pixelgetnextiteratorrow($iterator) {}

/**
 * The PixelWands of the previous row, one per pixel; FALSE before the first row.
 * @param resource $iterator
 * @return array|false|null
 */
function pixelgetpreviousiteratorrow($iterator) {}

/**
 * Moves the PixelIterator before its first row.
 * @param resource $iterator
 * @return void
 */
function pixelresetiterator($iterator) {}

/**
 * Moves the PixelIterator to its first row.
 * @param resource $iterator
 * @return void
 */
function pixelsetfirstiteratorrow($iterator) {}

/**
 * Moves the PixelIterator to a row.
 * @param resource $iterator
 * @return bool|null
 */
function pixelsetiteratorrow($iterator, int $row) {}

/**
 * Moves the PixelIterator to its last row.
 * @param resource $iterator
 * @return void
 */
function pixelsetlastiteratorrow($iterator) {}

/**
 * Writes the PixelWands of the current row back into the image.
 * @param resource $iterator
 * @return bool|null
 */
function pixelsynciterator($iterator) {}

/* Wand settings, artifacts, properties, options and streams */

/**
 * The value of an artifact of the current image ("" when unset).
 * @param resource $wand
 * @return string|false|null
 */
function magickgetimageartifact($wand, string $name) {}

/**
 * Sets an artifact of the current image, a setting operations read; an empty value removes it.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageartifact($wand, string $name, string $value) {}

/**
 * Removes an artifact of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickdeleteimageartifact($wand, string $name) {}

/**
 * The names of the current image's artifacts that match a glob pattern (all when left out).
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimageartifacts($wand, string $pattern = "*") {}

/**
 * The names of the current image's properties that match a glob pattern (all when left out).
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimageproperties($wand, string $pattern = "*") {}

/**
 * Removes a property of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magickdeleteimageproperty($wand, string $name) {}

/**
 * The names of the current image's profiles that match a glob pattern (all when left out).
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimageprofiles($wand, string $pattern = "*") {}

/**
 * The names of the wand's options that match a glob pattern (all when left out).
 * @param resource $wand
 * @return array|false|null
 */
function magickgetoptions($wand, string $pattern = "*") {}

/**
 * Removes an option of the wand.
 * @param resource $wand
 * @return bool|null
 */
function magickdeleteoption($wand, string $key) {}

/**
 * The wand's resolution, as [x, y].
 * @param resource $wand
 * @return array|false|null
 */
function magickgetresolution($wand) {}

/**
 * The offset of the wand's size: the bytes a raw read skips.
 * @param resource $wand
 * @return int|false|null
 */
function magickgetsizeoffset($wand) {}

/**
 * Sets the wand's size and its offset, used to read raw images.
 * @param resource $wand
 * @return bool|null
 */
function magicksetsizeoffset($wand, int $columns, int $rows, int $offset) {}

/**
 * The wand's point size, for text images.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetpointsize($wand) {}

/**
 * Sets the wand's point size, for text images.
 * @param resource $wand
 * @return bool|null
 */
function magicksetpointsize($wand, float $pointsize) {}

/**
 * The wand's font, for text images ("" when unset).
 * @param resource $wand
 * @return string|false|null
 */
function magickgetfont($wand) {}

/**
 * Sets the wand's font, a font file, for text images.
 * @param resource $wand
 * @return bool|null
 */
function magicksetfont($wand, string $font) {}

/**
 * Whether the wand renders text images antialiased.
 * @param resource $wand
 * @return bool|null
 */
function magickgetantialias($wand) {}

/**
 * Sets whether the wand renders text images antialiased.
 * @param resource $wand
 * @return bool|null
 */
function magicksetantialias($wand, bool $antialias) {}

/**
 * The wand's colourspace, the one raw images are read in.
 * @param resource $wand
 * @return int|false|null
 */
function magickgetcolorspace($wand) {}

/**
 * Sets the wand's colourspace, the one raw images are read in.
 * @param resource $wand
 * @return bool|null
 */
function magicksetcolorspace($wand, int $colorspace) {}

/**
 * The image type of the wand's next read.
 * @param resource $wand
 * @return int|false|null
 */
function magickgettype($wand) {}

/**
 * Sets the sample depth of the wand's next raw read, in bits.
 * @param resource $wand
 * @return bool|null
 */
function magicksetdepth($wand, int $depth) {}

/**
 * Sets the region the next read extracts, as a geometry ("100x80+10+5"); an empty one removes it.
 * @param resource $wand
 * @return bool|null
 */
function magicksetextract($wand, string $geometry) {}

/**
 * A new PixelWand with the wand's background colour.
 * @param resource $wand
 * @return resource|false|null
 */
function magickgetbackgroundcolor($wand) {}

/**
 * Clears the wand's exception.
 * @param resource $wand
 * @return bool|null
 */
function magickclearexception($wand) {}

/**
 * The position of the current image.
 * @param resource $wand
 * @return int|false|null
 */
function magickgetiteratorindex($wand) {}

/**
 * Makes the image at a position current.
 * @param resource $wand
 * @return bool|null
 */
function magicksetiteratorindex($wand, int $index) {}

/**
 * Reads only the attributes of the images a string of encoded bytes holds.
 * @param resource $wand
 * @return bool|null
 */
function magickpingimageblob($wand, string $blob) {}

/**
 * Reads only the attributes of the images of a stream the script opened, to its end.
 * @param resource $wand
 * @param resource $stream
 * @return bool|null
 */
function magickpingimagefile($wand, $stream) {}

/**
 * Writes every image to a stream the script opened, encoded as magickgetimagesblob encodes them, or
 * in the format given.
 * @param resource $wand
 * @param resource $stream
 * @return bool|null
 */
function magickwriteimagesfile($wand, $stream, string $format = "") {}
/* Orientation, alpha and image attributes */

/**
 * Turns the current image upright as its orientation says; its orientation is then top-left.
 * @param resource $wand
 * @return bool|null
 */
function magickautoorientimage($wand) {}

/**
 * The orientation of the current image (QL_TopLeftOrientation ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimageorientation($wand) {}

/**
 * Sets the orientation of the current image, as its EXIF data records it.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageorientation($wand, int $orientation) {}

/**
 * The wand's orientation, for the images it reads next.
 * @param resource $wand
 * @return int|false|null
 */
function magickgetorientation($wand) {}

/**
 * Sets the wand's orientation.
 * @param resource $wand
 * @return bool|null
 */
function magicksetorientation($wand, int $orientation) {}

/**
 * Whether the current image has an alpha channel.
 * @param resource $wand
 * @return bool|null
 */
function magickgetimagealphachannel($wand) {}

/**
 * Switches the alpha channel of the current image on or off, or sets it (QL_ActivateAlphaChannel ...).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagealphachannel($wand, int $alpha_type) {}

/**
 * Whether the current image has an alpha channel (its matte).
 * @param resource $wand
 * @return bool|null
 */
function magickgetimagematte($wand) {}

/**
 * Switches the alpha channel (matte) of the current image on or off; switched on, it starts opaque.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagematte($wand, bool $matte) {}

/**
 * Sets every pixel of the current image to an opacity level from 0 (transparent) to 1 (opaque).
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageopacity($wand, float $alpha) {}

/**
 * The gravity of the current image (QL_NorthWestGravity ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimagegravity($wand) {}

/**
 * Sets the gravity of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagegravity($wand, int $gravity) {}

/**
 * The wand's gravity, for the text and composition to come.
 * @param resource $wand
 * @return int|false|null
 */
function magickgetgravity($wand) {}

/**
 * Sets the wand's gravity.
 * @param resource $wand
 * @return bool|null
 */
function magicksetgravity($wand, int $gravity) {}

/**
 * The pixel interpolation method of the current image (QL_BilinearInterpolatePixel ...).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimageinterpolatemethod($wand) {}

/**
 * Sets the pixel interpolation method of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageinterpolatemethod($wand, int $method) {}

/**
 * The wand's pixel interpolation method.
 * @param resource $wand
 * @return int|false|null
 */
function magickgetinterpolatemethod($wand) {}

/**
 * Sets the wand's pixel interpolation method.
 * @param resource $wand
 * @return bool|null
 */
function magicksetinterpolatemethod($wand, int $method) {}

/**
 * The byte order of the current image (QL_LSBEndian, QL_MSBEndian).
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimageendian($wand) {}

/**
 * Sets the byte order the current image is written in, where its format has a choice.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimageendian($wand, int $endian) {}

/**
 * The colour distance within which the current image takes colours as equal.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetimagefuzz($wand) {}

/**
 * Sets the colour distance (0 to QL_QuantumRange) within which the current image takes colours as equal.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagefuzz($wand, float $fuzz) {}

/**
 * The bit depth of one channel of the current image.
 * @param resource $wand
 * @return int|false|null
 */
function magickgetimagechanneldepth($wand, int $channel) {}

/**
 * Sets the bit depth (8, 16 or 32) of one channel of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magicksetimagechanneldepth($wand, int $channel, int $depth) {}

/**
 * The length in bytes of the file or blob the current image was read from.
 * @param resource $wand
 * @return float|false|null
 */
function magickgetimagelength($wand) {}

/**
 * Sets every pixel of the current image to a colour.
 * @param resource $wand
 * @param resource|string $color
 * @return bool|null
 */
function magicksetimagecolor($wand, $color) {}

/**
 * A new MagickWand holding the clip mask of the current image; FALSE when it has none.
 * @param resource $wand
 * @return resource|false|null
 */
function magickgetimageclipmask($wand) {}

/**
 * Sets the clip mask of the current image: the operations after it change the pixels where the mask is black.
 * @param resource $wand
 * @param resource $clip_mask
 * @return bool|null
 */
function magicksetimageclipmask($wand, $clip_mask) {}

/**
 * Clips the current image along one of its named clipping paths ("#1" for the first).
 * @param resource $wand
 * @return bool|null
 */
function magickclipimagepath($wand, string $path_name, bool $inside) {}
/* PixelWands, PixelIterators and DrawingWands: quillet's own additions */

/**
 * Full copies of PixelWands (of either kind), the script's own.
 * @return array|false|null
 */
function clonepixelwands(array $pixel_wands) {}

/**
 * Clears the PixelWand's exception.
 * @param resource $pixel_wand
 * @return bool|null
 */
function pixelclearexception($pixel_wand) {}

/**
 * The PixelWand's colour as normalised text: each channel from 0 to 1.
 * @param resource $pixel_wand
 * @return string|false|null
 */
function pixelgetcolorasnormalizedstring($pixel_wand) {}

/**
 * The PixelWand's fuzz, a distance in sample values.
 * @param resource $pixel_wand
 * @return float|false|null
 */
function pixelgetfuzz($pixel_wand) {}

/**
 * Sets the PixelWand's fuzz, a distance in sample values.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetfuzz($pixel_wand, float $fuzz) {}

/**
 * The PixelWand's colour as ["hue" => ..., "saturation" => ..., "luminosity" => ...], each from 0 to 1.
 * @param resource $pixel_wand
 * @return array|false|null
 */
function pixelgethsl($pixel_wand) {}

/**
 * Sets the PixelWand's colour from hue, saturation and luminosity, each from 0 to 1.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsethsl($pixel_wand, float $hue, float $saturation, float $luminosity) {}

/**
 * The PixelWand's colour as the library's record: colorspace, matte, fuzz, depth, red, green, blue, opacity, index.
 * @param resource $pixel_wand
 * @return array|false|null
 */
function pixelgetmagickcolor($pixel_wand) {}

/**
 * Sets the PixelWand's colour from the library's record, as pixelgetmagickcolor answers it.
 * @param resource $pixel_wand
 * @return void
 */
function pixelsetmagickcolor($pixel_wand, array $color) {}

/**
 * Sets the PixelWand's colour to that of another.
 * @param resource $pixel_wand
 * @param resource $color_wand
 * @return void
 */
function pixelsetcolorfromwand($pixel_wand, $color_wand) {}

/**
 * A copy of the PixelIterator, at the same row.
 * @param resource $iterator
 * @return resource|false|null
 */
function clonepixeliterator($iterator) {}

/**
 * The PixelWands of the PixelIterator's current row.
 * @param resource $iterator
 * @return array|false|null
 */
function pixelgetcurrentiteratorrow($iterator) {}

/**
 * The number of the PixelIterator's current row.
 * @param resource $iterator
 * @return int|false|null
 */
function pixelgetiteratorrow($iterator) {}

/**
 * Clears the PixelIterator's exception.
 * @param resource $iterator
 * @return bool|null
 */
function pixelcleariteratorexception($iterator) {}

/**
 * Clears the DrawingWand's exception.
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawclearexception($drawing_wand) {}

/**
 * A new PixelWand with the border colour.
 * @param resource $drawing_wand
 * @return resource|false|null
 */
function drawgetbordercolor($drawing_wand) {}

/**
 * Sets the border colour.
 * @param resource $drawing_wand
 * @param resource|string $border_color
 * @return void
 */
function drawsetbordercolor($drawing_wand, $border_color) {}

/**
 * The opacity of all that is drawn, from 0 (transparent) to 1.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgetopacity($drawing_wand) {}

/**
 * Sets the opacity of all that is drawn, from 0 (transparent) to 1.
 * @param resource $drawing_wand
 * @return void
 */
function drawsetopacity($drawing_wand, float $opacity) {}

/**
 * The density texts are rendered at, as a geometry ("72x72"), or "" when none is set.
 * @param resource $drawing_wand
 * @return string|false|null
 */
function drawgetdensity($drawing_wand) {}

/**
 * Sets the density texts are rendered at, a geometry such as "72x72".
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawsetdensity($drawing_wand, string $density) {}

/**
 * The resolution of fonts as [x, y], in dots per inch.
 * @param resource $drawing_wand
 * @return array|false|null
 */
function drawgetfontresolution($drawing_wand) {}

/**
 * Sets the resolution of fonts, in dots per inch.
 * @param resource $drawing_wand
 * @return bool|null
 */
function drawsetfontresolution($drawing_wand, float $x_resolution, float $y_resolution) {}

/**
 * The direction of texts (QL_LeftToRightDirection ...).
 * @param resource $drawing_wand
 * @return int|false|null
 */
function drawgettextdirection($drawing_wand) {}

/**
 * Sets the direction of texts (QL_LeftToRightDirection, QL_RightToLeftDirection).
 * @param resource $drawing_wand
 * @return void
 */
function drawsettextdirection($drawing_wand, int $direction) {}

/**
 * The space added between the lines of texts, in pixels.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgettextinterlinespacing($drawing_wand) {}

/**
 * Sets the space added between the lines of texts, in pixels.
 * @param resource $drawing_wand
 * @return void
 */
function drawsettextinterlinespacing($drawing_wand, float $interline_spacing) {}

/**
 * The space added between the words of texts, in pixels.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgettextinterwordspacing($drawing_wand) {}

/**
 * Sets the space added between the words of texts, in pixels.
 * @param resource $drawing_wand
 * @return void
 */
function drawsettextinterwordspacing($drawing_wand, float $interword_spacing) {}

/**
 * The space added between the characters of texts, in pixels.
 * @param resource $drawing_wand
 * @return float|false|null
 */
function drawgettextkerning($drawing_wand) {}

/**
 * Sets the space added between the characters of texts, in pixels.
 * @param resource $drawing_wand
 * @return void
 */
function drawsettextkerning($drawing_wand, float $kerning) {}

/**
 * Empties the DrawingWand's recorded commands; its settings stay.
 * @param resource $drawing_wand
 * @return void
 */
function drawresetvectorgraphics($drawing_wand) {}

/**
 * The 13 metrics of a text of several lines drawn with a DrawingWand's font settings, as magickqueryfontmetrics answers them.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return array|false|null
 */
function magickquerymultilinefontmetrics($wand, $drawing_wand, string $text) {}

/* Image analysis and pixels in bulk: ranges, statistics, features, distortions per channel, similarity, export and import */

/**
 * The smallest and largest sample of the current image, or of one channel of it, as [minimum, maximum] floats.
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimagerange($wand, int $channel = -1) {}

/**
 * The smallest and largest sample of one channel of the current image, as [minimum, maximum] floats.
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimagechannelrange($wand, int $channel) {}

/**
 * The kurtosis and skewness of one channel of the current image, as [kurtosis, skewness].
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimagechannelkurtosis($wand, int $channel) {}

/**
 * The statistics of each channel of the current image (depth, minima, maxima, mean, standard_deviation, variance, kurtosis, skewness, entropy), keyed by channel (red, green, blue, black, alpha, all).
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimagechannelstatistics($wand) {}

/**
 * The Haralick texture features of each channel of the current image at a distance, each in four directions, keyed by channel.
 * @param resource $wand
 * @return array|false|null
 */
function magickgetimagechannelfeatures($wand, float $distance) {}

/**
 * The distortion of one channel of the current image against a reference image under a metric.
 * @param resource $wand
 * @param resource $reference_wand
 * @return float|false|null
 */
function magickgetimagechanneldistortion($wand, $reference_wand, int $channel, int $metric) {}

/**
 * The distortion of each channel of the current image against a reference image under a metric, keyed by channel.
 * @param resource $wand
 * @param resource $reference_wand
 * @return array|false|null
 */
function magickgetimagechanneldistortions($wand, $reference_wand, int $metric) {}

/**
 * Compares one channel of the current image with a reference image: [a new MagickWand of the differences, the distortion].
 * @param resource $wand
 * @param resource $reference_wand
 * @return array|false|null
 */
function magickcompareimagechannels($wand, $reference_wand, int $channel, int $metric) {}

/**
 * Searches the current image for the place a smaller reference image fits best: [a new MagickWand of the similarity at each offset, the best similarity, x, y].
 * @param resource $wand
 * @param resource $reference_wand
 * @return array|false|null
 */
function magicksimilarityimage($wand, $reference_wand) {}

/**
 * Replaces the current image by one row holding each of its distinct colours once.
 * @param resource $wand
 * @return bool|null
 */
function magickuniqueimagecolors($wand) {}

/**
 * A new MagickWand with one image that an operator (QL_MeanEvaluateOperator ...) makes of the pixels of every image of the list.
 * @param resource $wand
 * @return resource|false|null
 */
function magickevaluateimages($wand, int $operator) {}

/**
 * The pixels of a rectangle of the current image, as magickgetimagepixels gives them.
 * @param resource $wand
 * @return array|false|null
 */
function magickexportimagepixels($wand, int $x, int $y, float $width, float $height, string $map, int $storage) {}

/**
 * Sets the pixels of a rectangle of the current image, as magicksetimagepixels does.
 * @param resource $wand
 * @return bool|null
 */
function magickimportimagepixels($wand, int $x, int $y, float $width, float $height, string $map, int $storage, array $pixels) {}

/**
 * Sets the colour of one pixel of the current image from a PixelWand or a colour string.
 * @param resource $wand
 * @param resource|string $color
 * @return bool|null
 */
function magicksetimagepixelcolor($wand, int $x, int $y, $color) {}

/* Filters and effects: the later calls */

/**
 * Blurs the current image, or one channel of it, less where it has edges.
 * @param resource $wand
 * @return bool|null
 */
function magickadaptiveblurimage($wand, float $radius, float $sigma, int $channel = -1) {}

/**
 * Sharpens the current image, or one channel of it, more where it has edges.
 * @param resource $wand
 * @return bool|null
 */
function magickadaptivesharpenimage($wand, float $radius, float $sigma, int $channel = -1) {}

/**
 * Blurs the pixels of the current image, or of one channel of it, whose contrast with their neighbours is below a threshold.
 * @param resource $wand
 * @return bool|null
 */
function magickselectiveblurimage($wand, float $radius, float $sigma, float $threshold, int $channel = -1) {}

/**
 * Blurs the current image, or one channel of it, around its centre by an angle.
 * @param resource $wand
 * @return bool|null
 */
function magickrotationalblurimage($wand, float $angle, int $channel = -1) {}

/**
 * Replaces each pixel of the current image, or of one channel of it, with a statistic (QL_MedianStatistic ...) of its neighbourhood.
 * @param resource $wand
 * @return bool|null
 */
function magickstatisticimage($wand, int $statistic_type, float $width, float $height, int $channel = -1) {}

/**
 * Replaces each pixel of the current image with the most frequent colour of its neighbourhood.
 * @param resource $wand
 * @return bool|null
 */
function magickmodeimage($wand, float $radius) {}

/**
 * Applies a morphology method (QL_DilateMorphology ...) with a kernel in the library's kernel language ("Disk:3") to the current image, or to one channel of it.
 * @param resource $wand
 * @return bool|null
 */
function magickmorphologyimage($wand, int $morphology_method, int $iterations, string $kernel, int $channel = -1) {}

/**
 * Convolves the current image, or one channel of it, with a kernel in the library's kernel language ("3x3: 0,1,0 1,1,1 0,1,0").
 * @param resource $wand
 * @return bool|null
 */
function magickfilterimage($wand, string $kernel, int $channel = -1) {}

/**
 * Enhances the local contrast of the current image.
 * @param resource $wand
 * @return bool|null
 */
function magicklocalcontrastimage($wand, float $radius, float $strength) {}

/**
 * Makes the current image look like a polaroid picture with its caption property drawn under it, rotated by an angle.
 * @param resource $wand
 * @param resource $drawing_wand
 * @return bool|null
 */
function magickpolaroidimage($wand, $drawing_wand, float $angle) {}

/**
 * Makes the current image look sketched.
 * @param resource $wand
 * @return bool|null
 */
function magicksketchimage($wand, float $radius, float $sigma, float $angle) {}

/**
 * Softens the edges of the current image in a vignette.
 * @param resource $wand
 * @return bool|null
 */
function magickvignetteimage($wand, float $radius, float $sigma, int $x, int $y) {}

/**
 * Shades the current image as lit from a direction, in grey or in its colours.
 * @param resource $wand
 * @return bool|null
 */
function magickshadeimage($wand, bool $gray, float $azimuth, float $elevation) {}

/**
 * Enciphers the pixels of the current image with a passphrase.
 * @param resource $wand
 * @return bool|null
 */
function magickencipherimage($wand, string $passphrase) {}

/**
 * Deciphers the pixels of the current image with the passphrase they were enciphered with.
 * @param resource $wand
 * @return bool|null
 */
function magickdecipherimage($wand, string $passphrase) {}

/* Geometry, layers and composition of the later MagickWand API */

/**
 * Sets the current image's size, keeping its pixels at an offset on a canvas of the background colour.
 * @param resource $wand
 * @return bool|null
 */
function magickextentimage($wand, float $width, float $height, int $x, int $y) {}

/**
 * Resizes the current image with the library's adaptive resize (a mesh interpolation).
 * @param resource $wand
 * @return bool|null
 */
function magickadaptiveresizeimage($wand, float $columns, float $rows) {}

/**
 * Resizes the current image by seam carving, which keeps its content; delta_x is the largest step of a seam, rigidity its stiffness.
 * @param resource $wand
 * @return bool|null
 */
function magickliquidrescaleimage($wand, float $columns, float $rows, float $delta_x, float $rigidity) {}

/**
 * Mirrors the current image along its diagonal from the top left.
 * @param resource $wand
 * @return bool|null
 */
function magicktransposeimage($wand) {}

/**
 * Mirrors the current image along its diagonal from the bottom left.
 * @param resource $wand
 * @return bool|null
 */
function magicktransverseimage($wand) {}

/**
 * Straightens the current image, a scan for example, with a threshold as a sample value.
 * @param resource $wand
 * @return bool|null
 */
function magickdeskewimage($wand, float $threshold) {}

/**
 * Distorts the current image by a method (QL_AffineDistortion ...) and its numbers; with bestfit the result holds the whole distorted image.
 * @param resource $wand
 * @return bool|null
 */
function magickdistortimage($wand, int $method, array $arguments, bool $bestfit) {}

/**
 * A new MagickWand with a region of the current image.
 * @param resource $wand
 * @return resource|false|null
 */
function magickregionofinterestimage($wand, float $width, float $height, int $x, int $y) {}

/**
 * Replaces the current image with its discrete Fourier transform: two images, magnitude and phase (or real and imaginary).
 * @param resource $wand
 * @return bool|null
 */
function magickforwardfouriertransformimage($wand, bool $magnitude) {}

/**
 * Replaces the current image (a magnitude, or real part) with the inverse Fourier transform of it and another wand's phase (or imaginary part).
 * @param resource $magnitude_wand
 * @param resource $phase_wand
 * @return bool|null
 */
function magickinversefouriertransformimage($magnitude_wand, $phase_wand, bool $magnitude) {}

/**
 * A new MagickWand with the images of the wand side by side (or stacked) and moved together until they touch, then apart by an offset.
 * @param resource $wand
 * @return resource|false|null
 */
function magicksmushimages($wand, bool $stack, int $offset) {}

/**
 * A new MagickWand with the frames of an animation cut to the parts that change.
 * @param resource $wand
 * @return resource|false|null
 */
function magickoptimizeimagelayers($wand) {}

/**
 * Makes the pixels of each frame that do not change the frame before it transparent.
 * @param resource $wand
 * @return bool|null
 */
function magickoptimizeimagetransparency($wand) {}

/**
 * A new MagickWand with the images of the wand merged into one by a layer method (QL_FlattenLayer, QL_MosaicLayer, QL_MergeLayer, QL_TrimBoundsLayer).
 * @param resource $wand
 * @return resource|false|null
 */
function magickmergeimagelayers($wand, int $method) {}

/**
 * A new MagickWand with the differences between the frames of an animation by a layer method (QL_CompareAnyLayer ...).
 * @param resource $wand
 * @return resource|false|null
 */
function magickcompareimagelayers($wand, int $method) {}

/**
 * Composites the frames of another wand onto the frames of the wand with an operator at an offset.
 * @param resource $wand
 * @param resource $source_wand
 * @return bool|null
 */
function magickcompositelayers($wand, $source_wand, int $compose, int $x, int $y) {}

/**
 * Composites another wand's image onto the current image with an operator at a place given by gravity (QL_CenterGravity ...).
 * @param resource $wand
 * @param resource $source_wand
 * @return bool|null
 */
function magickcompositeimagegravity($wand, $source_wand, int $compose, int $gravity) {}

/**
 * Replaces the colours of the current image with the nearest colours of another wand's image, dithered by a method (QL_NoDitherMethod ...).
 * @param resource $wand
 * @param resource $remap_wand
 * @return bool|null
 */
function magickremapimage($wand, $remap_wand, int $method) {}
