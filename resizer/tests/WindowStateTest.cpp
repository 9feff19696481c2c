/*
 * Checks window state that is computed without showing anything: PairHistory stepping through
 * converted pairs with wrap-around, MainLayout keeping every box non-negative for tiny inner
 * sizes, and the preview helpers that caption sizes in points and centre or clamp a dragged
 * picture.
 */
#include "resizer/core/MainLayout.h"
#include "resizer/core/PairHistory.h"
#include "resizer/core/PreviewGeometry.h"

#include <gtest/gtest.h>

namespace resizer {
namespace {

TEST(PairHistory, PagingWrapsAroundAllPairsOfTwoBatches)
{
    PairHistory history;
    // Steps from the shown pair and shows the result when there is one, so repeated calls walk the
    // list.
    auto page = [&](int step) {
        const std::optional<int> next = history.stepFrom(step);
        if (next)
            history.show(*next);
        return next;
    };
    EXPECT_FALSE(page(1)) << "nothing converted yet";
    for (int i = 0; i < 3; ++i)
        history.append({QString("s%1").arg(i), QString("t%1").arg(i)});
    history.show(*history.newest());
    EXPECT_EQ(history.shown(), 2);
    for (int i = 3; i < 5; ++i)
        history.append({QString("s%1").arg(i), QString("t%1").arg(i)});
    history.show(*history.newest());
    EXPECT_EQ(history.shown(), 4);

    // The five pairs appended over two batches form one list: forward from 4 wraps to 0, and back
    // from 0 wraps to 4.
    EXPECT_EQ(page(1), 0);
    EXPECT_EQ(page(-1), 4);
    QList<int> seen;
    for (int i = 0; i < 5; ++i)
        seen << *page(1);
    EXPECT_EQ(seen, (QList<int> {0, 1, 2, 3, 4}));
}

TEST(PairHistory, PagingBeforeAnythingShownStartsFromZero)
{
    PairHistory history;
    history.append({"s", "t"});
    history.append({"s2", "t2"});
    // With nothing shown yet, a forward step lands on 1, as if paging began at 0.
    EXPECT_EQ(history.stepFrom(1), 1);
}

TEST(MainLayout, TinyWindowKeepsSizesNonNegative)
{
    for (const QSizeF inner : {QSizeF(0, 0), QSizeF(1, 1), QSizeF(10, 5), QSizeF(634.5, 352.5)}) {
        const MainLayout l = MainLayout::forInnerSize(inner.width(), inner.height());
        for (const QRectF &r : {l.sourceBox, l.targetBox, l.sizeBefore, l.sizeAfter, l.selectButton,
                 l.batchCheck, l.scaleLabel, l.scaleBox, l.startButton, l.aboutButton, l.pagingLabel,
                 l.pageButtons[0], l.pageButtons[1], l.previewToggle}) {
            EXPECT_GE(r.width(), 0);
            EXPECT_GE(r.height(), 0);
        }
    }
}

TEST(PreviewGeometry, SizeCaptionReadsHeightFirstInPoints)
{
    // Pixels times 0.75 give points, height first: 640 x 480 reads 360 X 480, and 150 x 3 reads
    // 2.25 X 112.5.
    EXPECT_EQ(
        preview::sizeCaption(QStringLiteral("缩放前:"), QSize(640, 480)), QStringLiteral("缩放前:360 X 480"));
    EXPECT_EQ(preview::sizeCaption(QStringLiteral("缩放后:"), QSize(150, 3)),
        QStringLiteral("缩放后:2.25 X 112.5"));
    EXPECT_EQ(preview::sizeCaption(QStringLiteral("缩放后:"), QSize(140000, 400)),
        QStringLiteral("缩放后:300 X 105000"));
}

TEST(PreviewGeometry, SmallPictureIsCentredAndCannotBeDragged)
{
    const QPointF at = preview::centredPosition(QSizeF(400, 300), QSizeF(100, 50));
    // Centred means (400 - 100) / 2 = 150 and (300 - 50) / 2 = 125; a picture that fits stays
    // there whatever the drag.
    EXPECT_EQ(at, QPointF(150, 125));
    EXPECT_EQ(preview::dragged(at, QSizeF(100, 50), QPointF(-30, 40), QSizeF(400, 315)), at);
}

TEST(PreviewGeometry, LargePictureDragsUntilItsEdgesMeetTheWindow)
{
    const QSizeF picture(1000, 800);
    // Offsets are clamped between 0 and window minus picture: 400 - 1000 = -600 across and 315 -
    // 800 = -485 down.
    const QSizeF window(400, 315);
    // Not past its own left/top edge...
    EXPECT_EQ(preview::dragged(QPointF(-10, 0), picture, QPointF(50, 20), window), QPointF(0, 0));
    // ...and not past the window's far edge.
    EXPECT_EQ(
        preview::dragged(QPointF(-500, -400), picture, QPointF(-300, -300), window), QPointF(-600, -485));
    EXPECT_EQ(preview::dragged(QPointF(-500, -400), picture, QPointF(-30, -20), window), QPointF(-530, -420));
}

// Window minus picture is 315 - 310 = +5, above the near limit of 0, so an upward drag of 5 must
// leave the picture at 0.
TEST(PreviewGeometry, PictureBetweenBoxAndWindowSizeDoesNotJumpBack)
{
    // Taller than the box but not the window: there is no room to drag up.
    EXPECT_EQ(
        preview::dragged(QPointF(0, 0), QSizeF(1000, 310), QPointF(0, -5), QSizeF(400, 315)), QPointF(0, 0));
}

} // namespace
} // namespace resizer
