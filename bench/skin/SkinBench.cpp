// Figures for the skin engine: attaching to a busy form, repainting a button
// at rest and running one full fade. Runs offscreen unless a platform is set.

#include "skin/AttachSkin.h"
#include "skin/core/ButtonImages.h"
#include "skin/core/ButtonStateMachine.h"
#include "skin/core/SkinBitmaps.h"
#include "skin/ui/SkinEngine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimerEvent>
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    std::printf(
        "skin bitmaps built:                %9.1f us\n", timeEach(200, [] { skin::BuildSkinBitmaps(); }));

    // Attach: a fresh form each time; the first attach of the process also
    // builds the bitmaps, later ones (form destroyed in between) do too.
    const double attach = timeEach(20, [] {
        auto form = makeBusyForm();
        AttachSkin(form.get());
    });
    const double formOnly = timeEach(20, [] { makeBusyForm(); });
    std::printf("attach to a form of 50 controls:   %9.1f us (form creation alone %.1f us, "
                "difference %.1f us)\n",
        attach, formOnly, attach - formOnly);

    auto form = makeBusyForm();
    AttachSkin(form.get());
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
