/*
 * Rewrites the addresses in HTML markup that point at files on the local disk. placeInSite walks
 * the tags with html::forEachTag, decodes each attribute that may carry an address, and resolves
 * it to a local path with localFileOfAddress. addressFor then gives an address inside the site,
 * copying the file into the media folder when needed and remembering the answer per canonical
 * path. Changes are gathered as Replacement spans during the walk and applied afterwards from the
 * end. anchorPictures uses the same gathering to turn relative picture addresses into "file:"
 * ones, which a later placeInSite then picks up.
 */
#include "sitebuilder/core/LocalFiles.h"

#include <QList>
#include <QUrl>

#include "common/AppPaths.h"
#include "common/FileNames.h"
#include "sitebuilder/core/FileSystem.h"
#include "sitebuilder/core/HtmlScan.h"

namespace sitebuilder {

namespace {

// The name is compared without regard to case, so "SRC" and "Href" count too.
bool carriesAddress(QStringView attribute)
{
    for (const char *name : {"src", "href", "background", "poster"}) {
        if (attribute.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A relative address for a path inside the site: each name percent-encoded
// (spaces, "#", "?", "%", quotes and non-ASCII characters included), the
// separators kept.
QString relativeAddress(const QString &relativePath)
{
    // The bytes of the name are encoded with "/" left as it is. Example: "media/my photo.png"
    // gives "media/my%20photo.png".
    return QString::fromLatin1(common::bytesFromFileName(relativePath).toPercentEncoding("/"));
}

// The span from begin to end is the value without its quotes, so the replacement text goes between
// any existing quotes.
struct Replacement {
    qsizetype begin;
    qsizetype end;
    QString text;
    bool quote; // the old value had no quotes: add them
};

// The value is quoted when the character just before it is a quote; a value at position 0 has
// nothing before it and counts as unquoted.
bool valueQuoted(QStringView markup, const html::Attribute &attribute)
{
    return attribute.valueBegin > 0
        && (markup.at(attribute.valueBegin - 1) == u'"' || markup.at(attribute.valueBegin - 1) == u'\'');
}

// The list must be in ascending order of position, which it is because forEachTag reports
// attributes in text order.
void applyReplacements(QString &markup, const QList<Replacement> &replacements)
{
    // From the end, so the earlier positions stay valid.
    for (auto it = replacements.crbegin(); it != replacements.crend(); ++it)
        markup.replace(it->begin, it->end - it->begin, it->quote ? u'"' + it->text + u'"' : it->text);
}

} // namespace

// The address is trimmed first, so surrounding blanks do not stop it from being recognised.
QString localFileOfAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(trimmed);
        // A file address on another host is not on this disk.
        if (!url.isValid() || (!url.host().isEmpty() && url.host() != QLatin1String("localhost")))
            return {};
        return url.toLocalFile();
    }
    if (trimmed.startsWith(u'/') && !trimmed.startsWith(QLatin1String("//"))) {
        // As written when such a file exists ("100%.png"), else with its
        // escapes resolved.
        if (fs::kindOf(trimmed) != fs::Kind::Missing)
            return trimmed;
        // Example: "/pics/a%20b.png" with no such file by that name gives "/pics/a b.png".
        return QUrl::fromPercentEncoding(trimmed.toUtf8());
    }
    return {};
}

bool mayHoldLocalAddress(QStringView text)
{
    // The search starts at 4, so there are always four characters before the colon to compare;
    // "FILE:" matches as well.
    for (qsizetype colon = text.indexOf(u':', 4); colon >= 0; colon = text.indexOf(u':', colon + 1)) {
        if (text.sliced(colon - 4, 4).compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
            return true;
    }
    for (qsizetype equals = text.indexOf(u'='); equals >= 0; equals = text.indexOf(u'=', equals + 1)) {
        qsizetype at = equals + 1;
        const auto skipBlanks = [&] {
            while (at < text.size() && text[at].isSpace())
                ++at;
        };
        skipBlanks();
        if (at < text.size() && (text[at] == u'"' || text[at] == u'\''))
            ++at;
        skipBlanks();
        // A "/" at the very end of the text counts, and "//" does not, since that begins a remote
        // address.
        if (at < text.size() && text[at] == u'/' && (at + 1 == text.size() || text[at + 1] != u'/'))
            return true;
    }
    return false;
}

LocalFiles::LocalFiles(QString destination)
    : m_destination(std::move(destination))
{
}

// Splits at the last dot only when it is past the first character, so ".profile" has no suffix.
// Example: "photo.png" tries "media/photo.png", then "media/photo-2.png", "media/photo-3.png" and
// so on.
QString LocalFiles::freeName(const QString &source) const
{
    const QString name = source.sliced(source.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.sliced(dot) : QString();
    for (int n = 1;; ++n) {
        const QString candidate = kLocalFilesFolder + u'/'
            + (n == 1 ? name : QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix));
        const QString target = common::joinPath(m_destination, candidate);
        // A target that already holds the same bytes is taken at once, even when this build named
        // it already, so identical files share one copy.
        if (fs::sameContent(source, target))
            return candidate;
        // A name this build gave another file is taken even when that
        // file's copy is still to come.
        if (!m_copied.contains(candidate) && fs::kindOf(target) == fs::Kind::Missing)
            return candidate;
    }
}

// The cache is keyed by canonical path, so two spellings of the same file (through a link or "..")
// get one address and at most one copy.
common::Outcome LocalFiles::addressFor(const QString &source, QString &address)
{
    const QString canonical = fs::canonicalPath(source);
    if (const auto known = m_addressOf.constFind(canonical); known != m_addressOf.constEnd()) {
        address = *known;
        return common::Outcome::success();
    }
    // The destination is resolved on first use; while it cannot be resolved it stays empty and is
    // tried again on the next call.
    if (m_canonicalDestination.isEmpty())
        m_canonicalDestination = fs::canonicalPath(m_destination);
    QString relative;
    // A file already inside the destination is addressed where it lies and is neither copied nor
    // added to m_copied.
    if (!m_canonicalDestination.isEmpty() && canonical.startsWith(m_canonicalDestination + u'/')) {
        relative = canonical.sliced(m_canonicalDestination.size() + 1);
    } else {
        relative = freeName(canonical);
        const QString target = common::joinPath(m_destination, relative);
        // A free name whose target already exists holds the same bytes, so no copy is made; the
        // name is still recorded as copied.
        if (fs::kindOf(target) == fs::Kind::Missing) {
            if (common::Outcome made = fs::makeFolders(common::joinPath(m_destination, kLocalFilesFolder));
                !made)
                return made;
            if (common::Outcome copied = fs::copyFile(canonical, target); !copied)
                return copied;
        }
        m_copied.insert(relative);
    }
    address = relativeAddress(relative);
    m_addressOf.insert(canonical, address);
    return common::Outcome::success();
}

common::Outcome LocalFiles::placeInSite(QString &content)
{
    // Markup without any sign of a local address is returned untouched, without walking its tags.
    if (!mayHoldLocalAddress(content))
        return common::Outcome::success();
    QList<Replacement> replacements;
    common::Outcome failed = common::Outcome::success();
    html::forEachTag(
        content, [](const html::Tag &) { return true; },
        [&](const html::Tag &, const html::Attribute &attribute) {
            // Once a copy has failed, every later attribute is skipped.
            if (!failed || !attribute.hasValue() || !carriesAddress(attribute.name))
                return;
            const QString value = html::decodeReferences(
                QStringView(content).sliced(attribute.valueBegin, attribute.valueEnd - attribute.valueBegin));
            const QString source = localFileOfAddress(value);
            // Addresses of files that do not exist, and of folders, stay as written.
            if (source.isEmpty() || fs::kindOf(source) != fs::Kind::File)
                return;
            QString address;
            if (common::Outcome placed = addressFor(source, address); !placed) {
                failed = placed;
                return;
            }
            // The whole value is replaced by the encoded address, and quotes are added when the
            // old value had none.
            replacements.append(Replacement {
                attribute.valueBegin, attribute.valueEnd, address, !valueQuoted(content, attribute)});
        });
    // On failure nothing in content changes, though files copied before the failure stay in the
    // site.
    if (!failed)
        return failed;
    applyReplacements(content, replacements);
    return common::Outcome::success();
}

QString anchorPictures(const QString &document, const QString &folder)
{
    QList<Replacement> replacements;
    html::forEachTag(
        document, [](const html::Tag &) { return true; },
        [&](const html::Tag &tag, const html::Attribute &attribute) {
            // src counts only on img; background and poster count on any tag.
            const bool picture = (attribute.name.compare(QLatin1String("src"), Qt::CaseInsensitive) == 0
                                     && tag.name.compare(QLatin1String("img"), Qt::CaseInsensitive) == 0)
                || attribute.name.compare(QLatin1String("background"), Qt::CaseInsensitive) == 0
                || attribute.name.compare(QLatin1String("poster"), Qt::CaseInsensitive) == 0;
            if (!picture || !attribute.hasValue())
                return;
            QString address = html::decodeReferences(
                QStringView(document).sliced(attribute.valueBegin, attribute.valueEnd - attribute.valueBegin))
                                  .trimmed();
            // Only relative addresses: none with a scheme, a root or a host.
            if (address.isEmpty() || address.startsWith(u'/') || address.startsWith(u'#')
                || QUrl(address).isRelative() == false)
                return;
            // The query and the fragment are cut off before the address is read as a file name.
            for (const QChar mark : {u'?', u'#'}) {
                if (const qsizetype cut = address.indexOf(mark); cut >= 0)
                    address.truncate(cut);
            }
            // Escapes are resolved before joining, so "images/a%20b.jpg?v=2" names "images/a
            // b.jpg" inside folder.
            const QString file = common::joinPath(folder, QUrl::fromPercentEncoding(address.toUtf8()));
            if (fs::kindOf(file) != fs::Kind::File)
                return;
            // The file's path becomes an encoded "file:" address, which localFileOfAddress reads
            // back as the same path.
            const QString anchored = QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded());
            replacements.append(Replacement {
                attribute.valueBegin, attribute.valueEnd, anchored, !valueQuoted(document, attribute)});
        });
    // The document is not changed; the rewritten text is a copy.
    QString out = document;
    applyReplacements(out, replacements);
    return out;
}

} // namespace sitebuilder
