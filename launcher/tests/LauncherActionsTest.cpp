// What the panel does: spoken time, folder view, parking, program start,
// browser panes.
#include "LauncherWindowFixture.h"

namespace launcher_test {
namespace {

TEST_F(LauncherWindowTest, ATabCaptionSpeaksTheTimeWithoutHoldingTheWindow)
{
    open();
    // Times are taken before and after the click because the minute may change between them;
    // either announcement passes.
    const QTime before = QTime::currentTime();
    emit control(QStringLiteral("lblTab(2)"))->clicked();
    const QTime after = QTime::currentTime();
    // The click returns while the announcement, several seconds of clips,
    // is still playing: the sound does not hold the window.
    if (m_window->clipPlayer()->hasOutput()) {
        EXPECT_TRUE(m_window->clipPlayer()->isPlaying());
    }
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
    // Once the first clip has started, the second play call must drop what remains of the first
    // queue.
    ASSERT_TRUE(waitFor([&] { return !started.isEmpty(); }, 10000));
    player->play({101, 117, 115});
    ASSERT_TRUE(waitFor([&] { return finished; }, 15000)) << started.size();
    // 118 started before the interruption and 116 may or may not have. 109, third in the first
    // queue, must never start, and everything from 101 on must be exactly the second queue.
    EXPECT_EQ(started.first(), 118);
    ASSERT_TRUE(started.contains(101));
    EXPECT_EQ(started.mid(started.indexOf(101)), QList<int>({101, 117, 115}));
    EXPECT_FALSE(started.contains(109));
}

// Where a clip's waveform best matches the recording (normalised cross
// correlation of 8-bit samples), among the starts in [from, to).
qsizetype bestMatch(const QByteArray &recording, const QByteArray &clip, qsizetype from, qsizetype to)
{
    // Scores lie in [-1, 1], so -2 lets the first start always win; a silent stretch scores -1.
    double best = -2;
    qsizetype at = -1;
    double clipEnergy = 0;
    // Samples are unsigned 8-bit around 128, so subtracting 128 centres them on zero.
    for (char c : clip)
        clipEnergy += double(int(quint8(c)) - 128) * (int(quint8(c)) - 128);
    // A negative from is clamped to 0, and starts where the clip would run past the recording are
    // skipped. at stays -1 when no start fits.
    for (qsizetype start = std::max<qsizetype>(from, 0);
         start < to && start + clip.size() <= recording.size(); ++start) {
        qint64 product = 0;
        qint64 energy = 0;
        for (qsizetype i = 0; i < clip.size(); ++i) {
            const int r = int(quint8(recording[start + i])) - 128;
            product += qint64(r) * (int(quint8(clip[i])) - 128);
            energy += qint64(r) * r;
        }
        // Example: a stretch equal to the clip, or the clip scaled by any positive factor, scores
        // 1.
        const double score = energy > 0 ? double(product) / std::sqrt(double(energy) * clipEnergy) : -1;
        if (score > best) {
            best = score;
            at = start;
        }
    }
    return at;
}

// Records what the sound server plays while the player speaks, and finds
// where each clip lies in the recording: each must follow the one before it
// with no pause.
TEST_F(LauncherWindowTest, ClipsFollowEachOtherWithoutAPause)
{
    open();
    launcher::ClipPlayer *player = m_window->clipPlayer();
    // The recording goes through PulseAudio's command-line tools. Without them, or without a sound
    // output, the test is skipped.
    if (!player->hasOutput() || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())
        GTEST_SKIP() << "no sound server to record from";
    QProcess sink;
    sink.start(QStringLiteral("pactl"), {QStringLiteral("get-default-sink")});
    ASSERT_TRUE(sink.waitForFinished());
    // The monitor of the default sink records whatever is played to that sink.
    const QString monitor
        = QString::fromUtf8(sink.readAllStandardOutput()).trimmed() + QStringLiteral(".monitor");
    constexpr int kRate = 11025;
    QProcess recorder;
    recorder.start(QStringLiteral("parec"),
        {QStringLiteral("-d"), monitor, QStringLiteral("--rate=%1").arg(kRate),
            QStringLiteral("--channels=1"), QStringLiteral("--format=u8"),
            // Small pieces: what was recorded reaches the test before it stops the recorder.
            QStringLiteral("--latency-msec=20")});
    ASSERT_TRUE(recorder.waitForStarted());
    QByteArray recording;
    QObject::connect(&recorder, &QProcess::readyReadStandardOutput,
        [&] { recording += recorder.readAllStandardOutput(); });
    // Gives the recorder time to start before playback begins.
    QTest::qWait(300);

    const QList<int> clips {101, 117, 105, 115};
    bool finished = false;
    QObject::connect(player, &launcher::ClipPlayer::queueFinished, [&] { finished = true; });
    player->play(clips);
    ASSERT_TRUE(waitFor([&] { return finished; }, 20000));
    // Lets the tail of the last clip reach the recorder before it is stopped.
    QTest::qWait(300);
    recorder.terminate();
    recorder.waitForFinished();
    // Collects data still buffered when the recorder stopped.
    recording += recorder.readAllStandardOutput();

    qsizetype previousEnd = -1;
    for (int clip : clips) {
        SCOPED_TRACE(clip);
        // Dropping the first three characters of the clip's address gives the resource path, as in
        // EveryClipIsBuiltInAsMonoEightBitWave.
        QFile file(launcher::ClipPlayer::clipAddress(clip).mid(3));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        launcher::WaveSound sound;
        ASSERT_TRUE(launcher::readWave(file.readAll(), &sound));
        ASSERT_EQ(sound.sampleRate, kRate);
        // The first clip anywhere; each later one within 3 s after the one before.
        const qsizetype from = previousEnd < 0 ? 0 : previousEnd - kRate / 10;
        const qsizetype to = previousEnd < 0 ? recording.size() : previousEnd + 3 * kRate;
        const qsizetype start = bestMatch(recording, sound.samples, from, to);
        ASSERT_GE(start, 0) << "the clip was not heard; " << recording.size() << " samples recorded";
        if (previousEnd >= 0) {
            const qsizetype pause = start - previousEnd;
            // The pause in samples is converted to milliseconds: 441 samples is 40 ms and passes,
            // while 552 samples rounds down to 50 ms and fails. An overlap gives a negative pause
            // and is judged by its size in the same way.
            EXPECT_LT(std::abs(pause) * 1000 / kRate, 50) << "pause of " << pause * 1000 / kRate << " ms";
        }
        // The next clip is searched for around the point where this one ends.
        previousEnd = start + sound.samples.size();
    }
}

TEST_F(LauncherWindowTest, EveryClipIsBuiltInAsMonoEightBitWave)
{
    open();
    for (int clip = launcher::clips::kFirst; clip <= launcher::clips::kLast; ++clip) {
        QFile file(launcher::ClipPlayer::clipAddress(clip).mid(3)); // ":/launcher/..."
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << clip;
        // The fixed offsets hold format (20), channels (22), rate (24) and bits (34) only when the
        // fmt chunk comes right after the 12-byte RIFF header.
        const QByteArray header = file.read(44);
        ASSERT_EQ(header.size(), 44);
        EXPECT_EQ(header.left(4), "RIFF");
        EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 20), 1) << clip; // PCM
        EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 22), 1) << clip; // mono
        EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 24), 11025u) << clip;
        EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 34), 8) << clip;
    }
}

