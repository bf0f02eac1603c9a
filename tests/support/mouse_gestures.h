#pragma once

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
