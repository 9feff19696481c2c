#include "skin/AttachSkin.h"

#include <QWidget>

int AttachSkin(QWidget *form)
{
    return form ? 1 : 0;
}
