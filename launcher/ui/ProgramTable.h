#pragma once

#include <QList>
#include <QString>

namespace launcher {

// One entry of the first tab: what the icon is called and what it starts,
// relative to the launcher's own folder.
struct ProgramEntry {
    QString caption;
    QString target;
    bool isDocument = false; // opened with the default handler, not run
};

QList<ProgramEntry> programTable();

} // namespace launcher
