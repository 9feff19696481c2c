#pragma once

#include <QString>
#include <QStringList>

#include "common/Outcome.h"

namespace sitebuilder {

// Builds the site a project file describes, without a window: the template
// named in the file is taken from the catalog beside the program (a name the
// catalog lacks is an error here, there being no earlier selection to keep),
// the title, author, destination and pages from the file. The failure's
// message and each warning (pages missing from the file, and the problems
// the build report finds in the written site) are one line each,
// control characters written as escapes (see printableLine).
common::Outcome buildFromProjectFile(
    const QString &projectPath, const QString &programFolder, QStringList &warnings);

// As above, for the command line: warnings go to standard error, one line
// each.
common::Outcome buildFromProjectFile(const QString &projectPath, const QString &programFolder);

// The text with every control character written as an escape ("\r", "\n",
// "\t", "\0", "\x1B", "\u2028"), so that a name holding one can neither
// split a message line nor cut it short on a terminal.
QString printableLine(const QString &text);

} // namespace sitebuilder
