--TEST--
The later filters and effects: statistics, mode, morphology and filter kernels, blurs, polaroid, sketch, vignette, shade, enciphering
--FILE--
<?php
require __DIR__ . '/pictures.inc';

// a white pixel in the middle of black, and the other way round
$dot = ['#####', '#####', '##.##', '#####', '#####'];
$hole = ['.......', '.......', '.......', '...#...', '.......', '.......', '.......'];
$rows = fn (string $expected) => fn ($wand) => rows_of($wand) === $expected;
$same = fn (array $picture) => fn ($wand) => rows_of($wand) === implode('/', $picture);
$grey = fn (float $level) => fn ($wand) => near(rgb_of($wand, 1, 1), [$level, $level, $level]);

echo "-- what each does to a picture\n";
show_effects([
    'statistic maximum 3x3' => [$dot, fn ($w) => magickstatisticimage($w, QL_MaximumStatistic, 3, 3), $rows('#####/#...#/#...#/#...#/#####')],
    'statistic maximum 3x1' => [$dot, fn ($w) => magickstatisticimage($w, QL_MaximumStatistic, 3, 1), $rows('#####/#####/#...#/#####/#####')],
    'statistic maximum 3x3, red channel' => [$dot, fn ($w) => magickstatisticimage($w, QL_MaximumStatistic, 3, 3, QL_RedChannel),
        $rows('#####/#rrr#/#r.r#/#rrr#/#####')],
    // sides of 0 are the library's own default neighbourhood, wider than the picture here
    'statistic of sides 0' => [$dot, fn ($w) => magickstatisticimage($w, QL_MaximumStatistic, 0, 0), $rows(implode('/', array_fill(0, 5, '.....')))],
    'mode radius 1 keeps a lone pixel' => [$hole, fn ($w) => magickmodeimage($w, 1), $same($hole)],
    'mode radius 2 takes it away' => [$hole, fn ($w) => magickmodeimage($w, 2), $rows(implode('/', array_fill(0, 7, '.......')))],
    'mode radius -2 is a side of 0' => [$hole, fn ($w) => magickmodeimage($w, -2), $rows(implode('/', array_fill(0, 7, '.......')))],
    'dilate Square:1' => [$dot, fn ($w) => magickmorphologyimage($w, QL_DilateMorphology, 1, 'Square:1'), $rows('#####/#...#/#...#/#...#/#####')],
    'dilate Square:1 twice' => [$dot, fn ($w) => magickmorphologyimage($w, QL_DilateMorphology, 2, 'Square:1'),
        $rows(implode('/', array_fill(0, 5, '.....')))],
    'dilate Plus:1, then a 3x1 rectangle' => [$dot, fn ($w) => magickmorphologyimage($w, QL_DilateMorphology, 1, 'Plus:1; Rectangle:3x1'),
        $rows('#####/#...#/...../#...#/#####')],
    'dilate a kernel of values' => [$dot, fn ($w) => magickmorphologyimage($w, QL_DilateMorphology, 1, '3x3: 0,1,0 0,1,0 0,-,0'),
        $rows('#####/##.##/##.##/#####/#####')],
    'dilate the red channel' => [$dot, fn ($w) => magickmorphologyimage($w, QL_DilateMorphology, 1, 'Square:1', QL_RedChannel),
        $rows('#####/#rrr#/#r.r#/#rrr#/#####')],
    'erode until nothing changes (-1)' => [$hole, fn ($w) => magickmorphologyimage($w, QL_ErodeMorphology, -1, 'Square:1'),
        $rows(implode('/', array_fill(0, 7, '#######')))],
    'filter with the unit kernel' => [$dot, fn ($w) => magickfilterimage($w, '3x3: 0,0,0 0,1,0 0,0,0'), $same($dot)],
    'filter halving' => [['WW', 'WW'], fn ($w) => magickfilterimage($w, '1x1: 0.5'), $grey(0.5)],
    'filter the red channel to 0' => [['WW', 'WW'], fn ($w) => magickfilterimage($w, '1x1: 0', QL_RedChannel),
        fn ($w) => near(rgb_of($w), [0, 1, 1])],
    'adaptive blur of a flat picture' => [['222', '222', '222'], fn ($w) => magickadaptiveblurimage($w, 0, 1), $grey(0.502)],
    'adaptive sharpen, green channel' => [['222', '222', '222'], fn ($w) => magickadaptivesharpenimage($w, 1, 1, QL_GreenChannel), $grey(0.502)],
    'selective blur of a flat picture' => [['222', '222', '222'], fn ($w) => magickselectiveblurimage($w, 1, 1, 0.1), $grey(0.502)],
    'selective blur below the threshold' => [['.#.', '#.#', '.#.'], fn ($w) => magickselectiveblurimage($w, 1, 1, QL_QuantumRange / 2),
        $rows('.#./#.#/.#.')],
    'rotational blur of a flat picture' => [['222', '222', '222'], fn ($w) => magickrotationalblurimage($w, 30), $grey(0.502)],
    'rotational blur, negative angle, red' => [['222', '222', '222'], fn ($w) => magickrotationalblurimage($w, -30, QL_RedChannel), $grey(0.502)],
    'local contrast keeps the size' => [['222', '222', '222'], fn ($w) => magicklocalcontrastimage($w, 2, 50),
        fn ($w) => magickgetimagewidth($w) == 3 && magickgetimageheight($w) == 3],
    'shade in grey' => [['RGB', 'RGB'], fn ($w) => magickshadeimage($w, true, 30, 30), function ($w) {
        [$r, $g, $b] = rgb_of($w, 1, 0);
        return $r === $g && $g === $b;
    }],
    'sketch keeps the size' => [array_fill(0, 8, '12312312'), fn ($w) => magicksketchimage($w, 0, 2, 45),
        fn ($w) => magickgetimagewidth($w) == 8 && magickgetimageheight($w) == 8],
    'vignette: the corners take the background' => [array_fill(0, 10, '##########'), fn ($w) => magickvignetteimage($w, 0, 1, 2, 2),
        fn ($w) => near(rgb_of($w, 0, 0), [1, 1, 1], 0.1) && near(rgb_of($w, 5, 5), [0, 0, 0])],
]);

