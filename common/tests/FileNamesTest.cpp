/*
 * Tests the conversion between raw file-name bytes and QString in common/FileNames, and uses
 * fileKind and openForReading on a name that is not valid UTF-8. The parameterised cases pass byte
 * strings, some valid UTF-8 and some not, through fileNameFromBytes and back through
 * bytesFromFileName. They require the same bytes to come back with no replacement character in
 * between. A real file with such a name is then made through the C library, so its bytes reach the
 * file system exactly as given.
 */
#include "common/FileNames.h"

#include <QTemporaryDir>

#include <cstdio>
#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char *name;
    QByteArray bytes;
};

class FileNameBytesTest : public ::testing::TestWithParam<NameCase> { };

TEST_P(FileNameBytesTest, BytesComeBackUnchanged)
{
    const QByteArray &bytes = GetParam().bytes;
    const QString name = common::fileNameFromBytes(bytes);
    EXPECT_EQ(common::bytesFromFileName(name), bytes);
    // A U+FFFD would mean bytes had been replaced and lost, so undecodable bytes must be carried
    // in the string some other way.
    EXPECT_FALSE(name.contains(QChar::ReplacementCharacter));
}

INSTANTIATE_TEST_SUITE_P(Names, FileNameBytesTest,
    ::testing::Values(NameCase {"Ascii", "/tmp/a.jpg"},
        NameCase {"Chinese", "/tmp/\xe7\x85\xa7\xe7\x89\x87.jpg"},
        NameCase {"Latin1", "/tmp/caf\xe9 cr\xe8me.jpg"}, NameCase {"Gbk", "/tmp/\xd5\xd5\xc6\xac.jpg"},
        NameCase {"CutSequence", "/tmp/\xe7\x85.jpg"}, NameCase {"EncodedSurrogate", "/tmp/\xed\xb2\x80.jpg"},
        NameCase {"Overlong", "/tmp/\xc0\xaf.jpg"}, NameCase {"Emoji", "/tmp/\xf0\x9f\x98\x80.jpg"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FileNames, ValidNamesReadAsText)
{
    EXPECT_EQ(common::fileNameFromBytes("/tmp/\xe7\x85\xa7.jpg"), QStringLiteral("/tmp/照.jpg"));
}

TEST(FileNames, FileWithLatin1NameOpens)
{
    QTemporaryDir dir;
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xe9.jpg";
    // std::fopen takes the bytes as they are, where going through QFile would first encode a
    // QString name.
    std::FILE *made = std::fopen(bytes.constData(), "wb");
    ASSERT_TRUE(made);
    std::fputs("content", made);
    std::fclose(made);

    const QString name = common::fileNameFromBytes(bytes);
    EXPECT_EQ(common::fileKind(name), common::FileKind::Regular);
    // A folder counts as Other, not Regular, and a name with one extra character appended counts
    // as Missing.
    EXPECT_EQ(common::fileKind(dir.path()), common::FileKind::Other);
    EXPECT_EQ(common::fileKind(name + "x"), common::FileKind::Missing);
    {
        QFile file;
        ASSERT_TRUE(common::openForReading(file, name).ok());
        EXPECT_EQ(file.readAll(), QByteArray("content"));
    }
    std::remove(bytes.constData()); // beyond what the temporary folder can name
}

} // namespace
