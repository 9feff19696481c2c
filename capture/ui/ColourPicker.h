#pragma once

#include "capture/ui/ButtonStrip.h"

#include <QColor>

#include <bitset>

namespace capture {

// PicColor, the style panel's colour section: the current colour Pcolor(16)
// and the sixteen swatches Pcolor(0..15).
// A swatch the pointer touches gets a border until the pointer crosses the
// section's background or the current colour; releasing the mouse on a
// swatch makes its colour current. From the keyboard the arrows move through
// the two rows of swatches and Return or Space picks one.
class ColourPicker : public ButtonStrip {
    Q_OBJECT
public:
    explicit ColourPicker(QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    // Swatch i's colour (0..15); 16 is the current colour.
    QColor swatchColour(int i) const;
    // The swatch under a point, 16 for the current colour, -1 for none.
    int swatchAt(QPointF p) const;
    QRectF swatchRect(int i) const;

    int buttonCount() const override { return 16; }
    QString buttonName(int i) const override;
    QRect buttonBox(int i) const override;
    void pressButton(int i) override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    int neighbour(int i, int key) const override;

private:
    QColor m_colour;
    std::bitset<16> m_bordered;
    int m_pressed = -1;
};

} // namespace capture
