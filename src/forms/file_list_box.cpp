/*
 * Lists the files in path_ whose names match pattern_, with at most one selected. reread() clears
 * the view, reads the directory's non-hidden files sorted by name without regard to case, keeps
 * those that matches() accepts, then selects the given name if it is still there, or nothing.
 * matches() splits the pattern at ";" and tries each mask, translated by maskExpression() into an
 * anchored, case-insensitive expression. Click follows ChoiceListView's entryChosen signal and
 * DblClick its listDoubleClicked signal; setPath() and setPattern() re-read with no selection,
 * while Refresh() passes the current fileName() along.
 */
#include "forms/file_list_box.h"

#include <algorithm>

#include <QDir>
#include <QListWidget>

#include "forms/choice_list_view.h"
#include "forms/start_directory.h"

namespace forms {
namespace {

// Checked literally in matches(), so "*.*" also accepts names with no dot, which its expression
// ".*\..*" would reject.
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
            // Every other character is escaped, so the "." in "*.txt" matches only a dot.
            expression += QRegularExpression::escape(QString(c));
        }
    }
    // A file name may hold any character, a line feed among them.
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

FileListBox::FileListBox(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new ChoiceListView(parent), Color::system(Color::Role::Window),
              Color::system(Color::Role::WindowText))
    , path_(QDir::toNativeSeparators(startDirectory()))
    , pattern_(definition.settings.pattern.isEmpty() ? AllFiles : definition.settings.pattern) {
    auto* v = static_cast<ChoiceListView*>(view());
    v->setUniformItemSizes(true);
    // Clicks, presses dragged across the list and the keys that move through it choose files.
    connect(v, &ChoiceListView::entryChosen, this, &FileListBox::raiseClick);
    connect(v, &ChoiceListView::listDoubleClicked, this, [this] {
        if (mayRaise()) {
            Q_EMIT DblClick();
        }
    });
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
    // Empty parts are dropped, so "*.txt;;" is one mask, and an empty pattern has no masks and
    // matches no file.
    const QStringList masks = pattern.split(u';', Qt::SkipEmptyParts);
    return std::any_of(masks.begin(), masks.end(), [&](const QString& mask) {
        const QString trimmed = mask.trimmed();
        // Trimming lets masks be written with spaces after the separators, as in "*.txt; *.md".
        return trimmed == AllFiles || maskExpression(trimmed).match(name).hasMatch();
    });
}

void FileListBox::reread(const QString& keepSelected) {
    QListWidget* v = view();
    v->clear();
    // A directory that is missing or unreadable gives an empty list.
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
        // Both the current row and the selection are reset, so listIndex() returns -1 and
        // fileName() the empty text.
        v->clearSelection();
    } else {
        v->setCurrentItem(kept.front());
    }
}

void FileListBox::raiseClick() {
    // An empty list, or no selection, gives -1 and raises nothing.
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
