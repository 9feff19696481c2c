// Photo names, the clock text and the timed-recording rule.
#include <QSet>

#include <gtest/gtest.h>

#include "recorder/core/DateTimeText.h"
#include "recorder/core/TimedRecording.h"

using namespace recorder;

namespace {

// One moment with the photo file name and the clock text it must give; the name leaves month, day,
// hour, minute and second unpadded, while the clock pads minutes and seconds to two digits, so
// 9:05:07 becomes 9时5分7秒 in the name and 9:05:07 in the clock.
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
    // A slash would turn the name into a path with a subfolder, so the name must hold none
    // whatever the moment.
    EXPECT_FALSE(photoFileName(c.when).contains(QLatin1Char('/')));
}

// The cases cover a single-digit morning time, an afternoon with zero seconds, midnight on the
// last day of a year, and the last second of a day with a two-digit month.
INSTANTIATE_TEST_SUITE_P(Recorder, Moments,
    ::testing::Values(MomentCase {QDateTime(QDate(2014, 1, 6), QTime(9, 5, 7)), "2014-1-6日9时5分7秒.jpg",
                          "2014-1-6 9:05:07"},
        MomentCase {
            QDateTime(QDate(2014, 1, 6), QTime(17, 23, 0)), "2014-1-6日17时23分0秒.jpg", "2014-1-6 17:23:00"},
        MomentCase {QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0)), "2026-12-31日0时0分0秒.jpg",
            "2026-12-31 0:00:00"},
        MomentCase {QDateTime(QDate(2009, 10, 1), QTime(23, 59, 59)), "2009-10-1日23时59分59秒.jpg",
            "2009-10-1 23:59:59"}));

// freeName returns the name as it is when the predicate says it is free; otherwise it puts " (n)"
// before the extension, counting from 2. With the name taken it gives "(2)"; with the name and
// "(2)" taken it gives "(3)". Each call gets the plain name, not the last result.
TEST(PhotoName, TakenNamesGetTheNextNumberBeforeTheExtension)
{
    QSet<QString> taken;
    const QString name = QStringLiteral("2014-1-6日9时5分7秒.jpg");
    // The predicate reads taken by reference, so names inserted after it is made are seen by the
    // next freeName call.
    const auto isTaken = [&](const QString &n) { return taken.contains(n); };
    EXPECT_EQ(freeName(name, isTaken), name);
    taken.insert(name);
    EXPECT_EQ(freeName(name, isTaken), QStringLiteral("2014-1-6日9时5分7秒 (2).jpg"));
    taken.insert(QStringLiteral("2014-1-6日9时5分7秒 (2).jpg"));
    EXPECT_EQ(freeName(name, isTaken), QStringLiteral("2014-1-6日9时5分7秒 (3).jpg"));
}

// The two-argument startsOnTick compares this tick's clock text with the target text and fires
// only while armed. Firing clears the armed state, so arm must be called again for another start,
// and disarm drops it without firing.
TEST(TimedRecording, FiresOnceOnTheExactTextAfterArming)
{
    const QString target = QStringLiteral("2014-1-6 17:23:00");
    TimedRecording timed;
    EXPECT_FALSE(timed.startsOnTick(target, target)) << "not armed yet";
    timed.arm();
    EXPECT_FALSE(timed.startsOnTick(QStringLiteral("2014-1-6 17:22:59"), target));
    // The comparison is on text: a zero-padded month and day name the same moment, yet the text
    // differs from the target, so nothing starts.
    EXPECT_FALSE(timed.startsOnTick(QStringLiteral("2014-01-06 17:23:00"), target)) << "text, not time";
    EXPECT_TRUE(timed.startsOnTick(target, target));
    EXPECT_FALSE(timed.armed());
    EXPECT_FALSE(timed.startsOnTick(target, target)) << "starts once";
    timed.arm();
    EXPECT_TRUE(timed.startsOnTick(target, target)) << "armed again, fires again";
    timed.arm();
    timed.disarm();
    EXPECT_FALSE(timed.startsOnTick(target, target)) << "disarmed";
}

