/*
 * Builds a tree-shaped list around one open directory: fill() adds the directory's ancestors from
 * the root down at depths 0, 1, 2…, then its subdirectories one level deeper. Each item stores its
 * full native path in PathRole and its depth in DepthRole, and TreeIndentDelegate reads the depth
 * to indent the entry. setPath() normalises its input, turns away directories it cannot list,
 * refills, and raises Change only when the open directory really moved. A double click or Enter
 * goes through openEntry() to setPath() with the entry's stored path; the constructor calls fill()
 * directly, so building raises nothing.
 */
#include "forms/dir_list_box.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>

#include "forms/choice_list_view.h"
#include "forms/list_entry_delegate.h"
#include "forms/start_directory.h"

namespace forms {
namespace {

// PathRole holds the entry's full path with native separators, which is what list() returns and
// openEntry() passes back to setPath().
constexpr int PathRole = Qt::UserRole;
// DepthRole is 0 for the root, so at 12 pixels per level an entry at depth 2 starts 24 pixels in.
constexpr int DepthRole = Qt::UserRole + 1;
constexpr int IndentPixels = 12;

// Shifts each entry right by its depth, so that the list reads as a tree.
class TreeIndentDelegate final : public ListEntryDelegate {
public:
    using ListEntryDelegate::ListEntryDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shifted(option);
        // The icon and text are drawn in the narrowed rectangle; for depth 3 its left edge moves
        // 36 pixels right.
        shifted.rect.setLeft(option.rect.left() + index.data(DepthRole).toInt() * IndentPixels);
        ListEntryDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = ListEntryDelegate::sizeHint(option, index);
        // The hint widens by the same shift, so the scroll range still reaches the end of deeply
        // indented names.
        return {size.width() + index.data(DepthRole).toInt() * IndentPixels, size.height()};
    }
};

// Qt's own folder pictures, the ones its styles draw without a desktop theme: asking the style
// for them scans the icon themes first, which costs the window milliseconds each time it opens.
QIcon folderIcon(const QString& name) {
    const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
    QIcon icon;
    for (const int size : {16, 32, 128}) {
        icon.addFile(folder + name + QStringLiteral("-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

bool isReadableDirectory(const QString& path) {
    const QFileInfo info(path);
#ifdef Q_OS_WIN
    return info.isDir() && QDir(path).isReadable();
#else
    // Outside Windows, listing a directory's entries needs read permission and entering it needs
    // execute permission; without both, fill() would show it with no children.
    return info.isDir() && info.isReadable() && info.isExecutable();
#endif
}

// The directory and its ancestors, the root first, each as a clean absolute path.
QStringList ancestry(const QString& directory) {
    QStringList chain;
    QDir dir(directory);
    chain.prepend(dir.absolutePath());
    // cdUp() returns false at the root, which ends the loop; "/usr/share" gives "/", "/usr",
    // "/usr/share".
    while (dir.cdUp()) {
        chain.prepend(dir.absolutePath());
    }
    return chain;
}

// The name an entry shows: the last part of its path, or the whole root.
QString entryName(const QString& cleanPath) {
    const QFileInfo info(cleanPath);
    // A root has an empty file name, so it shows its whole path instead, such as "C:\" on Windows.
    return info.isRoot() ? QDir::toNativeSeparators(cleanPath) : info.fileName();
}

} // namespace

DirListBox::DirListBox(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new ChoiceListView(parent), Color::system(Color::Role::Window),
              Color::system(Color::Role::WindowText)) {
    QListWidget* v = view();
    v->setItemDelegate(new TreeIndentDelegate(v));
    v->setUniformItemSizes(true);
    // The filter catches Enter and Return before the view does; see eventFilter().
    v->installEventFilter(this);
    connect(v, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openEntry(view()->row(item)); });
    // Starts quietly where the program's current directory is, or its nearest existing parent
    // if it is gone: nothing is raised while building.
    fill(startDirectory());
}

QListWidget* DirListBox::view() const {
    return static_cast<QListWidget*>(widget());
}

bool DirListBox::setPath(const QString& path) {
    // A relative path is resolved against the current directory and "." and ".." are collapsed:
    // "/usr/share/../lib" becomes "/usr/lib".
    const QString clean = QDir::cleanPath(QDir(QDir::fromNativeSeparators(path)).absolutePath());
    if (!isReadableDirectory(clean)) {
        return false;
    }
    const QString before = path_;
    fill(clean);
    // Opening the directory that is already open refills the list but raises nothing.
    if (path_ != before && mayRaise()) {
        Q_EMIT Change();
    }
    return true;
}

void DirListBox::fill(const QString& directory) {
    QListWidget* v = view();
    const QIcon openIcon = folderIcon(QStringLiteral("diropen"));
    const QIcon closedIcon = folderIcon(QStringLiteral("dirclosed"));
    v->clear();
    const QStringList chain = ancestry(directory);
    for (int depth = 0; depth < chain.size(); ++depth) {
        auto* item = new QListWidgetItem(openIcon, entryName(chain.at(depth)), v);
        item->setData(PathRole, QDir::toNativeSeparators(chain.at(depth)));
        item->setData(DepthRole, depth);
    }
    const QDir dir(chain.last());
    // Without QDir::Hidden, hidden directories are left out; an unreadable directory yields no
    // children but keeps its ancestors.
    const QStringList children =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(closedIcon, child, v);
        item->setData(PathRole, QDir::toNativeSeparators(dir.absoluteFilePath(child)));
        // The open directory sits at depth chain.size() - 1, so its children are one level deeper.
        item->setData(DepthRole, static_cast<int>(chain.size()));
    }
    path_ = QDir::toNativeSeparators(chain.last());
    // The open directory is the last ancestor, so it becomes the current entry after every fill.
    v->setCurrentRow(static_cast<int>(chain.size()) - 1);
    v->scrollToItem(v->currentItem());
}

void DirListBox::openEntry(int index) {
    // listIndex() is -1 when nothing is current; the range check drops that case.
    if (index >= 0 && index < listCount()) {
        setPath(list(index));
    }
}

int DirListBox::listCount() const {
    return view()->count();
}

QString DirListBox::list(int index) const {
    const QListWidgetItem* item = view()->item(index);
    // An index out of range finds no item and yields the empty text.
    return item != nullptr ? item->data(PathRole).toString() : QString();
}

int DirListBox::listIndex() const {
    return view()->currentRow();
}

QStringList DirListBox::entries() const {
    QStringList names;
    for (int i = 0; i < listCount(); ++i) {
        names.append(view()->item(i)->text());
    }
    return names;
}

int DirListBox::indentOf(int index) const {
    const QListWidgetItem* item = view()->item(index);
    return item != nullptr ? item->data(DepthRole).toInt() : 0;
}

bool DirListBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openEntry(listIndex());
            // Consuming the key keeps the view from also acting on it; arrows and other keys still
            // reach the view and only move the mark.
            return true;
        }
    }
    return false;
}

} // namespace forms
