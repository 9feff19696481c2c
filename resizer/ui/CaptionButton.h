#pragma once

#include <QAbstractButton>

namespace resizer {

// A caption that acts as a button: drawn exactly as a plain label with the
// same text and colours, but a button for the keyboard and for assistive
// technology. Tab reaches it (a click does not focus it), a dotted frame
// shows the focus, and Return, keypad Enter or Space press it.
class CaptionButton : public QAbstractButton {
    Q_OBJECT
public:
    CaptionButton(const QString &caption, QWidget *parent);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace resizer
