#pragma once

// A headless Wayland session with the desktop's screenshot portal, started
// for each test, and the means to run programs in it as its user.

#include "testing/TestPaths.h"
#include "testing/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace wayland_session {

// The compositor refuses to run as root; a root test run borrows this account.
inline const QString kSessionUser = QStringLiteral("suite-wayland");
const QSize kOutput(1280, 800);
const int kSessionStartMs = 60000;
const int kProgramMs = 20000;

// A background in which every pixel differs from its neighbours, so any
// shift or scaling of a grab shows.
inline QImage background()
{
    QImage image(kOutput, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 40 + (y / 256) * 7));
    return image;
}

inline QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

struct Finished {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class WaylandSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString &need : requirements()) {
            const bool found = need.startsWith(QLatin1Char('/'))
                ? QFile::exists(need)
                : !QStandardPaths::findExecutable(need).isEmpty();
            if (!found)
                GTEST_SKIP() << "no " << desktopName().toStdString()
                             << " test session: " << need.toStdString() << " is not installed";
        }
        asRoot = ::geteuid() == 0;
        if (asRoot && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            GTEST_SKIP() << "no test session: setpriv is not installed";
        if (asRoot && !ensureSessionUser())
            GTEST_SKIP() << "no test session: cannot create the user " << kSessionUser.toStdString();

        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(background().save(folder.filePath(QStringLiteral("background.png"))));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("out")));
        QFile::setPermissions(folder.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        QFile::setPermissions(folder.filePath(QStringLiteral("out")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::WriteOther
                | QFile::ExeOther);
        // The session keeps its runtime folder and logs in the test folder.
        if (asRoot)
            QProcess::execute(QStringLiteral("chown"), {kSessionUser, folder.path()});

        // The session's own messages go to its log, read when it fails to start.
        session.setProcessChannelMode(QProcess::MergedChannels);
        start(session, QStringLiteral("bash"), sessionCommand(), {}, false);
        ASSERT_TRUE(session.waitForStarted());
        const QString envFile = folder.filePath(QStringLiteral("session.env"));
        if (!testing_support::waitFor(
                [&] { return QFile::exists(envFile) || session.state() == QProcess::NotRunning; },
                kSessionStartMs)
            || !QFile::exists(envFile)) {
            GTEST_SKIP() << "the " << desktopName().toStdString()
                         << " test session did not start: " << sessionLog().toStdString();
        }
        QFile env(envFile);
        ASSERT_TRUE(env.open(QIODevice::ReadOnly));
        for (const QByteArray &line : env.readAll().split('\n')) {
            if (line.contains('='))
                sessionEnv << QString::fromLocal8Bit(line);
        }
    }

    void TearDown() override
    {
        for (QProcess *process : {&snipsy, &pointer})
            stop(*process);
        if (session.state() != QProcess::NotRunning) {
            // The session ends itself, and every process it started, once its
            // input ends; told to stop, it does the same.
            session.closeWriteChannel();
            if (!session.waitForFinished(20000)) {
                session.terminate();
                if (!session.waitForFinished(10000)) {
                    session.kill();
                    session.waitForFinished();
                }
            }
        }
    }

    // What the session needs installed: programs, or files by absolute path.
    virtual QStringList requirements() const
    {
        return {QStringLiteral("sway"), QStringLiteral("swaymsg"), QStringLiteral("grim"),
            QStringLiteral("wl-paste"), QStringLiteral("dbus-run-session"), QStringLiteral("pipewire"),
            QStringLiteral("/usr/libexec/xdg-desktop-portal"),
            QStringLiteral("/usr/libexec/xdg-desktop-portal-wlr")};
    }

    // The session script and its arguments.
    virtual QStringList sessionCommand() const
    {
        return {QStringLiteral(WAYLAND_SESSION_SCRIPT), folder.path(),
            folder.filePath(QStringLiteral("background.png")), QString::number(outputScale)};
    }

    // As the session's programs see it in XDG_CURRENT_DESKTOP.
    virtual QString desktopName() const { return QStringLiteral("sway"); }

    QString sessionLog() const
    {
        QString log;
        for (const char *name : {"session.log", "sway.log", "shell.log"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            if (file.open(QIODevice::ReadOnly))
                log += QString::fromUtf8(file.readAll());
        }
        return log;
    }

    // Whether the process has ended or ends within ten seconds (it may have
    // ended while the test waited for something else).
    static bool hasEnded(QProcess &process)
    {
        return process.state() == QProcess::NotRunning || process.waitForFinished(10000);
    }

    static void stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        process.waitForFinished();
    }

    static bool ensureSessionUser()
    {
        QProcess id;
        id.start(QStringLiteral("id"), {QStringLiteral("-u"), kSessionUser});
        if (id.waitForFinished() && id.exitCode() == 0)
            return true;
        return QProcess::execute(QStringLiteral("useradd"),
                   {QStringLiteral("--system"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                       QStringLiteral("/usr/sbin/nologin"), kSessionUser})
            == 0;
    }

    // A sanitizer build's settings reach the programs started in the session,
    // so they report as the tests themselves do.
    static QStringList sanitizerOptions()
    {
        QStringList options;
        for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            if (qEnvironmentVariableIsSet(name))
                options << QLatin1String(name) + QLatin1Char('=') + qEnvironmentVariable(name);
        }
        return options;
    }

    // Starts a program as the session's user, inside the session when asked
    // (with nothing of the calling environment, so no X display leaks in).
    void start(QProcess &process, const QString &program, const QStringList &args,
        const QStringList &extraEnv, bool inSession = true)
    {
        QStringList command;
        // setpriv becomes the program itself, so ending the process ends the
        // program.
        if (asRoot) {
            command << QStringLiteral("setpriv") << QStringLiteral("--reuid=") + kSessionUser
                    << QStringLiteral("--regid=") + kSessionUser << QStringLiteral("--clear-groups")
                    << QStringLiteral("--");
        }
        if (inSession) {
            command << QStringLiteral("env") << QStringLiteral("-i") << QStringLiteral("PATH=/usr/bin:/bin")
                    << QStringLiteral("HOME=") + folder.path() << QStringLiteral("LANG=C.UTF-8")
                    << QStringLiteral("XDG_CURRENT_DESKTOP=") + desktopName()
                    << QStringLiteral("QT_QPA_PLATFORM=wayland") << sessionEnv << sanitizerOptions()
                    << extraEnv;
        }
        command << program << args;
        process.setWorkingDirectory(folder.path());
        process.start(command.takeFirst(), command);
    }

    Finished run(const QString &program, const QStringList &args, const QStringList &extraEnv = {})
    {
        QProcess process;
        start(process, program, args, extraEnv);
        Finished result;
        if (!process.waitForFinished(kProgramMs)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    QString snipsyPath() const { return testing_support::distDir() + QStringLiteral("/ruzidar/Snipsy"); }
    QString out(const QString &name) const { return folder.filePath(QStringLiteral("out/") + name); }

    // The compositor's own picture of the output.
    QImage reference()
    {
        const Finished grim = run(QStringLiteral("grim"), {out(QStringLiteral("grim.png"))});
        EXPECT_EQ(grim.status, 0) << grim.err.toStdString();
        return rgb(QImage(out(QStringLiteral("grim.png"))));
    }

    virtual void startPointer()
    {
        start(pointer, QStringLiteral(WAYLAND_POINTER),
            {QString::number(kOutput.width()), QString::number(kOutput.height())}, {});
        ASSERT_TRUE(testing_support::waitFor([&] { return pointer.canReadLine(); }, 5000))
            << pointer.readAllStandardError().toStdString();
        ASSERT_EQ(pointer.readLine().trimmed(), "ready");
    }

    virtual QSize outputSize() const { return kOutput; }

    bool point(const QString &command)
    {
        pointer.write(command.toLatin1() + '\n');
        return testing_support::waitFor([&] { return pointer.canReadLine(); }, 5000)
            && pointer.readLine().trimmed() == "ok";
    }

    // Drags out the selection kCopied in a freshly started tool and
    // double-clicks it. With pointerWaits the pointer already rests where the
    // drag starts when the tool opens, as a user's may after the hotkey: the
    // tool learns where it is from the window's appearing under it alone.
    void selectAndDoubleClick(const QStringList &extraEnv, bool pointerWaits = false)
    {
        // The pointer first: the tool learns of the seat's pointer when it starts.
        ASSERT_NO_FATAL_FAILURE(startPointer());
        const QPoint from = kCopied.topLeft();
        // Where the portal's picture shows the pointer, it rests off the area
        // copied.
        const QPoint rest = pointerWaits ? from : QPoint(outputSize().width() - 1, outputSize().height() - 1);
        ASSERT_TRUE(point(QStringLiteral("move %1 %2").arg(rest.x()).arg(rest.y())));
        if (pointerWaits) {
            ASSERT_NO_FATAL_FAILURE(notePointerBeforeTheTool(rest));
        }

        start(snipsy, snipsyPath(), {}, extraEnv);
        ASSERT_TRUE(snipsy.waitForStarted());
        ASSERT_TRUE(waitForWindow(QStringLiteral("Snipsy2.0"))) << snipsyErrors().toStdString();
        if (pointerWaits) {
            ASSERT_TRUE(waitForTheToolsPointer(rest)) << "the tool never took the resting pointer";
        }

        const QPoint to = kCopied.topLeft() + QPoint(kCopied.width(), kCopied.height());
        const QPoint mid = (from + to) / 2;
        const QPoint inside = from + QPoint(50, 50);
        QStringList steps;
        if (!pointerWaits)
            steps << QStringLiteral("move %1 %2").arg(from.x()).arg(from.y());
        steps << QStringLiteral("press") << QStringLiteral("move %1 %2").arg(mid.x()).arg(mid.y())
              << QStringLiteral("move %1 %2").arg(to.x()).arg(to.y()) << QStringLiteral("release")
              << QStringLiteral("move %1 %2").arg(inside.x()).arg(inside.y());
        for (const QString &step : steps)
            ASSERT_TRUE(point(step)) << step.toStdString();
        ASSERT_TRUE(doubleClick());
    }

    // How the desktop shows the resting pointer before the tool opens, and
    // whether it comes to show the tool's own pointer there (the tool's
    // window then has the pointer). Where that cannot be seen, it is taken
    // as given.
    virtual void notePointerBeforeTheTool(const QPoint &) { }
    virtual bool waitForTheToolsPointer(const QPoint &) { return true; }

    virtual bool doubleClick()
    {
        for (const char *step : {"press", "release", "press", "release"}) {
            if (!point(QLatin1String(step)))
                return false;
        }
        return true;
    }

    // Whether the compositor lists a window with this title (waits a while).
    virtual bool waitForWindow(const QString &title)
    {
        const QByteArray quoted = '"' + title.toUtf8() + '"';
        return testing_support::waitFor(
            [&] {
                QTest::qWait(100);
                return run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")})
                    .out.contains(quoted);
            },
            15000);
    }

    // The compositor's windows with this title.
    QList<QJsonObject> windowsTitled(const QString &title)
    {
        const QByteArray tree
            = run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")}).out;
        QList<QJsonObject> found;
        QList<QJsonObject> pending {QJsonDocument::fromJson(tree).object()};
        while (!pending.isEmpty()) {
            const QJsonObject node = pending.takeLast();
            if (node.value(QStringLiteral("name")).toString() == title)
                found << node;
            for (const char *children : {"nodes", "floating_nodes"}) {
                const QJsonArray array = node.value(QLatin1String(children)).toArray();
                for (const QJsonValue &child : array)
                    pending << child.toObject();
            }
        }
        return found;
    }

    // What another program pastes from the clipboard as PNG.
    QImage pasted()
    {
        const Finished paste
            = run(QStringLiteral("wl-paste"), {QStringLiteral("--type"), QStringLiteral("image/png")});
        EXPECT_EQ(paste.status, 0) << paste.err.toStdString();
        QImage picture;
        picture.loadFromData(paste.out, "PNG");
        return rgb(picture);
    }

    QString snipsyErrors()
    {
        m_snipsyErrors += QString::fromUtf8(snipsy.readAllStandardError());
        return m_snipsyErrors;
    }

    static constexpr QRect kCopied {100, 100, 200, 150};
    int outputScale = 1;
    bool asRoot = false;
    QString m_snipsyErrors;
    QTemporaryDir folder;
    QStringList sessionEnv;
    QProcess session;
    QProcess snipsy;
    QProcess pointer;
};

} // namespace wayland_session
