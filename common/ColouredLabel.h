#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace common {

// A label whose text is drawn in the given colour, for captions on the
// coloured backgrounds of About windows.
QLabel *colouredLabel(const QString &text, const QColor &colour, QWidget *parent);

} // namespace common
