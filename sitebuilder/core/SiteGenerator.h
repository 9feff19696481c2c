#pragma once

#include "common/Outcome.h"
#include "sitebuilder/core/SiteProject.h"

namespace sitebuilder {

// Writes the site: one page per project page built from the template's
// main.txt and menuitem.txt, and a copy of the template's "files" folder in
// destination/files/. Page names and both skeletons are checked and every
// page is built in memory before anything is written; each file is replaced
// atomically. A failure names the file concerned.
common::Outcome GenerateSite(const SiteProject &project);

} // namespace sitebuilder
