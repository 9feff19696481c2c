// Times the resizer against ImageMagick on the same freshly made JPEGs:
//   8 pictures of 4000 x 3000 at 20 % and at 150 % (`convert IN -sample P% OUT.bmp`, one process per file),
//   200 pictures of 640 x 480 at 50 % (`mogrify -sample 50% -format bmp`, one process for all),
// plus a decode-only pass over the same files, the floor for exact nearest-neighbour scaling.
// Every figure is the best of a few rounds, all measured in this run.
//
// Usage: resizer_bench [rounds]   (default 3)

#include "resizer/core/BatchRunner.h"
#include "resizer/core/PictureDecoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using resizer::BatchRunner;

// Something like a photograph: smooth shapes plus fine noise, so the JPEG
// has a realistic amount of detail to decode.
QImage photoLike(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB888);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int n = int(random.bounded(24));
            row[3 * x] = uchar((x * 255 / width + n) & 0xFF);
            row[3 * x + 1] = uchar(((x + y) * 160 / (width + height) + 40 + n) & 0xFF);
            row[3 * x + 2] = uchar((y * 255 / height + ((x / 37 + y / 23) % 2) * 40 + n) & 0xFF);
        }
    }
    return image;
}

QStringList makeSet(const QString &folder, int count, QSize size)
{
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString file = QStringLiteral("%1/p%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
        photoLike(size.width(), size.height(), quint32(i + 1)).save(file, "JPEG", 90);
        files << file;
    }
    return files;
}

void removeBitmaps(const QString &folder)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        dir.remove(name);
}

double seconds(std::chrono::nanoseconds ns)
{
    return std::chrono::duration<double>(ns).count();
}

// Best wall time in seconds over `rounds`, running `prepare` (untimed) first each round.
double best(int rounds, const std::function<void()> &prepare, const std::function<void()> &work)
{
    double result = 1e9;
    for (int r = 0; r < rounds; ++r) {
        prepare();
        QElapsedTimer clock;
        clock.start();
        work();
        result = std::min(result, clock.nsecsElapsed() / 1e9);
    }
    return result;
}

bool runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "failed: %s %s\n", qPrintable(program), qPrintable(arguments.join(' ')));
        return false;
    }
    return true;
}

struct SetResult {
    double magick = 0;
    double ours = 0;
    double oursProgram = 0;
    double decodeOnly = 0;
    BatchRunner::StageTimes stages;
};

SetResult measure(const QString &name, const QString &folder, const QStringList &files,
    const QString &percent, bool oneMagickPerFile, int rounds)
{
    SetResult r;
    const float scale = percent.chopped(1).toFloat() / 100.0f;
    auto clean = [&] { removeBitmaps(folder); };

    r.decodeOnly = best(rounds, clean, [&] {
        for (const QString &file : files)
            if (resizer::PictureDecoder::decode(file).image.isNull())
                std::fprintf(stderr, "decode failed: %s\n", qPrintable(file));
    });

    double bestOurs = 1e9;
    for (int round = 0; round < rounds; ++round) {
        clean();
        std::atomic<bool> cancel {false};
        BatchRunner runner(files, scale, cancel);
        QElapsedTimer clock;
        clock.start();
        runner.run();
        const double t = clock.nsecsElapsed() / 1e9;
        if (t < bestOurs) {
            bestOurs = t;
            r.stages = runner.stageTimes();
        }
    }
    r.ours = bestOurs;

    r.oursProgram = best(rounds, clean, [&] {
        runProgram(QStringLiteral(RESIZO_PROGRAM), QStringList {QStringLiteral("--scale"), percent} + files);
    });

    if (oneMagickPerFile) {
        r.magick = best(rounds, clean, [&] {
            for (const QString &file : files)
                runProgram(QStringLiteral("convert"),
                    {file, QStringLiteral("-sample"), percent, file.chopped(4) + QStringLiteral("_im.bmp")});
        });
    } else {
        QStringList arguments {
            QStringLiteral("-sample"), percent, QStringLiteral("-format"), QStringLiteral("bmp")};
        r.magick = best(rounds, clean, [&] { runProgram(QStringLiteral("mogrify"), arguments + files); });
    }
    clean();

    std::printf("\n%s\n", qPrintable(name));
    std::printf("  ImageMagick                 %8.3f s\n", r.magick);
    std::printf("  Resizo (in-process)         %8.3f s   %.2f x ImageMagick   %.2f x decode-only\n", r.ours,
        r.ours / r.magick, r.ours / r.decodeOnly);
    std::printf("  Resizo --scale (program)    %8.3f s   %.2f x ImageMagick   %.2f x decode-only\n",
        r.oursProgram, r.oursProgram / r.magick, r.oursProgram / r.decodeOnly);
    std::printf("  decode only                 %8.3f s\n", r.decodeOnly);
    const double total = seconds(r.stages.decode + r.stages.scale + r.stages.write);
    std::printf("  where Resizo's time goes:   decode %.3f s (%.0f%%), scale %.3f s (%.0f%%), write %.3f s "
                "(%.0f%%)\n",
        seconds(r.stages.decode), 100 * seconds(r.stages.decode) / total, seconds(r.stages.scale),
        100 * seconds(r.stages.scale) / total, seconds(r.stages.write),
        100 * seconds(r.stages.write) / total);
    std::fflush(stdout);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    std::printf("Making test pictures in %s ...\n", qPrintable(dir.path()));
    std::fflush(stdout);
    const QStringList large = makeSet(dir.filePath(QStringLiteral("large")), 8, QSize(4000, 3000));
    const QStringList small = makeSet(dir.filePath(QStringLiteral("small")), 200, QSize(640, 480));
    std::printf(
        "Best of %d rounds each. Both programs may use every core: ImageMagick through OpenMP, Resizo by "
        "decoding up to two pictures ahead on other threads (the decode-only pass uses one thread).\n",
        rounds);

    const SetResult at20 = measure(QStringLiteral("8 x 4000x3000 JPEG at 20% (convert per file)"),
        dir.filePath(QStringLiteral("large")), large, QStringLiteral("20%"), true, rounds);
    const SetResult at150 = measure(QStringLiteral("8 x 4000x3000 JPEG at 150% (convert per file)"),
        dir.filePath(QStringLiteral("large")), large, QStringLiteral("150%"), true, rounds);
    const SetResult at50 = measure(QStringLiteral("200 x 640x480 JPEG at 50% (mogrify)"),
        dir.filePath(QStringLiteral("small")), small, QStringLiteral("50%"), false, rounds);

    std::printf("\nGoals: at most 0.50 x ImageMagick on each set; within 1.30 x decode-only at 20%%.\n");
    std::printf("  20%%:  %.2f x ImageMagick, %.2f x decode-only\n", at20.ours / at20.magick,
        at20.ours / at20.decodeOnly);
    std::printf("  150%%: %.2f x ImageMagick\n", at150.ours / at150.magick);
    std::printf("  50%%:  %.2f x ImageMagick\n", at50.ours / at50.magick);
    return 0;
}
