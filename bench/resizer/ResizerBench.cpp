// Times the resizer against ImageMagick on the same freshly made JPEGs:
//   8 pictures of 4000 x 3000 at 20 % and 4 of them at 150 % (`convert IN -sample P% OUT.bmp`, one
//   process per file),
//   200 pictures of 640 x 480 at 50 % (`mogrify -sample 50% -format bmp`, one process for all),
// plus a decode-only pass over the same files, the floor for exact nearest-neighbour scaling,
// and one very large JPEG (100 megapixels unless asked otherwise) at 20 % and 150 %, where the
// peak memory of each program is printed beside its time (ImageMagick's `convert -sample`, and
// `vips resize --kernel nearest` when vips is installed).
// Every figure is the best of a few rounds, all measured in this run; the machine's load average
// is printed before and after, since other work on the machine changes every figure.
//
// Usage: resizer_bench [rounds] [megapixels of the large picture]   (default 3 and 100)

#include "resizer/core/BatchRunner.h"
#include "resizer/core/PictureDecoder.h"
#include "resizer/core/RowWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <QFile>
#include <QStandardPaths>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <cmath>
#include <sys/resource.h>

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

void removeBitmaps(const QString &folder);

// The same kind of picture, written row by row so that a picture of any size
// can be made without holding it.
bool makeLargeJpeg(const QString &file, QSize size)
{
    const std::unique_ptr<resizer::RowWriter> writer
        = resizer::RowWriter::create(resizer::OutputFormat::Jpeg, 90);
    if (!writer->begin(file, size))
        return false;
    QRandomGenerator random(7);
    std::vector<uchar> row(size_t(size.width()) * 3);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int n = int(random.bounded(24));
            row[3 * size_t(x)] = uchar((y * 255 / size.height() + ((x / 37 + y / 23) % 2) * 40 + n) & 0xFF);
            row[3 * size_t(x) + 1] = uchar(((x + y) * 160 / (size.width() + size.height()) + 40 + n) & 0xFF);
            row[3 * size_t(x) + 2] = uchar((x * 255 / size.width() + n) & 0xFF);
        }
        if (!writer->writeRow(row.data()))
            return false;
    }
    return bool(writer->finish());
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(u' ', 0, 2);
}

// Wall time and peak memory (resident set) of one run of a program.
struct ProgramRun {
    bool ok = false;
    double wall = 0;
    double peakMegabytes = 0;
};

