#pragma once

#include <QString>

namespace sitebuilder {

// FileExists: true when path names an existing normal file; folders and hidden files do
// not count, and any error counts as false.
bool fileExists(const QString &path);

// BaseName: the part of a path between its last "/" and its last ".": /web/about.htm
// gives about; with no dot it is everything after the last "/"; a path whose
// last dot lies before its last "/" has no base name (empty).
QString baseName(const QString &path);

// Doubled separators collapse, so a destination of "/" gives "/index.htm".
QString collapseDoubleSlash(const QString &path);

} // namespace sitebuilder
