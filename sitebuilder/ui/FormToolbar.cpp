/*
 * Creates a fixed, icon-only toolbar with 16 by 16 icons and no margins or spacing, which forms
 * place by geometry like any control.
 */
#include "sitebuilder/ui/FormToolbar.h"

#include <QLayout>
#include <QToolBar>

namespace sitebuilder {

QToolBar *makeFormToolbar(const char *name, QWidget *parent)
{
    auto *toolbar = new QToolBar(parent);
    toolbar->setObjectName(QLatin1String(name));
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar->setFloatable(false);
    toolbar->setMovable(false);
    toolbar->setContentsMargins(0, 0, 0, 0);
    toolbar->layout()->setContentsMargins(0, 0, 0, 0);
    toolbar->layout()->setSpacing(0);
    return toolbar;
}

} // namespace sitebuilder
