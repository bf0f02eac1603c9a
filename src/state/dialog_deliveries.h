#pragma once

#include <array>

#include "state/step_urls.h"

namespace state {

// Which dialog results are waiting to be copied into a step window's box. A dialog's OK
// delivers its result (the colour picker's ColorCode, the URL constructor's StepUrl slot of the
// step that opened it); the step window's next activation takes it, once, and fills its box.
// Without a new delivery the box keeps what the user typed there.
class DialogDeliveries final {
public:
    // The colour picker's OK: ColorCode holds a new code for step 1's "HEX Code" box.
    void deliverColorCode() { colorCode_ = true; }
    // The URL constructor's OK: StepUrl[step] holds a new address for that step's box. Only the
    // steps with a URL slot (StepUrls::Steps) take deliveries; any other step asserts.
    void deliverStepUrl(int step);

    // True once after each delivery; the caller then copies the result into its box.
    bool takeColorCode();
    bool takeStepUrl(int step);

private:
    static int slotIndex(int step);

    bool colorCode_ = false;
    std::array<bool, StepUrls::Steps.size()> stepUrls_{};
};

} // namespace state
