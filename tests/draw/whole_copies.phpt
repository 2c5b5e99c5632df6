--TEST--
Copies and emptied wands are whole: every function that needs the wand's image works on them as on a new wand
--FILE--
<?php
require __DIR__ . '/draw.inc';
$kinds = [
    'new' => fn () => newdrawingwand(),
    'copy of a new wand' => fn () => clonedrawingwand(newdrawingwand()),
    'emptied' => function () {
        $drawing = newdrawingwand();
        drawrectangle($drawing, 0, 0, 1, 1);
        cleardrawingwand($drawing);
        return $drawing;
    },
    'copy of an emptied wand' => function () {
        $drawing = newdrawingwand();
        cleardrawingwand($drawing);
        return clonedrawingwand($drawing);
    },
    'copy of a copy' => fn () => clonedrawingwand(clonedrawingwand(newdrawingwand())),
];
foreach ($kinds as $label => $make) {
    $drawing = $make();
    $results = [
        strlen(drawgetvectorgraphics($drawing)) > 0,
        drawsetfillpatternurl($drawing, '#missing'),
        drawsetstrokepatternurl($drawing, '#missing'),
        drawpoppattern($drawing),
        drawpushpattern($drawing, 'dots', 0, 0, 2, 2),
    ];
    drawsetfillcolor($drawing, 'red');
    drawpoint($drawing, 0, 0);
    $results[] = drawpoppattern($drawing);
    $results[] = drawpushpattern($drawing, 'other', 0, 0, 1, 1);
    $results[] = drawpoppattern($drawing);
    $results[] = drawsetfillpatternurl($drawing, '#dots');
    drawrectangle($drawing, 0, 0, 9, 9);
    $results[] = drawrender($drawing);
    $image = drawn($drawing);
    printf("%-24s %s %s\n", $label, json_encode($results), marks($image, [[0, 0], [1, 0], [2, 0]]));
}

echo "-- a copy carries the pattern definitions, the state stack and the commands\n";
$drawing = newdrawingwand();
drawpushpattern($drawing, 'dots', 0, 0, 2, 2);
drawsetfillcolor($drawing, 'red');
drawpoint($drawing, 0, 0);
drawpoppattern($drawing);
pushdrawingwand($drawing);
drawsetfillcolor($drawing, 'blue');
$copy = clonedrawingwand($drawing);
var_dump(commands($copy) === commands($drawing), drawgetvectorgraphics($copy) === drawgetvectorgraphics($drawing));
popdrawingwand($copy);
echo pixelgetcolorasstring(drawgetfillcolor($copy)), ' ', pixelgetcolorasstring(drawgetfillcolor($drawing)), "\n";
var_dump(drawsetfillpatternurl($copy, '#dots'), drawsetstrokepatternurl($copy, '#dots'));
drawrectangle($copy, 0, 0, 9, 9);
echo marks(drawn($copy), [[0, 0], [2, 2], [1, 1]]), "\n";

echo "-- a copy made inside a pattern definition goes on with it\n";
$drawing = newdrawingwand();
drawpushpattern($drawing, 'stripes', 0, 0, 1, 2);
$copy = clonedrawingwand($drawing);
var_dump(drawpushpattern($copy, 'again', 0, 0, 1, 1), drawgetexceptiontype($copy) === QL_DrawError);
drawsetfillcolor($copy, 'blue');
drawpoint($copy, 0, 0);
var_dump(drawpoppattern($copy), drawsetfillpatternurl($copy, '#stripes'), drawpoppattern($copy));
drawrectangle($copy, 0, 0, 9, 9);
echo marks(drawn($copy), [[0, 0], [0, 2], [0, 1]]), "\n";
?>
--EXPECT--
new                      [true,false,false,false,true,true,true,true,true,true] #.#
copy of a new wand       [true,false,false,true,true,true,true,true,true,true] #.#
emptied                  [true,false,false,false,true,true,true,true,true,true] #.#
copy of an emptied wand  [true,false,false,true,true,true,true,true,true,true] #.#
copy of a copy           [true,false,false,true,true,true,true,true,true,true] #.#
-- a copy carries the pattern definitions, the state stack and the commands
bool(true)
bool(true)
srgb(255,0,0) srgb(0,0,255)
bool(true)
bool(true)
##.
-- a copy made inside a pattern definition goes on with it
bool(false)
bool(true)
bool(true)
bool(true)
bool(false)
##.
