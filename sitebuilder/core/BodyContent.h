#pragma once

#include <QString>

namespace sitebuilder {

// The inner HTML of a document's body element, taken from the text itself:
// everything between the body's start tag and its end tag (to the end of the
// text when the end tag is missing), or the whole text when there is no body
// element. The start tag is found where a browser finds it (not in
// comments, attribute values or script text; an unquoted attribute value
// may hold a quote). Nothing is rewritten except line breaks, which become
// CR LF.
QString bodyInnerHtml(const QString &document);

} // namespace sitebuilder
