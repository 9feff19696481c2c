#pragma once

#include <QByteArray>
#include <QString>

#include "common/ReplacingFile.h"

namespace common {

// Writes the whole content to a temporary file in the target's folder and
// renames it over the target, so a failure part-way never leaves a half
// written file and never destroys the old one. On failure returns false and
// puts a readable reason into *error (when given). By default the content
// reaches the disk before the rename; files that can be made again may leave
// that to the system.
bool writeFileAtomically(const QString &path, const QByteArray &content, QString *error = nullptr,
    ReplacingFile::Durability durability = ReplacingFile::Durability::FlushToDisk);

} // namespace common