// The three-argument form takes the previous tick's time, this tick's time and the target text. It
// fires when the target second lies after the previous tick and no later than this one: previous
// -3 s and now -1 s miss it, while previous -1 s and now +1 s step over it and fire.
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
    // A target equal to the previous tick is left out, since that tick already had its chance to
    // fire on it.
    EXPECT_FALSE(timed.startsOnTick(target, target.addSecs(2), targetText)) << "checked on the tick before";
    // With a null previous time (the first tick) the current tick alone decides, here equal to the
    // target.
    EXPECT_TRUE(timed.startsOnTick(QDateTime(), target, targetText)) << "the first tick";
}

// One timed recording with a length, given to arm in seconds, where 0 means no end, and the ticks
// after the start on which stopsOnTick is asked.
struct LengthCase {
    const char *name;
    int lengthSeconds;
    int firstTickAfterTarget; // seconds; the tick that starts the recording
    int ticksAt[3]; // seconds after the target
    int stopsOnTick; // index into ticksAt, -1 for none
};

class TimedLength : public ::testing::TestWithParam<LengthCase> { };

TEST_P(TimedLength, ARecordingGivenALengthEndsByItself)
{
    // A target of 23:59:50 puts the 15-second end at 00:00:05 the next day, so the end is counted
    // across midnight.
    const QDateTime target(QDate(2014, 1, 6), QTime(23, 59, 50));
    const LengthCase &c = GetParam();
    TimedRecording timed;
    timed.arm(c.lengthSeconds);
    // The tick before came a second ahead of the target.
    ASSERT_TRUE(
        timed.startsOnTick(target.addSecs(-1), target.addSecs(c.firstTickAfterTarget), clockText(target)));
    // Keeps the index of the tick that ended the recording, and flags a second end, since
    // stopsOnTick may report the end once only.
    int stopped = -1;
    for (int i = 0; i < 3; ++i) {
        if (timed.stopsOnTick(target.addSecs(c.ticksAt[i]))) {
            EXPECT_EQ(stopped, -1) << "ends once";
            stopped = i;
        }
    }
    EXPECT_EQ(stopped, c.stopsOnTick);
}

// For FromTheTargetNotTheLateTick the start comes at +2 s, yet the end stays at target +15 s, not
// +17 s, so the tick at +15 stops it (index 1). For ALateTickStillEnds no tick lands on +15: the
// one at +20 is past the end and stops it, and +40 does not stop it again.
INSTANTIATE_TEST_SUITE_P(Recorder, TimedLength,
    ::testing::Values(LengthCase {"NoLengthRunsOn", 0, 0, {5, 600, 86400}, -1},
        LengthCase {"EndsOnTheSecond", 15, 0, {14, 15, 16}, 1},
        // Across midnight, and from a tick that came late: counted from the target.
        LengthCase {"FromTheTargetNotTheLateTick", 15, 2, {14, 15, 30}, 1},
        LengthCase {"ALateTickStillEnds", 15, 0, {3, 20, 40}, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// recordingEnded tells the timer that the recording was stopped some other way, so a later tick
// past stopsAt must not end it a second time.
TEST(TimedRecording, ARecordingStoppedBeforeItsEndIsNotEndedAgain)
{
    const QDateTime target(QDate(2014, 1, 6), QTime(17, 23, 0));
    TimedRecording timed;
    timed.arm(60);
    ASSERT_TRUE(timed.startsOnTick(QDateTime(), target, clockText(target)));
    // stopsAt is the target plus the armed length: 17:23:00 plus 60 s is 17:24:00.
    EXPECT_EQ(timed.stopsAt(), target.addSecs(60));
    timed.recordingEnded();
    EXPECT_FALSE(timed.stopsOnTick(target.addSecs(61)));
}

} // namespace
