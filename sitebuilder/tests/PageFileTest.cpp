/*
 * Checks that decodePageBytes reads page bytes as UTF-8 when they carry a UTF-8 mark or declare
 * UTF-8, and as GBK otherwise. Also checks that readPageDocument names a missing file and leaves
 * the caller's document alone.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "sitebuilder/core/PageFile.h"

using namespace sitebuilder;

namespace {

TEST(PageFileTest, DecodesByMarkDeclarationOrGbk)
{
    // The declaration stays in the decoded text, so each case checks only that the text ends with
    // the Chinese paragraph; reading the bytes with the wrong encoding would change those
    // characters.
    const QString text = QStringLiteral("<p>关于我们</p>");
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"GBK without declaration", sitebuilder::testfiles::gbk(text)},
        {"GBK declared", sitebuilder::testfiles::gbk(QStringLiteral("<meta charset=gbk>") + text)},
        {"UTF-8 declared", (QStringLiteral("<meta charset=\"UTF-8\">") + text).toUtf8()},
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(decodePageBytes(c.bytes).endsWith(text)) << c.name;
    // The mark itself must be dropped, which endsWith alone would not catch.
    EXPECT_FALSE(decodePageBytes(QByteArray("\xEF\xBB\xBF") + text.toUtf8()).startsWith(QChar(0xFEFF)));
}

TEST(PageFileTest, AnUnreadableFileIsNamed)
{
    QString document = QStringLiteral("kept");
    const common::Outcome read = readPageDocument(QStringLiteral("/no/such/page.htm"), document);
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.message().contains(QStringLiteral("/no/such/page.htm")));
    // A failed read must leave the output argument as it was.
    EXPECT_EQ(document, QStringLiteral("kept"));
}

} // namespace
