/*
 * Wraps POSIX calls so that paths in the byte-keeping file-name form reach the system unchanged:
 * each public function turns its path into bytes and calls stat, lstat, realpath, opendir, mkdir,
 * open or rename directly. Failures come back as Outcome messages that name the path through
 * displayPath and give the errno reason. copyFile pairs a randomly named hidden temporary file
 * with the interrupt cleanup list: the name is listed before the file is created and unlisted once
 * it is renamed or removed, so an interrupted copy leaves nothing behind.
 */
#include "sitebuilder/core/FileSystem.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "common/FileNames.h"
#include "common/GbkText.h"
#include "common/InterruptCleanup.h"
#include "common/SystemError.h"

namespace sitebuilder::fs {

namespace {

// The path as the bytes the system sees; every system call below takes its path through this
// rather than through Qt's own encoding.
QByteArray bytes(const QString &path)
{
    return common::bytesFromFileName(path);
}

// Closes a descriptor on every way out.
struct Descriptor {
    // -1 means there is nothing to close; after closing by hand, set it back to -1 so the
    // destructor does not close the same number again.
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Loops because write may take fewer bytes than asked. EINTR retries the same chunk, and a write
// of zero bytes counts as a failure, so the loop cannot spin forever.
common::Outcome writeAll(int fd, const char *data, qsizetype size, const QString &path)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return common::Outcome::failure(
                QStringLiteral("无法写入文件“%1”：%2").arg(displayPath(path), common::reasonForErrno(errno)));
        data += written;
        size -= written;
    }
    return common::Outcome::success();
}

// The folder holding path: "/a/b" gives "/a", while "/a" (slash at 0) and a name with no slash
// both give "/".
QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString &path)
{
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

} // namespace

// A failing stat gives Missing whatever the reason, including no permission or a link whose target
// is gone.
Kind kindOf(const QString &path)
{
    struct stat info { };
    if (::stat(bytes(path).constData(), &info) != 0)
        return Kind::Missing;
    if (S_ISREG(info.st_mode))
        return Kind::File;
    return S_ISDIR(info.st_mode) ? Kind::Folder : Kind::Other;
}

