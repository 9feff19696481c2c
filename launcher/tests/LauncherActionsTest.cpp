// What the panel does: spoken time, folder view, parking, program start,
// browser panes.
#include "LauncherWindowFixture.h"

namespace launcher_test {
namespace {

TEST_F(LauncherWindowTest, ATabCaptionSpeaksTheTimeWithoutHoldingTheWindow)
{
    open();
    const QTime before = QTime::currentTime();
    QElapsedTimer clock;
    clock.start();
    emit control(QStringLiteral("lblTab(2)"))->clicked();
    EXPECT_LT(clock.elapsed(), 1000);
    const QTime after = QTime::currentTime();
    EXPECT_EQ(m_window->state().currentTab(), 2);
    const QList<int> queue = m_window->clipPlayer()->lastQueue();
    EXPECT_TRUE(queue == launcher::clipsForTime(before.hour(), before.minute())
        || queue == launcher::clipsForTime(after.hour(), after.minute()));
}

TEST_F(LauncherWindowTest, ClipsPlayInOrderAndANewRequestStartsOver)
{
    open();
    launcher::ClipPlayer *player = m_window->clipPlayer();
    if (!player->hasOutput())
        GTEST_SKIP() << "this machine has no sound output";
    QList<int> started;
    bool finished = false;
    QObject::connect(player, &launcher::ClipPlayer::clipStarted, [&](int clip) { started << clip; });
    QObject::connect(player, &launcher::ClipPlayer::queueFinished, [&] { finished = true; });
    player->play({118, 116, 109});
    ASSERT_TRUE(waitFor([&] { return !started.isEmpty(); }, 10000));
    player->play({101, 117, 115});
    ASSERT_TRUE(waitFor([&] { return finished; }, 15000)) << started.size();
    EXPECT_EQ(started.first(), 118);
    ASSERT_TRUE(started.contains(101));
    EXPECT_EQ(started.mid(started.indexOf(101)), QList<int>({101, 117, 115}));
    EXPECT_FALSE(started.contains(109));
}

TEST_F(LauncherWindowTest, EveryClipIsBuiltInAsMonoEightBitWave)
{
    open();
    for (int clip = launcher::clips::kFirst; clip <= launcher::clips::kLast; ++clip) {
        QFile file(launcher::ClipPlayer::clipAddress(clip).mid(3)); // ":/launcher/..."
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << clip;
        const QByteArray header = file.read(44);
        ASSERT_EQ(header.size(), 44);
        EXPECT_EQ(header.left(4), "RIFF");
        EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 20), 1) << clip; // PCM
        EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 22), 1) << clip; // mono
        EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 24), 11025u) << clip;
        EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 34), 8) << clip;
    }
}

TEST_F(LauncherWindowTest, TheFolderViewListsTheToolsFolder)
{
    open();
    auto *folderView = control<launcher::FolderView>(QStringLiteral("WebBrowser8"));
    ASSERT_TRUE(waitFor(
        [&] { return folderView->view() && folderView->view()->title() == QStringLiteral("电脑工具"); },
        20000));
    // The page's text, asked for again until the listing is in it. Answers
    // still on their way when the page goes are delivered then, so the text
    // outlives the test.
    const auto text = std::make_shared<QString>();
    const auto listed = [&] {
        folderView->view()->page()->toPlainText([text](const QString &result) { *text = result; });
        return text->contains(QStringLiteral("终端"));
    };
    ASSERT_TRUE(waitFor(listed, 20000)) << text->toStdString();
    for (const char *entry : {"文件管理器", "计算器", "系统监视器"})
        EXPECT_TRUE(text->contains(QString::fromUtf8(entry))) << entry;
}

