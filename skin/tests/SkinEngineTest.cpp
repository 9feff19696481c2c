/*
 * Drives the SkinEngine singleton through real Qt widgets. attachSkin on a form registers records
 * for the form and its children, and the tests read those records back through engine().record and
 * buttonSkin. The tests cover attach counting and release, control classification, the images and
 * rounded mask of push buttons, the hover and press fades and their timer, and re-rendering after
 * changes of focus, size and caption. They also cover pick-up of dialogs, later children and other
 * windows. The fixture requires no attached widgets before and after each test, so every test must
 * destroy what it skinned, and waitFor polls until asynchronous state settles.
 */
#include "skin/ui/SkinEngine.h"
#include "skin/AttachSkin.h"
#include "skin/core/Colour.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "testing/WaitFor.h"
#include <QTimerEvent>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace skin {
namespace {

SkinEngine &engine()
{
    return SkinEngine::instance();
}

const PushButtonSkin *buttonSkin(const QWidget *w)
{
    // Returns null when the widget has no record. Otherwise it returns the record's button
    // pointer, which the tests dereference only for widgets classed as push buttons.
    const SkinRecord *record = engine().record(w);
    return record ? record->button.get() : nullptr;
}

// Every test starts and ends with no skinned window, so counts are its own.
class SkinEngineTest : public ::testing::Test {
protected:
    // TearDown flags a test that leaves a skinned widget behind. SetUp then stops the next test
    // from running on top of it with wrong counts.
    void SetUp() override { ASSERT_EQ(engine().attachedCount(), 0); }
    void TearDown() override { EXPECT_EQ(engine().attachedCount(), 0); }

    // A shown form with buttons of a fixed size.
    std::unique_ptr<QWidget> makeForm()
    {
        // The form owns its buttons through Qt parenting, so resetting this unique_ptr destroys
        // them all at once.
        auto form = std::make_unique<QWidget>();
        form->resize(300, 200);
        for (int i = 0; i < 3; ++i) {
            // The form plus three buttons gives the count of 4 that several tests expect.
            auto *button = new QPushButton(QStringLiteral("按钮%1").arg(i), form.get());
            button->setGeometry(10, 10 + 40 * i, 100, 30);
        }
        return form;
    }
};

TEST_F(SkinEngineTest, AttachingTwiceSkinsOnce)
{
    auto form = makeForm();
    EXPECT_TRUE(attachSkin(form.get()));
    EXPECT_EQ(engine().attachedCount(), 4);
    // A second attach on the same form returns false and registers nothing more.
    EXPECT_FALSE(attachSkin(form.get()));
    EXPECT_EQ(engine().attachedCount(), 4);
    EXPECT_FALSE(attachSkin(nullptr));
}

TEST_F(SkinEngineTest, LastWindowGoneReleasesAndAttachStartsOver)
{
    auto bare = std::make_unique<QWidget>();
    EXPECT_TRUE(attachSkin(bare.get()));
    EXPECT_EQ(engine().attachedCount(), 1);
    EXPECT_TRUE(engine().isInitialised());
    EXPECT_FALSE(engine().bitmaps().isNull());
    // Destroying the only attached window drops the count to zero, and the engine releases its
    // state and bitmaps.
    bare.reset();
    EXPECT_EQ(engine().attachedCount(), 0);
    EXPECT_FALSE(engine().isInitialised());
    EXPECT_TRUE(engine().bitmaps().isNull());

    auto form = makeForm();
    // A later attach initialises the engine and builds the bitmaps again from scratch.
    EXPECT_TRUE(attachSkin(form.get()));
    EXPECT_TRUE(engine().isInitialised());
    EXPECT_EQ(engine().bitmaps().ButtonStrip.size(), QSize(7, 84));
    form->show();
    const auto buttons = form->findChildren<QPushButton *>();
    // Column 0 at mid-height lies on the button's left border, clear of the rounded corners.
    EXPECT_EQ(buttons.first()->grab().toImage().pixel(0, 15), rgb(0x1B8FD5));
}

TEST_F(SkinEngineTest, ClassifiesByKind)
{
    auto form = makeForm();
    auto *tool = new QToolButton(form.get());
    auto *edit = new QLineEdit(form.get());
    auto *check = new QCheckBox(QStringLiteral("选项"), form.get());
    auto *combo = new QComboBox(form.get());
    attachSkin(form.get());
    // 8 is the form, its three buttons and the four widgets added above.
    EXPECT_EQ(engine().attachedCount(), 8);
    EXPECT_EQ(engine().record(form.get())->kind, ControlKind::Container);
    EXPECT_EQ(engine().record(tool)->kind, ControlKind::PushButton);
    // A tool button is classed as a push button, but its machine does not report itself as
    // engine-painted.
    EXPECT_FALSE(buttonSkin(tool)->machine().enginePainted());
    EXPECT_FALSE(tool->mask().isEmpty()) << "tool buttons get the rounded outline too";
    EXPECT_EQ(engine().record(edit)->kind, ControlKind::Other);
    EXPECT_EQ(engine().record(check)->kind, ControlKind::CheckBox);
    EXPECT_EQ(engine().record(combo)->kind, ControlKind::ComboBox);
}

TEST_F(SkinEngineTest, ButtonsShowTheNormalImageWithRoundedCorners)
{
    auto form = makeForm();
    attachSkin(form.get());
    form->show();
    auto *button = form->findChildren<QPushButton *>().first();
    // Converting to RGB32 makes the comparison with the state image one of colours, not of pixel
    // formats.
    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage &normal = buttonSkin(button)->images().state(VisualState::Normal);
    ASSERT_EQ(shot.size(), normal.size());
    // Only the inner 98 x 28 area is compared, because the outer one-pixel ring holds the corners
    // the mask cuts away.
    EXPECT_EQ(shot.copy(1, 1, 98, 28), normal.copy(1, 1, 98, 28));
    EXPECT_EQ(shot.pixel(0, 15), rgb(0x1B8FD5));
    const QRegion mask = button->mask();
    // The mask drops corner pixels such as (0,0) and (99,29), while (1,0), next to a corner, stays
    // inside.
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(99, 29)));
    EXPECT_TRUE(mask.contains(QPoint(1, 0)));
    EXPECT_TRUE(mask.contains(QPoint(50, 15)));
}