echo "-- polaroid: a frame around the picture, and the caption under it\n";
$polaroid = function (string $caption, float $angle = 0) {
    $wand = picture(array_fill(0, 20, str_repeat('2', 30)));
    if ($caption !== '') {
        magicksetimageproperty($wand, 'caption', $caption);
    }
    $result = magickpolaroidimage($wand, newdrawingwand(), $angle);
    return [$result, magickgetimagewidth($wand), magickgetimageheight($wand), magickgetimageproperty($wand, 'caption')];
};
[$plain, $plain_width, $plain_height] = $polaroid('');
[$captioned, $captioned_width, $captioned_height, $kept] = $polaroid("Two\nlines %w");
var_dump($plain, $plain_width > 30 && $plain_height > 20, $captioned, $captioned_width === $plain_width,
    $captioned_height > $plain_height, $kept);
[$turned, $turned_width] = $polaroid('', 45);
var_dump($turned, $turned_width > $plain_width);
var_dump($polaroid('%[fx:while(1,1)]'));
// a caption that comes out empty is drawn as none
[$empty, , $empty_height, $kept] = $polaroid('%[no-such-property]');
var_dump($empty, $empty_height === $plain_height, $kept);

echo "-- enciphering: other pixels, the passphrase brings them back\n";
$original = picture(['RGB', '123']);
$wand = clonemagickwand($original);
var_dump(magickencipherimage($wand, 'a passphrase'), pixels_of($wand) !== pixels_of($original));
$wrong = clonemagickwand($wand);
var_dump(magickdecipherimage($wrong, 'another one'), pixels_of($wrong) !== pixels_of($original));
var_dump(magickdecipherimage($wand, 'a passphrase'), pixels_of($wand) === pixels_of($original));
// an image of one pixel: FALSE and a reason, not the library's own abort
$pixel = newmagickwand();
magicknewimage($pixel, 1, 1, 'red');
foreach (['magickencipherimage', 'magickdecipherimage'] as $call) {
    var_dump($call($pixel, 'a passphrase'), str_contains(magickgetexceptionstring($pixel), 'one pixel'));
}

echo "-- wands without images: FALSE\n";
$drawing = newdrawingwand();
$calls = [
    'magickadaptiveblurimage' => [1, 1], 'magickadaptivesharpenimage' => [1, 1], 'magickselectiveblurimage' => [1, 1, 0],
    'magickrotationalblurimage' => [10], 'magickstatisticimage' => [QL_MedianStatistic, 3, 3], 'magickmodeimage' => [1],
    'magickmorphologyimage' => [QL_ErodeMorphology, 1, 'Disk:1'], 'magickfilterimage' => ['Disk:1'], 'magicklocalcontrastimage' => [1, 1],
    'magickpolaroidimage' => [$drawing, 0], 'magicksketchimage' => [1, 1, 1], 'magickvignetteimage' => [1, 1, 1, 1],
    'magickshadeimage' => [true, 1, 1], 'magickencipherimage' => ['a'], 'magickdecipherimage' => ['a'],
];
$results = [];
foreach ($calls as $function => $arguments) {
    $results[] = json_encode($function(newmagickwand(), ...$arguments));
}
echo implode(' ', $results), "\n";
foreach ($calls as $function => $arguments) {
    $function($drawing, ...$arguments);
}

