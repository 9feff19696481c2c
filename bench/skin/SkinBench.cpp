// Figures for the skin engine: attaching to a busy form, repainting each kind
// of control against the same form unskinned, and running one full fade.

#include "skin/AttachSkin.h"
#include "skin/core/ButtonImages.h"
#include "skin/core/ButtonStateMachine.h"
#include "skin/core/CheckPainter.h"
#include "skin/core/ComboPainter.h"
#include "skin/core/FlatEdge.h"
#include "skin/core/HeaderPainter.h"
#include "skin/core/ProgressPainter.h"
#include "skin/core/SkinBitmaps.h"
#include "skin/ui/SkinEngine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimerEvent>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Microseconds per run of `work`, averaged over `runs`.
double timeEach(int runs, const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < runs; ++i)
        work();
    return clock.nsecsElapsed() / 1000.0 / runs;
}

// 50 controls of the kinds the programs use, ten of each.
std::unique_ptr<QWidget> makeBusyForm()
{
    auto form = std::make_unique<QWidget>();
    form->resize(900, 600);
    for (int i = 0; i < 10; ++i) {
        const int y = 10 + 55 * i;
        (new QPushButton(QStringLiteral("按钮%1").arg(i), form.get()))->setGeometry(10, y, 85, 25);
        (new QCheckBox(QStringLiteral("复选%1").arg(i), form.get()))->setGeometry(110, y, 90, 25);
        auto *combo = new QComboBox(form.get());
        combo->addItems({QStringLiteral("5%"), QStringLiteral("20%"), QStringLiteral("150%")});
        combo->setGeometry(210, y, 90, 25);
        (new QLineEdit(QStringLiteral("文本%1").arg(i), form.get()))->setGeometry(310, y, 120, 25);
        (new QRadioButton(QStringLiteral("选项%1").arg(i), form.get()))->setGeometry(440, y, 90, 25);
    }
    return form;
}

// 200 controls, twenty of each of ten kinds, as a busy form of the programs.
std::unique_ptr<QWidget> makeMixedForm()
{
    auto form = std::make_unique<QWidget>();
    form->resize(1600, 1200);
    for (int i = 0; i < 20; ++i) {
        const int y = 5 + 58 * i;
        (new QPushButton(QStringLiteral("按钮"), form.get()))->setGeometry(5, y, 85, 25);
        (new QCheckBox(QStringLiteral("复选"), form.get()))->setGeometry(95, y, 80, 20);
        (new QRadioButton(QStringLiteral("选项"), form.get()))->setGeometry(180, y, 80, 20);
        auto *editable = new QComboBox(form.get());
        editable->setEditable(true);
        editable->addItems({QStringLiteral("5%"), QStringLiteral("20%")});
        editable->setGeometry(265, y, 90, 22);
        auto *list = new QComboBox(form.get());
        list->addItems({QStringLiteral("一"), QStringLiteral("二")});
        list->setGeometry(360, y, 90, 22);
        auto *bar = new QProgressBar(form.get());
        bar->setValue(40);
        bar->setGeometry(455, y, 120, 20);
        (new QLineEdit(QStringLiteral("文本"), form.get()))->setGeometry(580, y, 120, 22);
        (new QListWidget(form.get()))->setGeometry(705, y, 120, 50);
        (new QLabel(QStringLiteral("标签"), form.get()))->setGeometry(830, y, 60, 20);
        auto *table = new QTableWidget(2, 3, form.get());
        table->setGeometry(895, y, 300, 54);
    }
    return form;
}

// One kind of control as the programs use it.
struct ControlKindCase {
    const char *name;
    std::function<QWidget *(QWidget *form)> make;
};

const ControlKindCase kKinds[] = {
    {"push button", [](QWidget *f) { return new QPushButton(QStringLiteral("确定"), f); }},
    {"check box",
        [](QWidget *f) {
            auto *box = new QCheckBox(QStringLiteral("批量缩放"), f);
            box->setChecked(true);
            return box;
        }},
    {"option button",
        [](QWidget *f) {
            auto *option = new QRadioButton(QStringLiteral("新建"), f);
            option->setChecked(true);
            return option;
        }},
    {"combo box (list)",
        [](QWidget *f) {
            auto *combo = new QComboBox(f);
            combo->addItems({QStringLiteral("5%"), QStringLiteral("20%")});
            return combo;
        }},
    {"combo box (editable)",
        [](QWidget *f) {
            auto *combo = new QComboBox(f);
            combo->setEditable(true);
            combo->addItems({QStringLiteral("5%"), QStringLiteral("20%")});
            return combo;
        }},
    {"text box", [](QWidget *f) { return new QLineEdit(QStringLiteral("北京时间"), f); }},
    {"progress bar",
        [](QWidget *f) {
            auto *bar = new QProgressBar(f);
            bar->setValue(40);
            return bar;
        }},
    {"list",
        [](QWidget *f) {
            auto *list = new QListWidget(f);
            list->addItems({QStringLiteral("首页"), QStringLiteral("关于")});
            return list;
        }},
    {"table with header", [](QWidget *f) { return new QTableWidget(3, 4, f); }},
};

