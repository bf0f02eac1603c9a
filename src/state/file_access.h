#pragma once

#include <QByteArray>
#include <QString>

namespace state {

// Whether a file operation was done, and if not, why: a kind that callers and tests can tell
// apart, and the system's own words for the user.
struct FileOutcome {
    enum class Fault {
        None,         // done
        Missing,      // the file, or a folder on its way, does not exist
        Directory,    // the name is that of a directory
        NotRegular,   // a pipe, device or socket: nothing a page is read from or written to
        NoPermission, // the user may not read, write or create it
        NameTooLong,  // the file system refuses the name's length
        NoRoom,       // the disk is full, or the file would pass a size limit
        Other,        // any other failure, described by the reason
    };

    Fault fault = Fault::None;
    QString reason; // empty when done

    bool ok() const { return fault == Fault::None; }
    static FileOutcome done() { return {}; }
};

// What reading a whole file gave: its bytes when the outcome is ok, nothing otherwise.
struct FileContent {
    FileOutcome outcome;
    QByteArray bytes;
};

// Writes the bytes as the file's whole content. The file is replaced only once every byte has
// reached the disk: until then an existing file keeps its content, and a failed write leaves
// no file behind. An existing file the user may not write, a directory and anything that is
// not a regular file are refused without being touched, and so is a name that holds a NUL,
// which names no file (Other, "Invalid argument").
FileOutcome writeFileAtomically(const QString& path, const QByteArray& bytes);

// Reads a regular file whole. Directories, pipes and other files that are not regular are
// refused without being opened for reading, so that nothing waits on a pipe; a name that holds
// a NUL is refused as in writeFileAtomically.
FileContent readWholeFile(const QString& path);

} // namespace state