echo "-- enumerations, bounds and kernels, before the wand is looked at\n";
$bounds = fn ($values) => [0, max($values) + 1];
foreach ($bounds(named_values('Statistic')) as $statistic) {
    magickstatisticimage($drawing, $statistic, 3, 3);
}
foreach ($bounds(named_values('Morphology')) as $method) {
    magickmorphologyimage($drawing, $method, 1, 'Disk:1');
}
magickstatisticimage(picture(['2']), QL_MedianStatistic, 3, 3, 3);
magickadaptiveblurimage($drawing, 101, 1);
magickadaptivesharpenimage($drawing, 1, -101);
magickselectiveblurimage($drawing, 1, NAN, 0);
magickrotationalblurimage($drawing, 361);
magickstatisticimage($drawing, QL_MedianStatistic, 202, 3);
magickstatisticimage($drawing, QL_MedianStatistic, 3, INF);
magickmodeimage($drawing, 101);
magicklocalcontrastimage($drawing, 1001, 1);
magicksketchimage($drawing, 101, 1, 1);
magicksketchimage($drawing, 1, 1001, 1);
magickvignetteimage($drawing, 1, 1e9, 1, 1);
echo "kernels:\n";
$kernel_file = scratch_dir() . '/kernel.txt';
file_put_contents($kernel_file, '3x3: 1,1,1 1,1,1 1,1,1');
foreach (['', "@$kernel_file", " @$kernel_file", 'Nonsense:3', 'Disk:101', 'Gaussian:0x1e308', 'DoG:0,1,200', 'Rectangle:202x1',
    '300x300: 1', 'Disk:1; 3x3+1+1; 1x202:', 'Disk:' . str_repeat('1', 1100), str_repeat('1', 1100) . 'x1: 1', 'Sobel:1e9',
    str_repeat('Disk:1;', 65)] as $kernel) {
    echo substr(str_replace($kernel_file, 'FILE', $kernel), 0, 30), ":\n";
    magickmorphologyimage($drawing, QL_DilateMorphology, 1, $kernel);
}
// the library's own refusals of a kernel come after the wand
foreach (['3x3+5+5: 1', '2x2: 1,1,1,1,1', 'Disk:1;;;', '1,2,3'] as $kernel) {
    echo "$kernel: ", json_encode(magickfilterimage(picture(['2']), $kernel)), "\n";
}
$named = [];
foreach (['Sobel:270', 'Diamond:1@', 'Blur:0x1,90', 'Gaussian:0x100', 'Rectangle:201x1', ' Disk:1', "'1,1,1'", 'Disk:1;',
    str_repeat('Disk:1;', 64)] as $kernel) {
    $named[] = json_encode(magickmorphologyimage(picture(['2']), QL_ConvolveMorphology, 1, $kernel));
}
echo implode(' ', $named), "\n";

echo "-- what a call may cost: the kernel-step budget\n";
$large = function (int $side) {
    $wand = newmagickwand();
    magicknewimage($wand, $side, $side, 'white');
    return $wand;
};
var_dump(magickstatisticimage($large(1000), QL_MedianStatistic, 201, 201));
var_dump(magickmodeimage($large(2000), 100));
var_dump(magickmorphologyimage($large(1000), QL_ThinningMorphology, -1, 'Disk:3'));
var_dump(magickmorphologyimage($large(1000), QL_SmoothMorphology, 100, 'Disk:3'));
var_dump(magickfilterimage($large(1000), 'Gaussian:0x100'));
var_dump(magickadaptiveblurimage($large(1000), 0, 100));
var_dump(magicksketchimage($large(200), 0, 1000, 45));
var_dump(magickvignetteimage($large(1000), 0, 1, -100000, 0));
var_dump(magickvignetteimage($large(2000), 0, 1000, 0, 0));
var_dump(magickrotationalblurimage($large(1000), -360));
var_dump(magickrotationalblurimage($large(100), 360));
var_dump(magickmorphologyimage($large(50), QL_ThinningMorphology, -1, 'Disk:1'));

