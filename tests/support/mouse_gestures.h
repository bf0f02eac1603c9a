#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>

namespace support {

// A double click as the window system delivers it: press and release, then a second press
// that arrives as a double click, then its release. (QTest::mouseDClick on a widget sends the
// double-click event alone.)
inline void doubleClickAt(QWidget* widget, QPoint point) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, point);
}

} // namespace support
