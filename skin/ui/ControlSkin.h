#pragma once

#include <QPointer>
#include <QWidget>

class QEvent;

namespace skin {

// The skin of one control other than a push button: the engine hands it every
// event of the control. The control's own painting runs first where the look
// is drawn over it, inside the same paint event.
class ControlSkin {
public:
    explicit ControlSkin(QWidget *widget);
    virtual ~ControlSkin();
    ControlSkin(const ControlSkin &) = delete;
    ControlSkin &operator=(const ControlSkin &) = delete;

    // Handles one event of the control; true when the control must not see it.
    virtual bool handle(QEvent *event) = 0;

protected:
    // Hover events make the style repaint the control to highlight it, which
    // only redraws what the skin covers (and can cut its own looks short):
    // skins that follow the pointer themselves keep them from the control.
    static bool isHoverEvent(const QEvent *event);
    // Lets the control paint itself now; the caller then draws on top.
    void defaultPaint(QEvent *paintEvent);
    QWidget *widget() const { return m_widget; }

private:
    QPointer<QWidget> m_widget;
};

} // namespace skin