// Measured through GNU time when it is there: a child's peak counts what it
// had before it started the program, and a child of this bench starts with
// the bench's own memory.
ProgramRun runMeasured(const QString &program, const QStringList &arguments)
{
    ProgramRun run;
    const QString timeProgram = QStringLiteral("/usr/bin/time");
    if (!QFile::exists(timeProgram)) {
        std::fprintf(stderr, "peak memory needs GNU time (/usr/bin/time)\n");
        return run;
    }
    QTemporaryDir scratch;
    const QString report = scratch.filePath(QStringLiteral("time.txt"));
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(timeProgram,
        QStringList {QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"), report, program}
            + arguments);
    process.waitForFinished(-1);
    run.wall = clock.nsecsElapsed() / 1e9;
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    QFile reported(report);
    if (reported.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = reported.readAll().trimmed().split('\n');
        run.peakMegabytes = lines.last().trimmed().toDouble() / 1024.0;
    }
    if (!run.ok)
        std::fprintf(stderr, "failed: %s %s\n", qPrintable(program), qPrintable(arguments.join(' ')));
    return run;
}

void printProgramRun(const char *what, const ProgramRun &run)
{
    if (run.ok)
        std::printf("  %-34s %8.2f s %8.0f MB\n", what, run.wall, run.peakMegabytes);
    else
        std::printf("  %-34s   failed\n", what);
}

// One very large picture: Resizo's own program against the others, time and
// peak memory, at a shrinking and an enlarging scale.
void measureLarge(const QString &folder, int megapixels)
{
    const double side = std::sqrt(double(megapixels) * 1e6 / 12.0);
    const QSize size(int(side * 4), int(side * 3));
    const QString file = folder + QStringLiteral("/large.jpg");
    QDir().mkpath(folder);
    if (!makeLargeJpeg(file, size)) {
        std::printf("\ncould not make the %d-megapixel picture\n", megapixels);
        return;
    }
    const bool haveVips = !QStandardPaths::findExecutable(QStringLiteral("vips")).isEmpty();
    for (const char *percent : {"20%", "150%"}) {
        std::printf("\n1 x %dx%d JPEG (%d megapixels) at %s, one run each\n", size.width(), size.height(),
            megapixels, percent);
        std::printf("  %-34s %10s %11s\n", "", "wall", "peak memory");
        const ProgramRun ours
            = runMeasured(QStringLiteral(RESIZO_PROGRAM), {QStringLiteral("--scale"), percent, file});
        removeBitmaps(folder);
        printProgramRun("Resizo --scale (program)", ours);
        const ProgramRun magick = runMeasured(QStringLiteral("convert"),
            {file, QStringLiteral("-sample"), QString::fromLatin1(percent),
                folder + QStringLiteral("/im.bmp")});
        removeBitmaps(folder);
        printProgramRun("ImageMagick convert -sample", magick);
        if (haveVips) {
            const QString factor
                = QString::number(QString::fromLatin1(percent).chopped(1).toDouble() / 100.0);
            const ProgramRun vips = runMeasured(QStringLiteral("vips"),
                {QStringLiteral("resize"), file, folder + QStringLiteral("/vips.v"), factor,
                    QStringLiteral("--kernel"), QStringLiteral("nearest")});
            QFile::remove(folder + QStringLiteral("/vips.v"));
            printProgramRun("vips resize --kernel nearest", vips);
        } else {
            std::printf("  %-34s   not installed\n", "vips");
        }
        std::fflush(stdout);
    }
    std::printf("  Goals for 200 megapixels: peak memory under 150 MB at 20%%, under 300 MB at 150%%.\n");
    QFile::remove(file);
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

// Wall and processor time of one piece of work; processor time counts every
// thread of this process and every program it waited for, so it shows the
// work done even while other jobs crowd the machine.
struct Timing {
    double wall = 1e9;
    double cpu = 1e9;
};

double cpuSeconds()
{
    auto seconds = [](const rusage &u) {
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
            + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    };
    rusage self {}, children {};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return seconds(self) + seconds(children);
}

// The round with the best wall time out of `rounds`, running `prepare`
// (untimed) first each round; `onBest` runs after each round that is the
// best so far.
Timing best(int rounds, const std::function<void()> &prepare, const std::function<void()> &work,
    const std::function<void()> &onBest = {})
{
    Timing result;
    for (int r = 0; r < rounds; ++r) {
        prepare();
        const double cpuBefore = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        work();
        const double wall = clock.nsecsElapsed() / 1e9;
        if (wall < result.wall) {
            result = {wall, cpuSeconds() - cpuBefore};
            if (onBest)
                onBest();
        }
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
    Timing magick;
    Timing ours;
    Timing oursProgram;
    Timing decodeOnly;
    BatchRunner::StageTimes stages;
};

void printRow(const char *what, const Timing &t, const SetResult &r)
{
    std::printf("  %-26s %7.3f s %7.3f s   %5.2f x %5.2f x   %5.2f x\n", what, t.wall, t.cpu,
        t.wall / r.magick.wall, t.cpu / r.magick.cpu, t.wall / r.decodeOnly.wall);
}

SetResult measure(const QString &name, const QString &folder, const QStringList &files,
    const QString &percent, bool oneMagickPerFile, int rounds)
{
    SetResult r;
    const float scale = percent.chopped(1).toFloat() / 100.0f;
    auto clean = [&] { removeBitmaps(folder); };

    r.decodeOnly = best(rounds, clean, [&] {
        for (const QString &file : files)
            if (QImage picture; !resizer::PictureDecoder::decode(file, picture))
                std::fprintf(stderr, "decode failed: %s\n", qPrintable(file));
    });

    BatchRunner::StageTimes lastStages;
    r.ours = best(
        rounds, clean,
        [&] {
            BatchRunner runner(files, scale);
            runner.run();
            lastStages = runner.stageTimes();
        },
        [&] { r.stages = lastStages; });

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
    std::printf("  %-26s %9s %9s   %7s %7s   %7s\n", "", "wall", "cpu", "wall/IM", "cpu/IM", "/decode");
    printRow("ImageMagick", r.magick, r);
    printRow("Resizo (in-process)", r.ours, r);
    printRow("Resizo --scale (program)", r.oursProgram, r);
    printRow("decode only (one thread)", r.decodeOnly, r);
    const double total = seconds(r.stages.decode + r.stages.scale + r.stages.write);
    std::printf("  where Resizo's time goes: waiting for decode %.3f s (%.0f%%), scale and write %.3f s "
                "(%.0f%%), put in place %.3f s (%.0f%%)\n",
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
    const int largeMegapixels = argc > 2 ? std::max(1, atoi(argv[2])) : 100;
    std::printf("Load average (1, 5, 15 minutes) at the start: %s on %d cores\n", qPrintable(loadAverage()),
        QThread::idealThreadCount());
    QTemporaryDir dir;
    std::printf("Making test pictures in %s ...\n", qPrintable(dir.path()));
    std::fflush(stdout);
    const QStringList large = makeSet(dir.filePath(QStringLiteral("large")), 8, QSize(4000, 3000));
    const QStringList small = makeSet(dir.filePath(QStringLiteral("small")), 200, QSize(640, 480));
    std::printf(
        "Best of %d rounds each. Both programs may use every core: ImageMagick through OpenMP, Resizo by "
        "decoding up to two pictures ahead on other threads, which also scale the reductions (the "
        "decode-only pass decodes whole pictures on one thread).\n",
        rounds);

    const SetResult at20 = measure(QStringLiteral("8 x 4000x3000 JPEG at 20% (convert per file)"),
        dir.filePath(QStringLiteral("large")), large, QStringLiteral("20%"), true, rounds);
    // The enlargement set: the biggest bitmaps, so writing weighs most here.
    const SetResult at150 = measure(QStringLiteral("4 x 4000x3000 JPEG at 150% (convert per file)"),
        dir.filePath(QStringLiteral("large")), large.mid(0, 4), QStringLiteral("150%"), true, rounds);
    const SetResult at50 = measure(QStringLiteral("200 x 640x480 JPEG at 50% (mogrify)"),
        dir.filePath(QStringLiteral("small")), small, QStringLiteral("50%"), false, rounds);

    measureLarge(dir.filePath(QStringLiteral("huge")), largeMegapixels);

    std::printf("\nLoad average at the end: %s. On a busy machine every figure is worse; the goals are for a "
                "quiet one.\n",
        qPrintable(loadAverage()));
    std::printf("Goals: at most 0.30 x ImageMagick on each set; at most 0.55 x single-thread decoding on the "
                "large-JPEG set.\n");
    auto summary = [](const char *set, const SetResult &r) {
        std::printf("  %-5s wall %.2f x ImageMagick, cpu %.2f x ImageMagick, %.2f x decode-only\n", set,
            r.ours.wall / r.magick.wall, r.ours.cpu / r.magick.cpu, r.ours.wall / r.decodeOnly.wall);
    };
    summary("20%", at20);
    summary("150%", at150);
    summary("50%", at50);
    return 0;
}
