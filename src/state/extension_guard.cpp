#include "state/extension_guard.h"

namespace state {

namespace {

constexpr int ExtensionLength = 4;

bool hasExtensionToGuard(const QString& name, int boundary) {
    return boundary >= 0 && name.left(boundary + 1).contains(u'.');
}

} // namespace

bool extensionGuardLocks(const QString& name, int caret, GuardMoment moment) {
    const int boundary = static_cast<int>(name.size()) - ExtensionLength;
    if (!hasExtensionToGuard(name, boundary)) {
        return false;
    }
    return moment == GuardMoment::KeyPress ? caret > boundary : caret >= boundary;
}

} // namespace state
