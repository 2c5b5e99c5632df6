--TEST--
Library queries: texts, numbers, resource limits and the lists of what the library knows
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
echo "-- texts and numbers\n";
foreach (['magickgetcopyright', 'magickgethomeurl', 'magickgetpackagename', 'magickgetreleasedate',
          'magickgetversionstring'] as $function) {
    $text = $function('ignored');
    echo $function, ': ', gettype($text), ' ', $text !== '' ? 'non-empty' : 'empty', "\n";
}
var_dump(magickgetversion() === [magickgetversionstring(), magickgetversionnumber()]);
var_dump(is_int(magickgetversionnumber()), is_int(magickgetquantumdepth()), is_int(magickgetquantumrange()));
var_dump(magickgetquantumrange() === 2 ** magickgetquantumdepth() - 1, (float) magickgetquantumrange() === QL_QuantumRange);

echo "-- resources\n";
var_dump(magickgetresourcelimit(QL_MemoryResource));
var_dump(is_float(magickgetresource(QL_MemoryResource)));
var_dump(magickgetresource(QL_UndefinedResource), magickgetresourcelimit(unnamed_values('Resource', 1)[0]), magicksetresourcelimit(0, 1.0));
var_dump(magicksetresourcelimit(QL_AreaResource, 1.9), magickgetresourcelimit(QL_AreaResource));

echo "-- lists\n";
$formats = magickqueryformats('*');
var_dump(in_array('PNG', $formats), in_array('JPEG', $formats), array_is_list($formats));
var_dump(magickqueryformats('PNG') === ['PNG'], magickqueryformats('NO-SUCH-FORMAT*'));
var_dump(magickqueryfonts(''), is_array(magickqueryfonts('*')));
var_dump(in_array('LIB_VERSION_NUMBER', magickqueryconfigureoptions('LIB_*')));
var_dump(magickqueryconfigureoption('LIB_VERSION_NUMBER') === implode(',', sscanf(magickgetversionstring(), 'ImageMagick %d.%d.%d-%d')));
var_dump(magickqueryconfigureoption('NO_SUCH_OPTION'));
var_dump(magickqueryconfigureoption(''));
?>
--EXPECT--
-- texts and numbers
magickgetcopyright: string non-empty
magickgethomeurl: string non-empty
magickgetpackagename: string non-empty
magickgetreleasedate: string non-empty
magickgetversionstring: string non-empty
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
-- resources
float(8388608)
bool(true)
[256] magickgetresource(): the parameter sent did not correspond to the required ResourceType type
[256] magickgetresourcelimit(): the parameter sent did not correspond to the required ResourceType type
[256] magicksetresourcelimit(): the parameter sent did not correspond to the required ResourceType type
NULL
NULL
NULL
bool(true)
float(1)
-- lists
bool(true)
bool(true)
bool(true)
bool(true)
array(0) {
}
[256] magickqueryfonts(): Parameter cannot be an empty string
NULL
bool(true)
bool(true)
bool(true)
string(0) ""
[256] magickqueryconfigureoption(): Parameter cannot be an empty string
NULL
