#include "skin/AttachSkin.h"

#include "skin/ui/SkinEngine.h"

#include <QApplication>

int AttachSkin(QWidget *form)
{
    // The engine lives with the application's user-interface thread.
    if (!qApp)
        return 0;
    return skin::SkinEngine::instance().AttachSkin(form);
}
