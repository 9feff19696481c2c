#include "common/AtomicFile.h"

namespace common {

bool writeFileAtomically(
    const QString &path, const QByteArray &content, QString *error, ReplacingFile::Durability durability)
{
    ReplacingFile file(path, durability);
    if (file.open() && file.write(content) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace common
