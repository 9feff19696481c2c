#include "common/EnterClicksButton.h"

#include <QKeyEvent>
#include <QPushButton>

namespace common {

bool EnterClicksButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    auto *button = qobject_cast<QPushButton *>(watched);
    // A button that is default or auto-default (every button in a dialog)
    // already takes Enter itself.
    if (!button || !button->hasFocus() || !button->isEnabled() || button->autoDefault()
        || button->isDefault())
        return false;
    if (!key->isAutoRepeat())
        button->click();
    return true;
}

} // namespace common
