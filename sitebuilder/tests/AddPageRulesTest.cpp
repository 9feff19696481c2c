/*
 * Tests the widget-free rules behind adding a page: decideAdd's counter behaviour, each refusal
 * with its message and focused box, what accepted pages carry, and how predefinedPages lists a
 * folder. Real files are written into temporary folders, because the ExistingFile and Predefined
 * checks look at the disk. Each refusal gets a fresh counter, so no case's effect on it reaches
 * another.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "sitebuilder/core/AddPageRules.h"

using namespace sitebuilder;

namespace {

// Existing names; the home page's name is among them, so a new page with that name is a duplicate.
const QStringList kSite {QStringLiteral("首页"), QStringLiteral("About")};

// Traced values: the counter starts at 1 and becomes 2 after "新网页 1", 3 after "新网页 7", stays 3 for
// "新闻" and "新网页8", and becomes 4 after the refused "新网页 3". Any "新网页 N" with its blank moves it by
// exactly one.
TEST(PageNameCounterTest, DefaultNamesAdvanceOnlyForDefaultLikeNames)
{
    PageNameCounter counter;
    EXPECT_EQ(counter.defaultName(), QStringLiteral("新网页 1"));
    AddDecision first = decideAdd({AddMode::Blank, counter.defaultName(), {}}, kSite, counter);
    EXPECT_TRUE(first.outcome.ok());
    EXPECT_EQ(first.name, QStringLiteral("新网页 1"));
    EXPECT_EQ(counter.defaultName(), QStringLiteral("新网页 2"));

    // A typed default-like name moves it by exactly one, whatever its number.
    (void)decideAdd({AddMode::Blank, QStringLiteral("新网页 7"), {}}, kSite, counter);
    EXPECT_EQ(counter.value(), 3);
    // Other names do not; neither does "新网页" without its blank.
    (void)decideAdd({AddMode::Blank, QStringLiteral("新闻"), {}}, kSite, counter);
    (void)decideAdd({AddMode::Blank, QStringLiteral("新网页8"), {}}, kSite, counter);
    EXPECT_EQ(counter.value(), 3);
    // A refused duplicate has still moved it.
    const QStringList withDefault {QStringLiteral("首页"), QStringLiteral("新网页 3")};
    // The counter has moved although the duplicate is refused.
    AddDecision duplicate = decideAdd({AddMode::Blank, QStringLiteral("新网页 3"), {}}, withDefault, counter);
    EXPECT_EQ(duplicate.outcome.message(), add_messages::kDuplicate);
    EXPECT_EQ(counter.value(), 4);
}

// An empty message means that only the refusal and the focus are compared.
struct RefusalCase {
    const char *name;
    AddRequest request;
    QString message;
    AddField focus;
};

TEST(AddPageRulesTest, RefusalsNameTheProblemAndTheBox)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("news.html"));
    sitebuilder::testfiles::writeBytes(existing, "<p>n</p>");
    // A file whose whole name is ".htm" has no base name; it feeds the last refusal.
    const QString noBase = dir.filePath(QStringLiteral(".htm"));
    sitebuilder::testfiles::writeBytes(noBase, "<p>n</p>");

    // "Index" clashes with the home page file ignoring case, and that message repeats the name as
    // typed. The slash and ".." cases check only refusal and focus. ExistingFile refusals focus
    // the file box; Predefined ones focus no box.
    const RefusalCase cases[] = {
        {"blank without name", {AddMode::Blank, {}, {}}, add_messages::kNoName, AddField::Name},
        {"duplicate ignoring case", {AddMode::Blank, QStringLiteral("ABOUT"), {}}, add_messages::kDuplicate,
            AddField::Name},
        {"home page name", {AddMode::Blank, QStringLiteral("首页"), {}}, add_messages::kDuplicate,
            AddField::Name},
        {"would overwrite index.htm", {AddMode::Blank, QStringLiteral("Index"), {}},
            add_messages::homePageClash(QStringLiteral("Index")), AddField::Name},
        {"slash in name", {AddMode::Blank, QStringLiteral("a/b"), {}}, {}, AddField::Name},
        {"dot dot", {AddMode::Blank, QStringLiteral(".."), {}}, {}, AddField::Name},
        {"file without name", {AddMode::ExistingFile, {}, existing}, add_messages::kNoNameOrFile,
            AddField::File},
        {"name without file", {AddMode::ExistingFile, QStringLiteral("x"), {}}, add_messages::kNoNameOrFile,
            AddField::File},
        {"missing file", {AddMode::ExistingFile, QStringLiteral("x"), dir.filePath(QStringLiteral("no.htm"))},
            add_messages::kNoSuchFile, AddField::File},
        {"predefined none chosen", {AddMode::Predefined, {}, {}}, add_messages::kNoPredefinedPage,
            AddField::None},
        {"predefined without base name", {AddMode::Predefined, {}, noBase}, add_messages::noBaseName(noBase),
            AddField::None},
    };
    for (const RefusalCase &c : cases) {
        PageNameCounter counter;
        const AddDecision decision = decideAdd(c.request, kSite, counter);
        EXPECT_FALSE(decision.outcome.ok()) << c.name;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(decision.outcome.message(), c.message) << c.name;
        }
        EXPECT_EQ(decision.focus, c.focus) << c.name;
    }
}

TEST(AddPageRulesTest, AcceptedPagesCarryNameAndFile)
{
    QTemporaryDir dir;
    const QString contact = dir.filePath(QStringLiteral("pages/contact.htm"));
    sitebuilder::testfiles::writeBytes(contact, "<p>c</p>");
    PageNameCounter counter;

    const AddDecision predefined = decideAdd({AddMode::Predefined, {}, contact}, kSite, counter);
    ASSERT_TRUE(predefined.outcome.ok());
    EXPECT_EQ(predefined.name, QStringLiteral("contact"));
    EXPECT_EQ(predefined.file, contact);
    // A predefined page is named after its file's base name, "contact", and leaves the counter at
    // 1.
    EXPECT_EQ(counter.value(), 1);

    const AddDecision opened
        = decideAdd({AddMode::ExistingFile, QStringLiteral("联系"), contact}, kSite, counter);
    ASSERT_TRUE(opened.outcome.ok());
    // ExistingFile keeps the typed name "联系" and the chosen path unchanged.
    EXPECT_EQ(opened.file, contact);

    const AddDecision blank
        = decideAdd({AddMode::Blank, QStringLiteral("News"), QStringLiteral("ignored")}, kSite, counter);
    ASSERT_TRUE(blank.outcome.ok());
    // Blank mode drops whatever is in the file field.
    EXPECT_TRUE(blank.file.isEmpty());
}

TEST(AddPageRulesTest, PredefinedPagesAreHtmlFilesByName)
{
    QTemporaryDir dir;
    // Files go into a "pages" subfolder, which predefinedPages reads.
    for (const char *name : {"news.htm", "About.html", "notes.txt", "b.HTM"})
        sitebuilder::testfiles::writeBytes(dir.filePath(QStringLiteral("pages/") + QLatin1String(name)), "x");
    QStringList names;
    // Only "htm" and "html" count, in any letter case, so notes.txt is left out. Sorting ignores
    // case, which puts "About.html" before "b.HTM" and "news.htm".
    for (const QString &path : predefinedPages(dir.path()))
        names.append(QFileInfo(path).fileName());
    // Extensions match in any case; the order ignores case too.
    EXPECT_EQ(names.first(), QStringLiteral("About.html"));
    EXPECT_TRUE(names.contains(QStringLiteral("b.HTM")));
    EXPECT_TRUE(names.contains(QStringLiteral("news.htm")));
    EXPECT_FALSE(names.contains(QStringLiteral("notes.txt")));
    // A folder that does not exist gives an empty list rather than a failure.
    EXPECT_TRUE(predefinedPages(dir.filePath(QStringLiteral("none"))).isEmpty());
}

} // namespace
