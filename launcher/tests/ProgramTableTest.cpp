#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "launcher/core/ProgramTable.h"

namespace {

using launcher::ProgramEntry;

ProgramEntry entryCalled(const QString &caption)
{
    for (const ProgramEntry &entry : launcher::programTable()) {
        if (entry.caption == caption)
            return entry;
    }
    ADD_FAILURE() << "no entry " << caption.toStdString();
    return {};
}

struct TargetCase {
    const char *caption;
    const char *target;
    bool document;
    int margin;
};

class ProgramTableRows : public ::testing::TestWithParam<TargetCase> { };

TEST_P(ProgramTableRows, TargetsTheInstallLayout)
{
    const TargetCase &c = GetParam();
    const ProgramEntry entry = entryCalled(QString::fromUtf8(c.caption));
    EXPECT_EQ(
        launcher::targetPath(QStringLiteral("/opt/suite"), entry), QStringLiteral("/opt/suite/") + c.target);
    EXPECT_EQ(entry.isDocument, c.document);
    EXPECT_EQ(entry.parkMarginUnits, c.margin);
}

INSTANTIATE_TEST_SUITE_P(Rows, ProgramTableRows,
    ::testing::Values(TargetCase {"Snipsy", "ruzidar/Snipsy", false, 200},
        TargetCase {"Resizo", "Resizo/Resizo", false, 200},
        TargetCase {"Camvigil", "Camvigil/Camvigil", false, 200},
        TargetCase {"Webloom", "Webloom/Webloom", false, 200},
        TargetCase {"Starwander", "Starwander/Starwander", false, 200},
        TargetCase {"Chessline", "Chessline/index.html", true, 0}),
    [](const auto &info) { return std::string(info.param.caption); });

class TargetCheck : public ::testing::Test {
protected:
    QString make(const QString &name, QFile::Permissions permissions)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(permissions);
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(TargetCheck, NamesTheReasonAProgramCannotStart)
{
    const ProgramEntry program = entryCalled(QStringLiteral("Resizo"));
    const QString runnable = make(QStringLiteral("run"), QFile::ReadOwner | QFile::ExeOwner);
    const QString plain = make(QStringLiteral("plain"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(launcher::checkTarget(program, runnable).ok());

    const common::Outcome missing = launcher::checkTarget(program, m_dir.filePath(QStringLiteral("gone")));
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.message().contains(QStringLiteral("找不到程序"))) << missing.message().toStdString();
    EXPECT_TRUE(missing.message().contains(QStringLiteral("Resizo")));

    const common::Outcome notExecutable = launcher::checkTarget(program, plain);
    ASSERT_FALSE(notExecutable.ok());
    EXPECT_TRUE(notExecutable.message().contains(QStringLiteral("没有执行权限")))
        << notExecutable.message().toStdString();

    const common::Outcome folder = launcher::checkTarget(program, m_dir.path());
    ASSERT_FALSE(folder.ok());
    EXPECT_TRUE(folder.message().contains(QStringLiteral("文件夹")));
}

TEST_F(TargetCheck, ADocumentNeedsNoPermissionToRun)
{
    const ProgramEntry page = entryCalled(QStringLiteral("Chessline"));
    EXPECT_TRUE(launcher::checkTarget(page, make(QStringLiteral("index.html"), QFile::ReadOwner)).ok());
    const common::Outcome missing = launcher::checkTarget(page, m_dir.filePath(QStringLiteral("x.html")));
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.message().contains(QStringLiteral("找不到文件")));
}

} // namespace
