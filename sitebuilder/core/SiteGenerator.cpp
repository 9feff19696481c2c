#include "sitebuilder/core/SiteGenerator.h"
#include "common/SystemError.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include "common/AtomicFile.h"
#include "common/FileNames.h"
#include "sitebuilder/core/BodyContent.h"
#include "sitebuilder/core/FileSystem.h"
#include "sitebuilder/core/LocalFiles.h"
#include "sitebuilder/core/PageNames.h"
#include "sitebuilder/core/PagePreparer.h"
#include "sitebuilder/core/PageText.h"
#include "sitebuilder/core/SiteReport.h"
#include "sitebuilder/core/TemplateFiles.h"

namespace sitebuilder {

namespace {

// A skeleton is a page's frame; anything near this size is no skeleton, and
// reading it whole would end the program.
constexpr qint64 kLargestSkeleton = qint64(64) << 20;

const QLatin1String kMenuItems("<!--MenuItems-->");
const QLatin1String kPageName("<!--PageName-->");
const QLatin1String kPageContent("<!--PageContent-->");

common::Outcome readSkeleton(const QString &templateFolder, const QString &fileName, QString &skeleton)
{
    const QString path = templateFilePath(templateFolder, fileName);
    if (fs::kindOf(path) == fs::Kind::Missing && !fs::isLink(path))
        return common::Outcome::failure(QStringLiteral("模板缺少文件“%1”。").arg(fs::displayPath(path)));
    if (common::Outcome plain = checkTemplateFile(templateFolder, path); !plain)
        return plain;
    const qint64 size = fs::sizeOf(path);
    if (size > kLargestSkeleton)
        return common::Outcome::failure(QStringLiteral("模板文件“%1”有 %2 MB，不像是网页框架，不能使用。")
                                            .arg(fs::displayPath(path))
                                            .arg(size >> 20));
    QFile file;
    if (common::Outcome opened = common::openForReading(file, path); !opened)
        return common::Outcome::failure(
            QStringLiteral("无法读取模板文件“%1”：%2").arg(fs::displayPath(path), opened.message()));
    skeleton = skeletonFromBytes(file.read(kLargestSkeleton));
    return common::Outcome::success();
}

// Each entry gets its own page's name and file name. Names are escaped, so
// no value brings a placeholder of its own and filling each entry alone
// gives the same menu as filling the whole menu after every entry, in time
// linear in the number of pages.
QString buildMenu(const QList<SitePage> &pages, const QString &itemSkeleton)
{
    QString menu;
    for (const SitePage &page : pages) {
        QString entry = itemSkeleton;
        entry.replace(QLatin1String("<!--ItemName-->"), page.name.toHtmlEscaped());
        entry.replace(QLatin1String("<!--ItemPath-->"), pageHref(page.name).toHtmlEscaped());
        menu += entry;
    }
    return menu;
}

// The order matters: a value inserted by one step is subject to the later
// ones. Title and author are the same on every page, so they are filled in
// once; the text a user typed is escaped, so it shows as typed and never
// turns into markup.
QString pageFrame(const SiteProject &project, const QString &skeleton)
{
    QString frame = skeleton;
    frame.replace(QLatin1String("<!--Title-->"), project.title.toHtmlEscaped());
    frame.replace(QLatin1String("<!--Author-->"), project.author.toHtmlEscaped());
    return frame;
}

QString buildPage(const QString &frame, const QString &menu, const SitePage &page, const QString &content)
{
    QString text = frame;
    text.replace(kMenuItems, menu);
    text.replace(kPageName, page.name.toHtmlEscaped());
    text.replace(kPageContent, content);
    text += QLatin1String("\r\n");
    return text;
}

// The pages of one build differ only in their names and contents. The
// frame with the menu in place (the menu can be most of a page) is split
// once where the name and the content go, and its parts are encoded once;
// a page is then its two values encoded and the parts put together, which
// gives the same bytes as buildPage without scanning and encoding the menu
// for every page.
class PageAssembler {
public:
    PageAssembler(const QString &frame, const QString &menu)
        : m_frame(frame)
        , m_menu(menu)
    {
        QString text = frame;
        text.replace(kMenuItems, menu);
        text += QLatin1String("\r\n");
        qsizetype from = 0;
        for (;;) {
            const qsizetype name = text.indexOf(kPageName, from);
            const qsizetype content = text.indexOf(kPageContent, from);
            if (name < 0 && content < 0)
                break;
            const bool isName = content < 0 || (name >= 0 && name < content);
            const qsizetype at = isName ? name : content;
            m_texts.append(QStringView(text).sliced(from, at - from).toString());
            m_slots.append(isName ? Slot::Name : Slot::Content);
            from = at + (isName ? kPageName.size() : kPageContent.size());
        }
        m_texts.append(QStringView(text).sliced(from).toString());
        for (const QString &part : m_texts)
            m_encoded.append(encodePage(part));
        // A completed placeholder needs the "<" from the text before a name
        // and the ">" from the text after it (names hold neither), so the
        // window checked in page() covers it, unless the part after a name
        // is shorter than a placeholder and another name follows it: such
        // frames take the plain way.
        for (qsizetype i = 0; i + 1 < m_slots.size(); ++i) {
            if (m_slots[i] == Slot::Name && m_slots[i + 1] == Slot::Name && m_texts[i + 1].size() < kWindow)
                m_plainOnly = true;
        }
    }

