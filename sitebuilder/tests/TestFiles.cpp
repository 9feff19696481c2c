/*
 * Byte-level helpers for laying out test files and templates. Writes create missing parent
 * folders, reads yield empty bytes when a file cannot be opened, and makeTemplate writes data.ini,
 * main.txt and menuitem.txt as GBK text with CR LF lines.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "common/GbkText.h"

namespace sitebuilder::testfiles {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first so tests can name deep paths directly.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A fatal assertion here ends only this helper; the calling test continues.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A missing file reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray gbk(const QString &text)
{
    return common::encodeGbk(text);
}

QString makeTemplate(const QString &root, const QString &folder, const TemplateFixture &fixture)
{
    const QString dir = root + u'/' + folder;
    QDir().mkpath(dir);
    if (fixture.withDataIni) {
        QString ini = QStringLiteral("[Data]\r\n");
        // An empty name leaves the Name key out entirely.
        if (!fixture.name.isEmpty())
            ini += QStringLiteral("Name=%1\r\n").arg(fixture.name);
        // Author, URL and Description are derived from the folder name, so for folder t the Author
        // value ends in " t".
        ini += QStringLiteral("Author=作者 %1\r\nURL=https://example.org/%1\r\nDescription=说明 %1\r\n")
                   .arg(folder);
        writeBytes(dir + QStringLiteral("/data.ini"), gbk(ini));
    }
    // isNull, not isEmpty: a null string skips the file, while an empty string writes an empty
    // file.
    if (!fixture.mainText.isNull())
        writeBytes(dir + QStringLiteral("/main.txt"), gbk(fixture.mainText));
    if (!fixture.menuItemText.isNull())
        writeBytes(dir + QStringLiteral("/menuitem.txt"), gbk(fixture.menuItemText));
    return dir;
}

} // namespace sitebuilder::testfiles
