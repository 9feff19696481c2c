/*
 * Returns a button's text, a top-level window's title, or an empty string for null or any other
 * widget.
 */
#include "skin/ui/WindowCaption.h"

#include <QAbstractButton>

namespace skin {

QString windowCaption(const QWidget *widget)
{
    if (!widget)
        return {};
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (widget->isWindow())
        return widget->windowTitle();
    return {};
}

} // namespace skin
