#pragma once

#include <QColor>
#include <QWidget>

namespace capture {

class ColourPicker;
class SizeBox;

// Picture2, the style panel under the toolbar: the font size (text tool only) and the
// drawing colour.
class StylePanel : public QWidget {
    Q_OBJECT
public:
    explicit StylePanel(QWidget *parent = nullptr);

    // The text tool shows the font size; the other tools put the colours in
    // its place and narrow the panel.
    void layOut(bool showFontSize, double width);

    QColor colour() const;
    double fontSize() const;
    SizeBox *sizeBox() const { return m_sizeBox; }
    ColourPicker *colourPicker() const { return m_colourPicker; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    SizeBox *m_sizeBox = nullptr; // PicFont
    ColourPicker *m_colourPicker = nullptr; // PicColor
};

} // namespace capture
