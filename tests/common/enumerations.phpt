--TEST--
Enumeration arguments: the accepted sets, their refusal texts, before or after the handle
--FILE--
<?php
require __DIR__ . '/../quillet.inc';
$wand = colour_wand('white');
$stream = fopen('php://memory', 'r');
$cases = [
    // filters: 6.9 numbers its members 1 to 14 and Lanczos 22; 0 (undefined) and others are refused
    'filter 0' => fn ($w) => magickresizeimage($w, 2, 2, 0, 1.0),
    'filter 15' => fn ($w) => magickresizeimage($w, 2, 2, 15, 1.0),
    'filter 16' => fn ($w) => magickresizeimage($w, 2, 2, 16, 1.0),
    'filter QL_PointFilter' => fn ($w) => magickresizeimage($w, 2, 2, QL_PointFilter, 1.0),
    'filter QL_SincFilter' => fn ($w) => magickresizeimage($w, 2, 2, QL_SincFilter, 1.0),
    'filter QL_LanczosFilter' => fn ($w) => magickresampleimage($w, 72, 72, QL_LanczosFilter, 1.0),
    // channels: the optional channel of -1 selects the plain call
    'channel 3' => fn ($w) => magickblurimage($w, 0, 1, 3),
    'channel 0' => fn ($w) => magickblurimage($w, 0, 1, 0),
    'channel red|green' => fn ($w) => magickblurimage($w, 0, 1, QL_RedChannel | QL_GreenChannel),
    'channel -1' => fn ($w) => magickblurimage($w, 0, 1, -1),
    'channel left out' => fn ($w) => magickblurimage($w, 0, 1),
    'channel QL_AllChannels' => fn ($w) => magickblurimage($w, 0, 1, QL_AllChannels),
    'channel QL_IndexChannel' => fn ($w) => magickblurimage($w, 0, 1, QL_IndexChannel),
    // resources
    'resource 0' => fn ($w) => magickgetresourcelimit(QL_UndefinedResource),
    'resource unnamed' => fn ($w) => magickgetresourcelimit(unnamed_values('Resource', 1)[0]),
    'resource QL_MapResource' => fn ($w) => is_float(magickgetresourcelimit(QL_MapResource)),
];
foreach ($cases as $label => $call) {
    echo "$label: ";
    var_dump($call($wand));
}

echo "-- a filter is checked before the handle, a channel after it\n";
var_dump(magickresizeimage($stream, 2, 2, 0, 1.0));
var_dump(magickblurimage($stream, 0, 1, 3));
?>
--EXPECT--
filter 0: [256] magickresizeimage(): the parameter sent did not correspond to the required FilterTypes type
NULL
filter 15: [256] magickresizeimage(): the parameter sent did not correspond to the required FilterTypes type
NULL
filter 16: [256] magickresizeimage(): the parameter sent did not correspond to the required FilterTypes type
NULL
filter QL_PointFilter: bool(true)
filter QL_SincFilter: bool(true)
filter QL_LanczosFilter: bool(true)
channel 3: [256] magickblurimage(): the parameter sent did not correspond to the required ChannelType type
NULL
channel 0: [256] magickblurimage(): the parameter sent did not correspond to the required ChannelType type
NULL
channel red|green: [256] magickblurimage(): the parameter sent did not correspond to the required ChannelType type
NULL
channel -1: bool(true)
channel left out: bool(true)
channel QL_AllChannels: bool(true)
channel QL_IndexChannel: bool(true)
resource 0: [256] magickgetresourcelimit(): the parameter sent did not correspond to the required ResourceType type
NULL
resource unnamed: [256] magickgetresourcelimit(): the parameter sent did not correspond to the required ResourceType type
NULL
resource QL_MapResource: bool(true)
-- a filter is checked before the handle, a channel after it
[256] magickresizeimage(): the parameter sent did not correspond to the required FilterTypes type
NULL
[256] magickblurimage(): function requires a MagickWand resource
NULL
