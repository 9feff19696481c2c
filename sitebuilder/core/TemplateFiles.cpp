#include "sitebuilder/core/TemplateFiles.h"
#include "common/AppPaths.h"
#include "sitebuilder/core/FileSystem.h"

namespace sitebuilder {

// Template paths may hold names that are not UTF-8 (a template unpacked
// from a Windows archive keeps GBK names), so everything here goes through
// fs, which hands the system the names' own bytes.

namespace {

bool liesInside(const QString &canonicalPath, const QString &canonicalFolder)
{
    return canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + u'/');
}

// Where a template entry leads: itself, or for a link its final target,
// which must exist and lie inside the template.
common::Outcome resolveInside(const QString &root, const QString &entry, QString &resolved)
{
    if (!fs::isLink(entry)) {
        resolved = entry;
        return common::Outcome::success();
    }
    const QString target = fs::canonicalPath(entry);
    if (target.isEmpty())
        return common::Outcome::failure(
            QStringLiteral("模板中的链接“%1”指向不存在的位置或指向自身，无法使用这个模板。")
                .arg(fs::displayPath(entry)));
    if (!liesInside(target, root))
        return common::Outcome::failure(QStringLiteral(
            "模板中的链接“%1”指向模板以外的“%2”；为免把模板以外的文件发布出去，不使用这个模板。")
                                            .arg(fs::displayPath(entry), fs::displayPath(target)));
    resolved = target;
    return common::Outcome::success();
}

common::Outcome notPlain(const QString &entry)
{
    return common::Outcome::failure(
        QStringLiteral("模板中的“%1”不是普通文件或文件夹（可能是设备或管道），无法使用这个模板。")
            .arg(fs::displayPath(entry)));
}

// Depth first, in name order. ancestors holds the real paths of the folders
// being walked, so that a linked folder pointing back up is caught instead
// of walked without end.
common::Outcome listFolder(const QString &root, const QString &folder, const QString &relative,
    QStringList &ancestors, QList<SupportFile> &files)
{
    QStringList names;
    if (common::Outcome read = fs::entryNames(folder, names); !read)
        return read;
    for (const QString &name : names) {
        const QString entry = common::joinPath(folder, name);
        const QString path = relative.isEmpty() ? name : relative + u'/' + name;
        QString resolved;
        if (common::Outcome inside = resolveInside(root, entry, resolved); !inside)
            return inside;
        switch (fs::kindOf(resolved)) {
        case fs::Kind::Folder: {
            const QString real = fs::canonicalPath(resolved);
            if (ancestors.contains(real))
                return common::Outcome::failure(
                    QStringLiteral("模板中的链接“%1”指向它所在的文件夹，复制将没有尽头，无法使用这个模板。")
                        .arg(fs::displayPath(entry)));
            files.append(SupportFile {QString(), path});
            ancestors.append(real);
            if (common::Outcome listed = listFolder(root, resolved, path, ancestors, files); !listed)
                return listed;
            ancestors.removeLast();
            break;
        }
        case fs::Kind::File:
            files.append(SupportFile {resolved, path});
            break;
        case fs::Kind::Missing:
            // Listed a moment ago: it went away, or it cannot be looked at.
            return common::Outcome::failure(
                QStringLiteral("无法读取模板中的“%1”，无法使用这个模板。").arg(fs::displayPath(entry)));
        case fs::Kind::Other:
            return notPlain(entry);
        }
    }
    return common::Outcome::success();
}

} // namespace

QString templateFilePath(const QString &templateFolder, const QString &fixedName)
{
    const QString exact = common::joinPath(templateFolder, fixedName);
    if (fs::kindOf(exact) != fs::Kind::Missing || fs::isLink(exact))
        return exact;
    QStringList entries;
    if (!fs::entryNames(templateFolder, entries))
        return exact;
    for (const QString &entry : entries) {
        if (entry.compare(fixedName, Qt::CaseInsensitive) == 0)
            return common::joinPath(templateFolder, entry);
    }
    return exact;
}

common::Outcome checkTemplateFile(const QString &templateFolder, const QString &path)
{
    const QString root = fs::canonicalPath(templateFolder);
    QString resolved;
    if (common::Outcome inside = resolveInside(root, path, resolved); !inside)
        return inside;
    return fs::kindOf(resolved) == fs::Kind::File ? common::Outcome::success() : notPlain(path);
}

common::Outcome listSupportFiles(const QString &templateFolder, QList<SupportFile> &files)
{
    files.clear();
    const QString root = fs::canonicalPath(templateFolder);
    const QString folder = templateFilePath(templateFolder, QStringLiteral("files"));
    if (fs::kindOf(folder) == fs::Kind::Missing && !fs::isLink(folder))
        return common::Outcome::success();
    QString resolved;
    if (common::Outcome inside = resolveInside(root, folder, resolved); !inside)
        return inside;
    if (fs::kindOf(resolved) != fs::Kind::Folder)
        return common::Outcome::failure(
            QStringLiteral("模板中的“%1”应是存放网站文件的文件夹，但它不是文件夹。")
                .arg(fs::displayPath(folder)));
    QStringList ancestors {fs::canonicalPath(resolved)};
    return listFolder(root, resolved, QString(), ancestors, files);
}

common::Outcome copySupportFiles(const QList<SupportFile> &files, const QString &target)
{
    for (const SupportFile &file : files) {
        const QString to = common::joinPath(target, file.relativePath);
        if (common::Outcome done
            = file.source.isEmpty() ? fs::makeFolders(to) : fs::copyFile(file.source, to);
            !done)
            return done;
    }
    return common::Outcome::success();
}

} // namespace sitebuilder