    QByteArray page(const SitePage &page, const QString &content) const
    {
        const QString name = page.name.toHtmlEscaped();
        // A name holds no "<" or ">", but text around it might complete a
        // content placeholder with it ("<!--PageCon" + "tent--" + ">"), which
        // the plain way would then fill. Rare enough to take the plain way.
        bool plain = m_plainOnly;
        for (qsizetype i = 0; i < m_slots.size() && !plain; ++i) {
            if (m_slots[i] == Slot::Name)
                plain = (m_texts[i].right(kWindow) + name + m_texts[i + 1].left(kWindow))
                            .contains(kPageContent);
        }
        if (plain)
            return encodePage(buildPage(m_frame, m_menu, page, content));
        const QByteArray encodedName = encodePage(name);
        const QByteArray encodedContent = encodePage(content);
        qsizetype size = 0;
        for (const QByteArray &part : m_encoded)
            size += part.size();
        for (const Slot slot : m_slots)
            size += slot == Slot::Name ? encodedName.size() : encodedContent.size();
        QByteArray out;
        out.reserve(size);
        for (qsizetype i = 0; i < m_slots.size(); ++i)
            out.append(m_encoded[i]).append(m_slots[i] == Slot::Name ? encodedName : encodedContent);
        out.append(m_encoded.back());
        return out;
    }

private:
    enum class Slot { Name, Content };
    static constexpr qsizetype kWindow = 18; // the longer placeholder's length
    QString m_frame;
    QString m_menu;
    QList<QString> m_texts; // the parts between the slots, one more than slots
    QList<QByteArray> m_encoded;
    QList<Slot> m_slots;
    bool m_plainOnly = false;
};

// Every page name must make a file name of its own. Two pages with one file
// name (a page named "index" beside the home page, or names differing only
// in case from an edited project file) would leave only the later page.
common::Outcome checkPageNames(const QList<SitePage> &pages)
{
    QHash<QString, QString> pageOfFile;
    pageOfFile.reserve(pages.size());
    for (const SitePage &page : pages) {
        if (common::Outcome name = checkPageName(page.name); !name)
            return name;
        const QString file = pageFileName(page.name);
        if (const auto other = pageOfFile.constFind(file); other != pageOfFile.constEnd())
            return common::Outcome::failure(
                QStringLiteral("页面“%1”和“%2”都会写入文件“%3”，请给其中一个页面改名。")
                    .arg(*other, page.name, file));
        pageOfFile.insert(file, page.name);
    }
    return common::Outcome::success();
}

// "index.htm、a.htm 等 12 个": the first few names of a list.
QString someFiles(const QStringList &files)
{
    constexpr qsizetype kShown = 10;
    if (files.size() <= kShown)
        return files.join(QStringLiteral("、"));
    return QStringLiteral("%1 等 %2 个")
        .arg(files.first(kShown).join(QStringLiteral("、")))
        .arg(files.size());
}

// A build that stopped part-way says how far it got, so the user knows
// which pages on disk are new and which are left from before.
common::Outcome stoppedAt(
    const common::Outcome &failure, const QStringList &written, const QStringList &notWritten)
{
    QString state;
    if (written.isEmpty())
        state = QStringLiteral("没有写入任何页面。");
    else
        state = QStringLiteral("已写入的页面：%1。").arg(someFiles(written));
    if (!notWritten.isEmpty())
        state += QStringLiteral("未写入的页面：%1。").arg(someFiles(notWritten));
    return common::Outcome::failure(failure.message() + u' ' + state);
}

} // namespace

common::Outcome generateSite(const SiteProject &project)
{
    QStringList report;
    return generateSite(project, report);
}

common::Outcome generateSite(const SiteProject &project, QStringList &report)
{
    return generateSite(project, report, {});
}

common::Outcome generateSite(
    const SiteProject &project, QStringList &report, const std::function<QString(qsizetype)> &documentOf)
{
    report.clear();
    const QString destination = project.destination;
    if (destination.isEmpty() || !QDir::isAbsolutePath(destination))
        return common::Outcome::failure(QStringLiteral("目标文件夹“%1”不是完整路径。").arg(destination));
    if (common::Outcome names = checkPageNames(project.pages); !names)
        return names;
    if (project.templateFolder.isEmpty())
        return common::Outcome::failure(QStringLiteral("没有选择网页模板。"));

    // Everything that can be checked is checked before the first write, so
    // that a refused template or name leaves the destination untouched.
    QString pageSkeleton;
    QString itemSkeleton;
    if (common::Outcome read = readSkeleton(project.templateFolder, QStringLiteral("main.txt"), pageSkeleton);
        !read)
        return read;
    if (common::Outcome read
        = readSkeleton(project.templateFolder, QStringLiteral("menuitem.txt"), itemSkeleton);
        !read)
        return read;
    QList<SupportFile> supportFiles;
    if (common::Outcome listed = listSupportFiles(project.templateFolder, supportFiles); !listed)
        return listed;

    const QString menu = buildMenu(project.pages, itemSkeleton);
    const QString frame = pageFrame(project, pageSkeleton);
    const QString support = supportFolder(destination);
    if (!QDir().mkpath(support))
        return common::Outcome::failure(QStringLiteral("无法创建文件夹“%1”。").arg(support));

    SiteReport checks(destination);
    QString frameAlone = frame;
    frameAlone.replace(kMenuItems, QString()).replace(kPageContent, QString());
    checks.noteAddresses(frameAlone, QString());
    checks.noteAddresses(menu, QString());

    const PageAssembler pages(frame, menu);
    LocalFiles localFiles(destination);
    QStringList files;
    files.reserve(project.pages.size());
    for (const SitePage &page : project.pages)
        files.append(pageFileName(page.name));
    // The pages before the first that was not written, and the rest.
    const auto stopped = [&files](const common::Outcome &failure, qsizetype written) {
        return stoppedAt(failure, files.first(written), files.sliced(written));
    };
    // Pages are made on a second thread (and on this one when it would wait)
    // while this one writes them (see PagePreparer). A page whose content
    // may point at files on the disk is finished here, where files are
    // copied. Memory stays at a few pages beside the project, however many
    // pages there are.
    PagePreparer preparer(project.pages.size(), [&](qsizetype i) {
        PagePreparer::Page made;
        made.content = bodyInnerHtml(documentOf ? documentOf(i) : project.pages[i].document);
        made.ready = !mayHoldLocalAddress(made.content);
        if (made.ready) {
            made.bytes = pages.page(project.pages[i], made.content);
            made.mayHoldAddresses = SiteReport::mayHoldAddresses(made.content);
        }
        return made;
    });
    for (qsizetype i = 0; i < project.pages.size(); ++i) {
        const SitePage &page = project.pages[i];
        PagePreparer::Page made = preparer.next();
        if (!made.ready) {
            if (common::Outcome placed = localFiles.placeInSite(made.content); !placed)
                return stopped(placed, i);
            made.bytes = pages.page(page, made.content);
        }
        if (made.mayHoldAddresses)
            checks.noteAddresses(made.content, files[i]);
        // Generated files can be made again at any time, so they skip the
        // flush to disk that would make a site of hundreds of pages take
        // seconds.
        if (common::Outcome saved = common::writeFileAtomically(pagePath(destination, page.name), made.bytes,
                common::ReplacingFile::Durability::LeaveToSystem);
            !saved)
            return stopped(saved, i);
    }
    if (common::Outcome copied = copySupportFiles(supportFiles, support); !copied)
        return common::Outcome::failure(
            QStringLiteral("%1 所有 %2 个页面都已写入，但模板的网站文件没有全部复制到“%3”。")
                .arg(copied.message())
                .arg(files.size())
                .arg(support));
    report = checks.problems(files);
    return common::Outcome::success();
}

} // namespace sitebuilder