TEST_F(LauncherWindowTest, ClicksInTheFolderViewListSubfoldersAndHandOverFiles)
{
    QTemporaryDir folder;
    copySkins(folder.path());
    const QString tools = folder.filePath(QStringLiteral("电脑工具"));
    ASSERT_TRUE(QDir(tools).mkpath(QStringLiteral("更多")));
    QFile entry(tools + QStringLiteral("/更多/说明.txt"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    open(folder.path());
    auto *folderView = control<launcher::FolderView>(QStringLiteral("WebBrowser8"));
    QStringList opened;
    QObject::connect(
        folderView, &launcher::FolderView::openRequested, [&](const QString &path) { opened << path; });
    const auto titled = [&](const char *title) {
        return waitFor(
            [&] { return folderView->view() && folderView->view()->title() == QString::fromUtf8(title); },
            20000);
    };
    ASSERT_TRUE(titled("电脑工具"));
    folderView->view()->page()->runJavaScript(QStringLiteral("document.querySelector('a').click()"));
    ASSERT_TRUE(titled("更多"));
    EXPECT_EQ(folderView->folder(), tools + QStringLiteral("/更多"));
    folderView->view()->page()->runJavaScript(QStringLiteral("document.querySelector('a').click()"));
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringList {tools + QStringLiteral("/更多/说明.txt")});
}

TEST_F(LauncherWindowTest, AnEntryOfTheFolderThatCannotStartSaysWhy)
{
    open();
    QTemporaryDir dir;
    const struct {
        const char *text;
        const char *reason;
    } entries[] = {
        {"[Desktop Entry]\nType=Application\nName[zh_CN]=缺少的工具\nExec=no-such-tool-here --x %U\n",
            "没有安装"},
        {"[Desktop Entry]\nType=Link\nName=Site\nURL=http://127.0.0.1/\n", "不是程序的启动文件"},
    };
    for (const auto &entry : entries) {
        SCOPED_TRACE(entry.text);
        const QString path = dir.filePath(QStringLiteral("entry.desktop"));
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(entry.text);
        file.close();
        m_warnings.clear();
        emit control<launcher::FolderView>(QStringLiteral("WebBrowser8"))->openRequested(path);
        ASSERT_EQ(m_warnings.size(), 1);
        EXPECT_TRUE(m_warnings[0].contains(QString::fromUtf8(entry.reason))) << m_warnings[0].toStdString();
    }
}

TEST_F(LauncherWindowTest, WithoutPlacingItsOwnWindowItNeverMovesAndSaysSoOnce)
{
    open(distDir(), false);
    const QPoint placed = m_window->pos();
    EXPECT_FALSE(m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    for (const char *parker : {"cancel", "Label5", "Image2"})
        emit control(QString::fromUtf8(parker))->clicked();
    emit control(QStringLiteral("Image1"))->clicked();
    EXPECT_FALSE(m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    EXPECT_EQ(m_window->pos(), placed);
    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_TRUE(m_warnings[0].contains(QStringLiteral("Wayland")));
}

TEST_F(LauncherWindowTest, ParksAtTheRightEdgeAndSlidesBack)
{
    open();
    ASSERT_TRUE(
        waitFor([this] { return !m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive(); }));
    const QPoint slideButtons(12, 290); // inside Image1 and Image2
    const struct {
        const char *control;
        int margin;
    } parkers[] = {{"cancel", 20}, {"Label5", 23}, {"Image2", 23}};
    for (const auto &parker : parkers) {
        SCOPED_TRACE(parker.control);
        const int top = m_window->y();
        emit control(QString::fromUtf8(parker.control))->clicked();
        EXPECT_EQ(m_window->x(), screenRight() - parker.margin);
        EXPECT_EQ(m_window->y(), top);
        EXPECT_EQ(m_window->childAt(slideButtons)->objectName(), QStringLiteral("Image1"));

        QList<int> lefts {m_window->x()};
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            if (lefts.last() != m_window->x())
                lefts << m_window->x();
        });
        sampler.start(1);
        emit control(QStringLiteral("Image1"))->clicked();
        ASSERT_TRUE(
            waitFor([this] { return !m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive(); }));
        EXPECT_LT(m_window->x(), screenRight() - m_window->width());
        EXPECT_GE(m_window->x() + 20, screenRight() - m_window->width());
        for (int i = 1; i < lefts.size(); ++i)
            EXPECT_EQ(lefts[i - 1] - lefts[i], 20);
        EXPECT_EQ(m_window->childAt(slideButtons)->objectName(), QStringLiteral("Image2"));
    }
}

TEST_F(LauncherWindowTest, StartingAProgramParksAndAMissingOneIsNamed)
{
    QTemporaryDir folder;
    copySkins(folder.path());
    // A stand-in for Resizo that leaves a mark when it runs.
    const QString marker = folder.filePath(QStringLiteral("started"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Resizo")));
    QFile script(folder.filePath(QStringLiteral("Resizo/Resizo")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    open(folder.path());
    ASSERT_TRUE(
        waitFor([this] { return !m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive(); }));

    const int placed = m_window->x();
    emit control(QStringLiteral("Label4"))->clicked(); // Starwander is not delivered
    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_TRUE(m_warnings[0].contains(QStringLiteral("Starwander"))) << m_warnings[0].toStdString();
    EXPECT_TRUE(m_warnings[0].contains(QStringLiteral("找不到程序"))) << m_warnings[0].toStdString();
    EXPECT_EQ(m_window->x(), placed);

    emit control(QStringLiteral("Image8"))->clicked(); // Resizo
    EXPECT_TRUE(waitFor([&] { return QFile::exists(marker); }));
    EXPECT_EQ(m_window->x(), screenRight() - 13);
    EXPECT_EQ(m_warnings.size(), 1);
}

TEST_F(LauncherWindowTest, APaneShowsItsPageFromTheHostAndHiddenPanesWait)
{
    open();
    const WId shownAs = m_window->winId();
    m_window->SelectTab(3);
    auto *pane = control<launcher::WebPane>(QStringLiteral("WebBrowser3"));
    EXPECT_EQ(pane->requestedAddress(), launcher::web::pageAddress(m_pages.host(), 3));
    ASSERT_TRUE(
        waitFor([&] { return pane->title() == LoopbackPages::titleFor("/quorinzb/wzwj/03.htm"); }, 20000))
        << pane->title().toStdString();
    // Web views must not make Qt swap the window on screen for a new one.
    EXPECT_EQ(m_window->winId(), shownAs);
    auto *hidden = control<launcher::WebPane>(QStringLiteral("WebBrowser6"));
    EXPECT_TRUE(hidden->loadPending());
    EXPECT_FALSE(m_pages.requestedPaths().contains(QStringLiteral("/quorinzb/wzwj/06.htm")));
    m_window->SelectTab(6);
    EXPECT_TRUE(
        waitFor([&] { return hidden->title() == LoopbackPages::titleFor("/quorinzb/wzwj/06.htm"); }, 20000))
        << hidden->title().toStdString();
}

} // namespace
} // namespace launcher_test
