// Runs the recorder on its moving test pattern (640 x 480, 30 frames per
// second) for a stretch while previewing and while recording, both from plain
// pictures (the recorder encodes) and from JPEG frames (as most webcams
// deliver: the recorder writes them as they come), and a bare gst-launch-1.0
// pipeline that encodes the same pattern to the same kind of file; prints the
// median processor time of five rounds of each and the frames lost.
//
// Usage: recorder_bench [seconds] [program]   (default 5 per run, Vigilcam)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFramesPerSecond = 30;

// Processor time (user + system) of a process so far, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which is in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// Share of one processor core used by the process over `seconds`.
double measure(qint64 pid, int seconds)
{
    const double before = cpuSeconds(pid);
    QElapsedTimer clock;
    clock.start();
    QThread::sleep(seconds);
    return 100.0 * (cpuSeconds(pid) - before) / (clock.elapsed() / 1000.0);
}

struct FileFrames {
    int frames = 0;
    int repeats = 0; // frames the same as the one before: a source frame that was missing
};

FileFrames framesIn(const QString &path)
{
    FileFrames result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray data = file.readAll();
    const qsizetype movi = data.indexOf("movi");
    QByteArray previous;
    for (qsizetype at = movi + 4; movi >= 0 && at + 8 <= data.size();) {
        const QByteArray id = data.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(data.constData() + at + 4);
        if (id == "idx1")
            break;
        if (id == "00dc" || id == "00db") { // compressed or plain video
            const QByteArray frame = data.mid(at + 8, size);
            ++result.frames;
            if (frame == previous)
                ++result.repeats;
            previous = frame;
        }
        at += 8 + size + (size & 1);
    }
    return result;
}

struct Run {
    double cpu = 0;
    FileFrames file;
    double seconds = 0;
};

Run runRecorder(const QString &program, const QString &source, bool record, int seconds)
{
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    process.setProcessEnvironment(env);
    QStringList arguments {QStringLiteral("--source"), source};
    if (record)
        arguments << QStringLiteral("--record");
    process.start(program, arguments);
    process.waitForStarted();
    QThread::sleep(2); // start-up is not what is measured
    if (process.waitForFinished(0) || process.state() == QProcess::NotRunning) {
        // Without a display the window cannot open: figures of nothing would
        // read as a recorder that costs nothing.
        std::fprintf(stderr, "%s did not keep running (a display is needed: run under xvfb-run)\n%s",
            qPrintable(program), process.readAllStandardError().constData());
        std::exit(1);
    }
    Run run;
    QElapsedTimer clock;
    clock.start();
    run.cpu = measure(process.processId(), seconds);
    ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(10000);
    run.seconds = (clock.elapsed() + 2000) / 1000.0;
    if (record)
        run.file = framesIn(home.filePath(QStringLiteral("CAPTURE.avi")));
    return run;
}

// The same pattern in the same pictures (4:2:0, as the recorder's test
// sources deliver it), encoded to the same JPEG frames and written to an AVI.
Run runBarePipeline(int seconds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.avi"));
    QProcess process;
    process.start(QStringLiteral("gst-launch-1.0"),
        QStringLiteral("-q -e videotestsrc is-live=true horizontal-speed=2 ! "
                       "video/x-raw,format=I420,width=640,height=480,framerate=30/1 ! jpegenc ! avimux ! "
                       "filesink location=%1")
            .arg(path)
            .split(QLatin1Char(' ')));
    process.waitForStarted();
    QThread::sleep(2);
    Run run;
    QElapsedTimer clock;
    clock.start();
    run.cpu = measure(process.processId(), seconds);
    ::kill(pid_t(process.processId()), SIGINT); // -e: ends the file properly
    process.waitForFinished(10000);
    run.seconds = (clock.elapsed() + 2000) / 1000.0;
    run.file = framesIn(path);
    return run;
}

constexpr int kRounds = 5;

// The run of median processor time among the rounds.
Run median(std::vector<Run> runs)
{
    std::sort(runs.begin(), runs.end(), [](const Run &a, const Run &b) { return a.cpu < b.cpu; });
    return runs[runs.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 5;
    const QString program
        = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(SUITE_DIST_DIR "/Vigilcam/Vigilcam");
    const QString raw = QStringLiteral("test");
    const QString jpeg = QStringLiteral("test-jpeg");

    // Rounds of all four in turn, so a change in the machine's load falls on each alike.
    std::vector<Run> previews, recordings, jpegRecordings, bares;
    for (int round = 0; round < kRounds; ++round) {
        previews.push_back(runRecorder(program, raw, false, seconds));
        recordings.push_back(runRecorder(program, raw, true, seconds));
        jpegRecordings.push_back(runRecorder(program, jpeg, true, seconds));
        bares.push_back(runBarePipeline(seconds));
    }
    const Run preview = median(previews);
    const Run recording = median(recordings);
    const Run jpegRecording = median(jpegRecordings);
    const Run bare = median(bares);

    std::printf("test pattern 640x480 at %d fps, %d s measured after 2 s of start-up, median of %d rounds\n",
        kFramesPerSecond, seconds, kRounds);
    std::printf("%-32s %8s %14s %16s\n", "", "CPU %", "frames in file", "repeated frames");
    std::printf("%-32s %8.1f %14s %16s\n", "recorder, preview", preview.cpu, "-", "-");
    std::printf("%-32s %8.1f %14d %16d\n", "recorder, recording pictures", recording.cpu,
        recording.file.frames, recording.file.repeats);
    std::printf("%-32s %8.1f %14d %16d\n", "recorder, recording JPEG frames", jpegRecording.cpu,
        jpegRecording.file.frames, jpegRecording.file.repeats);
    std::printf("%-32s %8.1f %14d %16d\n", "gst-launch jpegenc ! avimux", bare.cpu, bare.file.frames,
        bare.file.repeats);
    const auto ratio = [&](const Run &run) { return bare.cpu > 0 ? run.cpu / bare.cpu : 0.0; };
    std::printf("recording pictures / bare CPU: %.2f (goal at most 1.3)\n", ratio(recording));
    std::printf("recording JPEG frames / bare CPU: %.2f (goal at most 1.15)\n", ratio(jpegRecording));
    std::printf("preview %.1f %% of one core (goal under 15)\n", preview.cpu);
    std::printf("frames expected in a recording: about %.0f (%.1f s)\n", recording.seconds * kFramesPerSecond,
        recording.seconds);
    return 0;
}
