#pragma once

#include <QPoint>
#include <QWidget>

namespace launcher {

// The borderless launcher panel: its caption drags it, its icons start the
// suite's other programs.
class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    explicit LauncherWindow(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void start(int index);

    QPoint m_dragOffset;
    bool m_dragging = false;
};

} // namespace launcher
