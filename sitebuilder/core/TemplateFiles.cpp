#include "sitebuilder/core/TemplateFiles.h"
#include "common/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/AppPaths.h"
#include "common/ReplacingFile.h"

namespace sitebuilder {

namespace {

bool liesInside(const QString &canonicalPath, const QString &canonicalFolder)
{
    return canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + u'/');
}

// Where a template entry leads: itself, or for a link its final target,
// which must exist and lie inside the template.
common::Outcome resolveInside(const QString &root, const QFileInfo &entry, QFileInfo &resolved)
{
    if (!entry.isSymLink()) {
        resolved = entry;
        return common::Outcome::success();
    }
    const QString target = entry.canonicalFilePath();
    if (target.isEmpty())
        return common::Outcome::failure(
            QStringLiteral("模板中的链接“%1”指向不存在的位置或指向自身，无法使用这个模板。")
                .arg(entry.filePath()));
    if (!liesInside(target, root))
        return common::Outcome::failure(QStringLiteral(
            "模板中的链接“%1”指向模板以外的“%2”；为免把模板以外的文件发布出去，不使用这个模板。")
                                            .arg(entry.filePath(), target));
    resolved = QFileInfo(target);
    return common::Outcome::success();
}

common::Outcome notPlain(const QFileInfo &entry)
{
    return common::Outcome::failure(
        QStringLiteral("模板中的“%1”不是普通文件或文件夹（可能是设备或管道），无法使用这个模板。")
            .arg(entry.filePath()));
}

// Depth first, in name order. ancestors holds the real paths of the folders
// being walked, so that a linked folder pointing back up is caught instead
// of walked without end.
common::Outcome listFolder(const QString &root, const QString &folder, const QString &relative,
    QStringList &ancestors, QList<SupportFile> &files)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString path = relative.isEmpty() ? entry.fileName() : relative + u'/' + entry.fileName();
        QFileInfo resolved;
        if (common::Outcome inside = resolveInside(root, entry, resolved); !inside)
            return inside;
        if (resolved.isDir()) {
            const QString real = resolved.canonicalFilePath();
            if (ancestors.contains(real))
                return common::Outcome::failure(
                    QStringLiteral("模板中的链接“%1”指向它所在的文件夹，复制将没有尽头，无法使用这个模板。")
                        .arg(entry.filePath()));
            files.append(SupportFile {QString(), path});
            ancestors.append(real);
            if (common::Outcome listed = listFolder(root, resolved.filePath(), path, ancestors, files);
                !listed)
                return listed;
            ancestors.removeLast();
        } else if (resolved.isFile()) {
            files.append(SupportFile {resolved.filePath(), path});
        } else {
            return notPlain(entry);
        }
    }
    return common::Outcome::success();
}

common::Outcome copyFile(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return common::Outcome::failure(
            QStringLiteral("无法读取模板文件“%1”：%2").arg(from, common::readableReason(in.errorString())));
    // Generated files can be made again, so no flush to disk per file.
    common::ReplacingFile out(to, common::ReplacingFile::Durability::LeaveToSystem);
    if (common::Outcome opened = out.open(); !opened)
        return opened;
    constexpr qint64 kChunk = 1 << 20;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(buffer.data(), kChunk);
        if (got < 0)
            return common::Outcome::failure(QStringLiteral("无法读取模板文件“%1”：%2")
                                                .arg(from, common::readableReason(in.errorString())));
        if (got == 0)
            break;
        if (common::Outcome written = out.write(buffer.constData(), got); !written)
            return written;
    }
    return out.commit();
}

} // namespace

QString templateFilePath(const QString &templateFolder, const QString &fixedName)
{
    const QString exact = common::joinPath(templateFolder, fixedName);
    if (QFileInfo::exists(exact) || QFileInfo(exact).isSymLink())
        return exact;
    const QStringList entries
        = QDir(templateFolder)
              .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(fixedName, Qt::CaseInsensitive) == 0)
            return common::joinPath(templateFolder, entry);
    }
    return exact;
}

common::Outcome checkTemplateFile(const QString &templateFolder, const QString &path)
{
    const QString root = QFileInfo(templateFolder).canonicalFilePath();
    QFileInfo resolved;
    if (common::Outcome inside = resolveInside(root, QFileInfo(path), resolved); !inside)
        return inside;
    return resolved.isFile() ? common::Outcome::success() : notPlain(QFileInfo(path));
}

common::Outcome listSupportFiles(const QString &templateFolder, QList<SupportFile> &files)
{
    files.clear();
    const QString root = QFileInfo(templateFolder).canonicalFilePath();
    const QFileInfo folder(templateFilePath(templateFolder, QStringLiteral("files")));
    if (!folder.exists() && !folder.isSymLink())
        return common::Outcome::success();
    QFileInfo resolved;
    if (common::Outcome inside = resolveInside(root, folder, resolved); !inside)
        return inside;
    if (!resolved.isDir())
        return common::Outcome::failure(
            QStringLiteral("模板中的“%1”应是存放网站文件的文件夹，但它不是文件夹。").arg(folder.filePath()));
    QStringList ancestors {resolved.canonicalFilePath()};
    return listFolder(root, resolved.filePath(), QString(), ancestors, files);
}

common::Outcome copySupportFiles(const QList<SupportFile> &files, const QString &target)
{
    for (const SupportFile &file : files) {
        const QString to = common::joinPath(target, file.relativePath);
        if (file.source.isEmpty()) {
            if (!QDir().mkpath(to))
                return common::Outcome::failure(QStringLiteral("无法创建文件夹“%1”。").arg(to));
        } else if (common::Outcome copied = copyFile(file.source, to); !copied) {
            return copied;
        }
    }
    return common::Outcome::success();
}

} // namespace sitebuilder
