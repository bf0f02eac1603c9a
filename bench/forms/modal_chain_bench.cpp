// The walk back and forth between two modal windows: A shows B modally, B hides itself and
// shows C, C hides itself and shows B again, and so on. Reports the most levels ever open,
// the time per move, and the process's peak resident memory after the walk.

#include <algorithm>
#include <memory>

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/ref.h"
#include "forms/runtime.h"
#include "support/bench_support.h"

namespace {

forms::FormDef stepDefinition(const QString& name) {
    forms::FormDef form{name, name, 1500, 1500, 4500, 3000, forms::msSansSerif(8)};
    form.controls = {{0,
                      QStringLiteral("Command1"),
                      forms::ControlClass::CommandButton,
                      {},
                      120,
                      120,
                      1455,
                      375,
                      QStringLiteral("Next>>")}};
    return form;
}

// A step window whose button hides it and shows its neighbour modally.
class StepWindow final : public forms::Form {
public:
    StepWindow(forms::Runtime& runtime, const QString& name)
        : forms::Form(runtime, stepDefinition(name)) {}

    StepWindow* next = nullptr;
    forms::Ref<forms::CommandButton> Command1{this, "Command1"};

private:
    void connectEvents() override {
        connect(Command1, &forms::CommandButton::Click, this, &StepWindow::Command1_Click);
    }
    void Command1_Click() {
        hide();
        next->showModal();
    }
};

void BM_ModalChain(benchmark::State& state) {
    const auto moves = static_cast<int>(state.range(0));
    int mostLevels = 0;
    for (auto _ : state) {
        forms::Runtime runtime;
        runtime.setQuitAction({});
        StepWindow a(runtime, QStringLiteral("A"));
        StepWindow b(runtime, QStringLiteral("B"));
        StepWindow c(runtime, QStringLiteral("C"));
        b.next = &c;
        c.next = &b;
        a.show();
        b.showModal();
        for (int move = 0; move < moves; ++move) {
            StepWindow& current = move % 2 == 0 ? b : c;
            static_cast<QAbstractButton*>(current.Command1->widget())->click();
            mostLevels = std::max(mostLevels, runtime.levelCount());
            if (move % 1000 == 0) {
                QCoreApplication::processEvents();
            }
        }
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * moves);
    state.counters["most_levels"] = mostLevels;
    state.counters["peak_rss_KiB"] = static_cast<double>(bench::peakResidentKiB());
    state.counters["time_per_move"] =
        benchmark::Counter(static_cast<double>(state.iterations() * moves),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ModalChain)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    return bench::runBenchmarks(argc, argv);
}
