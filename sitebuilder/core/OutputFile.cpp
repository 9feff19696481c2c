/*
 * Writes the content to a hidden temporary file beside the target, then renames it over the
 * target, so the target is never seen half-written. Every failure path removes the temporary file
 * and fills error.
 */
#include "sitebuilder/core/OutputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace sitebuilder {

namespace {

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

bool writeGeneratedFile(const QString &path, const QByteArray &content, QString &error)
{
    static std::atomic<int> counter = 0;
    const QFileInfo target(path);
    // The process id plus a process-wide counter keep the temporary files of concurrent writes
    // apart; the target name is cut to 64 characters so the temporary name stays short.
    const QString temporary = target.absolutePath() + QLatin1String("/.") + target.fileName().left(64)
        + QStringLiteral(".%1-%2.tmp").arg(QCoreApplication::applicationPid()).arg(++counter);
    QFile file(temporary);
    // NewOnly: never write through a file (or link) someone else put there.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        error = file.errorString();
        return false;
    }
    const bool written = file.write(content) == content.size() && file.flush();
    if (!written) {
        error = file.errorString();
        file.close();
        file.remove();
        return false;
    }
    file.close();
    std::error_code code;
    // The error_code overload reports a failed rename instead of throwing.
    std::filesystem::rename(nativePath(temporary), nativePath(path), code);
    if (code) {
        error = QString::fromStdString(code.message());
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace sitebuilder
