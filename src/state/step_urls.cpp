/*
 * Both index operators turn a step number into its slot through slotIndex and assert when the step
 * has none.
 */
#include "state/step_urls.h"

#include <QtGlobal>

namespace state {

Value& StepUrls::operator[](int step) {
    const int index = slotIndex(step);
    Q_ASSERT_X(index >= 0, "StepUrls", "this step has no URL slot");
    if (index < 0) {
        // It is reset on each stray request, so a value written there by an earlier one is never
        // read back.
        discarded_ = Value();
        return discarded_;
    }
    return slots_[index];
}

const Value& StepUrls::operator[](int step) const {
    const int index = slotIndex(step);
    Q_ASSERT_X(index >= 0, "StepUrls", "this step has no URL slot");
    if (index < 0) {
        static const Value none;
        return none;
    }
    return slots_[index];
}

} // namespace state
