#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace sitebuilder {

// A profile (INI) file held in memory, following the rules of the Windows
// private-profile service so that files stay interchangeable with it:
// section and key names match without regard to case, an existing key is
// replaced in place, a new key goes to the end of its section and a new
// section to the end of the file; when a section name occurs twice, only
// the first of them counts. Lines the writer does not touch (comments,
// blank lines, unknown keys) are kept as they were, byte for byte.
//
// Lines end at CR LF, LF or a lone CR. A line "[name]" starts a section (a
// "[" without a closing "]" does not); any other non-blank line is a key: the
// text before its first "=" names it, and a line without "=" is a key with
// an empty value.
//
// Working on a whole document lets a caller apply many writes and store the
// file once, instead of reading and rewriting it for every key. Sections are
// indexed by name, so reading or writing every key of a file with thousands
// of sections takes time in proportion to its size. Lines are kept as the
// file's own bytes and decoded when read, so a document costs about the
// file's size in memory.
class ProfileDocument {
public:
    // The encodings a profile file comes in: GBK as Chinese Windows writes
    // it, or Unicode with a byte-order mark (Notepad's "Unicode", "Unicode
    // big endian" and "UTF-8").
    enum class Encoding { Gbk, Utf8, Utf16LittleEndian, Utf16BigEndian };

    // Text is GBK (read as GB18030, its superset) unless the file begins
    // with a byte-order mark of UTF-8 or UTF-16.
    static ProfileDocument fromBytes(const QByteArray &bytes);
    // The text with CR LF after every line, in the encoding the file came in
    // (with its byte-order mark); a new document is GBK, where characters
    // outside GBK take GB18030's four-byte form.
    QByteArray toBytes() const;
    Encoding encoding() const { return m_encoding; }

    // The value as the service returns it: blanks around it dropped, cut at
    // a NUL character, and one matching pair of quotes removed. Empty when
    // the section or key is missing.
    QString value(const QString &section, const QString &key) const;
    // The same value undecoded, as GB18030 bytes (see m_original); valid
    // while the document is unchanged.
    QByteArrayView valueBytes(const QString &section, const QString &key) const;
    bool contains(const QString &section, const QString &key) const;
    bool containsSection(const QString &section) const;
    // The names of the file's sections, in file order.
    QStringList sectionNames() const;

    // A line break in the value is written as a blank, so that the value
    // stays on its own line. A value that reading would change (blanks at
    // its ends, or a quote at both ends) is written inside double quotes,
    // which reading removes again.
    void setValue(const QString &section, const QString &key, const QString &value);

private:
    struct Line {
        enum class Kind { Other, Section, Key };
        Kind kind = Kind::Other;
        bool blank = true; // nothing but blanks
        QString name; // section or key name, trimmed
        qsizetype begin = 0; // where the line lies in m_original
        qsizetype size = 0;
        qsizetype valueStart = -1; // after the "=" (keys); -1: no "="
        std::optional<QByteArray> written; // the line's bytes once changed
    };
    struct Section {
        std::optional<Line> header; // none for the lines before the first header
        QList<Line> lines;
    };

    QByteArrayView bytesOf(const Line &line) const;
    Line parseLine(qsizetype begin, qsizetype end) const;
    const Line *findKey(const QString &section, const QString &key) const;
    std::optional<qsizetype> findSection(const QString &section) const;

    // The file's text as GB18030 bytes whatever its encoding: GB18030 holds
    // every character, so a Unicode file comes back unchanged.
    QByteArray m_original;
    Encoding m_encoding = Encoding::Gbk;
    QList<Section> m_sections; // the nameless part first
    QHash<QString, qsizetype> m_firstSectionNamed; // case-folded name -> index
};

} // namespace sitebuilder
