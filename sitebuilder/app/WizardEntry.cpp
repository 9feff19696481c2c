#include "sitebuilder/app/WizardEntry.h"

#include <QApplication>

#include <type_traits>

#include "common/AppPaths.h"
#include "common/Application.h"
#include "common/Desktop.h"
#include "common/DisplayCheck.h"
#include "sitebuilder/ui/PageEditor.h"
#include "sitebuilder/ui/WizardWindow.h"

extern "C" __attribute__((visibility("default"))) int webloomRunWizard(int *argc, char **argv)
{
    if (!common::canReachDisplay())
        return 1;
    sitebuilder::PageEditor::shareOneRendererProcess();
    QApplication app(*argc, argv);
    if (common::missedTheDisplay())
        return 1;
    common::setUpApplication(app, QStringLiteral("Webloom"), QStringLiteral("Webloom-网站创建向导2.0"));
    // modApp: the page-name counter starts at 1 with the wizard that owns it.
    sitebuilder::WizardWindow window(
        sitebuilder::WizardSettings {common::programFolder(), common::desktopFolder(), common::loginName()});
    window.show();
    common::centreOnScreen(&window);
    return app.exec();
}

// The compiler checks that the entry has the type the program calls it by.
static_assert(std::is_same_v<decltype(webloomRunWizard), WizardEntryFunction>);
