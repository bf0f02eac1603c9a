#pragma once

#include <array>

#include "state/value.h"

namespace state {

// The URL constructor's result for each step whose window has a URL box: steps 1, 2, 5, 6
// and 7. Indexed by step number (urls[6]); the other steps have no slot, and asking for one is
// a programming error that asserts in debug builds. In release builds such a request reads an
// empty value and writes go nowhere.
class StepUrls final {
public:
    static constexpr std::array<int, 5> Steps = {1, 2, 5, 6, 7};

    static constexpr bool hasSlot(int step) { return slotIndex(step) >= 0; }

    Value& operator[](int step);
    const Value& operator[](int step) const;

private:
    static constexpr int slotIndex(int step) {
        for (int index = 0; index < int(Steps.size()); ++index) {
            if (Steps[index] == step) {
                return index;
            }
        }
        return -1;
    }

    std::array<Value, Steps.size()> slots_;
    Value discarded_;
};

} // namespace state
