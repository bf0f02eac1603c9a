#pragma once

#include <csignal>
#include <map>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

#include <QByteArray>
#include <QString>

// Real file-system faults for tests that run as root, as CI does: root passes every permission
// check and no disk is full on demand, so each fault is made in a way root cannot pass. Nothing
// here asks who the process is: each one tries what makes the fault real and then checks that
// the kernel refuses what the fault should refuse.
namespace support {

// The unprivileged user whose permissions the tests borrow.
inline constexpr uid_t NobodyId = 65534;

// Every entry under a folder with what it holds (a file its bytes, anything else its kind), to
// show that nothing was created, changed or removed. Nothing but regular files is opened.
std::map<QString, QByteArray> snapshot(const QString& folder);

// Hands a file or folder to the unprivileged user, so that its permission bits alone decide
// what that user may do with it. A process that may not give files away has no more rights over
// them than their owner, so for it the file stays its own.
bool giveToUnprivilegedUser(const QString& path);

// For its lifetime the whole process acts as the unprivileged user (effective user and group,
// no supplementary groups) where it may change its user, as root may; restored on destruction.
// active() then says whether the kernel really refuses what permissions forbid: it tries to read
// a file that grants nothing, which fails for an unprivileged process and for the dropped root.
class ScopedUnprivilegedUser final {
public:
    ScopedUnprivilegedUser();
    ~ScopedUnprivilegedUser();
    ScopedUnprivilegedUser(const ScopedUnprivilegedUser&) = delete;
    ScopedUnprivilegedUser& operator=(const ScopedUnprivilegedUser&) = delete;

    // Whether permissions now bind the process.
    bool active() const { return active_; }

private:
    std::vector<gid_t> groups_; // the supplementary groups, given back on destruction
    uid_t user_ = 0;            // the effective user and group, given back on destruction
    gid_t group_ = 0;
    bool dropped_ = false;
    bool active_ = false;
};

// For its lifetime no file of the process may grow past `bytes` (root included): a write that
// would is cut short and then fails with "File too large" instead of raising SIGXFSZ.
class ScopedFileSizeLimit final {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

    bool active() const { return active_; }

private:
    rlimit saved_{};
    struct sigaction savedSignal_ {};
    bool active_ = false;
};

// A tiny file system (a tmpfs of a few pages) that only this test sees: a child process
// mounts it in a mount namespace of its own and keeps it while the test reaches it through
// /proc/<child>/root. As root it mounts in a mount namespace; without that right (no root, or a
// container without CAP_SYS_ADMIN) in a user namespace of its own, where the kernel allows one.
class SmallFileSystem final {
public:
    // Mounts it on an empty folder `mountPoint`; see skipReason() when that fails.
    SmallFileSystem(const QString& mountPoint, int kilobytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return skipReason_.isEmpty(); }
    QString skipReason() const { return skipReason_; }
    // The folder at the top of the small file system, as the test process reaches it.
    QString path() const { return path_; }
    // Fills every free byte with the file `name` in path(); false when it cannot.
    bool fill(const QString& name) const;

private:
    pid_t child_ = -1;
    int keepOpen_ = -1; // closing it lets the child end, and the file system with it
    QString path_;
    QString skipReason_;
};

} // namespace support
