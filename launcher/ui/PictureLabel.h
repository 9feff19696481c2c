#pragma once

#include <QLabel>

namespace launcher {

// An image or caption of the panel that reacts to the mouse: a click (press
// and release on it), a press of any button, and the pointer coming over it.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(const QString &name, QWidget *parent);

signals:
    void clicked();
    void pressed();
    void hovered();
    // The pointer moved with a button held down that was pressed on this control.
    void dragged(const QPoint &globalPosition);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
};

} // namespace launcher
