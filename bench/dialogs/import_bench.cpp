// Imports a 16 MiB text (CR LF every 60 characters) into step 4 through the text importer and
// times it from "OK" until step 4 is active again with its preview drawn, against Qt's own
// setPlainText of the same text into one bare QPlainTextEdit, in the same run.

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "app/wizard_app.h"
#include "dialogs/form11.h"
#include "dialogs/imported_text.h"
#include "forms/command_button.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "state/file_access.h"
#include "support/bench_support.h"
#include "wizard/form1.h"
#include "wizard/form2.h"
#include "wizard/form3.h"
#include "wizard/form4.h"
#include "wizard/form5.h"

namespace {

constexpr qsizetype TextBytes = 16 * 1024 * 1024;
constexpr int Rounds = 5;

// Lines of 58 letters and blanks, each ended by CR LF.
QByteArray sampleText() {
    const QByteArray line =
        QByteArray("The quick brown fox jumps over the lazy dog, again and aga").left(58) + "\r\n";
    QByteArray text;
    text.reserve(TextBytes);
    while (text.size() + line.size() <= TextBytes) {
        text += line;
    }
    text += QByteArray(TextBytes - text.size(), 'x');
    return text;
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double bareSetPlainText(const QString& text) {
    QPlainTextEdit edit;
    edit.resize(400, 300);
    edit.show();
    QCoreApplication::processEvents();
    const Clock::time_point begin = Clock::now();
    edit.setPlainText(text);
    return millisecondsSince(begin);
}

// The importer's own part: the whole file read and turned into the content box's text.
double readAndDecode(const QString& path) {
    const Clock::time_point begin = Clock::now();
    const state::FileContent file = state::readWholeFile(path);
    const QString text = dialogs::importedText(file.bytes);
    const double spent = millisecondsSince(begin);
    return file.outcome.ok() && text.size() == TextBytes ? spent : -1;
}

// One import from "OK" to step 4 active again with its preview repainted; -1 if it went wrong.
double importIntoStep4(app::WizardApp& app, const QString& dir) {
    auto& step4 = app.window<wizard::Form5>();
    auto& importer = app.window<dialogs::Form11>();
    step4.Text1->setText(QStringLiteral("typed before"));
    // Step 4's "Import From Text File", as a person presses it.
    Q_EMIT step4.Command3->Click();
    importer.Dir1->setPath(dir);
    auto* files = static_cast<QListWidget*>(importer.File1->widget());
    files->setCurrentRow(0);
    Q_EMIT files->itemClicked(files->item(0));
    QCoreApplication::processEvents();

    const Clock::time_point begin = Clock::now();
    Q_EMIT importer.Command1->Click();
    step4.window()->repaint();
    const double spent = millisecondsSince(begin);

    const bool done = !importer.isLoaded() && app.runtime().activeForm() == &step4 &&
                      app.state().ContentText.toText().size() == TextBytes;
    return done ? spent : -1;
}

void BM_ImportAgainstBareSetPlainText(benchmark::State& state) {
    QTemporaryDir disk;
    const QByteArray bytes = sampleText();
    {
        QFile file(QDir(disk.path()).filePath(QStringLiteral("big.txt")));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    const QString text = QString::fromLatin1(bytes);

    for (auto _ : state) {
        app::WizardApp app;
        app.runtime().setQuitAction({});
        app.start();
        app.window(QStringLiteral("Form10")).unload();
        Q_EMIT app.window<wizard::Form1>().Command1->Click();
        Q_EMIT app.window<wizard::Form2>().Command2->Click();
        Q_EMIT app.window<wizard::Form3>().Command2->Click();
        Q_EMIT app.window<wizard::Form4>().Command2->Click();

        std::vector<double> bare;
        std::vector<double> imports;
        std::vector<double> reads;
        for (int round = 0; round < Rounds; ++round) {
            bare.push_back(bareSetPlainText(text));
            reads.push_back(readAndDecode(QDir(disk.path()).filePath(QStringLiteral("big.txt"))));
            imports.push_back(importIntoStep4(app, disk.path()));
            if (imports.back() < 0) {
                state.SkipWithError("the import did not reach step 4");
                return;
            }
        }
        state.counters["bare_setPlainText_ms"] = median(bare);
        state.counters["import_ms"] = median(imports);
        state.counters["read_and_decode_ms"] = median(reads);
        state.counters["ratio"] = median(imports) / median(bare);
    }
}

BENCHMARK(BM_ImportAgainstBareSetPlainText)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    return bench::runBenchmarks(argc, argv);
}
