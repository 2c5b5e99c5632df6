<?php
// what this request finds, then the limits lowered as far as a script can
echo magickgetresourcelimit(QL_DiskResource), ' ', magickgetresourcelimit(QL_MemoryResource), ' ',
    magickgetresourcelimit(QL_AreaResource), ' ', magickgetresourcelimit(QL_ThreadResource), "\n";
$wand = newmagickwand();
magicknewimage($wand, 200, 200, 'red');
magicksetresourcelimit(QL_DiskResource, 1);
magicksetresourcelimit(QL_MemoryResource, 1);
magicksetresourcelimit(QL_AreaResource, 1);
magicksetresourcelimit(QL_ThreadResource, 1);
var_dump(magickresizeimage($wand, 100, 100, QL_LanczosFilter, 1));
