#pragma once

#include <QStringList>

#include <functional>

#include "common/Outcome.h"
#include "sitebuilder/core/SiteProject.h"

namespace sitebuilder {

// GenerateSite: writes the site: one page per project page built from the template's
// main.txt and menuitem.txt, and a copy of the template's "files" folder in
// destination/files/. Page names, both skeletons and the whole "files"
// folder are checked before anything is written; then the pages are built
// and written one at a time, each file replaced atomically, with the
// pictures and files they point at on the user's disk copied into the site
// (see LocalFiles). Names, title and author are escaped where they go into
// markup. A failure names the file concerned and says which pages were
// written and which were not.
//
// After a build that succeeded, report holds the problems the written site
// has (see SiteReport), one line each.
common::Outcome generateSite(const SiteProject &project, QStringList &report);
common::Outcome generateSite(const SiteProject &project);
// As above, taking each page's document from documentOf (by list position)
// instead of the project, one page at a time.
common::Outcome generateSite(
    const SiteProject &project, QStringList &report, const std::function<QString(qsizetype)> &documentOf);

} // namespace sitebuilder