echo "-- a passphrase: never empty, never shown\n";
magickencipherimage(picture(['2']), '');
magickdecipherimage(picture(['2']), '');
magickencipherimage($drawing, 'sesame');
$wand = newmagickwand();
magickdecipherimage($wand, 'sesame');
var_dump(str_contains(json_encode(magickgetexception($wand)), 'sesame'));
?>
--EXPECT--
-- what each does to a picture
statistic maximum 3x3                                true
statistic maximum 3x1                                true
statistic maximum 3x3, red channel                   true
statistic of sides 0                                 true
mode radius 1 keeps a lone pixel                     true
mode radius 2 takes it away                          true
mode radius -2 is a side of 0                        true
dilate Square:1                                      true
dilate Square:1 twice                                true
dilate Plus:1, then a 3x1 rectangle                  true
dilate a kernel of values                            true
dilate the red channel                               true
erode until nothing changes (-1)                     true
filter with the unit kernel                          true
filter halving                                       true
filter the red channel to 0                          true
adaptive blur of a flat picture                      true
adaptive sharpen, green channel                      true
selective blur of a flat picture                     true
selective blur below the threshold                   true
rotational blur of a flat picture                    true
rotational blur, negative angle, red                 true
local contrast keeps the size                        true
shade in grey                                        true
sketch keeps the size                                true
vignette: the corners take the background            true
-- polaroid: a frame around the picture, and the caption under it
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
string(12) "Two
lines %w"
bool(true)
bool(true)
[256] magickpolaroidimage(): the expression holds a loop (do, for or while), which may never end; loops are not accepted
array(4) {
  [0]=>
  bool(false)
  [1]=>
  float(30)
  [2]=>
  float(20)
  [3]=>
  string(16) "%[fx:while(1,1)]"
}
bool(true)
bool(true)
string(19) "%[no-such-property]"
-- enciphering: other pixels, the passphrase brings them back
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(false)
bool(true)
bool(false)
bool(true)
-- wands without images: FALSE
false false false false false false false false false false false false false false false
[256] magickadaptiveblurimage(): function requires a MagickWand resource
[256] magickadaptivesharpenimage(): function requires a MagickWand resource
[256] magickselectiveblurimage(): function requires a MagickWand resource
[256] magickrotationalblurimage(): function requires a MagickWand resource
[256] magickstatisticimage(): function requires a MagickWand resource
[256] magickmodeimage(): function requires a MagickWand resource
[256] magickmorphologyimage(): function requires a MagickWand resource
[256] magickfilterimage(): function requires a MagickWand resource
[256] magicklocalcontrastimage(): function requires a MagickWand resource
[256] magickpolaroidimage(): function requires a MagickWand resource
[256] magicksketchimage(): function requires a MagickWand resource
[256] magickvignetteimage(): function requires a MagickWand resource
[256] magickshadeimage(): function requires a MagickWand resource
[256] magickencipherimage(): function requires a MagickWand resource
[256] magickdecipherimage(): function requires a MagickWand resource
-- enumerations, bounds and kernels, before the wand is looked at
[256] magickstatisticimage(): the parameter sent did not correspond to the required StatisticType type
[256] magickstatisticimage(): the parameter sent did not correspond to the required StatisticType type
[256] magickmorphologyimage(): the parameter sent did not correspond to the required MorphologyMethod type
[256] magickmorphologyimage(): the parameter sent did not correspond to the required MorphologyMethod type
[256] magickstatisticimage(): the parameter sent did not correspond to the required ChannelType type
[256] magickadaptiveblurimage(): value of radius argument (101) was invalid. It must match "-100 <= radius <= 100"
[256] magickadaptivesharpenimage(): value of sigma argument (-101) was invalid. It must match "-100 <= sigma <= 100"
[256] magickselectiveblurimage(): value of sigma argument (NAN) was invalid. It must match "-100 <= sigma <= 100"
[256] magickrotationalblurimage(): value of angle argument (361) was invalid. It must match "-360 <= angle <= 360"
[256] magickstatisticimage(): value of width argument (202) was invalid. It must match "-201 <= width <= 201"
[256] magickstatisticimage(): value of height argument (INF) was invalid. It must match "-201 <= height <= 201"
[256] magickmodeimage(): value of radius argument (101) was invalid. It must match "-100 <= radius <= 100"
[256] magicklocalcontrastimage(): value of radius argument (1001) was invalid. It must match "-1000 <= radius <= 1000"
[256] magicksketchimage(): value of radius argument (101) was invalid. It must match "-100 <= radius <= 100"
[256] magicksketchimage(): value of sigma argument (1001) was invalid. It must match "-1000 <= sigma <= 1000"
[256] magickvignetteimage(): value of sigma argument (1.0e+9) was invalid. It must match "-1000 <= sigma <= 1000"
kernels:
:
[256] magickmorphologyimage(): Parameter cannot be an empty string
@FILE:
[256] magickmorphologyimage(): a kernel read from a file ("@name") is not accepted; pass the kernel itself
 @FILE:
