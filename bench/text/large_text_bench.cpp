// Large texts in step 4 against Qt's bare editor, measured side by side in one run:
//   keys    the time of one key typed into step 4's box (event, handlers and repaint), against
//           the same key in a bare QPlainTextEdit of the same size and wrapping holding the same
//           text, for each kind of large text that people paste;
//   moves   the time of each move of the walk through the steps with 16 MiB in step 4: after an
//           edit, and after none (against the same moves with an empty box);
//   memory  the peak resident memory of a run with 16 MiB in step 4 (typed into, walked through)
//           against a process whose bare QPlainTextEdit holds the same text.
// Run by hand, on an X server or offscreen: build/bench/text/large_text_bench [keys|moves|memory]
// ("keys 16 MiB" runs only the cases whose name holds "16 MiB").

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include "app/wizard_app.h"
#include "forms/command_button.h"
#include "forms/runtime.h"
#include "forms/text_box.h"
#include "support/bench_support.h"
#include "wizard/form1.h"
#include "wizard/form10.h"
#include "wizard/form2.h"
#include "wizard/form3.h"
#include "wizard/form4.h"
#include "wizard/form5.h"
#include "wizard/form55.h"
#include "wizard/form6.h"
#include "wizard/form7.h"
#include "wizard/form8.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr qsizetype KiB = 1024;
constexpr qsizetype MiB = 1024 * KiB;

