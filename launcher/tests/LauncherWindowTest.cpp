// The panel's look: start-up skin and outline, tabs, hover images, skins.
#include <QApplication>

#include "LauncherWindowFixture.h"

namespace launcher_test {
namespace {

// Starts the panel from the distributed folder and checks its size, start skin, shape and opening
// slide against the Green skin's own pictures.
TEST_F(LauncherWindowTest, StartsOnTheGreenSkinWithItsOutline)
{
    open();
    EXPECT_EQ(m_window->objectName(), QStringLiteral("frmTabFormLux"));
    EXPECT_EQ(m_window->size(), QSize(450, 321));
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
    launcher::SkinImages green;
    ASSERT_TRUE(launcher::loadSkin(QDir(distDir()).filePath(QStringLiteral("Green")), &green).ok());
    // White is the key colour, so this region is the part of the 450×321 panel that the background
    // picture actually covers.
    const QRegion background = launcher::makeWindowShape(green.background, qRgb(255, 255, 255), {450, 321});
    // Intersecting and then comparing checks that the outline contains all of the background
    // region while still allowing it to reach further.
    EXPECT_EQ(m_window->outline() & background, background);
    EXPECT_EQ(m_window->mask(), m_window->outline());
    // Point (2, 2) lies in a cut-away top-left corner and must fall outside the mask.
    EXPECT_FALSE(m_window->mask().contains(QPoint(2, 2)));
    // The close button's ring is whole: every pixel it draws is inside the outline.
    const QImage close = pixels(green.holders.value(QStringLiteral("closeMea")));
    const QPoint closeAt = control(QStringLiteral("Go"))->pos();
    for (int y = 0; y < close.height(); ++y) {
        for (int x = 0; x < close.width(); ++x) {
            const QRgb pixel = close.pixel(x, y);
            // A pixel counts as part of the ring only if it is drawn, meaning not fully
            // transparent and not the white key colour.
            if (qAlpha(pixel) > 0 && (pixel & 0xFFFFFF) != 0xFFFFFF) {
                EXPECT_TRUE(m_window->outline().contains(closeAt + QPoint(x, y))) << x << "," << y;
            }
        }
    }
    // The part of the outline that the background leaves out must reach the Go button, so the
    // button adds to the shape.
    EXPECT_TRUE((m_window->outline() - background)
                    .boundingRect()
                    .intersects(control(QStringLiteral("Go"))->geometry()));
    // Where the desktop ignores the shape, the cut-away corners are still see-through.
    EXPECT_TRUE(m_window->windowHandle()->format().hasAlpha());
    // Rendering the window background into a fully transparent premultiplied image shows which
    // pixels the window itself paints opaque.
    QImage painted(m_window->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    m_window->render(&painted, {}, {}, QWidget::DrawWindowBackground);
    EXPECT_EQ(qAlpha(painted.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(painted.pixel(m_window->width() - 2, m_window->height() - 2)), 0);
    // (225, 160) is near the middle of the 450×321 panel and must be fully opaque, while the two
    // corner pixels above stay at alpha 0.
    EXPECT_EQ(qAlpha(painted.pixel(225, 160)), 255);
    EXPECT_TRUE(shown(QStringLiteral("ok")) == pixels(green.holders.value(QStringLiteral("oka"))));
    // The bold skin label marks the current skin, which is entry 1 at start.
    EXPECT_TRUE(control(QStringLiteral("lblSkin(1)"))->font().bold());
    // The first tick of Timer1 moves the window 300 units left of centre and stops.
    const int centred = m_window->screen()->geometry().width() / 2 - 450 / 2;
    EXPECT_TRUE(waitFor([&] { return m_window->x() == centred - 20; }, 2000)) << m_window->x();
    EXPECT_FALSE(m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
}

// Selecting 3, then 7, then 0 means each later selection also checks that the previous tab loses
// its look.
TEST_F(LauncherWindowTest, SelectTabBringsOnePageForwardAndMarksItsTab)
{
    open();
    launcher::SkinImages green;
    ASSERT_TRUE(launcher::loadSkin(QDir(distDir()).filePath(QStringLiteral("Green")), &green).ok());
    for (int selected : {3, 7, 0}) {
        m_window->selectTab(selected);
        EXPECT_EQ(m_window->state().currentTab(), selected);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const bool isSelected = i == selected;
            const auto *tab = control(QStringLiteral("imgTab(%1)").arg(i));
            // The selected tab's image sits at 18 pixels and the others at 14, which are
            // PanelState's 270 and 210 units at 15 units per pixel.
            EXPECT_EQ(tab->x(), isSelected ? 18 : 14);
            EXPECT_TRUE(pixels(tab->pixmap().toImage())
                == pixels(green.holders.value(isSelected ? "tabHigh" : "tabLow")));
            EXPECT_EQ(control(QStringLiteral("lblTab(%1)").arg(i))->font().bold(), isSelected);
            EXPECT_EQ(control<QLabel>(QStringLiteral("picTab(%1)").arg(i))->isVisible(), isSelected);
        }
    }
}

TEST_F(LauncherWindowTest, Label1SwitchesBetweenFolderViewAndIcons)
{
    open();
    // Starting from tab 4 checks that the toggle also brings tab 0 forward.
    m_window->selectTab(4);
    auto *toggle = control(QStringLiteral("Label1"));
    auto *folderView = control<launcher::FolderView>(QStringLiteral("WebBrowser8"));
    // isHidden rather than isVisible: the view itself is not hidden, only the tab page holding it
    // is behind.
    EXPECT_FALSE(folderView->isHidden()); // on tab 0, which is not in front
    EXPECT_EQ(folderView->folder(), QDir(distDir()).filePath(QStringLiteral("电脑工具")));
    const struct {
        bool folderShown;
        const char *caption;
    } clicks[] = {{false, "系统工具"}, {true, "Quorin工具"}};
    for (const auto &expected : clicks) {
        // The first click hides the folder view and shows the second caption, and the second click
        // restores both.
        emit toggle->clicked();
        EXPECT_EQ(m_window->state().currentTab(), 0);
        EXPECT_EQ(folderView->isVisible(), expected.folderShown);
        EXPECT_TRUE(control<QLabel>(QStringLiteral("picTab(0)"))->isVisible());
        EXPECT_EQ(toggle->text(), QString::fromUtf8(expected.caption));
    }
}

// Each hovered control puts its button on the b picture and returns the other two buttons to their
// a pictures.
TEST_F(LauncherWindowTest, HoverShowsTheOverImages)
{
    open();
    launcher::SkinImages green;
    ASSERT_TRUE(launcher::loadSkin(QDir(distDir()).filePath(QStringLiteral("Green")), &green).ok());
    const auto image
        = [&](const char *holder) { return pixels(green.holders.value(QString::fromUtf8(holder))); };
    const struct {
        const char *hovered;
        const char *ok;
        const char *cancel;
        const char *apply;
    } cases[] = {{"ok", "okb", "cancela", "applya"}, {"cancel", "oka", "cancelb", "applya"},
        {"apply", "oka", "cancela", "applyb"},
        // The captions cover half of their buttons.
        {"Label6", "okb", "cancela", "applya"}, {"Label5", "oka", "cancelb", "applya"},
        {"Label1", "oka", "cancela", "applyb"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hovered);
        // Hovering Label6, Label5 or Label1 must act exactly as hovering ok, cancel or apply.
        emit control(QString::fromUtf8(c.hovered))->hovered();
        EXPECT_TRUE(shown(QStringLiteral("ok")) == image(c.ok));
        EXPECT_TRUE(shown(QStringLiteral("cancel")) == image(c.cancel));
        EXPECT_TRUE(shown(QStringLiteral("apply")) == image(c.apply));
    }
    emit control(QStringLiteral("Go"))->hovered();
    EXPECT_TRUE(shown(QStringLiteral("Go")) == image("closeMeb"));
    emit control(QStringLiteral("Image1"))->hovered();
    EXPECT_TRUE(control<QLabel>(QStringLiteral("Shape1"))->isVisible());
    // After the reset, the apply and close buttons are back on their resting pictures.
    m_window->resetHoverImages();
    EXPECT_TRUE(shown(QStringLiteral("apply")) == image("applya"));
    EXPECT_TRUE(shown(QStringLiteral("Go")) == image("closeMea"));
}

// Tab 5 is selected first so that its tab image can be checked against each skin's tabHigh
// picture.
TEST_F(LauncherWindowTest, EachSkinChoiceLoadsItsFilesIntoTheHolders)
{
    open();
    m_window->selectTab(5);
    const QList<launcher::SkinChoice> choices = launcher::skinChoices();
    for (int i = 0; i < choices.size(); ++i) {
        SCOPED_TRACE(choices[i].folder.toStdString());
        emit control(QStringLiteral("lblSkin(%1)").arg(i))->clicked();
        launcher::SkinImages expected;
        ASSERT_TRUE(launcher::loadSkin(QDir(distDir()).filePath(choices[i].folder), &expected).ok());
        for (const launcher::SkinFile &file : launcher::skinFiles()) {
            // Only named holders other than Go are compared, each against the same file loaded
            // straight from that skin's folder.
            if (!file.holder.isEmpty() && file.holder != QStringLiteral("Go")) {
                EXPECT_TRUE(shown(file.holder) == pixels(expected.holders.value(file.holder)))
                    << file.holder.toStdString();
            }
        }
        EXPECT_TRUE(
            shown(QStringLiteral("imgTab(5)")) == pixels(expected.holders.value(QStringLiteral("tabHigh"))));
        EXPECT_TRUE(
            shown(QStringLiteral("cancel")) == pixels(expected.holders.value(QStringLiteral("cancela"))));
        // After each click, only the clicked choice's label is bold.
        for (int j = 0; j < choices.size(); ++j)
            EXPECT_EQ(control(QStringLiteral("lblSkin(%1)").arg(j))->font().bold(), j == i);
    }
    EXPECT_TRUE(m_warnings.isEmpty());
}

// The copied skins are complete except for one Swirl file, so only switching to Swirl can fail.
TEST_F(LauncherWindowTest, ABrokenSkinIsNamedAndTheLookKept)
{
    QTemporaryDir folder;
    copySkins(folder.path());
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("Swirl/leftbOver.gif"))));
    open(folder.path());
    const QImage before = shown(QStringLiteral("applyb"));
    // Entry 2 is the skin with the removed file, and switching to it must give exactly one warning
    // naming that file.
    emit control(QStringLiteral("lblSkin(2)"))->clicked();
    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_TRUE(m_warnings[0].contains(QStringLiteral("leftbOver.gif"))) << m_warnings[0].toStdString();
    // The picture shown before the click remains and the start skin's label stays bold, so a
    // failed switch keeps the current skin.
    EXPECT_TRUE(shown(QStringLiteral("applyb")) == before);
    EXPECT_TRUE(control(QStringLiteral("lblSkin(1)"))->font().bold());
}

// A problem found at start is shown over the panel, not in a corner of the screen.
TEST_F(LauncherWindowTest, AStartMessageStandsOverThePanel)
{
    QTemporaryDir folder;
    copySkins(folder.path());
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("Green/back.gif"))));
    launcher::LauncherOptions options;
    options.folder = folder.path();
    options.host = m_pages.host();
    // No warning handler is set on this window, so its problems go to its own message boxes
    // instead of m_warnings.
    LauncherWindow window(options); // the window's own message boxes
    QRect box;
    // A modal box waits for an answer, so a timer polling every 50 ms records the box's frame and
    // then closes it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            box = modal->frameGeometry();
            modal->close();
        }
    });
    closer.start(50);
    window.load();
    window.show();
    // Waits up to 10 seconds; the rectangle stays invalid until a box has been seen.
    ASSERT_TRUE(waitFor([&] { return box.isValid(); }, 10000));
    EXPECT_TRUE(window.frameGeometry().contains(box.center())) << box.center().x() << "," << box.center().y();
}

TEST_F(LauncherWindowTest, AMissingStartSkinIsNamedAndAPlainLookUsed)
{
    QTemporaryDir folder;
    copySkins(folder.path());
    // Green is the start skin, so removing its back.gif breaks the skin loaded at start rather
    // than one chosen later.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("Green/back.gif"))));
    open(folder.path());
    // Said once the panel is on screen, so that the message stands over it.
    ASSERT_TRUE(waitFor([this] { return !m_warnings.isEmpty(); }));
    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_TRUE(m_warnings[0].contains(QStringLiteral("back.gif"))) << m_warnings[0].toStdString();
    // The plain look still gives the ok button a picture and has an outline that covers the
    // panel's middle.
    EXPECT_FALSE(shown(QStringLiteral("ok")).isNull());
    EXPECT_TRUE(m_window->outline().contains(QPoint(225, 160)));
}

} // namespace
} // namespace launcher_test