[256] magickmorphologyimage(): a kernel read from a file ("@name") is not accepted; pass the kernel itself
Nonsense:3:
[256] magickmorphologyimage(): a kernel's name is not one of the library's kernels (Disk, Gaussian, Rectangle ...)
Disk:101:
[256] magickmorphologyimage(): a kernel's size is beyond the bound of a kernel over an area (a radius or sigma of 100, a side of 201)
Gaussian:0x1e308:
[256] magickmorphologyimage(): a kernel's size is beyond the bound of a kernel over an area (a radius or sigma of 100, a side of 201)
DoG:0,1,200:
[256] magickmorphologyimage(): a kernel's size is beyond the bound of a kernel over an area (a radius or sigma of 100, a side of 201)
Rectangle:202x1:
[256] magickmorphologyimage(): a kernel's size is beyond the bound of a kernel over an area (a radius or sigma of 100, a side of 201)
300x300: 1:
[256] magickmorphologyimage(): a kernel's size is beyond the bound of a kernel over an area (a radius or sigma of 100, a side of 201)
Disk:1; 3x3+1+1; 1x202::
[256] magickmorphologyimage(): a kernel's size is beyond the bound of a kernel over an area (a radius or sigma of 100, a side of 201)
Disk:1111111111111111111111111:
[256] magickmorphologyimage(): a kernel's arguments are longer than the library takes (1023 characters)
111111111111111111111111111111:
[256] magickmorphologyimage(): a kernel's arguments are longer than the library takes (1023 characters)
Sobel:1e9:
[256] magickmorphologyimage(): a kernel's argument is not a finite number within 65536 either way
Disk:1;Disk:1;Disk:1;Disk:1;Di:
[256] magickmorphologyimage(): a list of more than 64 kernels is not accepted
3x3+5+5: 1: [256] magickfilterimage(): the kernel is not one the library can read
null
2x2: 1,1,1,1,1: [256] magickfilterimage(): the kernel is not one the library can read
null
Disk:1;;;: true
1,2,3: [256] magickfilterimage(): the kernel is not one the library can read
null
true true true true true true true true true
-- what a call may cost: the kernel-step budget
[256] magickstatisticimage(): a neighbourhood of 201x201 pixels over an image of 1000000 pixels would take 4.04e+10 steps, more than the 1.72e+10 a call may take
bool(false)
[256] magickmodeimage(): a neighbourhood of 100x100 pixels over an image of 4000000 pixels would take 4.0e+10 steps, more than the 1.72e+10 a call may take
bool(false)
[256] magickmorphologyimage(): a kernel of 49 values applied 1000 times over an image of 1000000 pixels would take 4.9e+10 steps, more than the 1.72e+10 a call may take
bool(false)
[256] magickmorphologyimage(): a kernel of 49 values applied 400 times over an image of 1000000 pixels would take 1.96e+10 steps, more than the 1.72e+10 a call may take
bool(false)
[256] magickfilterimage(): a kernel of 50625 values over an image of 1000000 pixels would take 5.06e+10 steps, more than the 1.72e+10 a call may take
bool(false)
[256] magickadaptiveblurimage(): a kernel 225 pixels wide over an image of 1000000 pixels would take 5.06e+10 steps, more than the 1.72e+10 a call may take
bool(false)
[256] magicksketchimage(): a sketch with kernels 5 and 5117 pixels wide over an image of 40000 pixels would take 3.93e+10 steps, more than the 1.72e+10 a call may take
bool(false)
[256] magickvignetteimage(): a vignette's ellipse of 631460 outline points, blurred 9 pixels wide over an image of 1000000 pixels would take 4.04e+10 steps, more than the 1.72e+10 a call may take
bool(false)
[256] magickvignetteimage(): a vignette's ellipse of 6283 outline points, blurred 5117 pixels wide over an image of 4000000 pixels would take 4.17e+10 steps, more than the 1.72e+10 a call may take
bool(false)
[256] magickrotationalblurimage(): a rotational blur of 670 samples a pixel over an image of 1000000 pixels would take 3.22e+10 steps, more than the 1.72e+10 a call may take
bool(false)
bool(true)
bool(true)
-- a passphrase: never empty, never shown
[256] magickencipherimage(): Parameter cannot be an empty string
[256] magickdecipherimage(): Parameter cannot be an empty string
[256] magickencipherimage(): function requires a MagickWand resource
bool(false)
