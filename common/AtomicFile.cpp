#include "common/AtomicFile.h"
#include "common/SystemError.h"

namespace common {

bool writeFileAtomically(
    const QString &path, const QByteArray &content, QString *error, ReplacingFile::Durability durability)
{
    ReplacingFile file(path, durability);
    if (file.open() && file.write(content) && file.commit())
        return true;
    if (error)
        *error = common::readableReason(file.errorString());
    return false;
}

} // namespace common
