// A table's header on a skinned form: hot and pressed items on grabbed images.

#include "skin/ui/HeaderSkin.h"
#include "SkinFormTest.h"
#include "skin/AttachSkin.h"
#include "skin/core/Drawing.h"
#include "skin/ui/SkinEngine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

namespace skin {
namespace {

class HeaderSkinTest : public SkinFormTest {
protected:
    // Builds a 3 by 3 table with three 100-pixel columns, skins the form, shows it and keeps the
    // header's HeaderSkin. Every test stops early if the header has no record or its control is
    // not a HeaderSkin.
    void SetUp() override
    {
        form->resize(400, 300);
        table = new QTableWidget(3, 3, form.get());
        table->setHorizontalHeaderLabels(
            {QStringLiteral("名称"), QStringLiteral("大小"), QStringLiteral("日期")});
        table->setGeometry(10, 10, 380, 200);
        header = table->horizontalHeader();
        for (int i = 0; i < 3; ++i)
            header->resizeSection(i, 100);
        attachSkin(form.get());
        form->show();
        const SkinRecord *record = SkinEngine::instance().record(header);
        ASSERT_NE(record, nullptr);
        skin = dynamic_cast<const HeaderSkin *>(record->control.get());
        ASSERT_NE(skin, nullptr);
    }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        // Press and release carry the left button as the event's button and a move carries none;
        // buttons gives what is held after the event, so a release passes NoButton.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(header->viewport(), &event);
    }
    // The centre column of the face item `i` shows, half way down.
    QRgb faceOf(int i)
    {
        const QImage image = header->viewport()->grab().toImage();
        // Five columns into the section on row 9, away from the separator at the section's edge.
        return image.pixel(header->sectionViewportPosition(i) + 5, 9);
    }
    // The same pixel of a face of the strip's column (0 normal, 3 hot, 6
    // pressed) stretched to the header's height.
    QRgb strip(int centreColumn)
    {
        // Rebuilds the expected face independently: a 3-column slice of HeaderStrip centred on
        // centreColumn, stretched with 1-pixel margins to 100 wide and to the viewport's height,
        // so it matches the header's actual height.
        QImage face = makeSurface(100, header->viewport()->height());
        drawNineSlice(face, QRect(0, 0, face.width(), face.height()),
            SkinEngine::instance().bitmaps().HeaderStrip, QRect(centreColumn - 1, 0, 3, 20),
            QMargins(1, 1, 1, 1));
        return face.pixel(5, 9);
    }

    QTableWidget *table = nullptr;
    QHeaderView *header = nullptr;
    const HeaderSkin *skin = nullptr;
};

TEST_F(HeaderSkinTest, HotUnderThePointerPressedWhileHeld)
{
    // At rest, item 0 shows the normal face, strip column 1.
    EXPECT_EQ(faceOf(0), strip(1));
    mouse(QEvent::MouseMove, QPoint(150, 5), Qt::NoButton);
    EXPECT_EQ(skin->tracker().hotItem(), 1);
    EXPECT_EQ(faceOf(1), strip(4));
    EXPECT_EQ(faceOf(0), strip(1));
    mouse(QEvent::MouseButtonPress, QPoint(150, 5), Qt::LeftButton);
    EXPECT_EQ(skin->tracker().heldItem(), 1);
    EXPECT_EQ(faceOf(1), strip(7));
    // Releasing over the item ends the hold but leaves it hot, because the pointer is still there.
    mouse(QEvent::MouseButtonRelease, QPoint(150, 5), Qt::NoButton);
    EXPECT_EQ(skin->tracker().heldItem(), -1);
    EXPECT_EQ(faceOf(1), strip(4));
}

TEST_F(HeaderSkinTest, ReleaseOutsideTheHeaderLeavesTheItemNormal)
{
    mouse(QEvent::MouseMove, QPoint(50, 5), Qt::NoButton);
    mouse(QEvent::MouseButtonPress, QPoint(50, 5), Qt::LeftButton);
    // Dragging to y 120, below the header, keeps item 0 pressed while the button is held.
    mouse(QEvent::MouseMove, QPoint(50, 120), Qt::LeftButton);
    EXPECT_EQ(faceOf(0), strip(7)) << "still held";
    mouse(QEvent::MouseButtonRelease, QPoint(50, 120), Qt::NoButton);
    EXPECT_EQ(skin->tracker().heldItem(), -1);
    EXPECT_EQ(skin->tracker().look(0), VisualState::Normal);
    // After the release outside, Leave clears the hot index, so item 0 repaints with the normal
    // face.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(header->viewport(), &leave);
    EXPECT_EQ(skin->tracker().hotItem(), -1);
    EXPECT_EQ(faceOf(0), strip(1));
}

// A table's row numbers keep the style's own look: the skin's faces are
// made for a row of columns.
TEST_F(HeaderSkinTest, RowNumbersDownTheSideLookAsUnskinned)
{
    // An unskinned twin with the same size, labels and geometry, shown in its own window so the
    // two vertical headers can be compared pixel for pixel.
    QWidget plainForm;
    plainForm.resize(form->size());
    auto *plain = new QTableWidget(3, 3, &plainForm);
    plain->setHorizontalHeaderLabels(
        {QStringLiteral("名称"), QStringLiteral("大小"), QStringLiteral("日期")});
    plain->setGeometry(table->geometry());
    plainForm.show();
    QApplication::processEvents();
    // Both headers render into RGB32 images of the same size, so equal images mean the skin left
    // the vertical header's painting unchanged.
    QImage skinned(table->verticalHeader()->size(), QImage::Format_RGB32);
    QImage unskinned(skinned.size(), QImage::Format_RGB32);
    table->verticalHeader()->render(&skinned);
    plain->verticalHeader()->render(&unskinned);
    EXPECT_EQ(skinned, unskinned);
}

} // namespace
} // namespace skin
