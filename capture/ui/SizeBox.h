#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace capture {

// PicFont, the font-size section of the style panel: the font icon Image3 and
// a size box. The box is a face picture (PicCombox, showing one of the faces
// Image4(0..2)) over the drop-down list of sizes Combo1, with the editable
// number Text1 inside; a press on the face opens the list, the next closes it.
class SizeBox : public QWidget {
    Q_OBJECT
public:
    explicit SizeBox(QWidget *parent = nullptr);

    // The number at the start of the size text; a text that does not start
    // with a positive number gives the default size.
    double fontSize() const;
    QLineEdit *sizeText() const { return m_Text1; }
    QComboBox *sizeList() const { return m_Combo1; }
    int face() const { return m_face; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setFace(int face);
    void OpenCombo();

    QWidget *m_PicCombox = nullptr;
    QComboBox *m_Combo1 = nullptr;
    QLineEdit *m_Text1 = nullptr;
    int m_face = 0;
};

// Reads the leading decimal number of a text ("12abc" gives 12, "abc" 0).
double leadingNumber(const QString &text);

} // namespace capture
