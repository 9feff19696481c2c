#pragma once

#include <QByteArray>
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
// Working on a whole document lets a caller apply many writes and store the
// file once, instead of reading and rewriting it for every key.
class ProfileDocument {
public:
    // Text is GBK (read as GB18030, its superset); lines end in CR LF or LF.
    static ProfileDocument fromBytes(const QByteArray &bytes);
    // GBK text with CR LF after every line; characters outside GBK take
    // GB18030's four-byte form.
    QByteArray toBytes() const;

    // The value as the service returns it: blanks around it dropped and one
    // matching pair of quotes removed. Empty when the section or key is
    // missing.
    QString value(const QString &section, const QString &key) const;
    bool contains(const QString &section, const QString &key) const;
    bool containsSection(const QString &section) const;

    // A line break in the value is written as a blank, so that the value
    // stays on its own line.
    void setValue(const QString &section, const QString &key, const QString &value);

private:
    struct Line {
        enum class Kind { Other, Section, Key };
        Kind kind = Kind::Other;
        QString name; // section or key name, trimmed
        QString text; // the whole line as stored
        qsizetype valueStart = 0; // where the raw value begins in text (keys)
        // The line's bytes as read, kept while the line is unchanged so that
        // bytes GBK cannot decode (a stray 0x80, say) are written back as
        // they were instead of as a replacement character.
        std::optional<QByteArray> raw;
    };

    static Line parseLine(const QString &text);
    std::optional<qsizetype> findKey(const QString &section, const QString &key) const;
    std::optional<qsizetype> findSection(const QString &section) const;

    QList<Line> m_lines;
};

} // namespace sitebuilder
