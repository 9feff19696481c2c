#include "sitebuilder/core/FileNames.h"

#include "sitebuilder/core/FileSystem.h"

namespace sitebuilder {

bool fileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Hidden: a name beginning with a dot. Names that are not UTF-8 are
    // looked up by their own bytes.
    return fs::kindOf(path) == fs::Kind::File && !path.sliced(path.lastIndexOf(u'/') + 1).startsWith(u'.');
}

QString baseName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        return path.sliced(slash + 1);
    if (dot < slash)
        return {};
    return path.sliced(slash + 1, dot - slash - 1);
}

QString collapseDoubleSlash(const QString &path)
{
    QString out = path;
    return out.replace(QLatin1String("//"), QLatin1String("/"));
}

} // namespace sitebuilder
