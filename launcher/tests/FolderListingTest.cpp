/*
 * Tests the folder listing on a temporary tree holding a subfolder, a plain file, a desktop entry
 * and three symbolic links, two of which lead outside it. It then covers launch plans for desktop
 * entries, the entries delivered in the tools folder, and how an Exec line becomes a command. The
 * fixture builds the tree anew for each test. folderEntries is called with the folder to list and
 * the top folder it may not leave.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "launcher/core/FolderListing.h"

namespace {

void write(const QString &path, const QByteArray &text)
{
    // A failed ASSERT here returns only from this helper; the calling test keeps running with the
    // file unwritten.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

using launcher::FolderAction;
using launcher::FolderEntry;

QStringList names(const QList<FolderEntry> &entries)
{
    QStringList out;
    for (const FolderEntry &entry : entries)
        out << entry.name;
    return out;
}

// The pointer points into entries and is valid only while that list lives.
const FolderEntry *find(const QList<FolderEntry> &entries, const QString &name)
{
    for (const FolderEntry &entry : entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

class FolderListing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkpath also creates m_root itself, which exists only from here on.
        ASSERT_TRUE(QDir(m_root).mkpath(QStringLiteral("子文件夹/更深")));
        write(m_root + QStringLiteral("/b.txt"), "x");
        // The listing shows Name[zh_CN], so this entry appears as 计算器 rather than Calc.
        write(m_root + QStringLiteral("/calc.desktop"),
            "[Desktop Entry]\nType=Application\nName=Calc\nName[zh_CN]=计算器\nIcon=accessories-calculator\n"
            "Exec=calc %U\n");
        write(m_outside.filePath(QStringLiteral("secret.txt")), "x");
        // Links: one to a folder outside, one to a file outside, one inside.
        ASSERT_TRUE(QFile::link(m_outside.path(), m_root + QStringLiteral("/外面")));
        ASSERT_TRUE(
            QFile::link(m_outside.filePath(QStringLiteral("secret.txt")), m_root + QStringLiteral("/z.txt")));
        ASSERT_TRUE(QFile::link(m_root + QStringLiteral("/子文件夹"), m_root + QStringLiteral("/近路")));
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_outside;
    // m_root is declared after m_dir, so m_dir already exists when this initializer runs.
    QString m_root = m_dir.filePath(QStringLiteral("电脑工具"));
};

TEST_F(FolderListing, ListsFoldersFirstWithChineseNamesAndNoWayUpAtTheTop)
{
    const QList<FolderEntry> entries = launcher::folderEntries(m_root, m_root);
    // Folders, including links to folders, come before files. The desktop entry is sorted by its
    // shown name. There is no Up entry because the listed folder is the top itself.
    EXPECT_EQ(names(entries), QStringList({"外面", "子文件夹", "近路", "b.txt", "计算器", "z.txt"}));
    const FolderEntry *calc = find(entries, QStringLiteral("计算器"));
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->kind, FolderEntry::Kind::LauncherEntry);
    EXPECT_EQ(calc->iconName, QStringLiteral("accessories-calculator"));
    EXPECT_EQ(calc->path, m_root + QStringLiteral("/calc.desktop"));
}

// A link leading out of the folder must not turn the view into a browser
// of the whole disk: it is shown, and opened with the default handler.
TEST_F(FolderListing, WhatAClickDoesOnEachKindOfEntry)
{
    const QList<FolderEntry> entries = launcher::folderEntries(m_root, m_root);
    const struct {
        const char *name;
        bool outside;
        FolderAction action;
    } cases[] = {{"外面", true, FolderAction::Open}, {"z.txt", true, FolderAction::Open},
        {"近路", false, FolderAction::Browse}, {"子文件夹", false, FolderAction::Browse},
        {"b.txt", false, FolderAction::Open}, {"计算器", false, FolderAction::Run}};
    // Links leading outside are opened, not browsed. Folders inside are browsed, plain files are
    // opened and desktop entries are run.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FolderEntry *entry = find(entries, QString::fromUtf8(c.name));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->leadsOutside, c.outside);
        EXPECT_EQ(launcher::actionFor(*entry), c.action);
    }
}

TEST_F(FolderListing, ASubfolderOffersTheWayUpAndOnlyInside)
{
    const QString sub = m_root + QStringLiteral("/子文件夹");
    const QList<FolderEntry> entries = launcher::folderEntries(sub, m_root);
    ASSERT_FALSE(entries.isEmpty());
    // Below the top, the first entry is Up. It points to the parent folder and is browsed like any
    // folder inside.
    EXPECT_EQ(entries.first().kind, FolderEntry::Kind::Up);
    EXPECT_EQ(entries.first().path, m_root);
    EXPECT_EQ(launcher::actionFor(entries.first()), FolderAction::Browse);
    EXPECT_EQ(names(entries).mid(1), QStringList({"更深"}));
    EXPECT_TRUE(launcher::liesInside(sub + QStringLiteral("/更深"), m_root));
    // 外面 sits directly under m_root by path, yet liesInside refuses it because its link leads
    // outside.
    EXPECT_FALSE(launcher::liesInside(m_root + QStringLiteral("/外面"), m_root));
}

TEST_F(FolderListing, AMissingFolderListsNothing)
{
    // A folder that does not exist yields an empty list, without even an Up entry.
    EXPECT_TRUE(launcher::folderEntries(QStringLiteral("/no/such/电脑工具"), m_root).isEmpty());
}

struct PlanCase {
    const char *name;
    const char *text;
    bool executable;
    // problemPart is a piece of the expected message, or nullptr when the entry must run.
    const char *problemPart; // nullptr: it runs
};

class LauncherEntryPlan : public ::testing::TestWithParam<PlanCase> { };

TEST_P(LauncherEntryPlan, RunsOnlyExecutableEntriesOfInstalledPrograms)
{
    QTemporaryDir dir;
    // A program of our own on the search path.
    const QString bin = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bin")));
    write(bin + QStringLiteral("/tool"), "#!/bin/sh\n");
    // The program is executable by its owner only. It is found through the search folders passed
    // to planLauncherEntry, not through PATH.
    QFile::setPermissions(bin + QStringLiteral("/tool"), QFile::ReadOwner | QFile::ExeOwner);
    const QString path = dir.filePath(QStringLiteral("entry.desktop"));
    write(path, GetParam().text);
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (GetParam().executable)
        permissions |= QFile::ExeOwner;
    QFile::setPermissions(path, permissions);

    // With {bin} as the only search folder, "tool" resolves to bin/tool, and the %U field code is
    // dropped from the arguments.
    const launcher::LaunchPlan plan = launcher::planLauncherEntry(path, {bin});
    if (!GetParam().problemPart) {
        EXPECT_TRUE(plan.problem.isEmpty()) << plan.problem.toStdString();
        EXPECT_EQ(plan.program, bin + QStringLiteral("/tool"));
        EXPECT_EQ(plan.arguments, QStringList({"--go"}));
    } else {
        EXPECT_TRUE(plan.program.isEmpty());
        EXPECT_TRUE(plan.problem.contains(QString::fromUtf8(GetParam().problemPart)))
            << plan.problem.toStdString();
    }
}

// Each case is named by its name field, so a failure says which entry failed.
INSTANTIATE_TEST_SUITE_P(Entries, LauncherEntryPlan,
    ::testing::Values(
        PlanCase {"runs", "[Desktop Entry]\nType=Application\nName=T\nExec=tool --go %U\n", true, nullptr},
        PlanCase {"notExecutable", "[Desktop Entry]\nType=Application\nName=T\nExec=tool --go\n", false,
            "没有执行权限"},
        PlanCase {"missingWithPackage",
            "[Desktop Entry]\nType=Application\nName[zh_CN]=计算器\nExec=gnome-calculator\n"
            "X-Debian-Package=gnome-calculator\n",
            true, "Debian 软件包 gnome-calculator"},
        PlanCase {"missing", "[Desktop Entry]\nType=Application\nName=T\nExec=no-such-tool-here\n", true,
            "没有安装程序 no-such-tool-here"},
        PlanCase {"notAProgram", "[Desktop Entry]\nType=Link\nName=Site\nURL=http://127.0.0.1/\n", true,
            "不是程序的启动文件"}),
    [](const auto &info) { return std::string(info.param.name); });

// Every entry delivered in the tools folder runs (it is marked executable)
// and names the package of its program.
TEST(DeliveredTools, AreExecutableAndNameTheirPackage)
{
    // SUITE_SOURCE_DIR comes from the build, so these are the entries delivered in the source
    // tree.
    const QDir tools(QStringLiteral(SUITE_SOURCE_DIR "/data/电脑工具"));
    const QStringList files = tools.entryList({QStringLiteral("*.desktop")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString path = tools.filePath(file);
        EXPECT_TRUE(QFileInfo(path).isExecutable());
        // With /nonexistent as the only search folder no program is found. Each plan must
        // therefore fail with a message naming its Debian package.
        const launcher::LaunchPlan plan = launcher::planLauncherEntry(path, {QStringLiteral("/nonexistent")});
        EXPECT_TRUE(plan.problem.contains(QStringLiteral("Debian 软件包"))) << plan.problem.toStdString();
    }
}

TEST(DesktopEntry, CommandDropsFieldCodesAndFillsInHome)
{
    QTemporaryDir dir;
    struct Case {
        const char *text;
        QStringList command;
    };
    const QString home = QDir::homePath();
    // Field codes such as %F vanish, quotes group "a b" into one argument, and ~ becomes the home
    // folder. A Link entry has no command. Only the [Desktop Entry] group counts, not a [Desktop
    // Action] group before it.
    for (const Case &c :
        {Case {"[Desktop Entry]\nType=Application\nExec=gnome-calculator\n", {"gnome-calculator"}},
            Case {"[Desktop Entry]\nType=Application\nExec=viewer --new \"a b\" %F\n",
                {"viewer", "--new", "a b"}},
            Case {"[Desktop Entry]\nType=Application\nExec=xdg-open ~\n", {"xdg-open", home}},
            Case {"[Desktop Entry]\nType=Link\nURL=http://x\n", {}},
            Case {"[Desktop Action new]\nExec=other\n[Desktop Entry]\nType=Application\nExec=main\n",
                {"main"}}}) {
        const QString path = dir.filePath(QStringLiteral("e.desktop"));
        // Each case writes a new file at the same path.
        QFile::remove(path);
        write(path, c.text);
        EXPECT_EQ(launcher::desktopEntryCommand(path), c.command) << c.text;
    }
}

} // namespace
