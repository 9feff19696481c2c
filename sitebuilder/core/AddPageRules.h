#pragma once

#include <QString>
#include <QStringList>

#include "common/Outcome.h"

namespace sitebuilder {

// How the add-page dialog makes its page: blank, from an HTML file the user
// picks, or from one of the pages delivered with the program.
enum class AddMode { Blank = 1, ExistingFile = 2, Predefined = 3 };

enum class AddField { None, Name, File };

// Numbers the default names "新网页 1", "新网页 2", ... for the whole run.
// It only grows: every accepted or refused name that starts like a default
// one moves it on, so the next proposal is always fresh.
class PageNameCounter {
public:
    int value() const { return m_value; }
    QString defaultName() const;
    void advanceFor(const QString &name);

private:
    int m_value = 1;
};

// What the user asked for when pressing Add.
struct AddRequest {
    AddMode mode = AddMode::Blank;
    QString name; // the name box (blank and existing-file pages)
    QString file; // the file box, or the chosen predefined page's path
};

// The answer: a page to append (name and file, the file empty for a blank
// page), or a refusal with the box that gets the focus.
struct AddDecision {
    common::Outcome outcome = common::Outcome::success();
    AddField focus = AddField::None;
    QString name;
    QString file;
};

// Checks a request against the pages already in the site (compared without
// regard to letter case) and applies the counter rule.
AddDecision decideAdd(const AddRequest &request, const QStringList &existingNames, PageNameCounter &counter);

// The predefined pages: "*.htm" and "*.html" files in the "pages" folder
// beside the program, by name.
QStringList predefinedPages(const QString &programFolder);

namespace add_messages {
inline const QString kNoName = QStringLiteral("请输入页面的名字，为了继续。");
inline const QString kNoNameOrFile = QStringLiteral("您必须输入，路径和文件名。");
inline const QString kNoSuchFile = QStringLiteral("您指定的文件不存在，请选择另一个文件。");
inline const QString kDuplicate = QStringLiteral("本页面已经存在，请选择一个不同的页面名称。");
inline const QString kNoPredefinedPage = QStringLiteral("请在列表中选择一个网页。");
QString homePageClash(const QString &name);
QString noBaseName(const QString &file);
} // namespace add_messages

} // namespace sitebuilder
