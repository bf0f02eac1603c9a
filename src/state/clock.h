#pragma once

#include <functional>

#include <QDateTime>

namespace state {

// Where the program reads the current local moment; tests hand in a fixed one.
using Clock = std::function<QDateTime()>;

// The system's clock in local time.
Clock systemClock();

} // namespace state
