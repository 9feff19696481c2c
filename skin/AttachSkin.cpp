#include "skin/AttachSkin.h"

#include "skin/ui/SkinEngine.h"

int AttachSkin(QWidget *form)
{
    return skin::SkinEngine::instance().attach(form);
}
