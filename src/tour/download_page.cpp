#include "tour/download_page.h"

namespace tour {
namespace {

// A browser installation of its day, named exactly so: the path is not enclosed in quotes.
constexpr auto browserPath = "c:\\program files\\netscape\\navigator\\program\\netscape.exe";

} // namespace

QString downloadSiteName() {
    return QStringLiteral("Orvalline");
}

QString downloadPageAddress() {
    return QStringLiteral(
        "http://www.orvalline.example/cgi-bin/texis/swlib/hotfiles/info.html?fcode=000D4F");
}

QString browserCommandLine() {
    return QLatin1String(browserPath) + QLatin1Char(' ') + downloadPageAddress();
}

} // namespace tour
