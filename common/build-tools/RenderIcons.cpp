// Draws the programs' SVG icons into PNG files of the sizes window managers
// show, at build time: a program then sets its window icon from ready
// pictures, with no SVG renderer or font lookup while it starts.
//
// Usage: render_icons OUTPUT_FOLDER ICON.svg...
// Writes OUTPUT_FOLDER/NAME-SIZE.png for every icon and size.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {
// The sizes the build gives the programs (window managers' usual ones).
const int kSizes[] = {SUITE_ICON_SIZES};
} // namespace

int main(int argc, char *argv[])
{
    // Fonts are needed for the icons' letters; no screen is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: render_icons OUTPUT_FOLDER ICON.svg...\n", stderr);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_icons: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(source);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "render_icons: %s is not a valid SVG file\n", argv[i]);
            return 1;
        }
        for (const int size : kSizes) {
            QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            renderer.render(&painter);
            painter.end();
            const QString file = output.filePath(
                QStringLiteral("%1-%2.png").arg(QFileInfo(source).completeBaseName()).arg(size));
            if (!picture.save(file)) {
                std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
