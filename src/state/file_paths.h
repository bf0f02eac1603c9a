#pragma once

#include <QString>

namespace state {

// How the program writes file paths. The helpers take the style as a parameter so that both
// are exercised on every machine; the program itself uses nativePathStyle().

enum class PathStyle { Windows, Posix };

PathStyle nativePathStyle();

// The directory and the name joined by exactly one separator: none is added when the directory
// already ends with one (a drive or file-system root). The name is used as typed.
QString composeFilePath(const QString& directory, const QString& name, PathStyle style);

// The reference that follows "file:///" in an address for a file in `directory`. On Windows
// every "\" becomes "/" and every ":" becomes "|" (C:\PICS\SUN.GIF gives C|/PICS/SUN.GIF); on
// POSIX it is the absolute path without its leading "/". With no file name it ends with "/".
// "%", "#", "?" and '"' are written as "%25", "%23", "%3F" and "%22", so that the address names
// that very file in a page; every other character stays as it is, blanks included.
QString localFileReference(const QString& directory, const QString& fileName, PathStyle style);

} // namespace state
