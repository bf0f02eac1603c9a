#pragma once

#include <initializer_list>
#include <iterator>

#include <QAbstractButton>
#include <QCheckBox>
#include <QPoint>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>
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

// A press of the left button at the first point, moved through the others with the button held,
// and released at the last one, as a person drags the pointer.
inline void dragThrough(QWidget* widget, std::initializer_list<QPoint> points) {
    if (points.size() == 0) {
        return;
    }
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, *points.begin());
    for (const QPoint point : points) {
        QTest::mouseMove(widget, point);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, *std::prev(points.end()));
}

// Where Qt's own check box or radio button takes a click: its mark and its caption. A test that
// clicks beside the caption checks that its point lies outside.
inline QRect markAndCaptionArea(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const bool box = qobject_cast<const QCheckBox*>(&button) != nullptr;
    return button.style()->subElementRect(
        box ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &option, &button);
}

} // namespace support
