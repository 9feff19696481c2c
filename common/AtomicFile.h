#pragma once

#include <QByteArray>
#include <QString>

#include "common/Outcome.h"
#include "common/ReplacingFile.h"

namespace common {

// Writes the whole content to a temporary file in the target's folder and
// renames it over the target, so a failure part-way never leaves a half
// written file and never destroys the old one. A failure's message names the
// file and the reason in Chinese. By default the content reaches the disk
// before the rename; files that can be made again may leave that to the
// system.
Outcome writeFileAtomically(const QString &path, const QByteArray &content,
    ReplacingFile::Durability durability = ReplacingFile::Durability::FlushToDisk);

} // namespace common
