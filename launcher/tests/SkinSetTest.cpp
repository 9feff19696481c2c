#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "launcher/core/SkinSet.h"
#include "launcher/core/WindowOutline.h"
#include "testing/TestPaths.h"

namespace {

QString deliveredSkin(const QString &name)
{
    return QDir(testing_support::sourceDir()).filePath(QStringLiteral("data/Toolden/") + name);
}

class DeliveredSkin : public ::testing::TestWithParam<const char *> { };

TEST_P(DeliveredSkin, LoadsEveryFileIntoItsHolder)
{
    launcher::SkinImages images;
    const common::Outcome outcome = launcher::loadSkin(deliveredSkin(QString::fromUtf8(GetParam())), &images);
    ASSERT_TRUE(outcome.ok()) << outcome.message().toStdString();
    EXPECT_EQ(images.background.size(), QSize(450, 321));
    const QHash<QString, QSize> sizes {{QStringLiteral("Go"), {20, 20}},
        {QStringLiteral("closeMea"), {20, 20}}, {QStringLiteral("closeMeb"), {20, 20}},
        {QStringLiteral("oka"), {108, 26}}, {QStringLiteral("okb"), {108, 26}},
        {QStringLiteral("cancela"), {130, 26}}, {QStringLiteral("cancelb"), {130, 26}},
        {QStringLiteral("applya"), {108, 26}}, {QStringLiteral("applyb"), {108, 26}},
        {QStringLiteral("tabLow"), {84, 26}}, {QStringLiteral("tabHigh"), {84, 26}}};
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
        EXPECT_EQ(images.holders.value(it.key()).size(), it.value()) << it.key().toStdString();
    // The normal and hover pictures of a button differ.
    EXPECT_NE(images.holders.value(QStringLiteral("oka")), images.holders.value(QStringLiteral("okb")));
    EXPECT_NE(
        images.holders.value(QStringLiteral("tabLow")), images.holders.value(QStringLiteral("tabHigh")));
}

TEST_P(DeliveredSkin, BackgroundGivesARoundedOutlineWithoutHoles)
{
    launcher::SkinImages images;
    ASSERT_TRUE(launcher::loadSkin(deliveredSkin(QString::fromUtf8(GetParam())), &images).ok());
    const QRegion outline = launcher::makeWindowShape(images.background, qRgb(255, 255, 255), {450, 321});
    for (QPoint corner : {QPoint(3, 3), QPoint(446, 3), QPoint(3, 317), QPoint(446, 317)})
        EXPECT_FALSE(outline.contains(corner));
    // Inside the rounded frame every pixel belongs to the window.
    const QRegion interior(QRect(24, 24, 402, 273));
    EXPECT_EQ(outline.intersected(interior), interior);
}

INSTANTIATE_TEST_SUITE_P(
    Skins, DeliveredSkin, ::testing::Values("Flat", "Green", "Swirl", "Edged", "Sunken"));

// A copy of a delivered skin that a test may break.
void copyGreenSkin(const QTemporaryDir &dir)
{
    ASSERT_TRUE(dir.isValid());
    for (const QString &file : QDir(deliveredSkin(QStringLiteral("Green"))).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(deliveredSkin(QStringLiteral("Green/")) + file, dir.filePath(file)));
}

TEST(BrokenSkin, AMissingOrUnreadableFileIsNamedAndNothingIsLoaded)
{
    struct Case {
        const char *file;
        bool remove; // else overwritten with text
        const char *reason;
    };
    for (const Case &c :
        {Case {"rightbOver.gif", true, "找不到皮肤文件"}, Case {"backTab.gif", false, "无法读取皮肤文件"}}) {
        SCOPED_TRACE(c.file);
        const QTemporaryDir dir;
        copyGreenSkin(dir);
        const QString path = dir.filePath(QString::fromUtf8(c.file));
        if (c.remove) {
            ASSERT_TRUE(QFile::remove(path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("not a picture");
        }
        launcher::SkinImages images;
        images.background = QImage(1, 1, QImage::Format_RGB32);
        const common::Outcome outcome = launcher::loadSkin(dir.path(), &images);
        ASSERT_FALSE(outcome.ok());
        EXPECT_TRUE(outcome.message().contains(QString::fromUtf8(c.reason)))
            << outcome.message().toStdString();
        EXPECT_TRUE(outcome.message().contains(QString::fromUtf8(c.file))) << outcome.message().toStdString();
        EXPECT_EQ(images.background.size(), QSize(1, 1));
        EXPECT_TRUE(images.holders.isEmpty());
    }
}

TEST(BuiltInSkin, FillsEveryHolderAndKeepsAnOutline)
{
    const launcher::SkinImages skin = launcher::builtInSkin();
    for (const launcher::SkinFile &file : launcher::skinFiles()) {
        if (!file.holder.isEmpty()) {
            EXPECT_FALSE(skin.holders.value(file.holder).isNull()) << file.holder.toStdString();
        }
    }
    const QRegion outline = launcher::makeWindowShape(skin.background, qRgb(255, 255, 255), {450, 321});
    EXPECT_TRUE(outline.contains(QPoint(225, 160)));
    EXPECT_FALSE(outline.contains(QPoint(2, 2)));
}

// The selected tab's caption is orange: its tab must be light, and the close
// button must show a mark, not an empty square.
TEST(BuiltInSkin, SelectedTabIsLightAndCloseButtonShowsACross)
{
    const launcher::SkinImages skin = launcher::builtInSkin();
    const QImage tab = skin.holders.value(QStringLiteral("tabHigh"));
    EXPECT_GT(qGray(tab.pixel(tab.width() / 2, tab.height() / 2)), 200);
    for (const char *holder : {"Go", "closeMea", "closeMeb"}) {
        const QImage close = skin.holders.value(QString::fromUtf8(holder));
        const QRgb centre = close.pixel(close.width() / 2, close.height() / 2);
        const QRgb beside = close.pixel(close.width() / 2, close.height() / 4 + 1);
        EXPECT_NE(centre, beside) << holder; // the cross runs through the middle
    }
}

} // namespace
