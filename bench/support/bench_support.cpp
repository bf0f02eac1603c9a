/*
 * Shared start-up code and memory reading for the benchmark programs.
 */
#include "support/bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

namespace bench {

int runBenchmarks(int argc, char* argv[]) {
    // Set before the QApplication exists, since the platform is chosen when the QApplication is
    // built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

long peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            // A line like "VmHWM:    5120 kB" yields 5120 once it is trimmed and its first
            // blank-separated field is taken.
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

} // namespace bench
