<?php
/*
 * One image operation that the library runs on its worker threads, named by ?op= (web) or the first
 * argument (command line). Prints the operation's name and result; the caller looks at how the
 * process ended.
 */
$operations = [
    'blur' => function ($w) {
        return magickblurimage($w, 1, 1);
    },
    'lanczos resize' => function ($w) {
        return magickresizeimage($w, 300, 200, QL_LanczosFilter, 1.0);
    },
    'splice of three frames' => function ($w) {
        magicknewimage($w, 800, 600, 'blue');
        magicknewimage($w, 800, 600, 'green');
        magicksetformat($w, 'GIF');
        $frames = newmagickwand();
        magickreadimageblob($frames, magickgetimagesblob($w));
        $ok = true;
        for (magickresetiterator($frames); magicknextimage($frames);) {
            $ok = $ok && magickspliceimage($frames, 10, 10, 5, 5);
        }
        return $ok;
    },
    'composite' => function ($w) {
        return function_exists('magickcompositeimage')
            ? magickcompositeimage($w, $w, QL_OverCompositeOp, 10, 10) : 'not yet';
    },
    'pixel export' => function ($w) {
        return function_exists('magickgetimagepixels')
            ? count(magickgetimagepixels($w, 0, 0, 800, 600, 'RGB', QL_CharPixel)) : 'not yet';
    },
];
$name = $_GET['op'] ?? $argv[1] ?? '';
if (!isset($operations[$name])) {
    echo 'operations: ', implode(', ', array_keys($operations)), "\n";
    exit;
}
$wand = newmagickwand();
magicknewimage($wand, 800, 600, 'red');
echo $name, ': ', var_export($operations[$name]($wand), true), "\n";
