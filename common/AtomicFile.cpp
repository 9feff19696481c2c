/*
 * Opens a ReplacingFile for the path, writes the content and commits it, returning the first
 * failing step's outcome unchanged.
 */
#include "common/AtomicFile.h"

namespace common {

Outcome writeFileAtomically(
    const QString &path, const QByteArray &content, ReplacingFile::Durability durability)
{
    ReplacingFile file(path, durability);
    if (Outcome opened = file.open(); !opened)
        return opened;
    if (Outcome written = file.write(content); !written)
        return written;
    return file.commit();
}

} // namespace common
