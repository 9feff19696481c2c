#include "common/Application.h"

#include "common/EnterClicksButton.h"
#include "common/FileDialogDates.h"
#include "common/MissingQtTexts.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

// Resources of a static library must be registered by hand.
static void registerSuiteIcons()
{
    Q_INIT_RESOURCE(suite_icons);
}

namespace common {

namespace {
// Not the application display name: Qt appends that to every window title
// on X11, and the programs' captions must stand exactly as they are.
const char *const kTitleProperty = "suiteTitle";

// Qt's own texts (dialog buttons, file dialogs, context menus) in Chinese,
// whatever the machine's locale: the suite speaks only Chinese.
void loadChineseQtTexts(QApplication &app)
{
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    QLocale::setDefault(chinese);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QCoreApplication::installTranslator(new MissingQtTexts(&app));
    for (const char *catalog : {"qtbase", "qtmultimedia", "qtwebengine"}) {
        auto *translator = new QTranslator(&app);
        if (translator->load(chinese, QString::fromLatin1(catalog), QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}
} // namespace

void setUpApplication(QApplication &app, const QString &name, const QString &title)
{
    QApplication::setApplicationName(name);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setDesktopFileName(name);
    app.setProperty(kTitleProperty, title);
    app.setQuitOnLastWindowClosed(true);
    loadChineseQtTexts(app);
    app.installEventFilter(new EnterClicksButton(&app));
    app.installEventFilter(new FileDialogDates(&app));
    registerSuiteIcons();
    // The icon the desktop entry names, for every window of the program,
    // drawn ahead in every size a window is given. Read as PNG without
    // guessing: a guess loads every picture format plug-in to ask it.
    QIcon icon;
    for (const int size : {SUITE_ICON_SIZES}) {
        QImageReader reader(QStringLiteral(":/suite-icons/%1-%2.png").arg(name).arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);
}

QString applicationTitle()
{
    if (!qApp)
        return {};
    const QString title = qApp->property(kTitleProperty).toString();
    return title.isEmpty() ? QApplication::applicationName() : title;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace common
