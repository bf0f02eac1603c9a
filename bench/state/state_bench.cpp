/*
 * Times three passes over the page state with contents of 64 KiB, 1 MiB and 16 MiB: the line-break
 * conversion of the content, the building of the whole page, and the encoding of a text into
 * bytes. Each case prepares its input once, outside the timed loop, and reports throughput in
 * characters.
 */
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QString>

#include "state/page_builder.h"
#include "state/text_encoding.h"
#include "state/wizard_state.h"

namespace {

// A content of the given size in characters with a typed line break (CR LF) every 60.
QString contentOfSize(qsizetype size) {
    // 58 characters plus CR LF make a 60-character line. For 64 KiB (65536) the loop fits 1092
    // lines (65520 characters), and the last 16 are filled with 'y', so the result has exactly the
    // size asked for.
    const QString line = QString(58, u'x') + "\r\n";
    QString content;
    content.reserve(size);
    while (content.size() + line.size() <= size) {
        content += line;
    }
    content += QString(size - content.size(), u'y');
    return content;
}

// Throughput counts one byte per character, as the page file holds them.
void setThroughput(benchmark::State& run, qsizetype characters) {
    // Both factors are widened first, since the number of iterations times 16 MiB can exceed 32
    // bits.
    run.SetBytesProcessed(int64_t(run.iterations()) * int64_t(characters));
}

void BM_ConvertLineBreaks(benchmark::State& run) {
    const QString content = contentOfSize(run.range(0));
    state::WizardState state;
    for (auto _ : run) {
        // Reassigned every iteration so that each conversion starts from the original content, not
        // from the previous result.
        state.ContentText = content; // shares the text, copies nothing
        state::ConvertLineBreaks(state);
        benchmark::DoNotOptimize(state.ContentText);
    }
    setThroughput(run, content.size());
}

void BM_BuildPage(benchmark::State& run) {
    state::WizardState state;
    state.BodyTag = "<BODY BGCOLOR=\"#C0C0C0\">";
    state.HeadingIsText = 1;
    state.HeadingCentered = 1;
    state.HeadingText = "Welcome";
    state.RuleWanted = 1;
    state.ContentText = contentOfSize(run.range(0));
    state::ConvertLineBreaks(state);
    state.AlignWord = "left";
    state.LinkText = "Home";
    state.LinkUrl = "http://www.example.com/";
    state.AuthorName = "Ann";
    state.AuthorEmail = "ann@example.com";
    const QDateTime now(QDate(2024, 3, 9), QTime(14, 5, 7));
    for (auto _ : run) {
        state::BuildPage(state, now);
        benchmark::DoNotOptimize(state.PageText);
    }
    // Counts the finished page with its markup included, not just the content.
    setThroughput(run, state.PageText.size());
}

void BM_EncodePageBytes(benchmark::State& run) {
    const QString page = contentOfSize(run.range(0));
    for (auto _ : run) {
        QByteArray bytes = state::encodePageBytes(page);
        benchmark::DoNotOptimize(bytes);
    }
    setThroughput(run, page.size());
}

constexpr int64_t KiB = 1024;
constexpr int64_t MiB = 1024 * KiB;

} // namespace

BENCHMARK(BM_ConvertLineBreaks)
    ->Arg(64 * KiB)
    ->Arg(MiB)
    ->Arg(16 * MiB)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildPage)->Arg(64 * KiB)->Arg(MiB)->Arg(16 * MiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodePageBytes)
    ->Arg(64 * KiB)
    ->Arg(MiB)
    ->Arg(16 * MiB)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