double millisecondsSince(Clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

QString linesOfText(qsizetype size) {
    const QString line =
        QString(78, QLatin1Char('a')).replace(7, 1, QLatin1Char(' ')) + QStringLiteral("\r\n");
    QString text;
    text.reserve(size);
    while (text.size() + line.size() <= size) {
        text += line;
    }
    return text;
}

QString lineOfWords(qsizetype size) {
    const QString words = QStringLiteral("lorem ipsum dolor sit amet ");
    QString text;
    text.reserve(size);
    while (text.size() < size) {
        text += words;
    }
    text.truncate(size);
    return text;
}

QString lineWithoutBlanks(qsizetype size) {
    return QString(size, QLatin1Char('x'));
}

// Delivers everything the event has caused, the repaint included.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The wizard with step 4 open, its box holding text, the caret in the middle of it.
struct WizardAtStep4 {
    app::WizardApp app;
    wizard::Form5& step4 = app.window<wizard::Form5>();

    explicit WizardAtStep4(const QString& text) {
        app.runtime().setQuitAction({});
        app.start();
        app.window<wizard::Form10>().unload();
        Q_EMIT app.window<wizard::Form1>().Command1->Click();
        Q_EMIT app.window<wizard::Form2>().Command2->Click();
        Q_EMIT app.window<wizard::Form3>().Command2->Click();
        Q_EMIT app.window<wizard::Form4>().Command2->Click();
        step4.Text1->setText(text); // as the text importer does
        step4.Text1->setFocus();
        step4.Text1->setSelStart(static_cast<int>(text.size() / 2));
        settle();
    }
    QWidget* box() const { return step4.Text1->widget(); }
};

// A bare editor like step 4's box: its size, no wrapping (the box has a horizontal scroll bar).
struct BareEditor {
    QPlainTextEdit editor;

    BareEditor(const QString& text, QSize size) {
        editor.resize(size);
        editor.setLineWrapMode(QPlainTextEdit::NoWrap);
        editor.setPlainText(text);
        editor.show();
        editor.activateWindow();
        editor.setFocus();
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(editor.document()->characterCount() / 2);
        editor.setTextCursor(cursor);
        settle();
    }
};

double timeKey(QWidget* box, Qt::Key key) {
    const auto begin = Clock::now();
    QTest::keyClick(box, key);
    settle();
    return millisecondsSince(begin);
}

void runKeys(const QString& only) {
    struct Case {
        const char* what;
        QString text;
        int keys;
    };
    const std::vector<Case> cases = {
        {"1 MiB in 80-column lines", linesOfText(MiB), 40},
        {"256 KiB as one line of words", lineOfWords(256 * KiB), 20},
        {"200 KiB as one line without blanks", lineWithoutBlanks(200 * KiB), 20},
        {"16 MiB in lines", linesOfText(16 * MiB), 20},
    };
    std::printf("%-36s %12s %12s %7s\n", "text in step 4", "wizard ms", "bare ms", "ratio");
    for (const Case& c : cases) {
        if (!QString::fromLatin1(c.what).contains(only)) {
            continue;
        }
        WizardAtStep4 wizard(c.text);
        BareEditor bare(c.text, wizard.box()->size());
        std::vector<double> wizardTimes;
        std::vector<double> bareTimes;
        // Alternating, so that both see the same load of the machine.
        for (int i = 0; i < c.keys; ++i) {
            const Qt::Key key = i % 4 == 3 ? Qt::Key_Backspace : Qt::Key_K;
            wizard.box()->activateWindow();
            wizardTimes.push_back(timeKey(wizard.box(), key));
            bare.editor.activateWindow();
            bareTimes.push_back(timeKey(&bare.editor, key));
        }
        const double w = median(wizardTimes);
        const double b = median(bareTimes);
        std::printf("%-36s %12.2f %12.2f %7.2f\n", c.what, w, b, w / b);
        std::fflush(stdout);
    }
}

std::vector<forms::CommandButton*> walkButtons(app::WizardApp& app) {
    return {app.window<wizard::Form5>().Command2, app.window<wizard::Form55>().Command2,
            app.window<wizard::Form6>().Command2, app.window<wizard::Form7>().Command2,
            app.window<wizard::Form8>().Command1, app.window<wizard::Form7>().Command1,
            app.window<wizard::Form6>().Command1, app.window<wizard::Form55>().Command3,
            app.window<wizard::Form5>().Command1, app.window<wizard::Form4>().Command1,
            app.window<wizard::Form3>().Command1, app.window<wizard::Form2>().Command2,
            app.window<wizard::Form3>().Command2, app.window<wizard::Form4>().Command2};
}

// Median time of a move of the walk (from step 4 round the steps and back to it).
double walkMedian(WizardAtStep4& wizard, int walks, double* slowest = nullptr) {
    const std::vector<forms::CommandButton*> buttons = walkButtons(wizard.app);
    std::vector<double> times;
    for (int walk = 0; walk < walks; ++walk) {
        for (forms::CommandButton* button : buttons) {
            const auto begin = Clock::now();
            Q_EMIT button->Click();
            settle();
            times.push_back(millisecondsSince(begin));
        }
    }
    if (slowest != nullptr) {
        *slowest = *std::max_element(times.begin(), times.end());
    }
    return median(times);
}

void runMoves() {
    WizardAtStep4 empty{QString()};
    WizardAtStep4 large{linesOfText(16 * MiB)};
    walkMedian(empty, 1);
    walkMedian(large, 1); // every preview has the text now
    std::vector<double> emptyTimes;
    std::vector<double> largeTimes;
    double slowestUnchanged = 0;
    for (int round = 0; round < 5; ++round) {
        emptyTimes.push_back(walkMedian(empty, 1));
        double slowest = 0;
        largeTimes.push_back(walkMedian(large, 1, &slowest));
        slowestUnchanged = std::max(slowestUnchanged, slowest);
    }
    std::printf("moves with no text changed: empty box %.3f ms, 16 MiB %.3f ms (difference %.3f "
                "ms), slowest with 16 MiB %.2f ms\n",
                median(emptyTimes), median(largeTimes), median(largeTimes) - median(emptyTimes),
                slowestUnchanged);
    // A key typed in step 4, then the walk: every step's preview meets a changed text.
    std::vector<double> afterEdit;
    double slowestAfterEdit = 0;
    for (int round = 0; round < 5; ++round) {
        large.box()->activateWindow();
        QTest::keyClick(large.box(), Qt::Key_K);
        settle();
        double slowest = 0;
        afterEdit.push_back(walkMedian(large, 1, &slowest));
        slowestAfterEdit = std::max(slowestAfterEdit, slowest);
    }
    std::printf("moves after an edit with 16 MiB: median %.2f ms, slowest %.2f ms\n",
                median(afterEdit), slowestAfterEdit);
}

// One side of the memory comparison, in a process of its own.
int memoryChild(const QString& side) {
    const QString text = linesOfText(16 * MiB);
    if (side == QLatin1String("bare")) {
        BareEditor bare(text, QSize(217, 185));
        for (int i = 0; i < 10; ++i) {
            timeKey(&bare.editor, Qt::Key_K);
        }
    } else {
        WizardAtStep4 wizard(text);
        for (int i = 0; i < 10; ++i) {
            timeKey(wizard.box(), Qt::Key_K);
        }
        walkMedian(wizard, 2);
        for (int i = 0; i < 10; ++i) {
            timeKey(wizard.box(), Qt::Key_K);
        }
    }
    std::printf("%ld\n", bench::peakResidentKiB());
    return 0;
}

void runMemory(const QString& program) {
    auto peakOf = [&](const char* side) {
        QProcess child;
        child.start(program, {QStringLiteral("memory-child"), QString::fromLatin1(side)});
        child.waitForFinished(-1);
        return child.readAllStandardOutput().trimmed().toLong();
    };
    const long wizard = peakOf("wizard");
    const long bare = peakOf("bare");
    std::printf("peak memory with 16 MiB: wizard %ld KiB, bare editor %ld KiB, ratio %.2f\n",
                wizard, bare, double(wizard) / double(bare));
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString what = args.size() > 1 ? args.at(1) : QString();
    if (what == QLatin1String("memory-child")) {
        return memoryChild(args.value(2));
    }
    if (what.isEmpty() || what == QLatin1String("keys")) {
        runKeys(args.value(2)); // a part of a case's name picks the cases
    }
    if (what.isEmpty() || what == QLatin1String("moves")) {
        runMoves();
    }
    if (what.isEmpty() || what == QLatin1String("memory")) {
        runMemory(QCoreApplication::applicationFilePath());
    }
    return 0;
}
