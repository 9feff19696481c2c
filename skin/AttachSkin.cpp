#include "skin/AttachSkin.h"

#include "skin/ui/SkinEngine.h"

#include <QApplication>

bool attachSkin(QWidget *form)
{
    // The engine lives with the application's user-interface thread.
    if (!qApp)
        return false;
    return skin::SkinEngine::instance().attachSkin(form);
}
