/*
 * Decides the name box's guard by comparing the caret, a removed range or the resulting name with
 * the boundary four characters from the end.
 */
#include "state/extension_guard.h"

namespace state {

namespace {

constexpr int ExtensionLength = 4;

bool hasExtensionToGuard(const QString& name, int boundary) {
    // left(boundary + 1) includes the boundary character itself: for "page.htm", b = 4 and "page."
    // holds the dot. A name shorter than four characters gives b < 0 and is never guarded.
    return boundary >= 0 && name.left(boundary + 1).contains(u'.');
}

int boundaryOf(const QString& name) {
    return static_cast<int>(name.size()) - ExtensionLength;
}

} // namespace

bool extensionGuardLocks(const QString& name, int caret, GuardMoment moment) {
    const int boundary = boundaryOf(name);
    if (!hasExtensionToGuard(name, boundary)) {
        return false;
    }
    // For "page.htm" with the caret at 4, a key press may still type in front of ".htm", while a
    // change or key-down locks.
    return moment == GuardMoment::KeyPress ? caret > boundary : caret >= boundary;
}

bool extensionGuardRefusesRemoval(const QString& name, int start, int end) {
    const int boundary = boundaryOf(name);
    return hasExtensionToGuard(name, boundary) && start < end && end > boundary;
}

bool extensionGuardRefusesCutOrPaste(const QString& name, const QString& result) {
    return hasExtensionToGuard(name, boundaryOf(name)) &&
           !result.endsWith(QStringView(name).last(ExtensionLength));
}

} // namespace state
