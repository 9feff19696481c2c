/*
 * Reads and writes profile files on disk with the private-profile service's rules, on top of
 * ProfileDocument. readProfileFile checks a file's kind and size before loading it into a
 * document, and writeProfileFile replaces the file atomically with the document's bytes.
 * readProfileString and writeProfileString wrap one read, or one read-change-write, around them,
 * while cutToGbkBytes and profileInteger shape values the way the service returns them.
 */
#include "sitebuilder/core/ProfileService.h"
#include "common/SystemError.h"

#include <QFile>

#include <limits>

#include "common/AtomicFile.h"
#include "common/FileNames.h"
#include "common/GbkText.h"
#include "sitebuilder/core/FileSystem.h"

namespace sitebuilder {

QString cutToGbkBytes(const QString &text, int maxBytes)
{
    const QByteArray bytes = common::encodeGbk(text);
    if (bytes.size() <= maxBytes)
        return text;
    // Whole characters only: never half of a two- or four-byte one.
    qsizetype end = 0;
    // Steps by whole characters: "a中b" is 4 GBK bytes, so with maxBytes 2 the loop stops after
    // "a", since 中 would end at byte 3.
    while (end < bytes.size()) {
        const qsizetype length = common::gbkCharacterLength(bytes, end);
        if (end + length > maxBytes)
            break;
        end += length;
    }
    return common::decodeGbk(bytes.first(end));
}

qint64 profileInteger(const QString &value)
{
    qsizetype i = 0;
    // Any character at or below the space, control characters included, counts as a blank.
    while (i < value.size() && value.at(i).unicode() <= u' ')
        ++i;
    bool negative = false;
    if (i < value.size() && (value.at(i) == u'-' || value.at(i) == u'+'))
        negative = value.at(i++) == u'-';
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max();
    qint64 number = 0;
    for (; i < value.size() && value.at(i) >= u'0' && value.at(i) <= u'9'; ++i) {
        const int digit = value.at(i).unicode() - u'0';
        // Saturates instead of overflowing: once the number would pass the qint64 maximum it stays
        // there, so a long negative value gives minus that maximum.
        number = number > (kLimit - digit) / 10 ? kLimit : number * 10 + digit;
    }
    return negative ? -number : number;
}

common::Outcome readProfileFile(const QString &path, ProfileDocument &document)
{
    // Templates' data.ini may lie in a folder with a GBK name: looked up by
    // the name's own bytes.
    const fs::Kind kind = fs::kindOf(path);
    if (kind == fs::Kind::Missing) {
        document = ProfileDocument();
        return common::Outcome::success();
    }
    // A folder, device or pipe would fail to read, never end, or feed the
    // reader without limit.
    if (kind != fs::Kind::File)
        return common::Outcome::failure(
            QStringLiteral("“%1”不是普通文件，无法读取。").arg(fs::displayPath(path)));
    const qint64 size = fs::sizeOf(path);
    if (size > kLargestProfileFile)
        return common::Outcome::failure(QStringLiteral("文件“%1”有 %2 MB，超过了 %3 MB 的上限，不能读取。")
                                            .arg(fs::displayPath(path))
                                            .arg(size >> 20)
                                            .arg(kLargestProfileFile >> 20));
    QFile file;
    if (common::Outcome opened = common::openForReading(file, path); !opened)
        return common::Outcome::failure(
            QStringLiteral("无法读取文件“%1”：%2").arg(fs::displayPath(path), opened.message()));
    // Reading stops at the limit even if the file grew after its size was checked.
    document = ProfileDocument::fromBytes(file.read(kLargestProfileFile));
    return common::Outcome::success();
}

common::Outcome writeProfileFile(const QString &path, const ProfileDocument &document)
{
    return common::writeFileAtomically(path, document.toBytes());
}

QString readProfileString(const QString &section, const QString &key, const QString &path, int bufferSize)
{
    ProfileDocument document;
    // A file that cannot be read gives the empty text, the same as a missing key.
    if (!readProfileFile(path, document))
        return {};
    const QString value = document.value(section, key);
    // With the default 255, at most 254 GBK bytes remain; a size of 0 or less keeps the whole
    // value.
    return bufferSize > 0 ? cutToGbkBytes(value, bufferSize - 1) : value;
}

common::Outcome writeProfileString(
    const QString &section, const QString &key, const QString &value, const QString &path)
{
    ProfileDocument document;
    // A failed read stops here, so a file that exists but cannot be read is never replaced by one
    // holding only this key.
    if (common::Outcome read = readProfileFile(path, document); !read)
        return read;
    document.setValue(section, key, value);
    return writeProfileFile(path, document);
}

} // namespace sitebuilder
