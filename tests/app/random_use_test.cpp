/*
 * Runs a seeded random walk through the program in a temporary working directory that holds a few
 * small files and a subdirectory. The number of actions comes from the environment. The walk stops
 * at its first broken check. The test then reports the seed, the action number, the failure and
 * the recent actions, with a command line that replays them. Afterwards it prints a summary that
 * names the registry windows the walk never reached.
 */
#include <cstdint>
#include <iostream>

#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include "app/window_registry.h"
#include "random_walk.h"
#include "support/files.h"

namespace {

// The seed and the number of actions come from the environment, so that a failure replays:
// KALMORA_RANDOM_SEED=<seed> KALMORA_RANDOM_EVENTS=<n> random_use_tests
constexpr std::uint64_t DefaultSeed = 20240309;
constexpr int DefaultEvents = 5000;

// An unset or unparsable variable gives DefaultSeed; any value toULongLong accepts, zero included,
// is used as it is.
std::uint64_t seedFromEnvironment() {
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("KALMORA_RANDOM_SEED").toULongLong(&ok);
    return ok ? seed : DefaultSeed;
}

// Zero, negative or unparsable counts fall back to DefaultEvents, so the loop always has at least
// one action to take.
int eventsFromEnvironment() {
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("KALMORA_RANDOM_EVENTS", &ok);
    return ok && events > 0 ? events : DefaultEvents;
}

// The program's file choosers start in the current directory: a temporary one with a few small
// files to import and pick, and a subdirectory to open.
class RandomUseTest : public ::testing::Test {
protected:
    // The files mix line endings, hold non-ASCII bytes, an empty page and a tiny picture file, so
    // imports and pickers meet more than plain text.
    void SetUp() override {
        ASSERT_TRUE(disk.isValid());
        const QDir root(disk.path());
        ASSERT_TRUE(root.mkdir(QStringLiteral("pictures")));
        ASSERT_TRUE(support::writeFile(root.filePath(QStringLiteral("notes.txt")),
                                       "Caf\xc3\xa9 au lait\nsecond line\r\nthird\rfourth"));
        ASSERT_TRUE(
            support::writeFile(root.filePath(QStringLiteral("latin.txt")), "na\xefve \xe9t\xe9\n"));
        ASSERT_TRUE(support::writeFile(root.filePath(QStringLiteral("empty.htm")), ""));
        ASSERT_TRUE(
            support::writeFile(root.filePath(QStringLiteral("old.htm")), "<HTML></HTML>\r\n"));
        ASSERT_TRUE(
            support::writeFile(root.filePath(QStringLiteral("pictures/me.jpg")), "\xff\xd8\xff"));
        // The old working directory is kept so TearDown can restore it for whatever runs after
        // this test.
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(disk.path()));
    }

    void TearDown() override { QDir::setCurrent(previous); }

    QTemporaryDir disk;
    QString previous;
};

TEST_F(RandomUseTest, EveryReachableWindowKeepsItsPromisesUnderRandomUse) {
    const std::uint64_t seed = seedFromEnvironment();
    const int events = eventsFromEnvironment();
    RandomWalk walk(seed, disk.path());
    int index = 0;
    // step() returns false only on a failed check, so index ends below events only when the walk
    // failed.
    while (index < events && walk.step()) {
        ++index;
    }
    // actionCount is index + 1 here, so replaying with it as the event limit runs the same seeded
    // walk up to and including the failing action.
    if (index < events) {
        ADD_FAILURE() << "seed " << seed << ", action " << walk.actionCount() << ": "
                      << qPrintable(walk.failure()) << "\nlast actions:\n  "
                      << qPrintable(walk.recentActions().join(QStringLiteral("\n  ")))
                      << "\nreplay: KALMORA_RANDOM_SEED=" << seed
                      << " KALMORA_RANDOM_EVENTS=" << walk.actionCount()
                      << " build/tests/app/random_use_tests"
                         " --gtest_filter=RandomUseTest.*";
    }

    QSet<QString> all;
    // Registry windows absent from the reached list are only printed, never failed.
    for (const app::WindowRow& row : app::windowRegistry()) {
        all.insert(row.name);
    }
    const QStringList reached = walk.reachedWindows();
    QStringList missed;
    for (const QString& name : all) {
        if (!reached.contains(name)) {
            missed.append(name);
        }
    }
    missed.sort();
    std::cout << "seed " << seed << ": " << walk.actionCount() << " actions, " << walk.programRuns()
              << " program runs, " << walk.pagesSaved() << " pages saved, at most "
              << walk.highestLevel() << " modal levels; windows reached: " << reached.size()
              << " of " << all.size()
              << (missed.isEmpty()
                      ? QString()
                      : QStringLiteral(" (not reached: %1)").arg(missed.join(QLatin1Char(' '))))
                     .toStdString()
              << std::endl;
}

} // namespace
