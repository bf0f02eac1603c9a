// The feature pictures that show text: the sample page's source in colour, the same page after
// its tags are stripped, and a character entity before and after conversion.

#include "feature_pictures.h"

#include <QImage>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>

#include "classic_look.h"
#include "dialog_parts.h"
#include "sample_page.h"
#include "widget_shot.h"

namespace pictures {

namespace {

const QColor tagRed(255, 0, 0);
const QColor tagBlue(0, 0, 255);
const QColor tagOrange(255, 128, 0);

// A source or text editor filling the whole picture, in the editor's fixed-pitch font.
QImage shootEditor(QSize size, const std::function<void(QTextEdit*)>& fill) {
    return shootPanel(size, [size, &fill](QWidget* panel) {
        QTextEdit* editor = addDocumentView(panel, QRect(QPoint(0, 0), size), QString(), true);
        editor->setFont(classicFont("Liberation Mono", 12));
        editor->setLineWrapMode(QTextEdit::NoWrap);
        fill(editor);
    });
}

QImage shootSource(QSize size, const std::function<QColor(const QString& tagName)>& tagColor) {
    return shootEditor(size, [&tagColor](QTextEdit* editor) {
        editor->setHtml(colouredSource(samplePageSource(), tagColor));
    });
}

// A one-line text box filling the whole picture.
QImage shootSampleText(QSize size, const QString& text) {
    return shootPanel(size, [size, &text](QWidget* panel) {
        auto* box = place<QLineEdit>(panel, QRect(QPoint(0, 0), size), text);
        box->setFont(classicFont(12));
        box->setCursorPosition(0);
    });
}

} // namespace

QImage drawForm15Image1() {
    return shootSource(QSize(264, 166), [](const QString& tagName) {
        if (tagName == QLatin1String("A")) {
            return tagRed;
        }
        if (tagName == QLatin1String("B") || tagName == QLatin1String("I")) {
            return tagOrange;
        }
        return tagBlue;
    });
}

QImage drawForm20Image1() {
    return shootSource(QSize(516, 169), [](const QString& tagName) {
        const bool inline_ = tagName == QLatin1String("A") || tagName == QLatin1String("B") ||
                             tagName == QLatin1String("I");
        return inline_ ? tagOrange : tagBlue;
    });
}

QImage drawForm20Image2() {
    return shootEditor(QSize(422, 238), [](QTextEdit* editor) {
        editor->setPlainText(strippedText(samplePageSource()).join(QLatin1Char('\n')));
    });
}

QImage drawForm21Image1() {
    return shootSampleText(QSize(137, 24), QStringLiteral("Caf&eacute; au lait"));
}

QImage drawForm21Image2() {
    return shootSampleText(QSize(101, 20), QStringLiteral("Caf\u00e9 au lait"));
}

} // namespace pictures
