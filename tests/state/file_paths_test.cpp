/*
 * Checks composeFilePath and localFileReference on directory and name pairs in both path styles.
 * The file path joins the two with one separator, adding none after a root. The reference uses
 * "/", writes a Windows drive colon as "|", drops the POSIX leading "/", and percent-escapes "%",
 * "#", "?" and '"'.
 */
#include "state/file_paths.h"

#include <array>

#include <gtest/gtest.h>

namespace {

using state::composeFilePath;
using state::localFileReference;
using state::PathStyle;

// One case: the inputs, then the expected file path and local reference for that style.
struct PathCase {
    PathStyle style;
    const char16_t* directory;
    const char16_t* name;
    const char16_t* filePath;
    const char16_t* reference;
};

constexpr std::array pathCases{
    // Windows: one "\" between directory and name, none added at a drive's root.
    PathCase{PathStyle::Windows, u"C:\\WEB", u"index.htm", u"C:\\WEB\\index.htm",
             u"C|/WEB/index.htm"},
    PathCase{PathStyle::Windows, u"C:\\", u"index.htm", u"C:\\index.htm", u"C|/index.htm"},
    PathCase{PathStyle::Windows, u"C:\\PICS", u"SUN.GIF", u"C:\\PICS\\SUN.GIF", u"C|/PICS/SUN.GIF"},
    PathCase{PathStyle::Windows, u"C:\\WEB", u" index.htm", u"C:\\WEB\\ index.htm",
             u"C|/WEB/ index.htm"},
    PathCase{PathStyle::Windows, u"C:\\WEB", u"sub\\*.htm", u"C:\\WEB\\sub\\*.htm",
             u"C|/WEB/sub/*.htm"},
    PathCase{PathStyle::Windows, u"C:\\PICS", u"", u"C:\\PICS\\", u"C|/PICS/"},
    PathCase{PathStyle::Windows, u"C:\\", u"", u"C:\\", u"C|/"},
    // POSIX: the same rules with "/"; the reference drops the leading "/".
    PathCase{PathStyle::Posix, u"/home/ann/web", u"index.htm", u"/home/ann/web/index.htm",
             u"home/ann/web/index.htm"},
    PathCase{PathStyle::Posix, u"/", u"index.htm", u"/index.htm", u"index.htm"},
    PathCase{PathStyle::Posix, u"/home/ann/pics", u"sun.gif", u"/home/ann/pics/sun.gif",
             u"home/ann/pics/sun.gif"},
    PathCase{PathStyle::Posix, u"/home/ann", u" index.htm", u"/home/ann/ index.htm",
             u"home/ann/ index.htm"},
    PathCase{PathStyle::Posix, u"/home/ann", u"a\\b?.htm", u"/home/ann/a\\b?.htm",
             u"home/ann/a\\b%3F.htm"},
    PathCase{PathStyle::Posix, u"/home/ann/pics", u"", u"/home/ann/pics/", u"home/ann/pics/"},
    // In the reference, the four characters that would change the address are escaped, "%"
    // first; only the file path keeps them as they are.
    PathCase{PathStyle::Posix, u"/home/ann", u"photo #1.png", u"/home/ann/photo #1.png",
             u"home/ann/photo %231.png"},
    PathCase{PathStyle::Posix, u"/home/ann", u"100%41.png", u"/home/ann/100%41.png",
             u"home/ann/100%2541.png"},
    PathCase{PathStyle::Posix, u"/home/ann", u"why?.png", u"/home/ann/why?.png",
             u"home/ann/why%3F.png"},
    PathCase{PathStyle::Posix, u"/home/\"ann\"", u"a.png", u"/home/\"ann\"/a.png",
             u"home/%22ann%22/a.png"},
    PathCase{PathStyle::Posix, u"/home/ann", u"%23#.png", u"/home/ann/%23#.png",
             u"home/ann/%2523%23.png"},
    PathCase{PathStyle::Windows, u"C:\\MY #1", u"50% \"off\"?.gif", u"C:\\MY #1\\50% \"off\"?.gif",
             u"C|/MY %231/50%25 %22off%22%3F.gif"},
};

// Escaping "%" first matters: "%23#.png" becomes "%2523%23.png", so the "%" of the "%23" made for
// "#" is never escaped a second time.
TEST(FilePaths, ComposeAndLocalReferenceForBothStyles) {
    for (const PathCase& c : pathCases) {
        const QString directory = QString::fromUtf16(c.directory);
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(QStringLiteral("%1 + %2").arg(directory, name).toStdString());
        EXPECT_EQ(composeFilePath(directory, name, c.style), QString::fromUtf16(c.filePath));
        EXPECT_EQ(localFileReference(directory, name, c.style), QString::fromUtf16(c.reference));
    }
}

} // namespace
