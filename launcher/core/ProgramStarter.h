#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace launcher {

// Starts programs and opens documents for the panel. They get the
// environment the user's session gave the launcher, not the one the launcher
// set up for itself (its window system choice, its browser engine's flags):
// a program started from the panel must run as it would from the desktop.
class ProgramStarter {
public:
    explicit ProgramStarter(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

    // Starts a program that outlives the launcher, in the given folder (its
    // own when empty). False when the system refused to run it.
    bool startProgram(const QString &program, const QStringList &arguments = {},
        const QString &workingFolder = QString()) const;
    // Opens a file with the desktop's default handler. False when no
    // handler could be started.
    bool openDocument(const QString &path) const;

    const QProcessEnvironment &environment() const { return m_environment; }

private:
    QProcessEnvironment m_environment;
};

} // namespace launcher
