#pragma once

#include <QList>
#include <QString>

#include "common/Outcome.h"

namespace sitebuilder {

// The path of one of a template's fixed files or folders ("data.ini",
// "main.txt", "files", ...). Templates made on Windows may spell them in
// any case (Main.txt, DATA.INI), so when the exact name is missing the
// first entry, by name, that matches without regard to case is taken; with
// none, the exact path (which does not exist).
QString templateFilePath(const QString &templateFolder, const QString &fixedName);

// A template is published: what it supplies must come from inside it. A
// path passes when it is a plain file, or a link to one, that lies inside the
// template folder; a link out of it, a broken link, a folder, a device or a
// pipe is refused with a message naming it.
common::Outcome checkTemplateFile(const QString &templateFolder, const QString &path);

// One entry of a template's "files" folder to be copied: a folder to create
// or a plain file whose content is copied, at a path relative to the copy.
struct SupportFile {
    QString source; // the file to read; empty for a folder
    QString relativePath;
};

// Lists the whole "files" folder before anything is written. Links are
// followed only when they stay inside the template (a linked file is copied
// as a file, a linked folder as a folder with its content); anything else
// that is not a plain file or folder, or a link that loops, refuses the
// template with a message naming the entry. A template without a "files"
// folder has nothing to copy.
common::Outcome listSupportFiles(const QString &templateFolder, QList<SupportFile> &files);

// Copies the listed entries into target, replacing files already there;
// each file is written whole or not at all. A failure names the file.
common::Outcome copySupportFiles(const QList<SupportFile> &files, const QString &target);

} // namespace sitebuilder
