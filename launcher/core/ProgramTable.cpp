/*
 * Holds the fixed table of programs shown on the first tab and checks each target before it is
 * started. targetPath resolves a row's relative target under the launcher's folder. checkTarget
 * turns whatever blocks a start into a message for the user.
 */
#include "launcher/core/ProgramTable.h"

#include <QDir>
#include <QFileInfo>

namespace launcher {

namespace {
// Every program row parks with this margin after it starts; the single document row uses 0, so the
// window stays where it is.
constexpr int kParkMargin = 200;
} // namespace

QList<ProgramEntry> programTable()
{
    // Each row gives, in order: caption, caption control, caption position, icon control, icon
    // position, icon resource, target, whether it is a document, and park margin.
    return {
        {QStringLiteral("Snipsy"), QStringLiteral("Label7"), {120, 690}, QStringLiteral("Image7"), {270, 210},
            QStringLiteral(":/launcher/icons/Snipsy.png"), QStringLiteral("ruzidar/Snipsy"), false,
            kParkMargin},
        {QStringLiteral("Resizo"), QStringLiteral("Label2"), {120, 1500}, QStringLiteral("Image8"),
            {270, 1020}, QStringLiteral(":/launcher/icons/Resizo.png"), QStringLiteral("Resizo/Resizo"),
            false, kParkMargin},
        {QStringLiteral("Camvigil"), QStringLiteral("Label3"), {120, 2310}, QStringLiteral("Image9"),
            {270, 1830}, QStringLiteral(":/launcher/icons/Camvigil.png"), QStringLiteral("Camvigil/Camvigil"),
            false, kParkMargin},
        {QStringLiteral("Webloom"), QStringLiteral("Label9(11)"), {1050, 690}, QStringLiteral("Image4"),
            {1170, 210}, QStringLiteral(":/launcher/icons/Webloom.png"), QStringLiteral("Webloom/Webloom"),
            false, kParkMargin},
        {QStringLiteral("Starwander"), QStringLiteral("Label4"), {1020, 1500}, QStringLiteral("Image5"),
            {1170, 1020}, QStringLiteral(":/launcher/icons/Starwander.png"),
            QStringLiteral("Starwander/Starwander"), false, kParkMargin},
        {QStringLiteral("Chessline"), QStringLiteral("Label10"), {1050, 2310}, QStringLiteral("Image6"),
            {1200, 1830}, QStringLiteral(":/launcher/icons/Chessline.png"),
            QStringLiteral("Chessline/index.html"), true, 0},
    };
}

QString targetPath(const QString &launcherFolder, const ProgramEntry &entry)
{
    // Example: "/opt/launcher" with "Resizo/Resizo" gives "/opt/launcher/Resizo/Resizo". cleanPath
    // also folds away any "." or ".." steps.
    return QDir::cleanPath(launcherFolder + QLatin1Char('/') + entry.target);
}

common::Outcome checkTarget(const ProgramEntry &entry, const QString &path)
{
    const QFileInfo info(path);
    const QString what = entry.isDocument ? QStringLiteral("文件") : QStringLiteral("程序");
    // Checks run from coarse to fine: exists, is a regular file, then readable for documents or
    // executable for programs. The first failure is the one reported.
    if (!info.exists())
        return common::Outcome::failure(QStringLiteral("无法启动“%1”：找不到%2\n%3")
                                            .arg(entry.caption, what, QDir::toNativeSeparators(path)));
    if (!info.isFile())
        return common::Outcome::failure(QStringLiteral("无法启动“%1”：%2 是文件夹，不是%3")
                                            .arg(entry.caption, QDir::toNativeSeparators(path), what));
    if (entry.isDocument) {
        if (!info.isReadable())
            return common::Outcome::failure(QStringLiteral("无法打开“%1”：没有读取 %2 的权限")
                                                .arg(entry.caption, QDir::toNativeSeparators(path)));
    } else if (!info.isExecutable()) {
        return common::Outcome::failure(QStringLiteral("无法启动“%1”：%2 没有执行权限")
                                            .arg(entry.caption, QDir::toNativeSeparators(path)));
    }
    return common::Outcome::success();
}

} // namespace launcher
