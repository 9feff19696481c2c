#include "common/SystemError.h"

#include <QFileDevice>

#include <cerrno>
#include <cstring>

namespace common {

namespace {

struct KnownReason {
    int errorNumber;
    // Qt's own wording for the few errors it words itself (not translated).
    const char *qtText;
    const char *chinese;
};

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
    {EBUSY, nullptr, "文件正被占用"},
    {ETXTBSY, nullptr, "文件正被占用"},
    {EFBIG, nullptr, "文件太大"},
};

QString systemWords(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber)).trimmed();
}

} // namespace

QString reasonForErrno(int errorNumber)
{
    for (const KnownReason &known : kKnownReasons) {
        if (known.errorNumber == errorNumber)
            return QString::fromUtf8(known.chinese);
    }
    return systemWords(errorNumber);
}

QString readableReason(const QString &systemText)
{
    const QString text = systemText.trimmed();
    for (const KnownReason &known : kKnownReasons) {
        if ((known.qtText && text.compare(QLatin1String(known.qtText), Qt::CaseInsensitive) == 0)
            || text == systemWords(known.errorNumber))
            return QString::fromUtf8(known.chinese);
    }
    return text;
}

QString readableReason(const QFileDevice &file)
{
    const QString reason = readableReason(file.errorString());
    if (!reason.isEmpty())
        return reason;
    switch (file.error()) {
    case QFileDevice::NoError:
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
