/*
 * Turns system error numbers and English error texts from the system or Qt into short Chinese
 * reasons, all through one table of known errors. A number is looked up directly; a text is
 * matched exactly against Qt's or strerror's wording, then searched for such wording inside a
 * longer message. Whatever the table lacks gets a general Chinese reason, and the original words
 * are written to standard error. Text that already holds Chinese characters passes through
 * unchanged.
 */
#include "common/SystemError.h"

#include <QFileDevice>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace common {

namespace {

struct KnownReason {
    int errorNumber;
    // Qt's own wording for the few errors it words itself (not translated).
    const char *qtText;
    const char *chinese;
};

// systemReasonWithin returns the first entry whose wording occurs in the text, so the order of
// entries decides between two reasons found in one message.
constexpr KnownReason kKnownReasons[] = {
    {ENOENT, "No such file or directory", "文件或文件夹不存在"},
    {EACCES, "Permission denied", "没有访问权限"},
    {EPERM, nullptr, "不允许此操作"},
    {ENOSPC, "No space left on device", "磁盘空间已满"},
    {EDQUOT, nullptr, "超出了磁盘配额"},
    {EISDIR, nullptr, "这是一个文件夹，不是文件"},
    {ENOTDIR, nullptr, "路径中有一段不是文件夹"},
    {EROFS, nullptr, "磁盘是只读的"},
    {EEXIST, nullptr, "文件已存在"},
    {ENAMETOOLONG, nullptr, "文件名太长"},
    {EIO, nullptr, "读写磁盘时出错"},
    {EMFILE, "Too many open files", "打开的文件太多"},
    {ELOOP, nullptr, "符号链接层数太多"},
    {EBUSY, nullptr, "正被其他程序占用"},
    {ETXTBSY, nullptr, "文件正被占用"},
    {EFBIG, nullptr, "文件太大"},
    {EOVERFLOW, nullptr, "文件太大"},
    {ENXIO, nullptr, "设备不存在或没有连接"},
    {ENODEV, nullptr, "没有这个设备"},
    {ENOMEM, nullptr, "内存不足"},
    {EAGAIN, nullptr, "资源暂时不可用，请稍后再试"},
    {ETIMEDOUT, nullptr, "操作超时"},
    {ECONNREFUSED, nullptr, "连接被拒绝"},
    {EXDEV, nullptr, "不能在不同的磁盘之间移动"},
    {ENOTEMPTY, nullptr, "文件夹不是空的"},
    {EPIPE, nullptr, "连接已断开"},
    {EINVAL, nullptr, "参数无效"},
    {EOPNOTSUPP, nullptr, "不支持此操作"},
};

QString systemWords(int errorNumber)
{
    // Trimmed so a trailing space or newline in strerror's text does not stop a match.
    return QString::fromLocal8Bit(std::strerror(errorNumber)).trimmed();
}

// The user sees the Chinese reason; the system's words go to standard error.
QString reported(const QString &chinese, const QString &original)
{
    std::fprintf(stderr, "%s (%s)\n", chinese.toLocal8Bit().constData(), original.toLocal8Bit().constData());
    return chinese;
}

} // namespace

bool isChineseText(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The CJK Unified Ideographs, CJK Symbols and Punctuation, and Halfwidth and Fullwidth
        // Forms blocks; one such character anywhere is enough, so "网址：x" counts.
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

QString systemReasonWithin(const QString &text)
{
    for (const KnownReason &known : kKnownReasons) {
        // A substring match, so "Could not open: Permission denied" finds the EACCES entry.
        if ((known.qtText && text.contains(QLatin1String(known.qtText), Qt::CaseInsensitive))
            || text.contains(systemWords(known.errorNumber), Qt::CaseInsensitive))
            return QString::fromUtf8(known.chinese);
    }
    return {};
}

QString reasonForErrno(int errorNumber)
{
    for (const KnownReason &known : kKnownReasons) {
        if (known.errorNumber == errorNumber)
            return QString::fromUtf8(known.chinese);
    }
    // A number outside the table shows as "系统错误（错误号 N）" with N the number, and strerror's words go
    // to standard error.
    return reported(QStringLiteral("系统错误（错误号 %1）").arg(errorNumber), systemWords(errorNumber));
}

QString readableReason(const QString &systemText)
{
    const QString text = systemText.trimmed();
    for (const KnownReason &known : kKnownReasons) {
        // Qt's wording compares without case; strerror's wording must match exactly after the
        // trim.
        if ((known.qtText && text.compare(QLatin1String(known.qtText), Qt::CaseInsensitive) == 0)
            || text == systemWords(known.errorNumber))
            return QString::fromUtf8(known.chinese);
    }
    // An empty text stays empty, so the QFileDevice overload can fall back on the error kind.
    if (text.isEmpty() || isChineseText(text))
        return text;
    if (const QString within = systemReasonWithin(text); !within.isEmpty())
        return within;
    // The last resort: a general reason for the user, the original text on standard error.
    return reported(QStringLiteral("发生了系统错误"), text);
}

QString readableReason(const QFileDevice &file)
{
    // Any non-empty errorString is translated first; the error kind is consulted only when that
    // text is empty.
    const QString reason = readableReason(file.errorString());
    if (!reason.isEmpty())
        return reason;
    switch (file.error()) {
    case QFileDevice::NoError:
        // Empty on NoError, so a caller can tell there is no failure to report.
        return {};
    case QFileDevice::ReadError:
        return QStringLiteral("读取文件时出错");
    case QFileDevice::WriteError:
        return QStringLiteral("写入文件时出错");
    case QFileDevice::OpenError:
        return QStringLiteral("无法打开文件");
    default:
        return QStringLiteral("文件操作失败");
    }
}

QString notRegularFileReason()
{
    return QStringLiteral("不是普通文件（可能是管道、设备或套接字）");
}

} // namespace common
