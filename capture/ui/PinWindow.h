#pragma once

#include "common/Outcome.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace capture {

// A picture pinned on the screen: a frameless window that stays on top of
// the others. Drag it to move it, turn the wheel to zoom, Ctrl+C copies the
// picture, Escape or a double-click closes it.
class PinWindow : public QWidget {
    Q_OBJECT
public:
    using Publish = std::function<common::Outcome(const QImage &picture)>;

    PinWindow(const QImage &picture, Publish publish, QWidget *parent = nullptr);

    const QImage &picture() const { return m_picture; }
    double zoom() const { return m_zoom; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setZoom(double zoom);

    QImage m_picture;
    Publish m_publish;
    double m_zoom = 1.0;
    // Where the pointer took the window, relative to its corner; none while
    // not dragging.
    std::optional<QPoint> m_grab;
};

// The open pins. The program lives on while any is open.
class PinBoard : public QObject {
    Q_OBJECT
public:
    explicit PinBoard(PinWindow::Publish publish, QObject *parent = nullptr);

    // Opens a pin with its picture's top-left corner at `at` (global).
    PinWindow *pin(const QImage &picture, QPoint at);
    int openCount() const;

signals:
    // The last open pin was closed.
    void allClosed();

private:
    PinWindow::Publish m_publish;
    std::vector<QObject *> m_pins;
};

} // namespace capture
