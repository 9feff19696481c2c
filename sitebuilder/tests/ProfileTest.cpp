/*
 * Checks the profile service on INI-style files kept as GBK: where writeProfileString puts a key,
 * how readProfileString trims, unquotes and cuts a value, how profileInteger reads a number, and
 * which files are refused. Each parameterised case writes its starting text as GBK into its own
 * temporary directory, calls the service, and compares either the raw file bytes or the returned
 * string, so line ends and encoding are checked too. Further tests cover a UTF-8 file with its
 * mark, bytes GBK cannot decode, oversized or non-file paths, missing files, and a document with
 * thousands of sections.
 */
#include <QFile>
#include <QTemporaryDir>

#include <limits>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "sitebuilder/core/ProfileService.h"

using namespace sitebuilder;
using namespace sitebuilder::testfiles;

namespace {

// One write: the file text before (written as GBK), the section, key and value passed in, and the
// whole file text expected afterwards.
struct WriteCase {
    const char *name;
    const char *before; // nullptr: no file yet
    const char *section;
    const char *key;
    const char *value;
    const char *after;
};

class ProfileWrite : public ::testing::TestWithParam<WriteCase> { };

// A fresh temporary directory per case means a null before really leaves no file when the write
// happens. The whole file is compared, not just the key, so order, line ends and untouched lines
// all count.
TEST_P(ProfileWrite, ChangesTheFileAsTheServiceDoes)
{
    const WriteCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    if (c.before)
        writeBytes(path, gbk(QString::fromUtf8(c.before)));
    ASSERT_TRUE(writeProfileString(
        QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value), path));
    EXPECT_EQ(readBytes(path), gbk(QString::fromUtf8(c.after)));
}

