#pragma once

// The launcher window on a real X server, with a loopback web server for its
// pages and the failures it reports collected instead of shown.
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtEndian>

#include <gtest/gtest.h>

#include "LoopbackPages.h"
#include "launcher/core/ClipSequence.h"
#include "launcher/core/Parking.h"
#include "launcher/core/ProgramTable.h"
#include "launcher/core/SkinSet.h"
#include "launcher/core/SpokenTime.h"
#include "launcher/core/WebPages.h"
#include "launcher/core/WindowOutline.h"
#include "launcher/ui/ClipPlayer.h"
#include "launcher/ui/FolderView.h"
#include "launcher/ui/LauncherWindow.h"
#include "launcher/ui/PictureLabel.h"
#include "launcher/ui/WebEngineSetup.h"
#include "launcher/ui/WebPane.h"
#include "testing/TestPaths.h"
#include "testing/WaitFor.h"

// Last: its macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace launcher_test {

using launcher::LauncherWindow;
using testing_support::waitFor;

// Pictures compared pixel by pixel, whatever the format they are kept in.
inline QImage pixels(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

inline QString distDir()
{
    return testing_support::distDir();
}

// Copies the launcher's skins beside a launcher folder of a test's own.
inline void copySkins(const QString &folder)
{
    for (const launcher::SkinChoice &choice : launcher::skinChoices()) {
        const QDir from(QDir(distDir()).filePath(choice.folder));
        ASSERT_TRUE(QDir(folder).mkpath(choice.folder));
        for (const QString &file : from.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from.filePath(file), QDir(folder).filePath(choice.folder + '/' + file)));
    }
}

class LauncherWindowTest : public ::testing::Test {
protected:
    void open(const QString &folder = distDir(), bool canPlaceItself = true)
    {
        launcher::LauncherOptions options;
        options.folder = folder;
        options.host = m_pages.host();
        options.canPlaceItself = canPlaceItself;
        open(options);
    }

    void open(const launcher::LauncherOptions &options)
    {
        launcher::drawWebPagesWithoutOpenGl(); // as the program does
        m_window = std::make_unique<LauncherWindow>(options);
        m_window->setWarningHandler([this](const QString &message) { m_warnings << message; });
        m_window->load();
        m_window->show();
        ASSERT_TRUE(waitFor([this] { return m_window->isVisible(); }));
    }

    template <typename T = launcher::PictureLabel> T *control(const QString &name) const
    {
        T *found = m_window->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QImage shown(const QString &name) const { return pixels(control<QLabel>(name)->pixmap().toImage()); }

    // Where the panel parks and slides to: the desktop's right edge at its height.
    int desktopRight() const { return m_window->desktopRight(); }

    // The panel's top-left corner as the X server has it, whatever Qt
    // believes.
    QPoint onScreen() const
    {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        Display *display = x11 ? x11->display() : nullptr;
        if (!display)
            return {};
        int x = 0;
        int y = 0;
        ::Window child = 0;
        XTranslateCoordinates(
            display, Window(m_window->winId()), DefaultRootWindow(display), 0, 0, &x, &y, &child);
        return {x, y};
    }

    void waitForTheStartSlide() const
    {
        ASSERT_TRUE(
            waitFor([this] { return !m_window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive(); }));
    }

    LoopbackPages m_pages;
    QStringList m_warnings;
    std::unique_ptr<LauncherWindow> m_window;
};

} // namespace launcher_test
