#pragma once

#include <QWidget>

namespace capture {

// A widget that paints a row (or grid) of buttons itself: the toolbar and the
// colour swatches. It makes them usable without a mouse and by a screen
// reader: each button is an accessible child with a role, a name and a press
// action; while the widget has the keyboard focus the arrow keys move a
// focus mark between the buttons and Return or Space presses the marked one.
class ButtonStrip : public QWidget {
    Q_OBJECT
public:
    explicit ButtonStrip(QWidget *parent = nullptr);

    virtual int buttonCount() const = 0;
    // The name a screen reader says: the button's tool tip text.
    virtual QString buttonName(int i) const = 0;
    // Where button i sits in the widget.
    virtual QRect buttonBox(int i) const = 0;
    // Whether button i shows a state of its own (a chosen tool).
    virtual bool buttonCheckable(int) const { return false; }
    virtual bool buttonChecked(int) const { return false; }
    // Does what a click on button i does.
    virtual void pressButton(int i) = 0;

    // The button the focus mark is on.
    int focusedButton() const { return m_focused; }
    void setFocusedButton(int i);

protected:
    // The button an arrow key leads to from button i; the default runs along
    // one row, Up and Down acting as Left and Right.
    virtual int neighbour(int i, int key) const;
    // Draws the focus mark while the widget has the focus.
    void paintFocusMark(QPainter &painter) const;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Tells assistive technology that a button's state changed.
    void announceStateChange(int i);

private:
    void announceFocus();

    int m_focused = 0;
};

// Makes the accessibility interface of every ButtonStrip; installed once.
void installButtonStripAccessibility();

} // namespace capture
