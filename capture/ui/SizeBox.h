#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace capture {

// The font-size section of the style panel: a font icon and a size box. The
// box is a face picture over a drop-down list of sizes with an editable
// number inside; a press on the face opens the list, the next closes it.
class SizeBox : public QWidget {
    Q_OBJECT
public:
    explicit SizeBox(QWidget *parent = nullptr);

    // The number at the start of the size text; a text that does not start
    // with a positive number gives the default size.
    double fontSize() const;
    QLineEdit *sizeText() const { return m_text; }
    QComboBox *sizeList() const { return m_list; }
    int face() const { return m_face; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setFace(int face);
    void toggleList();

    QWidget *m_faceWidget = nullptr;
    QComboBox *m_list = nullptr;
    QLineEdit *m_text = nullptr;
    int m_face = 0;
};

// Reads the leading decimal number of a text ("12abc" gives 12, "abc" 0).
double leadingNumber(const QString &text);

} // namespace capture