TEST_F(SkinEngineTest, DisabledButtonIgnoresHover)
{
    auto form = makeForm();
    auto *button = form->findChildren<QPushButton *>().first();
    button->setText(QStringLiteral("HHHH"));
    QFont font = button->font();
    font.setPixelSize(16);
    button->setFont(font);
    button->setEnabled(false);
    attachSkin(form.get());
    form->show();
    EXPECT_EQ(buttonSkin(button)->machine().shownState(), VisualState::Disabled);

    // HoverEnter is sent straight to the disabled button, which must keep showing the disabled
    // image afterwards.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(20, 10), QPointF(20, 10), QPointF(-1, -1));
    QCoreApplication::sendEvent(button, &enter);
    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage &disabled = buttonSkin(button)->images().state(VisualState::Disabled);
    EXPECT_EQ(shot.copy(1, 1, 98, 28), disabled.copy(1, 1, 98, 28));
    // Passes if any single pixel anywhere in the shot has the exact grey caption colour.
    bool greyCaption = false;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            greyCaption = greyCaption || shot.pixel(x, y) == rgb(0x798A96);
    }
    EXPECT_TRUE(greyCaption);
    // The disabled left border colour matches the disabledBorderLeft run in the bitmap tests.
    EXPECT_EQ(shot.pixel(0, 15), rgb(0x87C3E8));
}

