/*
 * Checks the snapshot codec and the undo history of a capture. A picture is stored either as PNG
 * or as a delta against another picture, and it must come back pixel for pixel. The history is
 * driven with commit, undo, redo and truncate, starting from the first picture that takeFirst
 * sets. Each fixture test starts from one noise picture at position 1, and position, top and
 * lastIndex all count from that clean capture. A memory test bounds what fifty small marks cost
 * against storing every picture whole.
 */
#include "capture/core/SnapshotCodec.h"
#include "capture/core/SnapshotHistory.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace capture;

namespace {

// The fixed seed gives the same picture on every run, and the forced top byte keeps each pixel
// opaque, as Format_RGB32 expects.
QImage noise(int w, int h, quint32 seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = 0xff000000u | random.generate();
    }
    return image;
}

// The picture with a small mark: what one annotation does.
QImage marked(const QImage &base, int n)
{
    QImage image = base.copy();
    // The mark is twenty pixels in a row starting at (5+n, 7+n), so each n moves the mark and
    // changes its colour, and successive marks differ from one another.
    for (int i = 0; i < 20; ++i)
        image.setPixel(5 + n + i, 7 + n, qRgb(n * 10, 255 - n, i));
    return image;
}

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clean = noise(97, 61, 7);
        // This is the first entry, so the history's position and top start at 1 here.
        history.takeFirst(clean);
    }
    QImage clean;
    SnapshotHistory history;
};

} // namespace

TEST(SnapshotCodec, GivesBackExactlyThePicture)
{
    const QImage picture = noise(131, 77, 3);
    // PNG may decode into another format, so the result is converted before comparing; the delta's
    // result is compared as it comes.
    EXPECT_EQ(decodePng(encodePng(picture)).convertToFormat(QImage::Format_RGB32), picture);
    const QImage edited = marked(picture, 9);
    EXPECT_EQ(decodeDelta(picture, encodeDelta(picture, edited)), edited);
    // A different size cannot be a delta; it is kept whole.
    const QImage other = noise(20, 10, 4);
    EXPECT_EQ(decodeDelta(picture, encodeDelta(picture, other)).convertToFormat(QImage::Format_RGB32), other);
}

TEST_F(HistoryTest, StartsAtTheCleanCaptureWhereRedoDoesNothing)
{
    EXPECT_EQ(history.position(), 1);
    EXPECT_EQ(history.top(), 1);
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(history.position(), 1);
    EXPECT_EQ(history.picture(1), clean);
}

TEST_F(HistoryTest, UndoTwiceShowsTheCleanCaptureAndAThirdGivesUpWhileRedoStillWorks)
{
    history.commit(marked(clean, 1));
    history.commit(marked(marked(clean, 1), 2));
    ASSERT_EQ(history.undo(), marked(clean, 1));
    ASSERT_EQ(history.undo(), clean);
    // The position is already 1, the clean capture, so undo gives nothing back and the position
    // stays.
    EXPECT_FALSE(history.undo());
    EXPECT_EQ(history.position(), 1);
    EXPECT_EQ(history.top(), 3);
    EXPECT_EQ(history.redo(), marked(clean, 1));
    EXPECT_EQ(history.redo(), marked(marked(clean, 1), 2));
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(history.position(), 3);
}

TEST_F(HistoryTest, ANewDrawingAfterUndoMakesTheOldOneUnreachable)
{
    history.commit(marked(clean, 1));
    history.undo();
    history.commit(marked(clean, 2));
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(history.position(), 2);
    EXPECT_EQ(history.lastIndex(), 2);
    EXPECT_EQ(history.undo(), clean);
    EXPECT_EQ(history.redo(), marked(clean, 2));
}

TEST_F(HistoryTest, TruncateKeepsOnlyTheCleanCapture)
{
    history.commit(marked(clean, 1));
    history.commit(marked(clean, 2));
    history.undo();
    history.truncate();
    EXPECT_EQ(history.position(), 1);
    EXPECT_EQ(history.top(), 1);
    EXPECT_EQ(history.lastIndex(), 1);
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(history.picture(1), clean);
}

TEST(HistoryMemory, ManyAnnotationsCostFarLessThanWholePictures)
{
    const QImage clean = noise(800, 600, 11);
    SnapshotHistory history;
    history.takeFirst(clean);
    QImage current = clean;
    for (int i = 0; i < 50; ++i) {
        current = marked(current, i);
        history.commit(current);
    }
    // Fifty marks on an 800x600 RGB32 picture: whole copies would take 51 × 1,920,000 bytes, and
    // the bound is a tenth of that, 9,792,000 bytes, about five pictures' worth.
    EXPECT_LT(history.storedBytes(), 51 * clean.sizeInBytes() / 10);
    EXPECT_EQ(history.picture(51), current);
}
