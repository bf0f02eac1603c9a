#pragma once

#include <QString>

namespace forms {

// Where the file-system lists start: the program's current directory, as an absolute path.
// When that directory no longer exists (removed while the program runs, or before it started
// there), its nearest existing parent, and failing that the home directory; so the lists always
// show, and a path composed from them always lies in, a real directory.
QString startDirectory();

} // namespace forms
