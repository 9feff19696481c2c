#pragma once

#include <QString>

#include "common/Outcome.h"

namespace sitebuilder {

// Builds the site a project file describes, without a window: the template
// named in the file is taken from the catalog beside the program (a name the
// catalog lacks is an error here, there being no earlier selection to keep),
// the title, author, destination and pages from the file.
common::Outcome buildFromProjectFile(const QString &projectPath, const QString &programFolder);

} // namespace sitebuilder
