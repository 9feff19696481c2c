#include "sitebuilder/core/ProfileService.h"

#include <QFile>
#include <QFileInfo>

#include "common/AtomicFile.h"
#include "common/GbkText.h"

namespace sitebuilder {

QString cutToGbkBytes(const QString &text, int maxBytes)
{
    const QByteArray bytes = common::encodeGbk(text);
    if (bytes.size() <= maxBytes)
        return text;
    // Whole characters only: never half of a two- or four-byte one.
    qsizetype end = 0;
    while (end < bytes.size()) {
        const qsizetype length = common::gbkCharacterLength(bytes, end);
        if (end + length > maxBytes)
            break;
        end += length;
    }
    return common::decodeGbk(bytes.first(end));
}

common::Outcome readProfileFile(const QString &path, ProfileDocument &document)
{
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        document = ProfileDocument();
        return common::Outcome::success();
    }
    if (!file.open(QIODevice::ReadOnly))
        return common::Outcome::failure(QStringLiteral("无法读取文件“%1”：%2").arg(path, file.errorString()));
    document = ProfileDocument::fromBytes(file.readAll());
    return common::Outcome::success();
}

common::Outcome writeProfileFile(const QString &path, const ProfileDocument &document)
{
    QString error;
    if (!common::writeFileAtomically(path, document.toBytes(), &error))
        return common::Outcome::failure(QStringLiteral("无法写入文件“%1”：%2").arg(path, error));
    return common::Outcome::success();
}

QString ReadProfileString(const QString &section, const QString &key, const QString &path, int bufferSize)
{
    ProfileDocument document;
    if (!readProfileFile(path, document))
        return {};
    const QString value = document.value(section, key);
    return bufferSize > 0 ? cutToGbkBytes(value, bufferSize - 1) : value;
}

common::Outcome WriteProfileString(
    const QString &section, const QString &key, const QString &value, const QString &path)
{
    ProfileDocument document;
    if (common::Outcome read = readProfileFile(path, document); !read)
        return read;
    document.setValue(section, key, value);
    return writeProfileFile(path, document);
}

} // namespace sitebuilder
