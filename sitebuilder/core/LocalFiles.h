#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

#include "common/Outcome.h"

namespace sitebuilder {

// The folder inside the site that takes the pictures and files the pages
// point at on the user's own disk.
inline const QString kLocalFilesFolder = QStringLiteral("media");

// Pictures inserted from the user's disk, and files a link points at there,
// are addressed by "file:" addresses or absolute paths that mean nothing on a
// web server. For one build, this copies each such file into the site's
// media/ folder (once, however many pages use it) and gives the pages a
// relative address instead. A file already inside the site keeps its place
// and gets a relative address to it. Remote addresses (http, https, mailto
// and the like) and relative ones are left as they are, and so are
// addresses of files that do not exist (the build report names them).
//
// A file of the same name already in media/ is reused when it holds the same
// bytes; otherwise the copy takes a free name ("photo-2.png"), so no file is
// overwritten by a different one.
class LocalFiles {
public:
    explicit LocalFiles(QString destination);

    // Rewrites the src, href, background and poster addresses of content.
    // Fails naming the file that could not be copied.
    common::Outcome placeInSite(QString &content);

    // The files copied so far, as paths inside the site.
    const QSet<QString> &copied() const { return m_copied; }

private:
    common::Outcome addressFor(const QString &source, QString &address);
    QString freeName(const QString &source) const;

    QString m_destination;
    QString m_canonicalDestination;
    QHash<QString, QString> m_addressOf; // canonical source -> address in the site
    QSet<QString> m_copied; // "media/photo.png", ...
};

// Whether placeInSite could change the markup: true when it holds "file:"
// in any case, or an "=" followed by blanks, a quote, blanks and then a
// single "/". Most pages have neither, which spares them the walk through
// their tags.
bool mayHoldLocalAddress(QStringView markup);

// A page read from a file may show pictures by addresses relative to that
// file's folder ("images/a.jpg"), which would point nowhere in the site.
// Each picture address (src of img, background, poster) that names an
// existing file beside it becomes that file's "file:" address, which a
// build then copies into the site like any picture from the disk. Links
// between pages are left as they are.
QString anchorPictures(const QString &document, const QString &folder);

// The local file an address names: a "file:" address, or a path beginning
// with "/" (not "//", which is a remote address without its scheme). Empty
// for any other address.
QString localFileOfAddress(const QString &address);

} // namespace sitebuilder
