#pragma once

#include <QString>

// Where the feature menu sends the user for the professional edition of the editor: a page of
// a download site, opened with a fixed browser command line.
namespace tour {

// The download site's name as the feature menu's announcement gives it.
QString downloadSiteName();
// The http address of the edition's page on the download site.
QString downloadPageAddress();
// The browser path, unquoted though it holds blanks, one blank and the page's address.
QString browserCommandLine();

} // namespace tour
