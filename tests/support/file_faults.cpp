#include "support/file_faults.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace support {

std::map<QString, QByteArray> snapshot(const QString& folder) {
    std::map<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray& entry = entries[path];
        if (info.isDir()) {
            entry = "<folder>";
        } else if (!info.isFile()) {
            entry = "<special>";
        } else if (QFile file(path); file.open(QIODevice::ReadOnly)) {
            entry = file.readAll();
        } else {
            entry = "<unreadable>";
        }
    }
    return entries;
}

bool giveToUnprivilegedUser(const QString& path) {
    return ::chown(QFile::encodeName(path).constData(), NobodyId, NobodyId) == 0 || errno == EPERM;
}

namespace {

// The effective user and group: those that permissions are checked against and files are made
// with.
std::pair<uid_t, gid_t> effectiveIds() {
    uid_t real = 0;
    uid_t effective = 0;
    uid_t saved = 0;
    gid_t realGroup = 0;
    gid_t effectiveGroup = 0;
    gid_t savedGroup = 0;
    ::getresuid(&real, &effective, &saved);
    ::getresgid(&realGroup, &effectiveGroup, &savedGroup);
    return {effective, effectiveGroup};
}

// Whether the kernel refuses this process a file whose permission bits grant nothing.
bool permissionsBind() {
    QTemporaryFile probe;
    if (!probe.open() || !probe.setPermissions(QFileDevice::Permissions())) {
        return false;
    }
    const int handle =
        ::open(QFile::encodeName(probe.fileName()).constData(), O_RDONLY | O_CLOEXEC);
    if (handle >= 0) {
        ::close(handle);
        return false;
    }
    return errno == EACCES;
}

} // namespace

ScopedUnprivilegedUser::ScopedUnprivilegedUser() {
    std::tie(user_, group_) = effectiveIds();
    groups_.resize(static_cast<size_t>(std::max(0, ::getgroups(0, nullptr))));
    groups_.resize(static_cast<size_t>(
        std::max(0, ::getgroups(static_cast<int>(groups_.size()), groups_.data()))));
    // Supplementary groups first: only a process that may change its user may change them, and
    // one that may not is dropped as far as it can be already. The saved user stays as it was,
    // so the destructor can return to it.
    const gid_t group = NobodyId;
    dropped_ = ::setgroups(1, &group) == 0;
    if (dropped_) {
        ::setegid(NobodyId);
        ::seteuid(NobodyId);
    }
    active_ = permissionsBind();
}

ScopedUnprivilegedUser::~ScopedUnprivilegedUser() {
    if (dropped_ && !(::seteuid(user_) == 0 && ::setegid(group_) == 0 &&
                      ::setgroups(groups_.size(), groups_.data()) == 0)) {
        // The rest of the suite would run as the unprivileged user and fail for no clear reason.
        std::fprintf(stderr, "could not act as the test's user again: %s\n", std::strerror(errno));
        std::abort();
    }
}

ScopedFileSizeLimit::ScopedFileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (::sigaction(SIGXFSZ, &ignore, &savedSignal_) != 0) {
        return;
    }
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) {
        ::sigaction(SIGXFSZ, &savedSignal_, nullptr);
        return;
    }
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    if (!active_) {
        ::sigaction(SIGXFSZ, &savedSignal_, nullptr);
    }
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
    if (active_) {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::sigaction(SIGXFSZ, &savedSignal_, nullptr);
    }
}

namespace {

bool writeProcFile(const char* path, const QByteArray& text) {
    const int handle = ::open(path, O_WRONLY | O_CLOEXEC);
    if (handle < 0) {
        return false;
    }
    const bool written = ::write(handle, text.constData(), size_t(text.size())) == text.size();
    return ::close(handle) == 0 && written;
}

// A mount namespace of the process's own. Where it may not mount (no root, or root without
// CAP_SYS_ADMIN in a container), a user namespace of its own comes first, in which the process
// is root over its own mounts. That namespace maps the ids that the test's files are made with,
// the effective ones, so that the test can create files in what it mounts.
bool enterMountNamespace() {
    if (::unshare(CLONE_NEWNS) == 0) {
        return true;
    }
    const auto [fileUser, fileGroup] = effectiveIds();
    const QByteArray user = QByteArray::number(fileUser);
    const QByteArray group = QByteArray::number(fileGroup);
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
           writeProcFile("/proc/self/setgroups", "deny") &&
           writeProcFile("/proc/self/uid_map", "0 " + user + " 1") &&
           writeProcFile("/proc/self/gid_map", "0 " + group + " 1");
}

// The child's whole life: mount, report, then hold the mount until the test lets go.
[[noreturn]] void keepSmallFileSystem(const QByteArray& target, const QByteArray& options,
                                      int report, int hold) {
    int error = 0;
    if (!enterMountNamespace() ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", target.constData(), "tmpfs", 0, options.constData()) != 0) {
        error = errno;
    }
    [[maybe_unused]] const ssize_t sent = ::write(report, &error, sizeof error);
    char byte = 0;
    while (error == 0 && ::read(hold, &byte, 1) < 0 && errno == EINTR) {
    }
    ::_exit(0);
}

} // namespace

SmallFileSystem::SmallFileSystem(const QString& mountPoint, int kilobytes) {
    int report[2];
    int hold[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        skipReason_ = QStringLiteral("no pipe: ") + qt_error_string(errno);
        return;
    }
    if (::pipe2(hold, O_CLOEXEC) != 0) {
        skipReason_ = QStringLiteral("no pipe: ") + qt_error_string(errno);
        ::close(report[0]);
        ::close(report[1]);
        return;
    }
    const QByteArray target = QFile::encodeName(QDir::cleanPath(mountPoint));
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    child_ = ::fork();
    if (child_ == 0) {
        ::close(report[0]);
        ::close(hold[1]);
        keepSmallFileSystem(target, options, report[1], hold[0]);
    }
    ::close(report[1]);
    ::close(hold[0]);
    int error = ECHILD;
    if (child_ > 0) {
        while (::read(report[0], &error, sizeof error) < 0 && errno == EINTR) {
        }
    }
    ::close(report[0]);
    if (child_ > 0 && error == 0) {
        keepOpen_ = hold[1];
        path_ = QStringLiteral("/proc/%1/root%2").arg(child_).arg(QDir::cleanPath(mountPoint));
        return;
    }
    ::close(hold[1]);
    skipReason_ = QStringLiteral("this machine lets no test mount a small file system (%1)")
                      .arg(qt_error_string(error));
}

SmallFileSystem::~SmallFileSystem() {
    if (keepOpen_ >= 0) {
        ::close(keepOpen_);
    }
    if (child_ > 0) {
        int status = 0;
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

bool SmallFileSystem::fill(const QString& name) const {
    const QByteArray file = QFile::encodeName(QDir(path_).filePath(name));
    const int handle = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (handle < 0) {
        return false;
    }
    const std::vector<char> block(4096, 'f');
    size_t chunk = block.size();
    bool full = false;
    while (!full) {
        const ssize_t n = ::write(handle, block.data(), chunk);
        if (n >= 0) {
            continue;
        }
        if (errno != ENOSPC) {
            break;
        }
        // Down to the last byte, in ever smaller pieces.
        full = chunk == 1;
        chunk = std::max<size_t>(1, chunk / 2);
    }
    return ::close(handle) == 0 && full;
}

} // namespace support
