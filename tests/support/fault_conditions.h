#pragma once

#include <type_traits>
#include <utility>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "support/file_faults.h"

// Runs an operation under the condition that makes a fault real, even for root.
namespace support {

enum class FaultCondition {
    Plain,         // nothing in force: the fault lies in the files themselves
    Unprivileged,  // the process acts as the unprivileged user
    FileSizeLimit, // no file may grow past SmallFileSizeLimit
};

// Far less than any page or file the fault tests write, so that a write is cut short.
inline constexpr rlim_t SmallFileSizeLimit = 100;

// Runs the operation with the condition in force for exactly its length and returns what it
// returns. A condition that cannot be put in force is a test failure.
template <class F> std::invoke_result_t<F&&> runUnder(FaultCondition condition, F&& operation) {
    switch (condition) {
    case FaultCondition::Unprivileged: {
        const ScopedUnprivilegedUser nobody;
        EXPECT_TRUE(nobody.active()) << "could not act as an unprivileged user";
        return std::forward<F>(operation)();
    }
    case FaultCondition::FileSizeLimit: {
        const ScopedFileSizeLimit limit(SmallFileSizeLimit);
        EXPECT_TRUE(limit.active()) << "could not limit the file size";
        return std::forward<F>(operation)();
    }
    case FaultCondition::Plain:
        break;
    }
    return std::forward<F>(operation)();
}

} // namespace support
