#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace testing_support {

// Runs a program to its end (at most ten seconds) and returns what it wrote
// to standard output; *status gets its exit code, or -1 when it crashed or
// had to be killed.
inline QByteArray runProgram(const QString &program, const QStringList &args, int *status = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// The id of a visible window on the X server whose title is exactly the given text,
// waited for up to timeoutMs; empty when none appeared.
inline QString waitForWindowTitled(const QString &title, int timeoutMs = 10000)
{
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QString ids = QString::fromUtf8(runProgram(QStringLiteral("xdotool"),
                                                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                      QStringLiteral("--name"), pattern}))
                                .trimmed();
        if (!ids.isEmpty())
            return ids.split(QLatin1Char('\n')).first();
        QTest::qWait(100);
    }
    return {};
}

} // namespace testing_support
