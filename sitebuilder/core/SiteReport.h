#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace sitebuilder {

// What a build leaves that a published site would show broken: links
// between pages that lead nowhere, pictures, style sheets and other files
// that are missing, addresses that leave the site folder (a file on the
// user's own disk, say), and old .htm files in the destination that are no
// longer pages of the project (left in place, but named).
//
// The generator notes the addresses of the markup it writes while it writes
// it: the template's frame and the menu once (they are the same on every
// page), each page's own content once. The files are looked up after the
// build, once per distinct address.
class SiteReport {
public:
    explicit SiteReport(QString destination);

    // Notes the addresses in markup that appears on one page (pageFile), or
    // on every page (an empty pageFile).
    void noteAddresses(QStringView markup, const QString &pageFile);

    // Whether noteAddresses would find anything: the markup holds src,
    // href, background or poster, in any case, before blanks and an "=".
    // Markup without one needs no walk through its tags.
    static bool mayHoldAddresses(QStringView markup);

    // One line per problem, in Chinese; pageFiles are the pages the build
    // wrote. Empty when nothing is wrong.
    QStringList problems(const QStringList &pageFiles) const;

    // What an address stands for, which says what the report calls it.
    enum class Kind { Link, Picture, StyleSheet, Script, File };

private:
    struct Use {
        Kind kind = Kind::File;
        QString firstPage; // empty: every page
        int pages = 0;
    };
    QString m_destination;
    QHash<QString, Use> m_uses; // by address as written
    QStringList m_order; // addresses in the order first met
};

} // namespace sitebuilder
