#pragma once

#include <QLabel>

#include <functional>

namespace resizer {

// The source preview: a picture the user can drag inside its box when it is
// larger than the box. Where it may go is worked out by the preview
// geometry; this class only turns mouse events into points and back.
class DragPicture : public QLabel {
public:
    // `windowInner` gives the main window's inner size in points.
    DragPicture(std::function<QSizeF()> windowInner, QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<QSizeF()> m_windowInner;
    QPointF m_pressedAt; // points, in the picture's own coordinates
};

} // namespace resizer
