#include "forms/file_list_box.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QDir>
#include <QListWidget>
#include <QMouseEvent>

#include "forms/choice_list_view.h"
#include "forms/start_directory.h"

namespace forms {
namespace {

const QString AllFiles = QStringLiteral("*.*");

// One mask as an expression: only "*" and "?" are wildcards, everything else is itself.
QRegularExpression maskExpression(const QString& mask) {
    QString expression;
    for (const QChar c : mask) {
        if (c == u'*') {
            expression += QStringLiteral(".*");
        } else if (c == u'?') {
            expression += u'.';
        } else {
            expression += QRegularExpression::escape(QString(c));
        }
    }
    // A file name may hold any character, a line feed among them.
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

// The list view as a file list behaves, beyond choosing with the keys:
// - a click on the blank part below the entries gives the list the focus and keeps the
//   selection as it is (Qt's view would clear it);
// - every double click of the left button inside it is the list's double click, on an entry
//   or not, after the click that its first press made.
class FileListView final : public ChoiceListView {
public:
    using ChoiceListView::ChoiceListView;

    std::function<void()> onDoubleClick;

protected:
    // A press on the blank part is the view's no more until its release, so that neither a drag
    // nor the release after it chooses a file.
    void mousePressEvent(QMouseEvent* event) override {
        pressedBlank_ = !indexAt(event->position().toPoint()).isValid();
        if (pressedBlank_) {
            setFocus(Qt::MouseFocusReason);
        } else {
            ChoiceListView::mousePressEvent(event);
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!pressedBlank_) {
            ChoiceListView::mouseMoveEvent(event);
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!std::exchange(pressedBlank_, false)) {
            ChoiceListView::mouseReleaseEvent(event);
        }
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        ChoiceListView::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton && onDoubleClick) {
            onDoubleClick();
        }
    }

private:
    bool pressedBlank_ = false;
};

} // namespace

FileListBox::FileListBox(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new FileListView(parent), Color::system(Color::Role::Window),
              Color::system(Color::Role::WindowText))
    , path_(QDir::toNativeSeparators(startDirectory()))
    , pattern_(definition.settings.pattern.isEmpty() ? AllFiles : definition.settings.pattern) {
    auto* v = static_cast<FileListView*>(view());
    v->setUniformItemSizes(true);
    connect(v, &QListWidget::itemClicked, this, &FileListBox::raiseClick);
    // Moving through the list with the keys chooses files as clicks do.
    connect(v, &ChoiceListView::entryReachedByKey, this, &FileListBox::raiseClick);
    v->onDoubleClick = [this] {
        if (mayRaise()) {
            Q_EMIT DblClick();
        }
    };
    reread({});
}

QListWidget* FileListBox::view() const {
    return static_cast<QListWidget*>(widget());
}

void FileListBox::setPath(const QString& path) {
    path_ = QDir::toNativeSeparators(path);
    reread({});
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    reread({});
}

void FileListBox::Refresh() {
    reread(fileName());
}

// The masks before the name they are tried on; a swap fails every pattern test of the file list.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
bool FileListBox::matches(const QString& pattern, const QString& name) {
    const QStringList masks = pattern.split(u';', Qt::SkipEmptyParts);
    return std::any_of(masks.begin(), masks.end(), [&](const QString& mask) {
        const QString trimmed = mask.trimmed();
        return trimmed == AllFiles || maskExpression(trimmed).match(name).hasMatch();
    });
}

void FileListBox::reread(const QString& keepSelected) {
    QListWidget* v = view();
    v->clear();
    const QStringList files = QDir(QDir::fromNativeSeparators(path_))
                                  .entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : files) {
        if (matches(pattern_, name)) {
            v->addItem(name);
        }
    }
    const QList<QListWidgetItem*> kept = keepSelected.isEmpty()
                                             ? QList<QListWidgetItem*>()
                                             : v->findItems(keepSelected, Qt::MatchExactly);
    if (kept.isEmpty()) {
        v->setCurrentRow(-1);
        v->clearSelection();
    } else {
        v->setCurrentItem(kept.front());
    }
}

void FileListBox::raiseClick() {
    if (listIndex() >= 0 && mayRaise()) {
        Q_EMIT Click();
    }
}

QString FileListBox::fileName() const {
    const QList<QListWidgetItem*> selected = view()->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

int FileListBox::listCount() const {
    return view()->count();
}

QString FileListBox::list(int index) const {
    const QListWidgetItem* item = view()->item(index);
    return item != nullptr ? item->text() : QString();
}

int FileListBox::listIndex() const {
    const QList<QListWidgetItem*> selected = view()->selectedItems();
    return selected.isEmpty() ? -1 : view()->row(selected.front());
}

QStringList FileListBox::entries() const {
    QStringList names;
    for (int i = 0; i < listCount(); ++i) {
        names.append(list(i));
    }
    return names;
}

} // namespace forms