TEST_F(LauncherWindowTest, TheFolderViewListsTheToolsFolderWithoutABrowser)
{
    open();
    auto *folderView = control<launcher::FolderView>(QStringLiteral("WebBrowser8"));
    ASSERT_TRUE(folderView->isVisible());
    QStringList listed;
    for (int row = 0; row < folderView->count(); ++row)
        listed << folderView->item(row)->text();
    // These are the shown names of entries in the delivered tools folder.
    for (const char *entry : {"终端", "文件管理器", "计算器", "系统监视器"})
        EXPECT_TRUE(listed.contains(QString::fromUtf8(entry))) << entry;
    // The folder view is a plain list, so no web engine view exists yet.
    EXPECT_TRUE(m_window->findChildren<QWebEngineView *>().isEmpty()); // no engine at start
}

TEST_F(LauncherWindowTest, ClicksInTheFolderViewBrowseInsideAndHandOverTheRest)
{
    QTemporaryDir folder;
    QTemporaryDir outside;
    copySkins(folder.path());
    const QString tools = folder.filePath(QStringLiteral("电脑工具"));
    ASSERT_TRUE(QDir(tools).mkpath(QStringLiteral("更多")));
    QFile entry(tools + QStringLiteral("/更多/说明.txt"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    ASSERT_TRUE(QFile::link(outside.path(), tools + QStringLiteral("/外面")));
    open(folder.path());
    auto *folderView = control<launcher::FolderView>(QStringLiteral("WebBrowser8"));
    QStringList opened;
    QObject::connect(
        folderView, &launcher::FolderView::openRequested, [&](const QString &path) { opened << path; });
    // Clicks the centre of the one item with exactly this text; more or fewer matches fail.
    const auto clickOn = [&](const QString &name) {
        const QList<QListWidgetItem *> items = folderView->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        const QRect place = folderView->visualItemRect(items.first());
        QTest::mouseClick(folderView->viewport(), Qt::LeftButton, {}, place.center());
    };

    // The folder must stay the same while openRequested carries the link's path.
    clickOn(QStringLiteral("外面")); // a link out of the folder is opened, not browsed
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringList {tools + QStringLiteral("/外面")});
    EXPECT_EQ(folderView->folder(), tools);

    clickOn(QStringLiteral("更多"));
    ASSERT_TRUE(waitFor([&] { return folderView->folder() == tools + QStringLiteral("/更多"); }));
    clickOn(QStringLiteral("说明.txt"));
    ASSERT_TRUE(waitFor([&] { return opened.size() == 2; }));
    EXPECT_EQ(opened.last(), tools + QStringLiteral("/更多/说明.txt"));
    // 上一级 is the Up entry's text; clicking it browses back to the top.
    clickOn(QStringLiteral("上一级"));
    ASSERT_TRUE(waitFor([&] { return folderView->folder() == tools; }));
}

TEST_F(LauncherWindowTest, AnEntryOfTheFolderThatCannotStartSaysWhy)
{
    open();
    QTemporaryDir dir;
    const struct {
        const char *text;
        bool executable;
        const char *reason;
    } entries[] = {
        {"[Desktop Entry]\nType=Application\nName[zh_CN]=缺少的工具\nExec=no-such-tool-here --x %U\n", true,
            "没有安装"},
        {"[Desktop Entry]\nType=Link\nName=Site\nURL=http://127.0.0.1/\n", true, "不是程序的启动文件"},
        {"[Desktop Entry]\nType=Application\nName=Shell\nExec=sh -c true\n", false, "没有执行权限"},
    };
    for (const auto &entry : entries) {
        SCOPED_TRACE(entry.text);
        const QString path = dir.filePath(QStringLiteral("entry.desktop"));
        // Each case writes a new entry file at the same path.
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(entry.text);
        file.close();
        if (entry.executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        // Cleared so that each case must add exactly one warning.
        m_warnings.clear();
        // Emitting runRequested directly hands the path to the window without a mouse click.
        emit control<launcher::FolderView>(QStringLiteral("WebBrowser8"))->runRequested(path);
        ASSERT_EQ(m_warnings.size(), 1);
        EXPECT_TRUE(m_warnings[0].contains(QString::fromUtf8(entry.reason))) << m_warnings[0].toStdString();
    }
}

TEST_F(LauncherWindowTest, WithoutPlacingItsOwnWindowItNeverMovesAndSaysSoOnce)
{
    // Opened with false as the second argument. Below, neither parking nor sliding back starts
    // Timer1 or moves the window, and all four clicks together give only one warning.
    open(distDir(), false);
    const QPoint placed = m_window->pos();
    EXPECT_FALSE(m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    for (const char *parker : {"cancel", "Label5", "Image2"})
        emit control(QString::fromUtf8(parker))->clicked();
    emit control(QStringLiteral("Image1"))->clicked();
    EXPECT_FALSE(m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
    EXPECT_EQ(m_window->pos(), placed);
    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_TRUE(m_warnings[0].contains(QStringLiteral("不允许"))) << m_warnings[0].toStdString();
}

TEST_F(LauncherWindowTest, ParksAtTheRightEdgeAndSlidesBack)
{
    open();
    waitForTheStartSlide();
    // Image1 and Image2 both cover this point, so the one childAt finds shows which button is on
    // top.
    const QPoint slideButtons(12, 290); // inside Image1 and Image2
    const struct {
        const char *control;
        int margin;
    } parkers[] = {{"cancel", 20}, {"Label5", 23}, {"Image2", 23}};
    for (const auto &parker : parkers) {
        SCOPED_TRACE(parker.control);
        const int top = m_window->y();
        emit control(QString::fromUtf8(parker.control))->clicked();
        // Where the window system (and a window manager, if any) put it.
        EXPECT_TRUE(waitFor([&] { return onScreen().x() == desktopRight() - parker.margin; }))
            << onScreen().x();
        EXPECT_EQ(onScreen().y(), top);
        EXPECT_EQ(m_window->childAt(slideButtons)->objectName(), QStringLiteral("Image1"));

        // Each tick's step, taken right after the tick moved the window.
        QList<int> lefts {desktopRight() - parker.margin};
        auto *timer = m_window->findChild<QTimer *>(QStringLiteral("Timer1"));
        const QMetaObject::Connection ticks
            = QObject::connect(timer, &QTimer::timeout, [&] { lefts << m_window->x(); });
        emit control(QStringLiteral("Image1"))->clicked();
        ASSERT_TRUE(waitFor([&] { return !timer->isActive(); }));
        QObject::disconnect(ticks);
        // The slide stops within one 20-pixel step past the point where the window's right edge
        // meets the desktop's. That puts x in [right - width - 20, right - width).
        EXPECT_LT(m_window->x(), desktopRight() - m_window->width());
        EXPECT_GE(m_window->x() + 20, desktopRight() - m_window->width());
        // Each tick moves the window exactly 20 pixels left.
        for (int i = 1; i < lefts.size(); ++i)
            EXPECT_EQ(lefts[i - 1] - lefts[i], 20);
        EXPECT_TRUE(waitFor([&] { return onScreen().x() == m_window->x(); })) << onScreen().x();
        // After the slide, Image2 is the button on top again.
        EXPECT_EQ(m_window->childAt(slideButtons)->objectName(), QStringLiteral("Image2"));
    }
    EXPECT_TRUE(m_window->placesItself());
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
    // Monitors side by side: the desktop's outer edge, not the panel's monitor's.
    EXPECT_EQ(desktopRight(), m_window->screen()->virtualGeometry().right() + 1);
}

// Pressing the title and moving the pointer drags the panel, with or without
// a window manager to do it.
TEST_F(LauncherWindowTest, DraggingTheTitleMovesThePanel)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    open();
    waitForTheStartSlide();
    ASSERT_TRUE(waitFor([&] { return onScreen() == m_window->pos(); }));
    const QPoint before = onScreen();
    // The grip is the centre of lblForm in global coordinates, where xdotool moves the real
    // pointer.
    const QPoint grip = m_window->mapToGlobal(control(QStringLiteral("lblForm"))->geometry().center());
    const QPoint shift(-120, 90);
    const auto xdotool = [](const QStringList &arguments) {
        return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
    };
    ASSERT_TRUE(xdotool({"mousemove", QString::number(grip.x()), QString::number(grip.y())}));
    ASSERT_TRUE(waitFor([&] { return QCursor::pos() == grip; }));
    ASSERT_TRUE(xdotool({"mousedown", "1"}));
    QTest::qWait(100);
    for (int step = 1; step <= 6; ++step) {
        // Six moves of one sixth each, (-20, 15) per step, end at grip + shift.
        const QPoint to = grip + shift * step / 6;
        ASSERT_TRUE(xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())}));
        QTest::qWait(50);
    }
    ASSERT_TRUE(xdotool({"mouseup", "1"}));
    // Allows two pixels in total between the expected and the actual position.
    EXPECT_TRUE(waitFor([&] { return (onScreen() - (before + shift)).manhattanLength() <= 2; }))
        << onScreen().x() << "," << onScreen().y() << " expected " << (before + shift).x() << ","
        << (before + shift).y();
}