// Microseconds for a whole repaint() of one control of a kind, averaged over
// ten on a shown form, skinned or not.
double repaintTime(const ControlKindCase &kind, bool skinned)
{
    QWidget form;
    form.resize(700, 400);
    QList<QWidget *> controls;
    for (int i = 0; i < 10; ++i) {
        QWidget *control = kind.make(&form);
        control->setGeometry(10 + (i % 2) * 340, 10 + (i / 2) * 75, 320, i % 2 ? 70 : 24);
        controls.append(control);
    }
    if (skinned)
        attachSkin(&form);
    form.show();
    QApplication::processEvents();
    // The first paints build what later ones reuse.
    for (QWidget *control : controls)
        control->repaint();
    return timeEach(200, [&] {
        for (QWidget *control : controls)
            control->repaint();
    }) / controls.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    std::printf(
        "skin bitmaps built:                %9.1f us\n", timeEach(200, [] { skin::buildSkinBitmaps(); }));

    // Attach: a fresh form each time; the first attach of the process also
    // builds the bitmaps, later ones (form destroyed in between) do too.
    const double attach = timeEach(20, [] {
        auto form = makeBusyForm();
        attachSkin(form.get());
    });
    const double formOnly = timeEach(20, [] { makeBusyForm(); });
    std::printf("attach to a form of 50 controls:   %9.1f us (form creation alone %.1f us, "
                "difference %.1f us)\n",
        attach, formOnly, attach - formOnly);

    // The attach call alone, on a fresh form each time (the form is made and
    // destroyed outside the clock; the bitmaps are built again each time, as
    // the last skinned window of the run went with the previous form).
    double mixedAttach = 0;
    for (int i = 0; i < 10; ++i) {
        auto mixed = makeMixedForm();
        QElapsedTimer clock;
        clock.start();
        attachSkin(mixed.get());
        mixedAttach += clock.nsecsElapsed() / 1e6;
    }
    std::printf("attach to a form of 200 mixed controls: %.2f ms (goal < 10 ms)\n", mixedAttach / 10);

    // A whole widget's repaint per kind of control, on a skinned form
    // against the same form unskinned (each form shown on its own).
    std::printf("repaint() of one control, skinned form against the same form unskinned:\n");
    // Three rounds, alternating, the best of each: a busy machine slows
    // single runs by more than the difference measured.
    for (const ControlKindCase &kind : kKinds) {
        double plain = 1e9;
        double skinned = 1e9;
        for (int round = 0; round < 3; ++round) {
            plain = std::min(plain, repaintTime(kind, false));
            skinned = std::min(skinned, repaintTime(kind, true));
        }
        std::printf("  %-22s %8.2f us skinned, %8.2f us unskinned, ratio %.2f (goal <= 1.5)\n", kind.name,
            skinned, plain, skinned / plain);
    }

    auto form = makeBusyForm();
    attachSkin(form.get());
    form->show();
    QApplication::processEvents();
    auto *button = form->findChild<QPushButton *>();
    const auto *skin = skin::SkinEngine::instance().record(button)->button.get();

    std::printf("repaint of a button at rest:       %9.2f us (widget repaint, offscreen)\n",
        timeEach(2000, [button] { button->repaint(); }));

    // The engine's own share: one copy of a ready image onto a surface.
    QImage surface(button->size(), QImage::Format_RGB32);
    std::printf("  of which the image draw:         %9.2f us\n", timeEach(20000, [&] {
        QPainter painter(&surface);
        painter.drawImage(0, 0, skin->images().shown());
    }));

    skin::ButtonImages images;
    std::printf("four state images of an 85 x 25 button: %.1f us\n", timeEach(200, [&] {
        images.render({QSize(85, 25), QStringLiteral("确定"), button->font(), false},
            skin::SkinEngine::instance().bitmaps().ButtonStrip);
        for (auto state : {skin::VisualState::Hot, skin::VisualState::Pressed, skin::VisualState::Disabled})
            images.state(state);
    }));

    // One full fade in the core: 86 constant-opacity blends.
    images.render({QSize(85, 25), QStringLiteral("确定"), button->font(), false},
        skin::SkinEngine::instance().bitmaps().ButtonStrip);
    std::printf("full fade, blends only (86 steps): %9.1f us\n", timeEach(200, [&] {
        images.blend(skin::VisualState::Normal, 255);
        for (int a = 0; a <= 255; a += skin::ButtonStateMachine::FadeStep)
            images.blend(skin::VisualState::Hot, a);
    }));

    // One full fade on the widget: every tick blends and repaints the button.
    const double fade = timeEach(20, [&] {
        button->repaint();
        QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
        QCoreApplication::sendEvent(button, &enter);
        while (skin->machine().fadeTimerId() != 0) {
            QTimerEvent tick(skin->machine().fadeTimerId());
            QCoreApplication::sendEvent(button, &tick);
        }
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        button->repaint();
    });
    std::printf("full fade on the button (86 ticks):%9.1f us (%.2f us per tick; the timer spaces "
                "ticks 15 ms apart, about 1.3 s)\n",
        fade, fade / 86);
    return 0;
}
