/*
 * Tests the command-line build, both in-process through buildFromProjectFile and by running the
 * distributed Webloom program from SUITE_DIST_DIR with no display. The fixture writes a template
 * named "蓝色" into program/templates and sets up a project with a News page; each test saves it
 * with saveProject before building. The checks cover output matching the wizard's generateSite,
 * failure messages that name the culprit and stay on one line, warnings for absent pages, exit
 * codes and standard error, running without the windows library, and what a terminated build
 * leaves behind.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include "TestFiles.h"
#include "sitebuilder/core/BuildCommand.h"
#include "sitebuilder/core/ProfileService.h"
#include "sitebuilder/core/ProjectFile.h"
#include "sitebuilder/core/SiteGenerator.h"
#include "sitebuilder/core/TemplateCatalog.h"

using namespace sitebuilder;
using namespace sitebuilder::testfiles;

namespace {

class BuildCommandTest : public ::testing::Test {
protected:
    BuildCommandTest()
    {
        // The template holds only the title and menu markers, and each menu item only its name, so
        // a page's bytes are easy to predict.
        m_templateFolder
            = makeTemplate(m_dir.filePath(QStringLiteral("program/templates")), QStringLiteral("blue"),
                TemplateFixture {QStringLiteral("蓝色"), QStringLiteral("<!--Title--><!--MenuItems-->"),
                    QStringLiteral("<!--ItemName-->")});
        m_project.templateName = QStringLiteral("蓝色");
        m_project.title = QStringLiteral("站");
        m_project.destination = m_dir.filePath(QStringLiteral("site"));
        m_project.pages.append(SitePage {QStringLiteral("News"), QStringLiteral("<body>n</body>")});
    }

    // Holds the templates folder in which the build looks up the project's template by its
    // displayed name.
    QString programFolder() const { return m_dir.filePath(QStringLiteral("program")); }
    QString projectPath() const { return m_dir.filePath(QStringLiteral("site.qsp")); }

    QTemporaryDir m_dir;
    QString m_templateFolder;
    SiteProject m_project;
};

TEST_F(BuildCommandTest, RegeneratesTheSiteTheWizardWould)
{
    ASSERT_TRUE(saveProject(m_project, projectPath()));
    // The build is given only the project file and the program folder. The wizard route below gets
    // the template folder directly, and both must write the same bytes.
    ASSERT_TRUE(buildFromProjectFile(projectPath(), programFolder()));
    const QByteArray built = readBytes(m_project.destination + QStringLiteral("/news.htm"));

    m_project.templateFolder = m_templateFolder;
    m_project.destination = m_dir.filePath(QStringLiteral("wizard"));
    ASSERT_TRUE(generateSite(m_project));
    EXPECT_EQ(built, readBytes(m_project.destination + QStringLiteral("/news.htm")));
    // The gbk helper's encoding of the title followed by the CRLF-separated menu item names.
    EXPECT_EQ(built, gbk(QStringLiteral("站首页\r\nNews\r\n\r\n\r\n")));
}

TEST_F(BuildCommandTest, FailuresNameWhatIsWrong)
{
    // Nothing is saved yet, so the build fails and its message names the project path.
    common::Outcome missing = buildFromProjectFile(projectPath(), programFolder());
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.message().contains(projectPath()));

    // An unknown template name fails with that name, and the destination folder is not created.
    m_project.templateName = QStringLiteral("红色");
    ASSERT_TRUE(saveProject(m_project, projectPath()));
    common::Outcome unknown = buildFromProjectFile(projectPath(), programFolder());
    ASSERT_FALSE(unknown);
    EXPECT_TRUE(unknown.message().contains(QStringLiteral("红色")));
    EXPECT_FALSE(QFileInfo::exists(m_project.destination));
}

TEST_F(BuildCommandTest, MessagesStayOnOneLine)
{
    // A name holding an escape sequence, as a hand-edited file may: the
    // refusal names it without letting the terminal act on it.
    m_project.pages[1].name = QStringLiteral("a\x1B[2Jb");
    ASSERT_TRUE(saveProject(m_project, projectPath()));
    QStringList warnings;
    const common::Outcome outcome = buildFromProjectFile(projectPath(), programFolder(), warnings);
    ASSERT_FALSE(outcome);
    // The escape character appears as the text "\x1b", and the raw character is absent.
    EXPECT_TRUE(outcome.message().contains(QStringLiteral("a\\x1b[2Jb"))) << outcome.message().toStdString();
    EXPECT_FALSE(outcome.message().contains(QChar(0x1B)));

    struct Case {
        QString text;
        QString printable;
    };
    const Case cases[] = {{QStringLiteral("a\rb\nc\td"), QStringLiteral("a\\rb\\nc\\td")},
        {QString(QChar(0)) + QStringLiteral("x\x1B[2J"), QStringLiteral("\\0x\\x1b[2J")},
        {QStringLiteral("中\u2028文 ok/\\"), QStringLiteral("中\\u2028文 ok/\\")}};
    for (const Case &c : cases)
        EXPECT_EQ(printableLine(c.text), c.printable);
}

TEST_F(BuildCommandTest, MissingPagesAreWarnedAboutAndTheRestBuilt)
{
    ASSERT_TRUE(saveProject(m_project, projectPath()));
    // The file now claims three pages where fewer exist. The build still succeeds, with one
    // warning naming the range "Page2-Page3".
    ASSERT_TRUE(writeProfileString(
        QStringLiteral("Data"), QStringLiteral("Pages"), QStringLiteral("3"), projectPath()));
    QStringList warnings;
    ASSERT_TRUE(buildFromProjectFile(projectPath(), programFolder(), warnings));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("Page2-Page3")));
    EXPECT_TRUE(QFileInfo::exists(m_project.destination + QStringLiteral("/news.htm")));
}

// The program itself, as scripts use it: no display, exit status and one
// line on standard error.
TEST_F(BuildCommandTest, ProgramBuildsTheSampleSiteWithoutADisplay)
{
    const QString dist = QStringLiteral(SUITE_DIST_DIR);
    const QString program = dist + QStringLiteral("/Webloom/Webloom");
    const TemplateCatalog catalog = fillCatalog(dist + QStringLiteral("/Webloom/templates"));
    ASSERT_FALSE(catalog.isEmpty());
    // Uses the first delivered template so that the real program can find it.
    m_project.templateName = catalog.entries().front().text;
    ASSERT_TRUE(saveProject(m_project, projectPath()));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these the program cannot reach a display or pick a platform plugin, so only a build
    // that needs none can pass.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const auto run = [&](const QStringList &arguments, QByteArray *errors) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        *errors = process.readAllStandardError();
        // -1 stands for a crash, since the exit code means nothing then.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };

    QByteArray errors;
    EXPECT_EQ(run({QStringLiteral("--build"), projectPath()}, &errors), 0) << errors.constData();
    EXPECT_TRUE(QFileInfo(m_project.destination + QStringLiteral("/index.htm")).isFile());
    EXPECT_TRUE(QFileInfo(m_project.destination + QStringLiteral("/news.htm")).isFile());
    EXPECT_FALSE(QDir(m_project.destination + QStringLiteral("/files")).isEmpty());

    // One absent page still exits 0, with exactly one line on standard error.
    ASSERT_TRUE(writeProfileString(
        QStringLiteral("Data"), QStringLiteral("Pages"), QStringLiteral("2"), projectPath()));
    EXPECT_EQ(run({QStringLiteral("--build"), projectPath()}, &errors), 0);
    EXPECT_EQ(errors.count('\n'), 1);
    EXPECT_TRUE(errors.contains("Page2"));

    // A project file that does not exist gives a nonzero exit and one line naming it.
    EXPECT_NE(run({QStringLiteral("--build"), m_dir.filePath(QStringLiteral("none.qsp"))}, &errors), 0);
    EXPECT_EQ(errors.count('\n'), 1);
    EXPECT_TRUE(errors.contains("none.qsp"));
}

struct OptionCase {
    QStringList arguments;
    int exitCode;
    bool usageOnStandardOutput;
};

// Help and mistakes need no display: the usage is printed either way.
TEST(ProgramOptions, HelpAndUnknownOptionsPrintTheUsage)
{
    const QString program = QStringLiteral(SUITE_DIST_DIR) + QStringLiteral("/Webloom/Webloom");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Help exits 0 with the usage on standard output. An unknown option, a bare file, or --build
    // without a path exits 2 with the usage on standard error.
    const OptionCase cases[] = {{{QStringLiteral("--help")}, 0, true}, {{QStringLiteral("-h")}, 0, true},
        {{QStringLiteral("--frobnicate")}, 2, false}, {{QStringLiteral("site.qsp")}, 2, false},
        {{QStringLiteral("--build")}, 2, false}};
    for (const OptionCase &c : cases) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, c.arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        const QByteArray out = process.readAllStandardOutput();
        const QByteArray errors = process.readAllStandardError();
        const std::string which = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(process.exitCode(), c.exitCode) << which;
        EXPECT_TRUE((c.usageOnStandardOutput ? out : errors).contains("Webloom --build")) << which;
    }
}

// The wizard's windows are a library beside the program. A copy of the
// program without it still prints its usage and builds sites (it never
// loads the library for those), and asked for the wizard it says in Chinese
// which library it could not load instead of crashing.
TEST_F(BuildCommandTest, WithoutItsWindowsLibraryTheProgramStillBuildsAndSaysWhatIsMissing)
{
    // The copy sits in a folder without the windows library.
    const QString programCopy = programFolder() + QStringLiteral("/Webloom");
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(SUITE_DIST_DIR) + QStringLiteral("/Webloom/Webloom"), programCopy));
    ASSERT_TRUE(saveProject(m_project, projectPath()));
    const auto run = [&](const QStringList &arguments, QByteArray *output) {
        QProcess process;
        // Merged channels put both streams into one buffer for the checks.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(programCopy, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        *output = process.readAll();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    QByteArray output;
    EXPECT_EQ(run({QStringLiteral("--help")}, &output), 0);
    EXPECT_TRUE(output.contains("Webloom --build")) << output.constData();
    EXPECT_EQ(run({QStringLiteral("--build"), projectPath()}, &output), 0) << output.constData();
    EXPECT_TRUE(QFileInfo(m_project.destination + QStringLiteral("/news.htm")).isFile());
    // No arguments means the wizard, which exits 1 with a message naming the library it could not
    // load.
    EXPECT_EQ(run({}, &output), 1);
    const QString message = QString::fromUtf8(output);
    EXPECT_TRUE(message.contains(QStringLiteral("无法载入"))
        && message.contains(QStringLiteral("libwebloom-windows.so")))
        << output.constData();
}

// Stopped part-way, a build leaves no hidden temporary file in the site.
TEST_F(BuildCommandTest, ATerminatedBuildLeavesNoTemporaryFile)
{
    const QString program = QStringLiteral(SUITE_DIST_DIR) + QStringLiteral("/Webloom/Webloom");
    const QString programCopy = programFolder() + QStringLiteral("/Webloom");
    ASSERT_TRUE(QFile::copy(program, programCopy));
    // Few large pages: each page's temporary file lives long enough to be
    // seen, and the folder stays quick to list.
    const QString body = QStringLiteral("<body>") + QString(1024 * 1024, u'x') + QStringLiteral("</body>");
    for (int i = 0; i < 30; ++i)
        m_project.pages.append(SitePage {QStringLiteral("p%1").arg(i), body});
    ASSERT_TRUE(saveProject(m_project, projectPath()));

    const auto temporaries = [&] {
        // Hidden and system files are included, since the temporary files start with a dot.
        return QDir(m_project.destination)
            .entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    };
    // Wait until a page is being written, then stop the build there. On a
    // busy machine a build may end unseen: a few tries.
    QProcess process;
    bool caught = false;
    // Up to five builds, polling every 200 µs, until a temporary file is seen.
    for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
        process.start(programCopy, {QStringLiteral("--build"), projectPath()});
        ASSERT_TRUE(process.waitForStarted());
        // waitForFinished(0) notices the end of the build; the state alone
        // is not updated without an event loop.
        while (!caught && !process.waitForFinished(0)) {
            caught = !temporaries().isEmpty();
            if (!caught)
                QThread::usleep(200);
        }
    }
    if (!caught)
        GTEST_SKIP() << "every build ended before a page was caught being written";
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(temporaries().isEmpty()) << temporaries().join(u' ').toStdString();
}

} // namespace
