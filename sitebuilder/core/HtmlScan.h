#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace sitebuilder::html {

// Reading HTML the way a browser finds its tags: not inside comments or
// declarations, not inside attribute values, and not inside the text of
// script, style and like elements.

bool isSpace(QChar c);

// One attribute of a tag: its name and, when it has a value, where the value
// lies in the text (without its quotes).
struct Attribute {
    QStringView name;
    qsizetype valueBegin = -1;
    qsizetype valueEnd = -1;
    bool hasValue() const { return valueBegin >= 0; }
};

// One start or end tag: from its "<" to after its ">" (the text's end when
// it never closes).
struct Tag {
    qsizetype begin = 0;
    qsizetype end = 0;
    QStringView name;
    bool isEndTag = false;
};

// Calls onTag for every tag in text order, and onAttribute (when given) for
// every attribute of a start tag, right after its onTag. onTag returns false
// to stop the walk.
void forEachTag(QStringView text, const std::function<bool(const Tag &)> &onTag,
    const std::function<void(const Tag &, const Attribute &)> &onAttribute = {});

// The end tag of element name at or after from ("</body" followed by a
// blank, "/" or ">"), searched from the text's end; the text's size when
// there is none.
qsizetype lastEndTag(QStringView text, QLatin1String name, qsizetype from);

// An attribute value as the browser reads it: the character references
// &amp; &lt; &gt; &quot; &apos; &#NN; and &#xHH; are resolved; any other
// "&" stays as it is.
QString decodeReferences(QStringView value);

// True when the document would run scripts in a browser: a script element,
// an event handler attribute (onload, onclick...) or a "javascript:"
// address.
bool containsScripts(QStringView text);

} // namespace sitebuilder::html
