#pragma once

#include <QStringList>

class QWidget;

namespace sitebuilder {

// Shows what the check after a build found in the written site: the first
// lines in the box, all of them behind its details button.
void showBuildReport(QWidget *parent, const QStringList &problems);

} // namespace sitebuilder
