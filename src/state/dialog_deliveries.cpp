/*
 * Keeps one-shot flags: a delivery sets a flag, and a take returns it and clears it. Step numbers
 * become slot positions through StepUrls::Steps.
 */
#include "state/dialog_deliveries.h"

#include <algorithm>
#include <utility>

#include <QtGlobal>

namespace state {

void DialogDeliveries::deliverStepUrl(int step) {
    const int index = slotIndex(step);
    if (index >= 0) {
        stepUrls_[index] = true;
    }
}

bool DialogDeliveries::takeColorCode() {
    return std::exchange(colorCode_, false);
}

bool DialogDeliveries::takeStepUrl(int step) {
    const int index = slotIndex(step);
    // A step without a slot gives false without touching the array; exchange clears the flag, so a
    // second take gives false.
    return index >= 0 && std::exchange(stepUrls_[index], false);
}

int DialogDeliveries::slotIndex(int step) {
    const auto it = std::find(StepUrls::Steps.begin(), StepUrls::Steps.end(), step);
    Q_ASSERT_X(it != StepUrls::Steps.end(), "DialogDeliveries", "this step has no URL slot");
    return it == StepUrls::Steps.end() ? -1 : int(it - StepUrls::Steps.begin());
}

} // namespace state
