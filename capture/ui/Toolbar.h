#pragma once

#include "capture/core/ToolbarButton.h"
#include "capture/ui/ButtonStrip.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <optional>

namespace capture {

// Picture1, the toolbar shown next to the selection. Buttons are addressed by
// their fixed indices (ToolbarButton); each shows a hover frame while the
// pointer is on it. From the keyboard and to a screen reader the buttons
// read left to right.
class Toolbar : public ButtonStrip {
    Q_OBJECT
public:
    explicit Toolbar(QWidget *parent = nullptr);

    // The button under a point of the toolbar, if any.
    std::optional<ToolbarButton> buttonAt(QPoint p) const;
    // Where a button sits inside the toolbar.
    QRect buttonRect(ToolbarButton button) const;
    static QString toolTipOf(ToolbarButton button);
    // The drawing tool in use shows pressed; none when no tool is chosen.
    void setActiveButton(std::optional<ToolbarButton> button);
    std::optional<ToolbarButton> activeButton() const { return m_active; }

    int buttonCount() const override { return kToolbarButtonCount; }
    QString buttonName(int i) const override;
    QRect buttonBox(int i) const override;
    bool buttonCheckable(int i) const override;
    bool buttonChecked(int i) const override;
    void pressButton(int i) override;
    // The button at place i, left to right.
    static ToolbarButton buttonAtPlace(int i);

signals:
    void buttonClicked(capture::ToolbarButton button);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    std::array<QPixmap, kToolbarButtonCount> m_icons;
    std::optional<ToolbarButton> m_hover;
    std::optional<ToolbarButton> m_pressed;
    std::optional<ToolbarButton> m_active;
};

} // namespace capture
