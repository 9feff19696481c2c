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
    QLineEdit *sizeText() const { return m_sizeText; }
    QComboBox *sizeList() const { return m_sizeList; }
    int face() const { return m_face; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setFace(int face);
    // OpenCombo: each press on the face opens or closes the list.
    void toggleSizeList();

    QWidget *m_facePicture = nullptr; // PicCombox
    QComboBox *m_sizeList = nullptr; // Combo1
    QLineEdit *m_sizeText = nullptr; // Text1
    int m_face = 0;
};

} // namespace capture
