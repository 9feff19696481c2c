#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointF>

class QImage;
class QLineEdit;
class QPainter;
class QWidget;

namespace capture {

// The text tool: a borderless box (TextEdit) that the first click opens where
// the mouse let go and the second click, or Return, draws into the picture.
// The box widens as the text grows and never narrows; Escape drops the text.
class TextTool : public QObject {
    Q_OBJECT
public:
    // The box is made a hidden child of the window.
    explicit TextTool(QWidget *window);

    QLineEdit *box() const { return m_box; }
    bool isOpen() const;

    // A click with the text tool, in the colour and font chosen now: opens
    // the box, or when it is open draws its text into the picture. True when
    // the picture changed.
    bool click(QPointF release, const QColor &colour, const QFont &font, QImage &picture);
    // Draws the open box's text into the picture on exactly the pixels it
    // was shown on, then closes and empties the box.
    void drawInto(QImage &picture);
    // Paints the open box as it is shown, for a copy taken while typing.
    void renderShown(QPainter &painter, QPoint origin) const;
    void cancel();

signals:
    // Return drew the text: the picture holds a new annotation.
    void returnPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void grow();

    QWidget *m_window;
    QLineEdit *m_box;
};

} // namespace capture