// Writes a stand-in program that records its environment when it runs.
void writeProgram(const QString &path, const QByteArray &script)
{
    // Creates the program's folder first, such as Resizo under the temporary folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(LauncherWindowTest, StartingAProgramParksOnlyOnceItRuns)
{
    QTemporaryDir folder;
    copySkins(folder.path());
    const QString marker = folder.filePath(QStringLiteral("environment"));
    // env writes to a .part file that mv then renames, so the marker appears only once it is
    // complete.
    writeProgram(folder.filePath(QStringLiteral("Resizo/Resizo")),
        QStringLiteral("#!/bin/sh\nenv > '%1.part' && mv '%1.part' '%1'\n").arg(marker).toUtf8());
    // Executable, but the system cannot run it.
    writeProgram(folder.filePath(QStringLiteral("ruzidar/Snipsy")), "#!/no/such/interpreter\n");
    launcher::LauncherOptions options;
    options.folder = folder.path();
    options.host = m_pages.host();
    // The session the user started the launcher in, before it chose X11
    // for itself.
    options.userEnvironment = QProcessEnvironment::systemEnvironment();
    // The check at the end shows that the started program received this wayland value and not the
    // launcher's own platform.
    options.userEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    open(options);
    waitForTheStartSlide();

    const int placed = m_window->x();
    // No Starwander program is in the temporary folder, so the warning names it and the panel
    // stays where it is.
    emit control(QStringLiteral("Label4"))->clicked(); // Starwander is not delivered
    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_TRUE(m_warnings[0].contains(QStringLiteral("Starwander"))) << m_warnings[0].toStdString();
    EXPECT_TRUE(m_warnings[0].contains(QStringLiteral("找不到程序"))) << m_warnings[0].toStdString();
    EXPECT_EQ(m_window->x(), placed);

    // Snipsy is executable, but its interpreter does not exist.
    emit control(QStringLiteral("Image7"))->clicked(); // the broken Snipsy
    ASSERT_EQ(m_warnings.size(), 2);
    EXPECT_TRUE(m_warnings[1].contains(QStringLiteral("系统拒绝运行它"))) << m_warnings[1].toStdString();
    EXPECT_EQ(m_window->x(), placed);

    emit control(QStringLiteral("Image8"))->clicked(); // Resizo
    ASSERT_TRUE(waitFor([&] { return QFile::exists(marker); }));
    // Only after Resizo has run does the panel park, 13 pixels in from the desktop's right edge.
    EXPECT_TRUE(waitFor([&] { return onScreen().x() == desktopRight() - 13; })) << onScreen().x();
    EXPECT_EQ(m_warnings.size(), 2);
    QFile environment(marker);
    ASSERT_TRUE(environment.open(QIODevice::ReadOnly));
    const QByteArray lines = environment.readAll();
    // The line must start the file or follow a newline, so a longer name that merely ends in
    // QT_QPA_PLATFORM does not count.
    EXPECT_TRUE(
        lines.contains("\nQT_QPA_PLATFORM=wayland\n") || lines.startsWith("QT_QPA_PLATFORM=wayland\n"))
        << lines.toStdString();
}

TEST_F(LauncherWindowTest, APaneShowsItsPageFromTheHostAndHiddenPanesWait)
{
    open();
    // Kept to check that creating web views does not replace the native window.
    const WId shownAs = m_window->winId();
    EXPECT_TRUE(m_window->findChildren<QWebEngineView *>().isEmpty()); // the engine waits
    m_window->selectTab(3);
    auto *pane = control<launcher::WebPane>(QStringLiteral("WebBrowser3"));
    // For page 3 the address is the host followed by /quorinzb/wzwj/03.htm.
    EXPECT_EQ(pane->requestedAddress(), launcher::web::pageAddress(m_pages.host(), 3));
    ASSERT_TRUE(
        waitFor([&] { return pane->title() == LoopbackPages::titleFor("/quorinzb/wzwj/03.htm"); }, 20000))
        << pane->title().toStdString();
    // Web views must not make Qt swap the window on screen for a new one.
    EXPECT_EQ(m_window->winId(), shownAs);
    auto *hidden = control<launcher::WebPane>(QStringLiteral("WebBrowser6"));
    // A pane whose tab was never shown keeps its load pending, and the server never received a
    // request for its page.
    EXPECT_TRUE(hidden->loadPending());
    EXPECT_FALSE(m_pages.requestedPaths().contains(QStringLiteral("/quorinzb/wzwj/06.htm")));
    // Selecting tab 6 starts the pending load.
    m_window->selectTab(6);
    EXPECT_TRUE(
        waitFor([&] { return hidden->title() == LoopbackPages::titleFor("/quorinzb/wzwj/06.htm"); }, 20000))
        << hidden->title().toStdString();
}

} // namespace
} // namespace launcher_test
