#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

#include "sitebuilder/core/PagePreparer.h"

using namespace sitebuilder;

namespace {

PagePreparer::Page numbered(qsizetype position)
{
    // Some pages take longer, so that either thread gets ahead.
    if (position % 7 == 0)
        QThread::usleep(200);
    PagePreparer::Page page;
    page.content = QString::number(position);
    page.bytes = QByteArray(int(position % 5) * 100000, 'x');
    page.ready = true;
    return page;
}

// Pages come out in order, each made once, whichever thread made them; and
// a build that stops early (a failed write) stops the making.
TEST(PagePreparer, GivesEveryPageOnceInOrder)
{
    std::atomic<int> made = 0;
    PagePreparer preparer(300, [&](qsizetype position) {
        ++made;
        return numbered(position);
    });
    for (qsizetype position = 0; position < 300; ++position) {
        const PagePreparer::Page page = preparer.next();
        ASSERT_EQ(page.content, QString::number(position));
        ASSERT_EQ(page.bytes.size(), (position % 5) * 100000);
    }
    EXPECT_EQ(made.load(), 300);
}

TEST(PagePreparer, StopsWhenTheBuildStops)
{
    std::atomic<int> made = 0;
    {
        PagePreparer preparer(10000, [&](qsizetype position) {
            ++made;
            return numbered(position);
        });
        EXPECT_EQ(preparer.next().content, QStringLiteral("0"));
        EXPECT_EQ(preparer.next().content, QStringLiteral("1"));
    }
    // Made ahead by a few pages at most, not all of them.
    EXPECT_LT(made.load(), 100);
}

} // namespace
