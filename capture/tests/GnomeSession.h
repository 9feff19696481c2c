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

    // The shell's own picture of the screen.
    QImage shellPicture()
    {
        const QString file = out(QStringLiteral("shell-%1.png").arg(++m_pictures));
        EXPECT_TRUE(point(QStringLiteral("grab ") + file)) << pointer.readAllStandardError().toStdString();
        return wayland_session::rgb(QImage(file));
    }

    // The virtual monitor's size in pixels.
    static constexpr QSize kScreen {1920, 1080};
    bool screenshotsAllowed = true;

private:
    int m_pictures = 0;
};

} // namespace gnome_session
