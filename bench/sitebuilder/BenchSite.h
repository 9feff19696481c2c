#pragma once

#include <QString>

#include "sitebuilder/core/SiteProject.h"

namespace bench {

// The page skeleton and menu entry every measured build uses, for Webloom
// and for the peer tool alike.
extern const QString kPageSkeleton;
extern const QString kMenuItemSkeleton;

// Mixed Chinese and ASCII HTML with line breaks, about bytes long as GBK.
QString pageDocument(int index, int bytes);

// A template folder (data.ini, main.txt, menuitem.txt, files/style.css)
// named "基准", at folder.
void writeTemplate(const QString &folder);

// A project of pageCount pages (the home page included) of about pageBytes
// each, built from the template at templateFolder into destination.
sitebuilder::SiteProject makeProject(
    int pageCount, int pageBytes, const QString &templateFolder, const QString &destination);

// The same pages as a site of the peer tool (same skeleton, same menu, same
// content), in folder.
void writePeerSite(const sitebuilder::SiteProject &project, const QString &folder);

// The process's peak resident memory in MB so far.
double peakMemoryMb();

} // namespace bench
