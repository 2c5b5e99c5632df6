--TEST--
Information table: package rows, the quantum range without decimals, the formats row
--FILE--
<?php
ob_start();
phpinfo(INFO_MODULES);
$page = ob_get_clean();
$start = strpos($page, "\nquillet\n");
$section = substr($page, $start, strpos($page, "\n\n", $start + 10) - $start);
$rows = [];
foreach (explode("\n", trim($section)) as $line) {
    if (str_contains($line, ' => ')) {
        [$label, $value] = explode(' => ', $line, 2);
        $rows[$label] = $value;
    }
}
$package = magickgetpackagename();
var_dump(array_keys($rows) === [
    'Quillet Backend Library', 'Quillet Extension Version', "$package support", "$package version",
    "$package QuantumRange (MaxRGB)", 'Quillet supported image formats',
]);
var_dump($rows['Quillet Backend Library'] === $package);
var_dump($rows['Quillet Extension Version'], $rows["$package support"]);
var_dump($rows["$package version"] === magickgetversionstring());
var_dump($rows["$package QuantumRange (MaxRGB)"] === sprintf('%d', QL_QuantumRange));

// every format the library knows, in its order, those the module never reads with marked; a longer
// list than fits would stop at 2055 characters
$refused = ['EPHEMERAL', 'MSL', 'MVG', 'TEXT', 'VID', 'URL', 'HTTP', 'HTTPS', 'FTP', 'X', 'BROWSE', 'EDIT', 'FD'];
$formats = implode(', ', array_map(fn($format) => in_array($format, $refused, true) ? "$format (not read)" : $format,
    magickqueryformats('*')));
var_dump($rows['Quillet supported image formats'] === substr($formats, 0, 2055));
preg_match_all('~(\w+) \(not read\)~', $rows['Quillet supported image formats'], $marked);
echo implode(' ', $marked[1]), "\n";
var_dump(phpversion('quillet'));
?>
--EXPECTF--
bool(true)
bool(true)
string(5) "1.0.5"
string(7) "enabled"
bool(true)
bool(true)
bool(true)
%sMSL%sMVG%s
string(5) "1.0.5"
