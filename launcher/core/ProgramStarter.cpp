/*
 * Starts programs detached and opens documents. Each start gets the environment captured at
 * construction, not the launcher's current one.
 */
#include "launcher/core/ProgramStarter.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace launcher {

ProgramStarter::ProgramStarter(QProcessEnvironment environment)
    : m_environment(std::move(environment))
{
}

bool ProgramStarter::startProgram(
    const QString &program, const QStringList &arguments, const QString &workingFolder) const
{
    const QFileInfo info(program);
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setArguments(arguments);
    // When no folder is given, the program runs in its own folder.
    process.setWorkingDirectory(workingFolder.isEmpty() ? info.absolutePath() : workingFolder);
    process.setProcessEnvironment(m_environment);
    return process.startDetached();
}

bool ProgramStarter::openDocument(const QString &path) const
{
    // The desktop's opener, started like any program, so the handler it
    // picks gets the user's environment too.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"),
        m_environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts));
    // xdg-open is looked up on the stored environment's PATH, not on the launcher's own. When it
    // is not found there, Qt's desktop services open the file instead.
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    // The document's folder becomes the opener's working folder.
    return startProgram(opener, {QFileInfo(path).absoluteFilePath()}, QFileInfo(path).absolutePath());
}

} // namespace launcher
