/*
 * Lists the drive roots a person can browse in a non-editable combo box. On Windows that is every
 * drive QDir reports; elsewhere mounted volumes pass isBrowsable() (ready, not a kernel or service
 * file system, not inside a system tree, a root the user may enter), are de-duplicated and sorted,
 * with "/" put first. The constructor selects the drive whose root holds the start directory,
 * using driveOf(). Change comes from the combo's index change signal, and setDrives() mutes it
 * with quiet_ while it swaps the entries.
 */
#include "forms/drive_list_box.h"

#include <algorithm>
#include <array>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "forms/start_directory.h"

namespace forms {
namespace {

// Kernel and service file systems that hold nothing a person saves pages in.
constexpr std::array PseudoFileSystems = {
    "autofs", "binfmt_misc", "bpf",        "cgroup",     "cgroup2",   "configfs", "debugfs",
    "devpts", "devtmpfs",    "efivarfs",   "fusectl",    "hugetlbfs", "mqueue",   "nsfs",
    "proc",   "pstore",      "rpc_pipefs", "securityfs", "squashfs",  "sysfs",    "tracefs",
};

// Trees of the system's own mounts: devices, kernel views, run-time state, snap images.
constexpr std::array SystemTrees = {"/dev", "/proc", "/sys", "/run", "/var/run", "/snap"};

bool liesIn(const QString& path, const QString& tree) {
    // Appending "/" makes "/run/user" lie in "/run" while "/running" does not.
    return path == tree || path.startsWith(tree + QLatin1Char('/'));
}

bool isBrowsable(const QStorageInfo& volume) {
    if (!volume.isValid() || !volume.isReady()) {
        return false;
    }
    const QString root = volume.rootPath();
    const QByteArray type = volume.fileSystemType();
    if (std::any_of(PseudoFileSystems.begin(), PseudoFileSystems.end(),
                    [&](const char* pseudo) { return type == pseudo; })) {
        return false;
    }
    if (root != QLatin1String("/") &&
        std::any_of(SystemTrees.begin(), SystemTrees.end(),
                    [&](const char* tree) { return liesIn(root, QLatin1String(tree)); })) {
        return false;
    }
    // Single files bound into place (containers do that) are no drives; neither is a root
    // the user may not enter.
    const QFileInfo info(root);
    // A single file bound over a mount point fails isDir(); read and execute permission are needed
    // to list and enter the root.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

// The drive whose root holds the path: the longest root in front of it.
int driveOf(const QStringList& roots, const QString& path) {
    const QString native = QDir::toNativeSeparators(QDir::cleanPath(path));
    // When no root holds the path, the first drive is chosen; -1 only comes from an empty list.
    int best = roots.isEmpty() ? -1 : 0;
    qsizetype bestLength = -1;
    for (int i = 0; i < roots.size(); ++i) {
        const QString& root = roots.at(i);
        const bool inside =
            native.compare(root, Qt::CaseInsensitive) == 0 ||
            native.startsWith(root.endsWith(QDir::separator()) ? root : root + QDir::separator(),
                              Qt::CaseInsensitive);
        // The longest root wins: for "/media/usb/docs" with roots "/" and "/media/usb", the second
        // (10 characters against 1) is chosen.
        if (inside && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

} // namespace

DriveListBox::DriveListBox(Form& form, const ControlDef& definition, QWidget* parent)
    : Control(form, definition, new QComboBox(parent), Color::system(Color::Role::Window),
              Color::system(Color::Role::WindowText)) {
    QComboBox* c = combo();
    c->setEditable(false);
    const QStringList roots = mountedRoots();
    c->addItems(roots);
    c->setCurrentIndex(driveOf(roots, startDirectory()));
    // The combo emits this signal for changes made from code too, so setDrive() and setListIndex()
    // raise Change; choosing the entry that is already current emits nothing.
    connect(c, &QComboBox::currentIndexChanged, this, [this] {
        if (!quiet_ && mayRaise()) {
            Q_EMIT Change();
        }
    });
}

QComboBox* DriveListBox::combo() const {
    return static_cast<QComboBox*>(widget());
}

QString DriveListBox::drive() const {
    return combo()->currentText();
}

void DriveListBox::setDrive(const QString& root) {
    // MatchFixedString compares the whole text without regard to case; a root not in the list
    // leaves the selection as it was.
    const int index = combo()->findText(root, Qt::MatchFixedString);
    if (index >= 0) {
        combo()->setCurrentIndex(index);
    }
}

int DriveListBox::listCount() const {
    return combo()->count();
}

QString DriveListBox::list(int index) const {
    return combo()->itemText(index);
}

int DriveListBox::listIndex() const {
    return combo()->currentIndex();
}

void DriveListBox::setListIndex(int index) {
    combo()->setCurrentIndex(index);
}

void DriveListBox::setDrives(const QStringList& roots) {
    const QString chosen = drive();
    // quiet_ suppresses Change while clear() empties the combo and the selection is restored.
    quiet_ = true;
    combo()->clear();
    combo()->addItems(roots);
    // A drive that is no longer listed gives indexOf() -1, so the first entry is chosen.
    combo()->setCurrentIndex(std::max(0, static_cast<int>(roots.indexOf(chosen))));
    quiet_ = false;
}

QStringList DriveListBox::mountedRoots() {
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo& drive : QDir::drives()) {
        roots.append(QDir::toNativeSeparators(drive.absoluteFilePath()));
    }
#else
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Stacked mounts report the same root more than once; only the first is kept.
        if (isBrowsable(volume) && !roots.contains(volume.rootPath())) {
            roots.append(volume.rootPath());
        }
    }
    roots.removeAll(QStringLiteral("/"));
    roots.sort();
    // "/" always leads, even when isBrowsable() turned its volume away.
    roots.prepend(QStringLiteral("/"));
#endif
    return roots;
}

} // namespace forms
