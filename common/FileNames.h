#pragma once

#include "common/Outcome.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace common {

// File names on this system are bytes, usually but not always UTF-8 (an old
// disk or archive may hold Latin-1 or GBK names). Qt turns the bytes it
// cannot read as UTF-8 into U+FFFD, and such a file can then no longer be
// opened. These keep every byte: valid UTF-8 reads as text, and each byte
// that is not stands for itself as the lone surrogate U+DC80 + byte, which no
// valid name contains. Converting back gives the same bytes again.
QString fileNameFromBytes(const QByteArray &bytes);
QByteArray bytesFromFileName(const QString &name);

enum class FileKind { Missing, Regular, Other };
// What the name refers to, following links: a plain file, nothing, or
// something else (a folder, a pipe, a device).
FileKind fileKind(const QString &path);

// Opens `path`, given as above, for reading into `file`.
Outcome openForReading(QFile &file, const QString &path);

} // namespace common