TEST_F(SkinEngineTest, FadeRepaintsAreNotSystemRepaints)
{
    auto form = makeForm();
    attachSkin(form.get());
    form->show();
    // Waiting for exposure keeps the window's first system repaint from landing in the middle of
    // the fade and ending it.
    ASSERT_TRUE(
        testing_support::waitFor([&] { return form->windowHandle() && form->windowHandle()->isExposed(); }));
    auto *button = form->findChildren<QPushButton *>().first();
    const PushButtonSkin *skin = buttonSkin(button);

    QHoverEvent enter(QEvent::HoverEnter, QPointF(20, 10), QPointF(20, 10), QPointF(-1, -1));
    QCoreApplication::sendEvent(button, &enter);
    // Hover starts a fade, which must have a live timer id.
    ASSERT_NE(skin->machine().fadeTimerId(), 0);
    // Ten ticks are delivered by hand with the fade's own timer id. Each tick repaints the button,
    // and those repaints must not count as outside ones.
    for (int i = 0; i < 10; ++i) {
        QTimerEvent tick(skin->machine().fadeTimerId());
        QCoreApplication::sendEvent(button, &tick);
    }
    EXPECT_NE(skin->machine().fadeTimerId(), 0) << "the fade's own repaints must not stop it";
    EXPECT_EQ(skin->machine().fadeOpacity(), 30);
    // Partway through, the shown image is a blend that equals neither the hot image nor the normal
    // one.
    EXPECT_NE(skin->images().shown(), skin->images().state(VisualState::Hot));
    EXPECT_NE(skin->images().shown(), skin->images().state(VisualState::Normal));

    // A repaint from anywhere else shows the hot image fully and ends the fade.
    button->repaint();
    // repaint() paints synchronously, so the fade is already over on this line.
    EXPECT_EQ(skin->machine().fadeTimerId(), 0);
    EXPECT_EQ(skin->images().shown(), skin->images().state(VisualState::Hot));
}

TEST_F(SkinEngineTest, FadeFinishesOnItsOwnTimer)
{
    auto form = makeForm();
    attachSkin(form.get());
    form->show();
    auto *button = form->findChildren<QPushButton *>().first();
    const PushButtonSkin *skin = buttonSkin(button);
    QHoverEvent enter(QEvent::HoverEnter, QPointF(20, 10), QPointF(20, 10), QPointF(-1, -1));
    QCoreApplication::sendEvent(button, &enter);
    // Waits up to 5000 ms for the real timer to carry the fade to its end and clear the id.
    EXPECT_TRUE(testing_support::waitFor([&] { return skin->machine().fadeTimerId() == 0; }, 5000));
    EXPECT_EQ(skin->images().shown(), skin->images().state(VisualState::Hot));
}

// A form closed while a fade runs and a release is still to be handled
// leaves no timer or late call behind.
TEST_F(SkinEngineTest, DestroyedMidFade)
{
    auto form = makeForm();
    attachSkin(form.get());
    form->show();
    auto *button = form->findChildren<QPushButton *>().first();
    QHoverEvent enter(QEvent::HoverEnter, QPointF(20, 10), QPointF(20, 10), QPointF(-1, -1));
    QCoreApplication::sendEvent(button, &enter);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 10), QPointF(20, 10), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 10), QPointF(20, 10), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
    // The pressed look is shown by the button's own repaint; the fade back
    // starts after it.
    button->repaint();
    // Waits because the fade back starts only after the pressed repaint has been handled.
    ASSERT_TRUE(testing_support::waitFor([&] { return buttonSkin(button)->machine().fadeTimerId() != 0; }))
        << "the button must be fading when it goes";
    const int fadeTimer = buttonSkin(button)->machine().fadeTimerId();
    // Deleting the form deletes the button while its fade timer is still registered.
    form.reset();
    EXPECT_EQ(engine().attachedCount(), 0);
    // The fade's timer went with the button: nothing is left to fire into
    // the skin of a widget that is gone, and what was posted is delivered.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // unregisterTimer returns false for an id that is no longer registered, showing the timer went
    // with the button.
    EXPECT_FALSE(QAbstractEventDispatcher::instance()->unregisterTimer(fadeTimer));
}

// A press by mouse or by the space bar: pressed at once, the button clicks,
// and after its own repaint the normal look fades back in.
struct PressCase {
    const char *name;
    // These are factories rather than events, so each run of a case makes fresh events.
    std::function<std::unique_ptr<QEvent>()> press, release;
};

