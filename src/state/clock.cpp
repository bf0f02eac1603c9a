/*
 * Supplies the real clock: a function reading the current local time.
 */
#include "state/clock.h"

namespace state {

Clock systemClock() {
    return [] { return QDateTime::currentDateTime(); };
}

} // namespace state
