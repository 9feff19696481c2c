#pragma once

#include <QString>

namespace sitebuilder {

// The file a page is written to, and the link its menu entry carries:
// "index.htm" for the home page, else the name followed by ".htm", in lower
// case (Intro.HTM gives intro.htm.htm).
QString pageFileName(const QString &pageName);

// Where a page and the support files go inside the destination; doubled
// separators collapse, so a destination of "/" gives "/index.htm".
QString pagePath(const QString &destination, const QString &pageName);
QString supportFolder(const QString &destination);

// A page name becomes part of a file path, so one that could name another
// folder ("/", "\", "." or "..") or holds a control character is refused.
bool isSafePageName(const QString &pageName);

// The message shown when a page name is refused.
QString unsafePageNameMessage(const QString &pageName);

} // namespace sitebuilder
