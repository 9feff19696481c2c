#include "sitebuilder/core/FileNames.h"

#include <QFileInfo>

namespace sitebuilder {

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

QString BaseName(const QString &path)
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
