<?php
/*
 * Two threads of the threaded host (harness.cpp), three requests each, in step through marker files
 * whose names start with the prefix given: thread 0 sets the disk limit mid-request and looks at it again after a new
 * request has started on thread 1; its next request finds the limit back where start-up left it.
 */
[, $thread, $request, $prefix, $set] = $argv;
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
        echo "thread 1, next request: started", $wait('seen'), "\n";
        break;
    case '1 2':
        $waited = $wait('restored');
        echo "thread 1, last request: finds ", $disk(), $waited, "\n";
        break;
    default:
        echo "thread $thread, request $request\n";
}
