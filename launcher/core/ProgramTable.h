#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include "common/Outcome.h"

namespace launcher {

// One row of the first tab: an icon and its caption that both start the same
// target, relative to the launcher's own folder.
struct ProgramEntry {
    QString caption;
    QString captionName; // the caption label's control name (Label7, ...)
    QPoint captionUnits; // inside picTab(0)
    QString iconName; // the icon's control name (Image7, ...)
    QPoint iconUnits;
    QString iconResource; // picture inside the program
    QString target; // relative path, "/" separated
    bool isDocument = false; // opened with the default handler, not run
    int parkMarginUnits = 0; // 0: the window stays where it is
};

QList<ProgramEntry> programTable();

// The full path of an entry's target below the launcher's folder.
QString targetPath(const QString &launcherFolder, const ProgramEntry &entry);

// Whether the target can be started, and if not, why, in words for the user:
// missing, a folder, or a file without the permission to run it.
common::Outcome checkTarget(const ProgramEntry &entry, const QString &path);

} // namespace launcher
