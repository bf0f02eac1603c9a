#pragma once

// What every benchmark program needs besides Google Benchmark itself.
namespace bench {

// Runs the program's Google Benchmark cases inside a QApplication, on the offscreen platform
// unless the environment chooses another; returns the program's exit code.
int runBenchmarks(int argc, char* argv[]);

// The peak resident set size of this process in KiB (VmHWM), or -1 where it cannot be read.
long peakResidentKiB();

} // namespace bench
