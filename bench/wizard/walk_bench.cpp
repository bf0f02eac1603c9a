// Walks back and forth through the eight steps by their "<<Back" and "Next>>" buttons and
// reports the time per move and the peak memory, checking on the way that exactly one step
// window is visible after every move and that every window's controls stay as they were left.

#include <chrono>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>

#include "app/wizard_app.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/command_button.h"
#include "forms/control.h"
#include "forms/label.h"
#include "forms/option_button.h"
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
#include "wizard/step_window.h"

namespace {

// The peak resident set size of the process so far, in kB.
long peakMemoryKb() {
    // Reads the same VmHWM figure as bench::peakResidentKiB, but with the standard library. It
    // returns -1 when the file cannot be opened or holds no such line.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // std::stol skips the blanks after the tag and stops at the unit, so "VmHWM:   5120
            // kB" gives 5120.
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

QString describe(const forms::Color& c) {
    // Role, then red, green and blue, so two colours compare equal only when all four match.
    return QStringLiteral("%1/%2,%3,%4").arg(int(c.role)).arg(c.red).arg(c.green).arg(c.blue);
}

// Every property of every control of the step windows that a walk could disturb.
QStringList controlsOf(const app::WizardApp& app) {
    QStringList lines;
    for (const wizard::StepWindow* window : app.wizardContext().steps) {
        for (const forms::Control* c : window->controls()) {
            // One line per control: window and control name, visibility, enabled state, position
            // and back colour, plus one kind-specific field added below.
            QString line = window->name() + QLatin1Char('.') + c->name() +
                           QStringLiteral(" v%1 e%2 @%3,%4 ")
                               .arg(c->visible())
                               .arg(c->enabled())
                               .arg(c->left())
                               .arg(c->top()) +
                           describe(c->backColor());
            // The casts are tried in order and only the first match adds a field; controls of any
            // other kind keep just the common part.
            if (auto* text = qobject_cast<const forms::TextBox*>(c)) {
                line += QStringLiteral(" text=") + text->text();
            } else if (auto* option = qobject_cast<const forms::OptionButton*>(c)) {
                line += QStringLiteral(" value=%1").arg(option->value());
            } else if (auto* check = qobject_cast<const forms::CheckBox*>(c)) {
                line += QStringLiteral(" value=%1").arg(check->value());
            } else if (auto* combo = qobject_cast<const forms::ComboBox*>(c)) {
                line += QStringLiteral(" text=") + combo->text();
            } else if (auto* label = qobject_cast<const forms::Label*>(c)) {
                line += QStringLiteral(" caption=%1 size=%2 align=%3")
                            .arg(label->caption())
                            .arg(label->fontSize())
                            .arg(int(label->alignment()));
            }
            lines.append(line);
        }
    }
    // Sorted so that the comparison does not depend on the order of the steps or of their
    // controls.
    lines.sort();
    return lines;
}

int visibleStepWindows(const app::WizardApp& app) {
    int visible = 0;
    for (const wizard::StepWindow* window : app.wizardContext().steps) {
        visible += window->isVisible() ? 1 : 0;
    }
    return visible;
}

// The buttons of one walk: "Next>>" from step 1 to step 8, then "<<Back" down to step 1.
std::vector<forms::CommandButton*> walkButtons(app::WizardApp& app) {
    // Fourteen buttons, seven forward and seven back, starting and ending on Form2's window, so
    // walks can follow one another without a reset.
    return {app.window<wizard::Form2>().Command2,  app.window<wizard::Form3>().Command2,
            app.window<wizard::Form4>().Command2,  app.window<wizard::Form5>().Command2,
            app.window<wizard::Form55>().Command2, app.window<wizard::Form6>().Command2,
            app.window<wizard::Form7>().Command2,  app.window<wizard::Form8>().Command1,
            app.window<wizard::Form7>().Command1,  app.window<wizard::Form6>().Command1,
            app.window<wizard::Form55>().Command3, app.window<wizard::Form5>().Command1,
            app.window<wizard::Form4>().Command1,  app.window<wizard::Form3>().Command1};
}

void BM_WalkBackAndForth(benchmark::State& state) {
    const int walks = int(state.range(0));
    for (auto _ : state) {
        // A new wizard per iteration, so each measurement starts from the same answers.
        app::WizardApp app;
        app.runtime().setQuitAction({});
        app.start();
        // Form10 is unloaded and Form1's Command1 is clicked before the answers are set; the walk
        // then begins with Form2's button.
        app.window<wizard::Form10>().unload();
        Q_EMIT app.window<wizard::Form1>().Command1->Click();

        // Answers of the kind a person leaves behind.
        app.window<wizard::Form3>().Text1->setText(QStringLiteral("My Home Page"));
        app.window<wizard::Form3>().Check1->setValue(true);
        app.window<wizard::Form4>().Option1->setValue(true);
        app.window<wizard::Form5>().Text1->setText(QStringLiteral("Hello\r\nworld"));
        app.window<wizard::Form5>().Option3->setValue(true);
        app.window<wizard::Form55>().Text2->setText(QStringLiteral("Friends"));
        app.window<wizard::Form8>().Text1->setText(QStringLiteral("Ann Lee"));

        // One untimed walk comes first, so the snapshot is taken after every window has been
        // visited once; every timed walk must then leave it unchanged.
        const std::vector<forms::CommandButton*> buttons = walkButtons(app);
        for (forms::CommandButton* button : buttons) {
            Q_EMIT button->Click();
        }
        const QStringList asLeft = controlsOf(app);

        // Counts the moves after which the number of visible step windows is other than one.
        int strayMoves = 0;
        const auto begin = std::chrono::steady_clock::now();
        for (int walk = 0; walk < walks; ++walk) {
            for (forms::CommandButton* button : buttons) {
                Q_EMIT button->Click();
                strayMoves += visibleStepWindows(app) == 1 ? 0 : 1;
            }
            // Posted events are delivered once per walk, inside the timed span.
            QCoreApplication::processEvents();
        }
        const std::chrono::duration<double, std::micro> spent =
            std::chrono::steady_clock::now() - begin;

        // With 14 buttons, 100 walks are 1400 moves and 10000 walks are 140000.
        const double moves = double(walks) * double(buttons.size());
        state.counters["us_per_move"] = spent.count() / moves;
        state.counters["moves"] = moves;
        state.counters["levels"] = app.runtime().levelCount();
        state.counters["VmHWM_kB"] = double(peakMemoryKb());
        // Either check can mark the run as failed; the counters are set before both checks.
        if (strayMoves != 0) {
            state.SkipWithError("a move left other than exactly one step window visible");
        }
        if (controlsOf(app) != asLeft) {
            state.SkipWithError("a window's controls changed during the walk");
        }
    }
}

// One iteration per argument, since each iteration builds a whole wizard and times all of its
// walks itself.
BENCHMARK(BM_WalkBackAndForth)->Arg(100)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    // Goes through runBenchmarks so that a QApplication exists for the wizard's windows.
    return bench::runBenchmarks(argc, argv);
}