// lstat does not follow the link, so this is true for a link even when its target is missing.
bool isLink(const QString &path)
{
    struct stat info { };
    return ::lstat(bytes(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

qint64 sizeOf(const QString &path)
{
    struct stat info { };
    return ::stat(bytes(path).constData(), &info) == 0 ? qint64(info.st_size) : -1;
}

QString canonicalPath(const QString &path)
{
    struct Free {
        void operator()(char *text) const { std::free(text); }
    };
    // realpath with a null buffer returns memory from malloc, which the deleter frees; a null
    // result gives an empty string.
    std::unique_ptr<char, Free> resolved(::realpath(bytes(path).constData(), nullptr));
    return resolved ? common::fileNameFromBytes(QByteArray(resolved.get())) : QString();
}

common::Outcome entryNames(const QString &folder, QStringList &names)
{
    names.clear();
    struct CloseFolder {
        void operator()(DIR *dir) const { ::closedir(dir); }
    };
    std::unique_ptr<DIR, CloseFolder> dir(::opendir(bytes(folder).constData()));
    if (!dir)
        return common::Outcome::failure(
            QStringLiteral("无法读取文件夹“%1”：%2").arg(displayPath(folder), common::reasonForErrno(errno)));
    // Names are kept as raw bytes and converted only after readdir is done, so the errno checked
    // after the loop comes from readdir alone.
    QList<QByteArray> raw;
    // readdir returns null both at the end and on error; clearing errno first is what tells the
    // two apart.
    errno = 0;
    while (const dirent *entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            raw.append(name);
    }
    if (errno != 0)
        return common::Outcome::failure(
            QStringLiteral("无法读取文件夹“%1”：%2").arg(displayPath(folder), common::reasonForErrno(errno)));
    for (const QByteArray &name : raw)
        names.append(common::fileNameFromBytes(name));
    // Names equal without regard to case are ordered by their bytes, so "A.htm" and "a.htm" always
    // come out in the same order.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : common::bytesFromFileName(a) < common::bytesFromFileName(b);
    });
    return common::Outcome::success();
}

common::Outcome makeFolders(const QString &path)
{
    if (kindOf(path) == Kind::Folder)
        return common::Outcome::success();
    const QString parent = parentOf(path);
    // parent != path stops the recursion at "/", whose parent is itself.
    if (parent != path && kindOf(parent) != Kind::Folder) {
        if (common::Outcome made = makeFolders(parent); !made)
            return made;
    }
    // EEXIST counts as success only when a folder now stands there, so a folder made meanwhile
    // elsewhere is no error, but a file of that name is.
    if (::mkdir(bytes(path).constData(), 0777) != 0 && !(errno == EEXIST && kindOf(path) == Kind::Folder))
        return common::Outcome::failure(
            QStringLiteral("无法创建文件夹“%1”：%2").arg(displayPath(path), common::reasonForErrno(errno)));
    return common::Outcome::success();
}

common::Outcome copyFile(const QString &from, const QString &to)
{
    Descriptor in;
    in.fd = ::open(bytes(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in.fd < 0)
        return common::Outcome::failure(
            QStringLiteral("无法读取文件“%1”：%2").arg(displayPath(from), common::reasonForErrno(errno)));

    // A hidden name beside the target, so the rename stays in one file
    // system; O_EXCL never writes through a file someone else put there. The
    // mode is the usual one for new files, narrowed by the user's umask.
    const QString folder = parentOf(to);
    QString temporary;
    Descriptor out;
    int ticket = -1;
    // Up to 100 random names are tried; only EEXIST leads to another try, and any other open error
    // fails at once. Example: the target "/site/index.htm" gives a name like
    // "/site/.index.htm.0a1b2c3d.tmp", with the target's name cut to 64 characters.
    for (int attempt = 0; attempt < 100 && out.fd < 0; ++attempt) {
        temporary = folder + QStringLiteral("/.") + nameOf(to).left(64)
            + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // Listed before it exists: an interrupt between creating the file
        // and listing it would otherwise leave it behind.
        ticket = common::interruptCleanup::list(temporary);
        out.fd = ::open(bytes(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (out.fd >= 0)
            break;
        const int error = errno;
        // The name that could not be created is taken off the cleanup list before the next try.
        common::interruptCleanup::unlist(ticket);
        if (error != EEXIST)
            return common::Outcome::failure(
                QStringLiteral("无法写入文件“%1”：%2").arg(displayPath(to), common::reasonForErrno(error)));
    }
    // Reached only when all 100 names already existed.
    if (out.fd < 0)
        return common::Outcome::failure(
            QStringLiteral("无法写入文件“%1”：%2").arg(displayPath(to), common::reasonForErrno(EEXIST)));
    // Used on every failure after the temporary file exists: it removes the file and its listing
    // and leaves the target as it was.
    const auto dropTemporary = [&] {
        ::unlink(bytes(temporary).constData());
        common::interruptCleanup::unlist(ticket);
    };

    // Copies in chunks of 1 MiB, so a large file is never held in memory whole.
    constexpr qsizetype kChunk = 1 << 20;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer.data(), size_t(kChunk));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            dropTemporary();
            return common::Outcome::failure(
                QStringLiteral("无法读取文件“%1”：%2").arg(displayPath(from), common::reasonForErrno(error)));
        }
        if (got == 0)
            break;
        if (common::Outcome written = writeAll(out.fd, buffer.constData(), got, to); !written) {
            dropTemporary();
            return written;
        }
    }
    // Closed before the rename, so that a close error fails the copy instead of being lost in the
    // destructor.
    const int closed = ::close(out.fd);
    out.fd = -1;
    if (closed != 0 || ::rename(bytes(temporary).constData(), bytes(to).constData()) != 0) {
        const int error = errno;
        dropTemporary();
        return common::Outcome::failure(
            QStringLiteral("无法写入文件“%1”：%2").arg(displayPath(to), common::reasonForErrno(error)));
    }
    // After the rename the temporary name no longer exists, so it is only taken off the list.
    common::interruptCleanup::unlist(ticket);
    return common::Outcome::success();
}

bool sameContent(const QString &a, const QString &b)
{
    // Sizes are compared first, so files of different length are never read.
    if (kindOf(a) != Kind::File || kindOf(b) != Kind::File || sizeOf(a) != sizeOf(b))
        return false;
    QFile first;
    QFile second;
    if (!common::openForReading(first, a) || !common::openForReading(second, b))
        return false;
    constexpr qint64 kChunk = 1 << 16;
    for (;;) {
        const QByteArray x = first.read(kChunk);
        const QByteArray y = second.read(kChunk);
        if (x != y)
            return false;
        // The chunks are equal here, so both reads being empty means both files ended together
        // with every chunk matching.
        if (x.isEmpty())
            return true;
    }
}

QString displayPath(const QString &path)
{
    // When decoding the bytes as UTF-8 gives the same text as the byte-keeping form, the path is
    // shown as given; otherwise the bytes are decoded as GBK.
    const QByteArray raw = bytes(path);
    const QString utf8 = common::fileNameFromBytes(raw);
    if (utf8 == QString::fromUtf8(raw))
        return path;
    return common::decodeGbk(raw);
}

} // namespace sitebuilder::fs
