/*
 * Shows a pinned picture in a frameless window that stays on top, and keeps track of every open
 * pin. Zoom is clamped to 0.1..8 and resizes the window to the scaled picture, which painting then
 * stretches to fill the window. Dragging keeps the offset between the pointer and the window's
 * corner. PinBoard hands each pin the shared publish function, removes a pin from its list once it
 * is destroyed, and emits allClosed when the list empties.
 */
#include "capture/ui/PinWindow.h"

#include "capture/ui/Colours.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace capture {

namespace {
const double kSmallestZoom = 0.1;
const double kLargestZoom = 8.0;
// Each wheel step zooms by this factor.
const double kZoomStep = 1.25;
} // namespace

PinWindow::PinWindow(const QImage &picture, Publish publish, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_picture(picture)
    , m_publish(std::move(publish))
{
    setObjectName(QStringLiteral("PinWindow"));
    setWindowTitle(QStringLiteral("Snipsy2.0"));
    // Closing deletes the window, which is what lets PinBoard's destroyed handler see it go.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeAllCursor);
    setToolTip(QStringLiteral("拖动移动，滚轮缩放，Ctrl+C 复制，Esc 或双击关闭"));
    resize(picture.size());
}

void PinWindow::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    // A 200×100 picture at zoom 0.1 becomes 20×10; the max keeps a tiny picture at least one pixel
    // wide and tall.
    const QSize size(std::max(1, int(std::lround(m_picture.width() * m_zoom))),
        std::max(1, int(std::lround(m_picture.height() * m_zoom))));
    resize(size);
    update();
}

void PinWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_zoom == 1.0) {
        // Exactly the pixels that were pinned.
        p.drawImage(0, 0, m_picture);
    } else {
        // Smoothing is used only when shrinking, so an enlarged pin keeps hard pixel edges.
        p.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 1.0);
        p.drawImage(rect(), m_picture);
    }
    // A thin frame tells the pin from the screen around it, over the
    // picture's outermost pixels only once zoomed.
    if (m_zoom != 1.0) {
        p.setPen(colours::kSelection);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PinWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_grab = event->globalPosition().toPoint() - pos();
}

void PinWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_grab && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - *m_grab);
}

void PinWindow::mouseReleaseEvent(QMouseEvent *)
{
    m_grab.reset();
}

void PinWindow::mouseDoubleClickEvent(QMouseEvent *)
{
    close();
}

void PinWindow::wheelEvent(QWheelEvent *event)
{
    // One wheel notch is 120; integer division drops smaller turns, so two notches up (240) give 2
    // steps and multiply the zoom by 1.5625.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        setZoom(m_zoom * std::pow(kZoomStep, steps));
}

void PinWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (event->matches(QKeySequence::Copy)) {
        // A failed copy shows the reason the publish function gave.
        if (const common::Outcome copied = m_publish(m_picture); !copied)
            QMessageBox::warning(this, QStringLiteral("Snipsy2.0"), copied.message());
    } else if (event->key() == Qt::Key_0 && event->modifiers() == Qt::ControlModifier) {
        setZoom(1.0);
    } else {
        QWidget::keyPressEvent(event);
    }
}

PinBoard::PinBoard(PinWindow::Publish publish, QObject *parent)
    : QObject(parent)
    , m_publish(std::move(publish))
{
}

PinWindow *PinBoard::pin(const QImage &picture, QPoint at)
{
    auto *window = new PinWindow(picture, m_publish);
    m_pins.push_back(window);
    connect(window, &QObject::destroyed, this, [this](QObject *gone) {
        // The handler receives the dying object as a QObject pointer, matching the stored
        // pointers.
        std::erase(m_pins, gone);
        if (m_pins.empty())
            emit allClosed();
    });
    // The pin is placed before it is shown, so it appears right away at `at`.
    window->move(at);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

int PinBoard::openCount() const
{
    return int(m_pins.size());
}

} // namespace capture
