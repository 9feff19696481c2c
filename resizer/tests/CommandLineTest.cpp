/*
 * Exercises the command-line conversion by calling CommandLine::run in-process, with anonymous
 * temporary files standing in for stdout and stderr, and then reading back what was printed and
 * which files appeared in a QTemporaryDir. Before each fixture test a 20 x 10 bitmap named with a
 * space is saved there. The cases cover the "source << target" success line, single bad files that
 * fail with status 1 while the other files still convert, usage errors refused with status 2, name
 * clashes in an output folder, JPEG quality, a name that is not UTF-8 passed through the argc/argv
 * overload, and how modeFor picks a mode from the first arguments.
 */
#include "resizer/core/CommandLine.h"

#include "TestPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace resizer {
namespace {

// Runs the command line in-process, catching what it prints.
struct Printed {
    int status = -1;
    QString out;
    QString err;
};

// Rewinds first because the stream's position is left at the end of what was written. It then
// reads 4096-byte chunks until fread returns 0, closes the stream so the caller must not touch it
// again, and decodes the bytes with the locale's 8-bit encoding.
QString drain(std::FILE *stream)
{
    std::rewind(stream);
    QByteArray bytes;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, stream)) > 0)
        bytes.append(chunk, qsizetype(n));
    std::fclose(stream);
    return QString::fromLocal8Bit(bytes);
}

// std::tmpfile files vanish once drain closes them. "Resizo" is put in front so the list has the
// shape of argv, with the options starting at the second entry.
Printed runCommandLine(const QStringList &arguments)
{
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    Printed run;
    run.status = CommandLine::run(QStringList {"Resizo"} + arguments, out, err);
    run.out = drain(out);
    run.err = drain(err);
    return run;
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The space in the name checks that paths are printed whole, neither split nor quoted.
        m_good = m_dir.filePath("photo one.bmp");
        test::patterned(20, 10).save(m_good, "BMP");
    }
    QTemporaryDir m_dir;
    QString m_good;
};

TEST_F(CommandLineTest, ConvertsAndPrintsOneLinePerFile)
{
    // 50% of the 20 x 10 fixture gives 10 x 5, written beside the source with "_50p" before a .bmp
    // extension.
    const Printed run = runCommandLine({"--scale", "50%", m_good});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, m_good + " << " + m_dir.filePath("photo one_50p.bmp") + "\n");
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_EQ(QImage(m_dir.filePath("photo one_50p.bmp")).size(), QSize(10, 5));
}

TEST_F(CommandLineTest, BadFileIsReportedAndOthersStillConvert)
{
    const QString broken = m_dir.filePath("broken.jpg");
    test::writeBytes(broken, "text");
    const QString missing = m_dir.filePath("missing.jpg");
    // "20" without a percent sign is accepted as 20%. The failing files come before and after the
    // good one, so the order of the error lines follows the order of the arguments.
    const Printed run = runCommandLine({"--scale", "20", broken, m_good, missing});
    // Status 1 means at least one file failed, yet the good file's line is still on stdout.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.count('\n'), 1);
    EXPECT_TRUE(run.out.startsWith(m_good + " << "));
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).startsWith(broken + ": "));
    EXPECT_TRUE(lines.at(1).startsWith(missing + ": "));
    // A source that fails to decode must leave no partial target behind.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("broken_20p.bmp")));
}