// Cases are named after their name field in test output. In NewKeyEndsItsSection, z goes right
// after x=1, the last key of [A], and before the blank line ahead of [B]. In
// RepeatedSectionIgnored, only the first [D] is matched, ignoring case, so T is added there while
// T=2 under [d] is left alone.
INSTANTIATE_TEST_SUITE_P(Rules, ProfileWrite,
    ::testing::Values(
        WriteCase {"CreatedOnFirstWrite", nullptr, "Data", "Title", "x", "[Data]\r\nTitle=x\r\n"},
        WriteCase {
            "ReplacedInPlace", "[Data]\r\nA=1\r\nB=2\r\n", "Data", "A", "9", "[Data]\r\nA=9\r\nB=2\r\n"},
        WriteCase {"NamesIgnoreCase", "[data]\r\ntitle=1\r\n", "DATA", "Title", "2", "[data]\r\ntitle=2\r\n"},
        WriteCase {"NewKeyEndsItsSection", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "a", "z", "3",
            "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase {"NewSectionEndsTheFile", "[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        WriteCase {"UnfinishedLastLine", "[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        WriteCase {"LfFileBecomesCrLf", ";note\n[A]\nx=1\n", "A", "x", "2", ";note\r\n[A]\r\nx=2\r\n"},
        WriteCase {"RepeatedSectionIgnored", "[D]\r\nA=1\r\n[E]\r\n[d]\r\nT=2\r\n", "D", "T", "3",
            "[D]\r\nA=1\r\nT=3\r\n[E]\r\n[d]\r\nT=2\r\n"},
        WriteCase {"LineBreaksInAValueBecomeBlanks", "[D]\r\nT=1\r\n", "D", "T", "a\r\n[X]\nb\rc",
            "[D]\r\nT=a [X] b c\r\n"},
        WriteCase {"ChineseAsGbk", "[数据]\r\n标题=旧\r\n", "数据", "标题", "我的网站",
            "[数据]\r\n标题=我的网站\r\n"},
        // Values reading would change go inside quotes, which reading removes.
        WriteCase {"BlanksAtTheEndsAreQuoted", "[D]\r\nT=1\r\n", "D", "T", "  \"Best\" site \"ever\"  ",
            "[D]\r\nT=\"  \"Best\" site \"ever\"  \"\r\n"},
        WriteCase {"QuotePairIsQuoted", nullptr, "D", "T", "'a'", "[D]\r\nT=\"'a'\"\r\n"},
        WriteCase {"InnerQuotesStayBare", nullptr, "D", "T", "\"Best\" site", "[D]\r\nT=\"Best\" site\r\n"},
        // Files the platform's reader takes apart otherwise than line by
        // CR LF: the write lands where that reader looks.
        WriteCase {"CrOnlyLineEnds", "[D]\rA=1\rT=2\r", "D", "T", "3", "[D]\r\nA=1\r\nT=3\r\n"},
        WriteCase {"KeyWithoutEqualsIsTheKey", "[D]\r\nT\r\nT=2\r\n", "D", "T", "3", "[D]\r\nT=3\r\nT=2\r\n"},
        WriteCase {
            "UnclosedHeaderIsNoSection", "[D\r\nT=1\r\n", "D", "T", "2", "[D\r\nT=1\r\n[D]\r\nT=2\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// One read: the file text, the section and key asked for, the buffer size passed to the read, and
// the string expected back. With 255 the value is cut to 254 bytes, and kWholeValue asks for the
// value uncut.
struct ReadCase {
    const char *name;
    const char *file;
    const char *section;
    const char *key;
    int buffer;
    QString expected;
};

class ProfileRead : public ::testing::TestWithParam<ReadCase> { };

TEST_P(ProfileRead, ReturnsTheValueAsTheServiceDoes)
{
    const ReadCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    writeBytes(path, gbk(QString::fromUtf8(c.file)));
    EXPECT_EQ(readProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), path, c.buffer),
        c.expected);
}

// 300 ASCII bytes, more than a 255 buffer takes, so the cut and uncut reads differ.
const std::string kLongAscii = "[D]\r\nT=" + std::string(300, 'a') + "\r\n";
// Written as GBK, the value is "a" plus 130 two-byte characters, 261 bytes in all. At 254 bytes, 1
// + 126 × 2 = 253 fit, and the 127th character would need bytes 254 and 255, so the read keeps 126
// of them rather than half a character.
const std::string kLongChinese = [] {
    std::string s = "[D]\r\nT=a";
    for (int i = 0; i < 130; ++i)
        s += "中";
    return s + "\r\n";
}();

// In QuotesInsideBlanksKeepTheirBlanks, the blanks outside the quotes go first and then the quote
// pair, leaving " a ". In UnmatchedQuotesStay, a double quote and a single quote are no pair, so
// both stay.
INSTANTIATE_TEST_SUITE_P(Rules, ProfileRead,
    ::testing::Values(
        ReadCase {"BlanksDropped", "[D]\r\nT =  \tvalue x \t\r\n", "D", "T", 255, QStringLiteral("value x")},
        ReadCase {"DoubleQuotesStripped", "[D]\r\nT=\"quoted\"\r\n", "D", "T", 255, QStringLiteral("quoted")},
        ReadCase {"SingleQuotesStripped", "[D]\r\nT='q'\r\n", "D", "T", 255, QStringLiteral("q")},
        ReadCase {"QuotesInsideBlanksKeepTheirBlanks", "[D]\r\nT= \" a \" \r\n", "D", "T", 255,
            QStringLiteral(" a ")},
        ReadCase {"UnmatchedQuotesStay", "[D]\r\nT=\"a'\r\n", "D", "T", 255, QStringLiteral("\"a'")},
        ReadCase {"NamesIgnoreCase", "[dAtA]\r\ntItLe=v\r\n", "DATA", "Title", 255, QStringLiteral("v")},
        ReadCase {"FirstOfTwoKeys", "[D]\r\nT=1\r\nT=2\r\n", "D", "T", 255, QStringLiteral("1")},
        ReadCase {"KeyOfAnotherSection", "[A]\r\nT=1\r\n[D]\r\nU=2\r\n", "D", "T", 255, QString()},
        ReadCase {"OnlyTheFirstOfTwoSections", "[D]\r\nA=1\r\n[d]\r\nT=2\r\n", "D", "T", 255, QString()},
        ReadCase {"MissingSection", "[A]\r\nT=1\r\n", "D", "T", 255, QString()},
        ReadCase {"ValueMayHoldEquals", "[D]\r\nT=a=b\r\n", "D", "T", 255, QStringLiteral("a=b")},
        ReadCase {
            "Chinese", "[数据]\r\n标题=我的 网站\r\n", "数据", "标题", 255, QStringLiteral("我的 网站")},
        ReadCase {"CutTo254Bytes", kLongAscii.c_str(), "D", "T", 255, QString(254, u'a')},
        ReadCase {"CutNeverSplitsACharacter", kLongChinese.c_str(), "D", "T", 255,
            QStringLiteral("a") + QString(126, u'中')},
        ReadCase {"WholeValueUncut", kLongAscii.c_str(), "D", "T", kWholeValue, QString(300, u'a')},
        ReadCase {"CrOnlyLineEnds", "[D]\rA=1\rT=2\r", "D", "T", 255, QStringLiteral("2")},
        ReadCase {"LoneCrEndsALine", "[D]\r\nA=1\rT=2\r\n", "D", "T", 255, QStringLiteral("2")},
        ReadCase {"KeyWithoutEqualsIsEmpty", "[D]\r\nT\r\nT=2\r\n", "D", "T", 255, QString()},
        ReadCase {"UnclosedHeaderIsNoSection", "[D\r\nT=1\r\n", "D", "T", 255, QString()},
        // 沒 is 9B 5D in GBK: its second byte is "]", yet it closes nothing.
        ReadCase {
            "BracketAsSecondByteOfACharacter", "[D]\r\n[沒\r\nT=1\r\n", "D", "T", 255, QStringLiteral("1")}),
    [](const auto &info) { return std::string(info.param.name); });

// Bytes a text table cannot hold: a byte-order mark, NUL.
TEST(ProfileService, ByteOrderMarkIsIgnoredAndValuesStopAtNul)
{
    // A file as raw bytes, since some cases hold text the GBK helper cannot produce.
    struct Case {
        QByteArray file;
        QString expected;
    };
    // The lengths 15 and 17 are passed so that the bytes after the NUL stay in the file; the value
    // still ends at the NUL, even inside quotes, which leaves the opening quote unmatched and so
    // kept.
    const Case cases[] = {
        {QByteArray("\xEF\xBB\xBF[D]\r\nT=\xE5\x80\xBC\r\n"), QStringLiteral("值")},
        {QByteArray("[D]\r\nT=ab\0cd\r\n", 15), QStringLiteral("ab")},
        {QByteArray("[D]\r\nT=\"ab\0cd\"\r\n", 17), QStringLiteral("\"ab")},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    for (const Case &c : cases) {
        writeBytes(path, c.file);
        EXPECT_EQ(readProfileString(QStringLiteral("D"), QStringLiteral("T"), path), c.expected)
            << c.file.toStdString();
    }
    // Saved back as it came: UTF-8 with its mark.
    writeBytes(path, "\xEF\xBB\xBF[D]\r\nT=\xE5\x80\xBC\r\n");
    // Adding key U to a UTF-8 file must keep the mark and write the file as UTF-8, not re-encode
    // it as GBK.
    ASSERT_TRUE(writeProfileString(QStringLiteral("D"), QStringLiteral("U"), QStringLiteral("x"), path));
    EXPECT_EQ(readBytes(path), QByteArray("\xEF\xBB\xBF[D]\r\nT=\xE5\x80\xBC\r\nU=x\r\n"));
}

struct IntegerCase {
    const char *value;
    qint64 expected;
};

TEST(ProfileService, IntegersAreTheLeadingNumber)
{
    // Leading blanks and a sign are accepted, and reading stops at the first non-digit, so "3.0"
    // gives 3 and "0x1" gives 0. A number too large for qint64 gives its largest value instead of
    // wrapping.
    const IntegerCase cases[] = {{"3", 3}, {"3abc", 3}, {"3.0", 3}, {"3 pages", 3}, {" +7", 7}, {"-3", -3},
        {"abc", 0}, {"", 0}, {"0x1", 0}, {"99999999999999999999999", std::numeric_limits<qint64>::max()}};
    for (const IntegerCase &c : cases)
        EXPECT_EQ(profileInteger(QString::fromUtf8(c.value)), c.expected) << c.value;
}

TEST(ProfileService, FilesThatAreNoPlainFilesOrTooLargeAreRefused)
{
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.ini"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over kLargestProfileFile is enough to be refused.
    ASSERT_TRUE(file.resize(kLargestProfileFile + 1)); // sparse: no disk space used
    file.close();
    // The directory itself is the second path. Both refusals must fail and name the path.
    for (const QString &path : {large, dir.path()}) {
        ProfileDocument document;
        const common::Outcome outcome = readProfileFile(path, document);
        ASSERT_FALSE(outcome) << path.toStdString();
        EXPECT_TRUE(outcome.message().contains(path));
    }
}

TEST(ProfileService, ManySectionsAreEachFoundByName)
{
    // Thousands of sections, each found through the index (the time this
    // takes is measured by the site builder's bench).
    QByteArray file;
    constexpr int kSections = 5000;
    for (int i = 1; i <= kSections; ++i)
        file += "[Page" + QByteArray::number(i) + "]\r\nName=n\r\nContent=c\r\n";
    ProfileDocument document = ProfileDocument::fromBytes(file);
    // i runs 1, 8, 15, … up to 4999 (1 + 7 × 714), so all three sections checked below were
    // changed. The lower-case lookups show that matching ignores case.
    for (int i = 1; i <= kSections; i += 7)
        document.setValue(
            QStringLiteral("Page%1").arg(i), QStringLiteral("Content"), QStringLiteral("d%1").arg(i));
    for (int i : {1, 8, 4999}) {
        EXPECT_EQ(document.value(QStringLiteral("page%1").arg(i), QStringLiteral("content")),
            i % 7 == 1 ? QStringLiteral("d%1").arg(i) : QStringLiteral("c"))
            << i;
    }
    // The last section was never changed and still reads its original Name.
    EXPECT_EQ(
        document.value(QStringLiteral("Page%1").arg(kSections), QStringLiteral("Name")), QStringLiteral("n"));
}

TEST(ProfileService, MissingFileReadsEmptyAndUnwritableFileIsReported)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/file.ini"));
    // A missing file reads as empty rather than failing, but writing into a folder that does not
    // exist fails and names the path.
    EXPECT_EQ(readProfileString(QStringLiteral("D"), QStringLiteral("T"), missing), QString());
    const common::Outcome outcome
        = writeProfileString(QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("v"), missing);
    ASSERT_FALSE(outcome);
    EXPECT_TRUE(outcome.message().contains(missing));
}

TEST(ProfileService, UntouchedLinesKeepBytesGbkCannotDecode)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.qsp"));
    // 0x80 is the euro sign in the Windows code page; 0xFF starts nothing.
    writeBytes(path, "[Home]\r\nContent=\x80 5\x01\xFF\r\n[Data]\r\nPages=1\r\n");
    // Changing Pages under [Data] must leave the bytes of the [Home] line exactly as they were,
    // although GBK cannot decode all of them.
    ASSERT_TRUE(
        writeProfileString(QStringLiteral("Data"), QStringLiteral("Pages"), QStringLiteral("2"), path));
    EXPECT_EQ(readBytes(path), QByteArray("[Home]\r\nContent=\x80 5\x01\xFF\r\n[Data]\r\nPages=2\r\n"));
}

TEST(ProfileService, ChineseIsStoredAsGbkBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    // No file exists yet, so this write creates it with just the one section and key.
    ASSERT_TRUE(
        writeProfileString(QStringLiteral("Data"), QStringLiteral("Title"), QStringLiteral("网站"), path));
    // 网 = CD F8, 站 = D5 BE in GBK.
    EXPECT_EQ(readBytes(path), QByteArray("[Data]\r\nTitle=\xCD\xF8\xD5\xBE\r\n"));
    // Reading decodes the GBK bytes back to the same text.
    EXPECT_EQ(
        readProfileString(QStringLiteral("Data"), QStringLiteral("Title"), path), QStringLiteral("网站"));
}

} // namespace