class PressAndRelease : public SkinEngineTest, public ::testing::WithParamInterface<PressCase> { };

TEST_P(PressAndRelease, ShowsPressedThenFadesBack)
{
    auto form = makeForm();
    attachSkin(form.get());
    form->show();
    // The window's first paint, a system repaint, must not land in the middle.
    ASSERT_TRUE(
        testing_support::waitFor([&] { return form->windowHandle() && form->windowHandle()->isExposed(); }));
    // Processing events after exposure, and again after the focus change (which renders the images
    // again), lets both finish before the press.
    QApplication::processEvents();
    auto *button = form->findChildren<QPushButton *>().first();
    button->setFocus();
    QApplication::processEvents();
    const PushButtonSkin *skin = buttonSkin(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    // sendEvent is synchronous, so the temporary event outlives the call, and the pressed state is
    // checked straight after with no wait.
    QCoreApplication::sendEvent(button, GetParam().press().get());
    EXPECT_EQ(skin->machine().shownState(), VisualState::Pressed);
    EXPECT_EQ(skin->images().shown(), skin->images().state(VisualState::Pressed));
    QCoreApplication::sendEvent(button, GetParam().release().get());
    // Exactly one click is expected in every case, the double-click press included.
    EXPECT_EQ(clicks, 1) << "the button still works";
    ASSERT_TRUE(
        testing_support::waitFor([&] { return skin->machine().shownState() == VisualState::Normal; }));
    // By the time Normal is the shown state, the fade back is still running.
    EXPECT_NE(skin->machine().fadeTimerId(), 0) << "fading back to normal";
}

INSTANTIATE_TEST_SUITE_P(Inputs, PressAndRelease,
    ::testing::Values(PressCase {"Mouse",
                          [] {
                              return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, QPointF(20, 10),
                                  QPointF(20, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                          },
                          [] {
                              return std::make_unique<QMouseEvent>(QEvent::MouseButtonRelease,
                                  QPointF(20, 10), QPointF(20, 10), Qt::LeftButton, Qt::NoButton,
                                  Qt::NoModifier);
                          }},
        PressCase {"DoubleClick",
            [] {
                return std::make_unique<QMouseEvent>(QEvent::MouseButtonDblClick, QPointF(20, 10),
                    QPointF(20, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            },
            [] {
                return std::make_unique<QMouseEvent>(QEvent::MouseButtonRelease, QPointF(20, 10),
                    QPointF(20, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            }},
        PressCase {"Space",
            [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "); },
            [] {
                return std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
            }}),
    [](const auto &info) { return std::string(info.param.name); });

// The focus rectangle is part of every state image, so the images follow the
// focus from button to button.
TEST_F(SkinEngineTest, FocusRendersTheImagesAgain)
{
    auto form = makeForm();
    attachSkin(form.get());
    const auto buttons = form->findChildren<QPushButton *>();
    const PushButtonSkin *first = buttonSkin(buttons[0]);
    const PushButtonSkin *second = buttonSkin(buttons[1]);
    // Copied before showing, when no button has focus. QImage's implicit sharing keeps this copy
    // unchanged when the images are rendered again.
    const QImage unfocused = first->images().state(VisualState::Normal);
    form->show();
    form->activateWindow();
    // Focus changes need an active window, so the test waits for activation first.
    ASSERT_TRUE(testing_support::waitFor([&] { return form->isActiveWindow(); }));

    buttons[0]->setFocus();
    ASSERT_TRUE(testing_support::waitFor(
        [&] { return first->images().look().focused && first->machine().fadeTimerId() == 0; }));
    EXPECT_NE(first->images().state(VisualState::Normal), unfocused);
    EXPECT_EQ(buttons[0]->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(1, 1, 98, 28),
        first->images().state(VisualState::Normal).copy(1, 1, 98, 28));

    buttons[1]->setFocus();
    ASSERT_TRUE(testing_support::waitFor(
        [&] { return !first->images().look().focused && second->images().look().focused; }));
    // Losing focus renders the first button's images back to equal the unfocused copy.
    EXPECT_EQ(first->images().state(VisualState::Normal), unfocused);
}

TEST_F(SkinEngineTest, ResizeRendersNewImagesAndOutline)
{
    auto form = makeForm();
    attachSkin(form.get());
    form->show();
    auto *button = form->findChildren<QPushButton *>().first();
    // The button is visible, so the resize is handled at once and the images are already 140 x 40
    // in the checks below.
    button->resize(140, 40);
    const PushButtonSkin *skin = buttonSkin(button);
    for (VisualState state :
        {VisualState::Normal, VisualState::Hot, VisualState::Pressed, VisualState::Disabled})
        EXPECT_EQ(skin->images().state(state).size(), QSize(140, 40));
    // The new mask drops the bottom-right pixel (139, 39) but keeps the one above it and the inner
    // area.
    EXPECT_FALSE(button->mask().contains(QPoint(139, 39)));
    EXPECT_TRUE(button->mask().contains(QPoint(139, 38)));
    EXPECT_TRUE(button->mask().contains(QPoint(120, 35)));
    EXPECT_EQ(button->grab().toImage().pixel(0, 20), rgb(0x1B8FD5));
}

TEST_F(SkinEngineTest, ChangedCaptionIsRenderedAgain)
{
    auto form = makeForm();
    attachSkin(form.get());
    form->show();
    auto *button = form->findChildren<QPushButton *>().first();
    const QImage before = button->grab().toImage();
    button->setText(QStringLiteral("停止"));
    // grab paints afresh, so a different caption must give a different image.
    EXPECT_NE(button->grab().toImage(), before);
    EXPECT_EQ(buttonSkin(button)->images().look().caption, QStringLiteral("停止"));
}

TEST_F(SkinEngineTest, MessageBoxFromASkinnedFormGetsSkinnedButtons)
{
    auto form = makeForm();
    attachSkin(form.get());
    form->show();
    {
        // Parented to the form, the box is picked up as a window opened from a skinned one,
        // without an attachSkin call.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("标题"), QStringLiteral("请输入数字"),
            QMessageBox::Ok, form.get());
        box.show();
        QApplication::processEvents();
        auto *ok = box.button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(engine().isSkinned(&box));
        ASSERT_NE(buttonSkin(ok), nullptr);
        EXPECT_EQ(ok->grab().toImage().pixel(0, ok->height() / 2), rgb(0x1B8FD5));
    }
    // The count returns to the form and its three buttons once the box has left scope.
    EXPECT_EQ(engine().attachedCount(), 4) << "the box's widgets went with it";
}

TEST_F(SkinEngineTest, WidgetsAddedLaterArePickedUp)
{
    auto form = makeForm();
    attachSkin(form.get());
    form->show();
    auto *panel = new QWidget(form.get());
    auto *inner = new QPushButton(QStringLiteral("新"), panel);
    // Showing the panel is what brings it and its button under the skin; no attachSkin call is
    // made for them.
    panel->show();
    EXPECT_TRUE(engine().isSkinned(panel));
    EXPECT_NE(buttonSkin(inner), nullptr);
}

TEST_F(SkinEngineTest, ParentlessWindowActivatedFromASkinnedOneIsPickedUp)
{
    auto form = makeForm();
    attachSkin(form.get());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(testing_support::waitFor([&] { return form->isActiveWindow(); }));
    // This form has no parent and is never attached. It is skinned only because it becomes active
    // after a skinned window.
    auto other = makeForm();
    other->show();
    other->activateWindow();
    ASSERT_TRUE(testing_support::waitFor([&] { return other->isActiveWindow(); }));
    EXPECT_TRUE(engine().isSkinned(other.get()));
}

TEST_F(SkinEngineTest, FileDialogAndComboPopupSurviveTheSkin)
{
    auto form = makeForm();
    auto *combo = new QComboBox(form.get());
    combo->addItems({QStringLiteral("5%"), QStringLiteral("20%")});
    attachSkin(form.get());
    form->show();
    // The popup container exists once shown, and one of the combo's child widgets must then be
    // classed as FramedList.
    combo->showPopup();
    QApplication::processEvents();
    const auto containers = combo->findChildren<QWidget *>();
    bool framed = false;
    for (QWidget *w : containers) {
        const SkinRecord *record = engine().record(w);
        framed = framed || (record && record->kind == ControlKind::FramedList);
    }
    EXPECT_TRUE(framed);
    combo->hidePopup();
    {
        QFileDialog dialog(form.get(), QStringLiteral("打开"));
        // A non-native dialog, so its buttons are real QPushButtons the engine can see.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QApplication::processEvents();
        EXPECT_TRUE(engine().isSkinned(&dialog));
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            EXPECT_NE(buttonSkin(b), nullptr);
        // grab paints the whole skinned dialog; the test checks only that this completes.
        dialog.grab();
    }
}

// The kinds in the order they are tried: a window is a container whatever
// else it is; pop-ups are not windows the user works in.
struct KindCase {
    const char *name;
    // Builds a widget under the given parent, which it may ignore. Widgets left without a parent
    // are deleted by the test.
    std::function<QWidget *(QWidget *parent)> make;
    ControlKind kind;
};

class ClassKeyTable : public ::testing::TestWithParam<KindCase> { };

TEST_P(ClassKeyTable, FirstMatchingRowWins)
{
    QWidget form;
    QWidget *widget = GetParam().make(&form);
    EXPECT_EQ(controlKindOf(widget), GetParam().kind);
    // A parentless widget would not be deleted with the stack form, so it is freed here; the
    // others go with the form.
    if (!widget->parent())
        delete widget;
}

// Form and ButtonAsAWindow have no parent, so they are windows and come out as Container whatever
// their own class is.
INSTANTIATE_TEST_SUITE_P(Kinds, ClassKeyTable,
    ::testing::Values(KindCase {"Form", [](QWidget *) { return new QWidget; }, ControlKind::Container},
        KindCase {"DialogOfAForm", [](QWidget *p) { return new QDialog(p); }, ControlKind::Container},
        KindCase {"MessageBox", [](QWidget *p) { return new QMessageBox(p); }, ControlKind::Container},
        KindCase {"ButtonAsAWindow", [](QWidget *) { return new QPushButton; }, ControlKind::Container},
        KindCase {"PushButton", [](QWidget *p) { return new QPushButton(p); }, ControlKind::PushButton},
        KindCase {"ToolButton", [](QWidget *p) { return new QToolButton(p); }, ControlKind::PushButton},
        KindCase {"ComboBox", [](QWidget *p) { return new QComboBox(p); }, ControlKind::ComboBox},
        KindCase {"CheckBox", [](QWidget *p) { return new QCheckBox(p); }, ControlKind::CheckBox},
        KindCase {"RadioButton", [](QWidget *p) { return new QRadioButton(p); }, ControlKind::OptionButton},
        KindCase {"ProgressBar", [](QWidget *p) { return new QProgressBar(p); }, ControlKind::ProgressBar},
        KindCase {
            "Header", [](QWidget *p) { return new QHeaderView(Qt::Horizontal, p); }, ControlKind::Header},
        KindCase {"TableWidget", [](QWidget *p) { return new QTableWidget(p); }, ControlKind::Grid},
        KindCase {"TableHeader", [](QWidget *p) { return (new QTableView(p))->horizontalHeader(); },
            ControlKind::Header},
        KindCase {"ComboPopup",
            [](QWidget *p) {
                auto *combo = new QComboBox(p);
                // The view's top-level window is the popup container, which is classed as a framed
                // list rather than as a container.
                return combo->view()->window();
            },
            ControlKind::FramedList},
        KindCase {"LineEdit", [](QWidget *p) { return new QLineEdit(p); }, ControlKind::Other},
        KindCase {"Menu", [](QWidget *p) { return new QMenu(p); }, ControlKind::Other}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace skin
