<?php
/*
 * Two threads of the threaded host (harness.cpp), three requests each, in step through marker files
 * whose names start with the prefix given. Thread 0 sets the disk limit mid-request and looks at it
 * again after a request has started on thread 1; thread 1 then sets another value, which holds when
 * thread 0's request ends, and is undone when thread 1's own request ends.
 */
[, $thread, $request, $prefix, $set, $set_again] = $argv;
$mark = fn (string $name) => touch("$prefix$name");
$wait = function (string $name) use ($prefix) {
    for ($waited = 0; $waited < 2000 && !file_exists("$prefix$name"); $waited++) {
        usleep(5000);
    }
    return file_exists("$prefix$name") ? '' : " (no $name mark)";
};
$disk = fn () => magickgetresourcelimit(QL_DiskResource);
switch ("$thread $request") {
    case '0 0':
        $found = $disk();
        magicksetresourcelimit(QL_DiskResource, (int) $set);
        $mark('set');
        $waited = $wait('started');
        echo "thread 0: found $found, set ", $disk(), " and kept it while thread 1 started a request", $waited, "\n";
        $mark('seen');
        echo $wait('set again');
        break;
    case '0 1':
        echo "thread 0, next request: finds ", $disk(), "\n";
        $mark('restored');
        break;
    case '1 0':
        echo "thread 1: waited", $wait('set'), "\n";
        break;
    case '1 1':
        $mark('started');
        $waited = $wait('seen');
        magicksetresourcelimit(QL_DiskResource, (int) $set_again);
        $mark('set again');
        $waited .= $wait('restored');
        echo "thread 1, next request: set ", $disk(), ", still there after thread 0's request ended", $waited, "\n";
        break;
    case '1 2':
        echo "thread 1, last request: finds ", $disk(), "\n";
        break;
    default:
        echo "thread $thread, request $request\n";
}
