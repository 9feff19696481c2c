#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

namespace capture {

// Picture1, the nine-button toolbar shown next to the selection. Buttons keep the
// design's indices (0 undo ... 8 redo); each shows a hover frame while the
// pointer is on it.
class Toolbar : public QWidget {
    Q_OBJECT
public:
    explicit Toolbar(QWidget *parent = nullptr);

    // The button under a point of the toolbar, or -1.
    int buttonAt(QPoint p) const;
    // Where button i sits inside the toolbar.
    QRect buttonRect(int i) const;
    static QString toolTipOf(int i);

signals:
    void buttonClicked(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    std::array<QPixmap, 9> m_icons;
    int m_hover = -1;
    int m_pressed = -1;
};

} // namespace capture
