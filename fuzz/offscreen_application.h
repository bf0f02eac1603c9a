#pragma once

#include <QApplication>
#include <QtGlobal>

// For the fuzz targets that drive widgets: one application on the offscreen platform for the
// whole run, made in LLVMFuzzerInitialize. It is never destroyed: libFuzzer ends the process
// with exit(), and Qt's own objects would be torn down in an order it does not expect.
namespace fuzz {

inline void startOffscreenApplication(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication* const application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
}

} // namespace fuzz

// Fontconfig keeps the fonts it loads for the first text that needs them for the rest of the
// process, which the leak checker would report as the leak of that input.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
