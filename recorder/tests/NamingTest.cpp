// Photo names, the clock text and the timed-recording rule.
#include <QSet>

#include <gtest/gtest.h>

#include "recorder/core/DateTimeText.h"
#include "recorder/core/TimedRecording.h"

using namespace recorder;

namespace {

struct MomentCase {
    QDateTime when;
    const char *photoName;
    const char *clock;
};

class Moments : public ::testing::TestWithParam<MomentCase> { };

TEST_P(Moments, NameThePhotoAndTheClock)
{
    const MomentCase &c = GetParam();
    EXPECT_EQ(photoFileName(c.when), QString::fromUtf8(c.photoName));
    EXPECT_EQ(clockText(c.when), QString::fromUtf8(c.clock));
    EXPECT_FALSE(photoFileName(c.when).contains(QLatin1Char('/')));
}

INSTANTIATE_TEST_SUITE_P(Recorder, Moments,
    ::testing::Values(MomentCase {QDateTime(QDate(2014, 1, 6), QTime(9, 5, 7)), "2014-1-6日9时5分7秒.jpg",
                          "2014-1-6 9:05:07"},
        MomentCase {
            QDateTime(QDate(2014, 1, 6), QTime(17, 23, 0)), "2014-1-6日17时23分0秒.jpg", "2014-1-6 17:23:00"},
        MomentCase {QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0)), "2026-12-31日0时0分0秒.jpg",
            "2026-12-31 0:00:00"},
        MomentCase {QDateTime(QDate(2009, 10, 1), QTime(23, 59, 59)), "2009-10-1日23时59分59秒.jpg",
            "2009-10-1 23:59:59"}));

TEST(PhotoName, TakenNamesGetTheNextNumberBeforeTheExtension)
{
    QSet<QString> taken;
    const QString name = QStringLiteral("2014-1-6日9时5分7秒.jpg");
    const auto isTaken = [&](const QString &n) { return taken.contains(n); };
    EXPECT_EQ(freeName(name, isTaken), name);
    taken.insert(name);
    EXPECT_EQ(freeName(name, isTaken), QStringLiteral("2014-1-6日9时5分7秒 (2).jpg"));
    taken.insert(QStringLiteral("2014-1-6日9时5分7秒 (2).jpg"));
    EXPECT_EQ(freeName(name, isTaken), QStringLiteral("2014-1-6日9时5分7秒 (3).jpg"));
}

TEST(TimedRecording, FiresOnceOnTheExactTextAfterArming)
{
    const QString target = QStringLiteral("2014-1-6 17:23:00");
    TimedRecording timed;
    EXPECT_FALSE(timed.startsOnTick(target, target)) << "not armed yet";
    timed.arm();
    timed.arm(); // a second click changes nothing
    EXPECT_FALSE(timed.startsOnTick(QStringLiteral("2014-1-6 17:22:59"), target));
    EXPECT_FALSE(timed.startsOnTick(QStringLiteral("2014-01-06 17:23:00"), target)) << "text, not time";
    EXPECT_TRUE(timed.startsOnTick(target, target));
    EXPECT_FALSE(timed.armed());
    EXPECT_FALSE(timed.startsOnTick(target, target)) << "starts once";
    timed.arm();
    EXPECT_TRUE(timed.startsOnTick(target, target)) << "armed again, fires again";
}

TEST(TimedRecording, ALateTickChecksTheSecondsItSteppedOver)
{
    const QDateTime target(QDate(2014, 1, 6), QTime(17, 23, 0));
    const QString targetText = clockText(target);
    TimedRecording timed;
    timed.arm();
    EXPECT_FALSE(timed.startsOnTick(target.addSecs(-3), target.addSecs(-1), targetText));
    EXPECT_TRUE(timed.startsOnTick(target.addSecs(-1), target.addSecs(1), targetText))
        << "17:23:00 stepped over";
    timed.arm();
    EXPECT_FALSE(timed.startsOnTick(target, target.addSecs(2), targetText)) << "checked on the tick before";
    EXPECT_TRUE(timed.startsOnTick(QDateTime(), target, targetText)) << "the first tick";
}

} // namespace
