/*
 * Converts file names between bytes and QString without losing a byte, and reaches the file system
 * through those bytes. fileNameFromBytes walks the valid UTF-8 runs and escapes every other byte;
 * bytesFromFileName undoes this; fileKind and openForReading pass the recovered bytes to stat and
 * open.
 */
#include "common/FileNames.h"
#include "common/SystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at `at`, or 0 when it is not one.
qsizetype validSequence(const QByteArray &b, qsizetype at)
{
    // A position past the end reads as 0, which is outside every allowed range, so a sequence cut
    // short by the end is invalid.
    const auto byte = [&](qsizetype i) { return i < b.size() ? uchar(b.at(i)) : 0; };
    const uchar lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    uchar low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

QString fileNameFromBytes(const QByteArray &bytes)
{
    QString name;
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = validSequence(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        // Flushes the valid run before the bad byte, then escapes it: bytes 61 E9 62 become 'a',
        // U+DCE9, 'b'. Bytes below 0x80 are always valid, so only U+DC80 to U+DCFF ever appear.
        name += QString::fromUtf8(bytes.constData() + runStart, at - runStart);
        name += QChar(char16_t(kEscapeBase + uchar(bytes.at(at))));
        runStart = ++at;
    }
    name += QString::fromUtf8(bytes.constData() + runStart, bytes.size() - runStart);
    return name;
}

QByteArray bytesFromFileName(const QString &name)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        // A proper surrogate pair is skipped whole, so its low half, which may fall in the escape
        // range, is not taken for an escaped byte.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF) {
            bytes += QStringView(name).sliced(runStart, i - runStart).toUtf8();
            bytes += char(c - kEscapeBase);
            runStart = i + 1;
        }
    }
    bytes += QStringView(name).sliced(runStart).toUtf8();
    return bytes;
}

FileKind fileKind(const QString &path)
{
    struct stat info { };
    // Any stat failure, not only a missing name, reads as Missing.
    if (::stat(bytesFromFileName(path).constData(), &info) != 0)
        return FileKind::Missing;
    return S_ISREG(info.st_mode) ? FileKind::Regular : FileKind::Other;
}

Outcome openForReading(QFile &file, const QString &path)
{
    // O_CLOEXEC keeps the descriptor from passing to programs this one starts.
    const int fd = ::open(bytesFromFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Outcome::failure(common::reasonForErrno(errno));
    // With AutoCloseHandle the QFile owns the descriptor once open succeeds; on failure it is
    // still ours and is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Outcome::failure(common::readableReason(file.errorString()));
    }
    return Outcome::success();
}

} // namespace common