TEST_F(CommandLineTest, UnwritableTargetIsReportedAndOthersStillConvert)
{
    // A folder holds the target's name, so that bitmap cannot be written.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("photo one_50p.bmp/inner"));
    const QString other = m_dir.filePath("other.bmp");
    test::patterned(8, 8).save(other, "BMP");
    // m_good comes first and its write fails, and other is still converted afterwards.
    const Printed run = runCommandLine({"--scale", "50", m_good, other});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, other + " << " + m_dir.filePath("other_50p.bmp") + "\n");
    EXPECT_TRUE(run.err.startsWith(m_dir.filePath("photo one_50p.bmp") + ": ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1);
    // The folder standing in the target's place is left as it was, with its contents.
    EXPECT_TRUE(QFileInfo(m_dir.filePath("photo one_50p.bmp/inner")).isDir());
}

TEST_F(CommandLineTest, PipeIsRefusedUnreadAndTheNextFileConverts)
{
    const QString pipe = m_dir.filePath("pipe.jpg");
    // Opening a FIFO for reading blocks until a writer appears, and none ever does. The test can
    // only finish if the pipe is refused without being opened for reading.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const Printed run = runCommandLine({"--scale", "50", pipe, m_good});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith(pipe + ": ")) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(m_good + " << "));
}

// Two sources of the same name from different folders, into one folder:
// both are kept and the clash is said.
TEST_F(CommandLineTest, OutputFolderKeepsBothOfTwoSameNamedSources)
{
    QDir(m_dir.path()).mkpath("one");
    QDir(m_dir.path()).mkpath("two");
    QDir(m_dir.path()).mkpath("out");
    const QString first = m_dir.filePath("one/p.bmp"), second = m_dir.filePath("two/p.bmp");
    test::patterned(20, 10).save(first, "BMP");
    test::patterned(40, 20).save(second, "BMP");
    // "--format png" changes the extension and "--out" sends every target to one folder instead of
    // beside its source.
    const Printed run
        = runCommandLine({"--scale", "50", "--format", "png", "--out", m_dir.filePath("out"), first, second});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(
        QDir(m_dir.filePath("out")).entryList(QDir::Files), (QStringList {"p_50p (2).png", "p_50p.png"}));
    EXPECT_EQ(QImage(m_dir.filePath("out/p_50p.png")).size(), QSize(10, 5));
    EXPECT_EQ(QImage(m_dir.filePath("out/p_50p (2).png")).size(), QSize(20, 10));
    // The clash is reported on stderr even though the status stays 0.
    EXPECT_TRUE(run.err.contains(m_dir.filePath("out/p_50p (2).png"))) << run.err.toStdString();
    // Nothing is written next to the sources once --out is given.
    EXPECT_TRUE(QDir(m_dir.filePath("one")).entryList({"*_50p*"}, QDir::Files).isEmpty());
}

TEST_F(CommandLineTest, JpegOutputTakesTheQualityAsked)
{
    const QString source = m_dir.filePath("q.bmp");
    test::patterned(200, 200).save(source, "BMP");
    qint64 sizes[2] = {};
    int i = 0;
    // Both runs overwrite the same q_50p.jpg (200 x 200 at 50% gives 100 x 100), so each size is
    // read before the next run.
    for (const char *quality : {"30", "95"}) {
        const Printed run
            = runCommandLine({"--format", "jpg", "--quality", quality, "--scale", "50", source});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        sizes[i++] = QFileInfo(m_dir.filePath("q_50p.jpg")).size();
    }
    EXPECT_GT(sizes[0], 0);
    // A lower quality must give a smaller file from the same pixels, and the first run must have
    // written something.
    EXPECT_LT(sizes[0], sizes[1]);
}

// name becomes the suffix of the generated test name.
struct UsageCase {
    const char *name;
    QStringList arguments;
};

class CommandLineUsageTest : public ::testing::TestWithParam<UsageCase> { };

TEST_P(CommandLineUsageTest, IsRefusedWithStatusTwo)
{
    const Printed run = runCommandLine(GetParam().arguments);
    // Status 2 means the arguments themselves were refused, and nothing may reach stdout in that
    // case.
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(run.err.isEmpty());
    EXPECT_TRUE(run.out.isEmpty());
}

// "100%" is refused because it changes nothing, and 150.5 lies above the 150% limit. --quality is
// refused without "--format jpg", as is quality 101, a missing --out folder, or an option with no
// value after it.
INSTANTIATE_TEST_SUITE_P(Usage, CommandLineUsageTest,
    ::testing::Values(UsageCase {"NoFiles", {"--scale", "20%"}}, UsageCase {"NoArguments", {}},
        UsageCase {"HundredPercent", {"--scale", "100%", "/tmp/a.jpg"}},
        UsageCase {"TooLarge", {"--scale", "150.5", "/tmp/a.jpg"}},
        UsageCase {"NoNumber", {"--scale", "big", "/tmp/a.jpg"}},
        UsageCase {"UnknownFormat", {"--scale", "50", "--format", "gif", "/tmp/a.jpg"}},
        UsageCase {"QualityForBitmaps", {"--scale", "50", "--quality", "80", "/tmp/a.jpg"}},
        UsageCase {
            "QualityOutOfRange", {"--scale", "50", "--format", "jpg", "--quality", "101", "/tmp/a.jpg"}},
        UsageCase {"MissingOutputFolder", {"--scale", "50", "--out", "/nonexistent/folder", "/tmp/a.jpg"}},
        UsageCase {"OptionWithoutValue", {"--scale", "50", "--format"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Uses the argc/argv overload so the raw bytes of the name reach the program without first passing
// through a QString.
TEST_F(CommandLineTest, NameThatIsNotUtf8OpensAndKeepsItsBytes)
{
    // "café.bmp" in Latin-1, as an old disk may hold it.
    const QByteArray folder = QFile::encodeName(m_dir.path());
    // The lone byte 0xE9 is not valid UTF-8.
    const QByteArray source = folder + "/caf\xe9.bmp";
    // Renames the fixture bitmap to that name, so the source holds the pixels saved in SetUp.
    ASSERT_EQ(std::rename(QFile::encodeName(m_good).constData(), source.constData()), 0);
    std::string argument = source.toStdString();
    char *argv[] = {const_cast<char *>("Resizo"), const_cast<char *>("--scale"), const_cast<char *>("50"),
        argument.data()};
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    const int status = CommandLine::run(4, argv, out, err);
    std::rewind(out);
    // Zero-filled, with at most 4095 bytes read into it, so the buffer always ends in a NUL for
    // QByteArray(printed).
    char printed[4096] = {};
    std::fread(printed, 1, sizeof printed - 1, out);
    std::fclose(out);
    std::fclose(err);
    EXPECT_EQ(status, 0);
    const QByteArray target = folder + "/caf\xe9_50p.bmp";
    // Compares bytes rather than strings, so the printed source and target must keep the original
    // 0xE9 byte.
    EXPECT_EQ(QByteArray(printed), source + " << " + target + "\n");
    struct stat written { };
    EXPECT_EQ(stat(target.constData(), &written), 0);
    std::remove(target.constData()); // beyond what the temporary folder can name
    std::remove(source.constData());
}

struct ModeCase {
    std::vector<const char *> arguments;
    CommandLine::Mode mode;
};

class CommandLineModeTest : public ::testing::TestWithParam<ModeCase> { };

// Decided before any application object exists: a window asked for without
// a display would abort the program instead of printing its usage.
TEST_P(CommandLineModeTest, FirstArgumentChoosesTheMode)
{
    // Built like the argv of main: the program name first, followed by the case's arguments.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>("Resizo"));
    for (const char *a : GetParam().arguments)
        argv.push_back(const_cast<char *>(a));
    EXPECT_EQ(CommandLine::modeFor(int(argv.size()), argv.data()), GetParam().mode);
}

// No arguments, or Qt's own "-platform" option, keep the window. Options beginning with --scale or
// --format in any order mean convert. "--help", a bare file name, or a single-dash option mean
// usage.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineModeTest,
    ::testing::Values(ModeCase {{}, CommandLine::Mode::Window},
        ModeCase {{"-platform", "offscreen"}, CommandLine::Mode::Window},
        ModeCase {{"--scale", "50", "a.jpg"}, CommandLine::Mode::Convert},
        ModeCase {{"--format", "png", "--scale", "50", "a.jpg"}, CommandLine::Mode::Convert},
        ModeCase {{"--help"}, CommandLine::Mode::Usage}, ModeCase {{"a.jpg"}, CommandLine::Mode::Usage},
        ModeCase {{"-scale", "50"}, CommandLine::Mode::Usage}));

} // namespace
} // namespace resizer
