#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "launcher/core/FolderListing.h"

namespace {

void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(FolderListing, ListsFoldersFirstWithLinksAndChineseNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("子文件夹")));
    write(dir.filePath(QStringLiteral("a<b>.txt")), "x");
    write(dir.filePath(QStringLiteral("calc.desktop")),
        "[Desktop Entry]\nType=Application\nName=Calc\nName[zh_CN]=计算器\nExec=calc %U\n");

    const QString html = launcher::folderListingHtml(dir.path());
    const qsizetype folder = html.indexOf(QStringLiteral("子文件夹"));
    const qsizetype file = html.indexOf(QStringLiteral("a&lt;b&gt;.txt")); // names are escaped
    ASSERT_GE(folder, 0);
    ASSERT_GE(file, 0);
    EXPECT_LT(folder, file);
    EXPECT_TRUE(html.contains(QStringLiteral("计算器")));
    EXPECT_TRUE(html.contains(
        QUrl::fromLocalFile(dir.filePath(QStringLiteral("calc.desktop"))).toString(QUrl::FullyEncoded)));
}

TEST(FolderListing, SaysWhenTheFolderIsMissing)
{
    EXPECT_TRUE(launcher::folderListingHtml(QStringLiteral("/no/such/电脑工具"))
                    .contains(QStringLiteral("找不到文件夹")));
}

TEST(DesktopEntry, CommandDropsFieldCodesAndFillsInHome)
{
    QTemporaryDir dir;
    struct Case {
        const char *text;
        QStringList command;
    };
    const QString home = QDir::homePath();
    for (const Case &c :
        {Case {"[Desktop Entry]\nType=Application\nExec=gnome-calculator\n", {"gnome-calculator"}},
            Case {"[Desktop Entry]\nType=Application\nExec=viewer --new \"a b\" %F\n",
                {"viewer", "--new", "a b"}},
            Case {"[Desktop Entry]\nType=Application\nExec=xdg-open ~\n", {"xdg-open", home}},
            Case {"[Desktop Entry]\nType=Link\nURL=http://x\n", {}},
            Case {"[Desktop Action new]\nExec=other\n[Desktop Entry]\nType=Application\nExec=main\n",
                {"main"}}}) {
        const QString path = dir.filePath(QStringLiteral("e.desktop"));
        QFile::remove(path);
        write(path, c.text);
        EXPECT_EQ(launcher::desktopEntryCommand(path), c.command) << c.text;
    }
}

} // namespace
