#pragma once

#include <QString>

#include "common/Outcome.h"

namespace sitebuilder {

// The file a page is written to, and the link its menu entry carries:
// "index.htm" for the home page, else the name followed by ".htm", in lower
// case (Intro.HTM gives intro.htm.htm).
QString pageFileName(const QString &pageName);

// Where a page and the support files go inside the destination; doubled
// separators collapse, so a destination of "/" gives "/index.htm".
QString pagePath(const QString &destination, const QString &pageName);
QString supportFolder(const QString &destination);

// The page's file name as a link in its menu entry: the three characters
// that would make a browser fetch another file ("#" starts a fragment, "?" a
// query, "%" an escape) are percent-encoded; everything else stays as in the
// file name, blanks, dots and Chinese included.
QString pageHref(const QString &pageName);

// The longest file name, in bytes of its on-disk form, that the usual file
// systems take.
inline constexpr qsizetype kLongestFileName = 255;

// A page name becomes a file name, so it is refused when it is empty or
// blank, could name another folder ("/", "\"), makes a hidden file (a
// leading "."; "." and ".." too), holds a control character, or gives a file
// name too long for the file system. The failure says which.
common::Outcome checkPageName(const QString &pageName);
bool isSafePageName(const QString &pageName);

// The message shown when a page name is refused.
QString unsafePageNameMessage(const QString &pageName);

} // namespace sitebuilder
