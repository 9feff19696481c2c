#pragma once

#include "common/Outcome.h"
#include "sitebuilder/core/SiteProject.h"

namespace sitebuilder {

// Writes the site: one page per project page built from the template's
// main.txt and menuitem.txt, and a copy of the template's "files" folder in
// destination/files/. Page names, both skeletons and the whole "files"
// folder are checked before anything is written; then the pages are built
// and written one at a time, each file replaced atomically. A failure names
// the file or page concerned.
common::Outcome GenerateSite(const SiteProject &project);

} // namespace sitebuilder
