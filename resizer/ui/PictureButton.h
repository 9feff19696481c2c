#pragma once

#include <QToolButton>

namespace resizer {

// A picture that acts as a button (the paging arrows, the preview toggle):
// a flat tool button that draws only its picture. Tab reaches it, but a
// click does not give it the focus, so with the mouse it looks exactly as the
// bare picture; while it has the focus a dotted frame shows, and Return,
// keypad Enter or Space press it. Assistive technology sees a button named
// by what it does.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    PictureButton(const QIcon &picture, const QString &name, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// True for Return and keypad Enter without other modifiers.
bool isEnterKey(const QKeyEvent *event);

} // namespace resizer
