#include "resizer/core/MainLayout.h"
#include "resizer/core/PairHistory.h"
#include "resizer/core/PreviewGeometry.h"

#include <gtest/gtest.h>

namespace resizer {
namespace {

TEST(PairHistory, PagingWrapsAroundAllPairsOfTwoBatches)
{
    PairHistory history;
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

TEST(MainLayout, ButtonRowHangsFromTheBottomRightCorner)
{
    const MainLayout l = MainLayout::forInnerSize(634.5, 352.5);
    EXPECT_DOUBLE_EQ(l.sourceBox.height(), 336.75);
    EXPECT_DOUBLE_EQ(l.targetBox.left(), 334);
    EXPECT_DOUBLE_EQ(l.startButton.top(), 338);
    EXPECT_DOUBLE_EQ(l.startButton.left(), 404);
    EXPECT_DOUBLE_EQ(l.previewToggle.left(), 618);
}

// Every control at a tiny inner size (10 x 5 points), where the rows with and
// without absolute values part ways.
struct LayoutRow {
    const char *control;
    QRectF (*rect)(const MainLayout &);
    QRectF expected; // left, top, width, height
};

class MainLayoutRowTest : public ::testing::TestWithParam<LayoutRow> { };

TEST_P(MainLayoutRowTest, PlacesControlOnTinyWindow)
{
    const MainLayout l = MainLayout::forInnerSize(10, 5);
    const QRectF got = GetParam().rect(l);
    const QRectF want = GetParam().expected;
    EXPECT_DOUBLE_EQ(got.left(), want.left());
    EXPECT_DOUBLE_EQ(got.top(), want.top());
    EXPECT_DOUBLE_EQ(got.width(), want.width());
    EXPECT_DOUBLE_EQ(got.height(), want.height());
}

template <QRectF MainLayout::*Control> QRectF field(const MainLayout &l)
{
    return l.*Control;
}

INSTANTIATE_TEST_SUITE_P(Rows, MainLayoutRowTest,
    ::testing::Values(LayoutRow {"SourceBox", field<&MainLayout::sourceBox>, {1.5, 0, 9.95, 10.75}},
        LayoutRow {"TargetBox", field<&MainLayout::targetBox>, {290.5, 0, 9.95, 10.75}},
        LayoutRow {"Label4", field<&MainLayout::sizeAfter>, {520.5, 7, 101.25, 11.25}},
        LayoutRow {"commSelect", field<&MainLayout::selectButton>, {410.5, 9.5, 47.25, 14.25}},
        LayoutRow {"commStart", field<&MainLayout::startButton>, {220.5, 9.5, 47.25, 14.25}},
        LayoutRow {"commAbout", field<&MainLayout::aboutButton>, {170.5, 9.5, 47.25, 14.25}},
        LayoutRow {"Command1", field<&MainLayout::previewToggle>, {-6.5, -9.5, 12.75, 12.75}},
        LayoutRow {
            "Updown0", [](const MainLayout &l) { return l.pageButtons[0]; }, {33.5, 9.5, 12.75, 12.75}},
        LayoutRow {
            "Updown1", [](const MainLayout &l) { return l.pageButtons[1]; }, {19.5, 9.5, 12.75, 12.75}},
        LayoutRow {"Label1", field<&MainLayout::scaleLabel>, {-300.5, 7.5, 42.75, 12.75}},
        LayoutRow {"comboSfbl", field<&MainLayout::scaleBox>, {-260.5, -9.5, 38.25, 14.25}},
        LayoutRow {"chekPlzf", field<&MainLayout::batchCheck>, {-360.5, -9, 53.25, 12.75}},
        LayoutRow {"Label2", field<&MainLayout::pagingLabel>, {-115.5, -7, 83.25, 12.75}},
        LayoutRow {"Label3", field<&MainLayout::sizeBefore>, {-620.5, -7, 101.25, 9.75}}),
    [](const auto &info) { return std::string(info.param.control); });

TEST(PreviewGeometry, SizeCaptionReadsHeightFirstInPoints)
{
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
    EXPECT_EQ(at, QPointF(150, 125));
    EXPECT_EQ(preview::dragged(at, QSizeF(100, 50), QPointF(-30, 40), QSizeF(400, 315)), at);
}

TEST(PreviewGeometry, LargePictureDragsUntilItsEdgesMeetTheWindow)
{
    const QSizeF picture(1000, 800);
    const QSizeF window(400, 315);
    // Not past its own left/top edge...
    EXPECT_EQ(preview::dragged(QPointF(-10, 0), picture, QPointF(50, 20), window), QPointF(0, 0));
    // ...and not past the window's far edge.
    EXPECT_EQ(
        preview::dragged(QPointF(-500, -400), picture, QPointF(-300, -300), window), QPointF(-600, -485));
    EXPECT_EQ(preview::dragged(QPointF(-500, -400), picture, QPointF(-30, -20), window), QPointF(-530, -420));
}

TEST(PreviewGeometry, PictureBetweenBoxAndWindowSizeDoesNotJumpBack)
{
    // Taller than the box but not the window: there is no room to drag up.
    EXPECT_EQ(
        preview::dragged(QPointF(0, 0), QSizeF(1000, 310), QPointF(0, -5), QSizeF(400, 315)), QPointF(0, 0));
}

} // namespace
} // namespace resizer
