#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "common/Outcome.h"

namespace sitebuilder::fs {

// File operations on paths that may hold names which are not UTF-8: a
// template unpacked from an archive made on Chinese Windows keeps GBK bytes
// in its names. Paths are given in common::fileNameFromBytes' form, which
// keeps every byte, and reach the system byte for byte; Qt's own file
// classes would turn such names into U+FFFD and lose the file.

enum class Kind { Missing, File, Folder, Other };

// What the path names, following links (Other: a device, pipe or socket).
Kind kindOf(const QString &path);
bool isLink(const QString &path);
// The size of the file, following links; -1 when it cannot be read.
qint64 sizeOf(const QString &path);

// The path with every link and "." or ".." resolved; empty when it does not
// exist or a link loops.
QString canonicalPath(const QString &path);

// The names in a folder ("." and ".." left out), sorted as the catalog and
// the template copy want them: without regard to case, then by bytes.
// Fails naming the folder when it cannot be read.
common::Outcome entryNames(const QString &folder, QStringList &names);

// Creates the folder and its missing parents; an existing folder is fine.
common::Outcome makeFolders(const QString &path);

// Copies a file's content over `to` by way of a temporary file beside it that
// is renamed over the target, so a failure leaves no half-written file. The
// temporary file is removed when the program is interrupted. Failures name
// the file concerned.
common::Outcome copyFile(const QString &from, const QString &to);

// True when both files exist and hold the same bytes.
bool sameContent(const QString &a, const QString &b);

// A path for messages: names that are not UTF-8 are shown as GBK, which is
// what such names nearly always are.
QString displayPath(const QString &path);

} // namespace sitebuilder::fs
