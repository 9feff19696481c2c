/*
 * Builds a QLabel owned by the parent and sets only the WindowText role of its palette, the role
 * that label text is drawn with.
 */
#include "common/ColouredLabel.h"

#include <QLabel>
#include <QPalette>

namespace common {

QLabel *colouredLabel(const QString &text, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace common
