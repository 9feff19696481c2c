#pragma once

// A headless GNOME Shell on Wayland with its screenshot portal, started for
// each test, with a virtual keyboard and pointer; the means to run programs
// in it come from the Wayland session tests.

#include "WaylandSession.h"

namespace gnome_session {

using wayland_session::Finished;

class GnomeSessionTest : public wayland_session::WaylandSessionTest {
protected:
    void SetUp() override
    {
        WaylandSessionTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(startPointer());
    }

    QStringList requirements() const override
    {
        return {QStringLiteral("gnome-shell"), QStringLiteral("dbus-daemon"),
            QStringLiteral("dbus-run-session"), QStringLiteral("gdbus"), QStringLiteral("gsettings"),
            QStringLiteral("wl-paste"), QStringLiteral("/usr/libexec/xdg-desktop-portal"),
            QStringLiteral("/usr/libexec/xdg-desktop-portal-gnome")};
    }

    QStringList sessionCommand() const override
    {
        return {QStringLiteral(GNOME_SESSION_SCRIPT), folder.path(),
            folder.filePath(QStringLiteral("background.png")), QString::number(outputScale),
            screenshotsAllowed ? QStringLiteral("yes") : QStringLiteral("no")};
    }

    QString desktopName() const override { return QStringLiteral("GNOME"); }

    QSize outputSize() const override { return kScreen; }

    // The input helper stays for the whole test: its devices are the seat's.
    void startPointer() override
    {
        if (pointer.state() != QProcess::NotRunning)
            return;
        start(pointer, QStringLiteral(GNOME_INPUT), {QString::number(outputScale)}, {});
        ASSERT_TRUE(testing_support::waitFor([&] { return pointer.canReadLine(); }, 10000))
            << pointer.readAllStandardError().toStdString();
        ASSERT_EQ(pointer.readLine().trimmed(), "ready") << pointer.readAllStandardError().toStdString();
    }

    // In one go: each command is a round trip over the bus, and four of them
    // may take longer than a double-click may on a busy machine.
    bool doubleClick() override { return point(QStringLiteral("doubleclick")); }

    // Once the window has the keyboard: before that, the shell may hand
    // the pointer's clicks to what lies under it.
    bool waitForWindow(const QString &title) override
    {
        return testing_support::waitFor(
            [&] {
                QTest::qWait(100);
                return windows().contains(title + QStringLiteral("\tfocused"));
            },
            15000);
    }

    // The shell's windows as "TITLE<tab>focused" or "TITLE<tab>".
    QStringList windows()
    {
        pointer.write("windows\n");
        QStringList lines;
        while (testing_support::waitFor([&] { return pointer.canReadLine(); }, 5000)) {
            const QString line = QString::fromUtf8(pointer.readLine()).chopped(1);
            if (line == QLatin1String("end"))
                break;
            lines << line;
        }
        return lines;
    }

    // The shell's own picture of the screen, with the pointer drawn in when
    // asked.
    QImage shellPicture(bool withPointer = false)
    {
        const QString file = out(QStringLiteral("shell-%1.png").arg(++m_pictures));
        EXPECT_TRUE(point((withPointer ? QStringLiteral("grabpointer ") : QStringLiteral("grab ")) + file))
            << pointer.readAllStandardError().toStdString();
        return wayland_session::rgb(QImage(file));
    }

    // A window that has the keyboard may not be on the screen yet: a press
    // then goes to what lay there before. Once the shell draws the tool's
    // pointer instead of its own, the tool's window has the pointer.
    void notePointerBeforeTheTool(const QPoint &at) override
    {
        m_pointerBefore = shellPicture(true).copy(pointerArea(at));
        ASSERT_NE(m_pointerBefore, shellPicture().copy(pointerArea(at))) << "the shell draws no pointer";
    }

    bool waitForTheToolsPointer(const QPoint &at) override
    {
        int looks = 0;
        return testing_support::waitFor(
            [&] {
                // Should the shell not hand the resting pointer to the new
                // window by itself, a motion to the same place makes it look
                // again.
                if (++looks % 10 == 0 && !point(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y())))
                    return false;
                return shellPicture(true).copy(pointerArea(at)) != m_pointerBefore;
            },
            15000);
    }

    // The virtual monitor's size in pixels.
    static constexpr QSize kScreen {1920, 1080};
    bool screenshotsAllowed = true;

private:
    // Where the shell draws a pointer resting at this point, at any scale.
    QRect pointerArea(const QPoint &at) const
    {
        const int reach = 48 * outputScale;
        return QRect(at - QPoint(reach, reach), QSize(2 * reach, 2 * reach));
    }

    int m_pictures = 0;
    QImage m_pointerBefore;
};

} // namespace gnome_session
