#pragma once

#include <QAccessible>
#include <QLabel>

namespace launcher {

// An image or caption of the panel that reacts to the mouse: a click (press
// and release on it), a press of any button, and the pointer coming over it.
// One that the user operates (makeOperable) is also a control for the
// keyboard and for assistive technology: it takes focus with Tab, shows a
// focus mark then, acts on Return, Enter or Space, and presents itself with
// a role, a name and a press action. Its picture stays the same otherwise.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(const QString &name, QWidget *parent);

    // Role and name for assistive technology; the name defaults to the
    // label's text, then to its tooltip.
    void makeOperable(QAccessible::Role role, const QString &name = QString(), bool inTabOrder = true);
    bool isOperable() const { return m_operable; }
    QAccessible::Role role() const { return m_role; }
    // What the control is called for assistive technology.
    QString spokenName() const;
    // Does what a click does.
    void activate();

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
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_operable = false;
    QAccessible::Role m_role = QAccessible::StaticText;
    // The focus mark shows when the focus came from the keyboard, as on
    // other desktops; a click leaves the picture as it was.
    bool m_showFocus = false;
};

// Makes Qt's accessibility layer present PictureLabels as the controls they
// are; called once, before the first one is shown.
void installPictureLabelAccessibility();

} // namespace launcher
