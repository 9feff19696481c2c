#include "recorder/core/GstCapture.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include "recorder/core/JpegFrame.h"
#include "recorder/core/NoCapture.h"

#include <QDir>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include "common/LibraryFailure.h"
#include "common/SystemError.h"

namespace recorder {

namespace {

constexpr int kBusPollMs = 100;
// The preview shows at most this many frames a second (a frame every 66 ms);
// from JPEG frames only these are decoded.
constexpr int kPreviewFramesPerSecond = 15;

// The preview's share of the frames, dropped on the source's thread so the
// preview's own thread (behind a leaky queue, so a slow preview holds up
// neither the source nor a recording) wakes only for the frames it shows.
QByteArray previewShare()
{
    return "videorate drop-only=true max-rate=" + QByteArray::number(kPreviewFramesPerSecond)
        + " ! queue leaky=downstream max-size-buffers=2 ! ";
}

// The ends after the decoded pictures: "preview", scaled for the screen, and
// "newest", the full frame kept for photos (it only keeps a reference, on
// the source's thread). The ends don't wait for a first frame to start
// (async=false): the one behind the closed gate would never get one.
QByteArray pictureEnds(QSize preview)
{
    return "tee name=split split. ! " + previewShare()
        + "videoscale add-borders=false ! videoconvert ! "
          "video/x-raw,format=BGRx,pixel-aspect-ratio=1/1,width="
        + QByteArray::number(preview.width()) + ",height=" + QByteArray::number(preview.height())
        + " ! appsink name=preview max-buffers=1 drop=true sync=false async=false "
          "split. ! appsink name=newest max-buffers=1 drop=true sync=false async=false ";
}

// The gate that opens only while recording, and the queue behind it that
// holds frames while the disk is slow.
const QByteArray kGate
    = "valve name=gate drop=true "
      "! queue leaky=downstream max-size-buffers=0 max-size-bytes=0 max-size-time=2000000000 ";

// Everything after the source.
QByteArray processing(QSize preview, GstCapture::Delivery delivery, const QByteArray &modeCaps)
{
    const QByteArray mode = modeCaps.isEmpty() ? QByteArray() : "capsfilter caps=\"" + modeCaps + "\" ! ";
    switch (delivery) {
    case GstCapture::Delivery::Jpeg:
        // The camera's own JPEG frames go into the file as they come. Only
        // the preview's share reaches the preview end, still as JPEG: it is
        // decoded there straight to the preview's scale, and the newest is
        // kept for photos (decoded whole only when one is taken).
        return mode + "tee name=frames frames. ! " + previewShare()
            + "appsink name=preview max-buffers=1 drop=true sync=false async=false frames. ! " + kGate
            + "! appsink name=encoded sync=false async=false";
    case GstCapture::Delivery::Pictures:
    case GstCapture::Delivery::Unknown:
        break;
    }
    // Plain pictures are encoded while recording, one encoding per frame.
    return mode + (delivery == GstCapture::Delivery::Unknown ? "decodebin ! " : "")
        + "videoconvert ! video/x-raw,format=I420 ! " + pictureEnds(preview) + "split. ! " + kGate
        + "! jpegenc ! appsink name=encoded sync=false async=false";
}

// The test pattern's pictures: 4:2:0 like a camera's, in both test modes.
// Left to itself the pattern would give the encoder full-resolution colour
// (4:4:4): JPEG frames a quarter larger than a camera's, dearer to encode
// and decode than those recorded from the plain pictures (already 4:2:0).
QByteArray patternCaps(QSize size, int framesPerSecond)
{
    return "video/x-raw,format=I420,width=" + QByteArray::number(size.width()) + ",height="
        + QByteArray::number(size.height()) + ",framerate=" + QByteArray::number(framesPerSecond) + "/1";
}

GstElement *testPattern(const CaptureSource &source, bool jpeg)
{
    // A pattern that moves, so a preview or a recording shows whether it runs.
    GError *error = nullptr;
    const QByteArray description = "videotestsrc is-live=true horizontal-speed=2 ! capsfilter caps=\""
        + patternCaps(source.size, source.framesPerSecond) + "\"" + (jpeg ? " ! jpegenc" : "");
    GstElement *bin = gst_parse_bin_from_description(description.constData(), TRUE, &error);
    if (error)
        g_error_free(error);
    return bin;
}

// The mode of those a camera offers that comes nearest to the size and rate
// asked for: the size first, then the rate, and JPEG before plain pictures
// (less to carry over the wire and nothing to encode).
CameraMode nearestMode(const GstCaps *offered, QSize size, int framesPerSecond)
{
    CameraMode best;
    std::tuple<qint64, double, int> bestDistance {std::numeric_limits<qint64>::max(), 0.0, 0};
    for (guint i = 0; offered && i < gst_caps_get_size(offered); ++i) {
        GstStructure *mode = gst_structure_copy(gst_caps_get_structure(offered, i));
        const bool jpeg = gst_structure_has_name(mode, "image/jpeg");
        int width = 0;
        int height = 0;
        int numerator = 0;
        int denominator = 0;
        // Fixing a field that is fixed already reports false: what counts
        // is whether the fields can be read after.
        gst_structure_fixate_field_nearest_int(mode, "width", size.width());
        gst_structure_fixate_field_nearest_int(mode, "height", size.height());
        gst_structure_fixate_field_nearest_fraction(mode, "framerate", framesPerSecond, 1);
        if ((jpeg || gst_structure_has_name(mode, "video/x-raw"))
            && gst_structure_get_int(mode, "width", &width) && gst_structure_get_int(mode, "height", &height)
            && gst_structure_get_fraction(mode, "framerate", &numerator, &denominator) && numerator > 0
            && denominator > 0) {
            const std::tuple<qint64, double, int> distance {
                qAbs(qint64(width) - size.width()) + qAbs(qint64(height) - size.height()),
                qAbs(double(numerator) / denominator - framesPerSecond), jpeg ? 0 : 1};
            if (distance < bestDistance) {
                bestDistance = distance;
                best.jpeg = jpeg;
                best.framesPerSecond = qMax(1, int(std::lround(double(numerator) / denominator)));
                best.caps = QByteArray(jpeg ? "image/jpeg" : "video/x-raw")
                    + ",width=" + QByteArray::number(width) + ",height=" + QByteArray::number(height)
                    + ",framerate=" + QByteArray::number(numerator) + "/" + QByteArray::number(denominator);
            }
        }
        gst_structure_free(mode);
    }
    return best;
}

// The mode nearest to `size` and `framesPerSecond` among the caps offered,
// which it frees (null: nothing offered).
CameraMode modeOffered(GstCaps *adopted, QSize size, int framesPerSecond)
{
    const CameraMode mode = nearestMode(adopted, size, framesPerSecond);
    if (adopted)
        gst_caps_unref(adopted);
    return mode;
}

// What a camera delivers in a mode; a camera without a readable mode gives
// whatever it gives.
GstCapture::Delivery deliveryFor(const CameraMode &mode)
{
    if (mode.caps.isEmpty())
        return GstCapture::Delivery::Unknown;
    return mode.jpeg ? GstCapture::Delivery::Jpeg : GstCapture::Delivery::Pictures;
}

// The modes a device offers, asked of the device itself (it is opened for
// that); null when it can't be opened, which the pipeline will then report.
GstCaps *offeredModes(GstElement *device)
{
    if (gst_element_set_state(device, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) {
        gst_element_set_state(device, GST_STATE_NULL);
        return nullptr;
    }
    GstPad *pad = gst_element_get_static_pad(device, "src");
    GstCaps *caps = pad ? gst_pad_query_caps(pad, nullptr) : nullptr;
    if (pad)
        gst_object_unref(pad);
    gst_element_set_state(device, GST_STATE_NULL);
    return caps;
}

QList<GstDevice *> videoDevices()
{
    GstDeviceMonitor *monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
    GList *devices = gst_device_monitor_get_devices(monitor);
    QList<GstDevice *> found;
    for (GList *item = devices; item; item = item->next)
        found.append(GST_DEVICE(gst_object_ref(item->data)));
    g_list_free_full(devices, gst_object_unref);
    gst_object_unref(monitor);
    return found;
}

QString devicePathOf(GstDevice *device)
{
    QString path;
    if (GstStructure *properties = gst_device_get_properties(device)) {
        for (const char *key : {"device.path", "api.v4l2.path"}) {
            if (const char *value = gst_structure_get_string(properties, key); value && path.isEmpty())
                path = QString::fromUtf8(value);
        }
        gst_structure_free(properties);
    }
    return path;
}

// Why a camera failed, in Chinese; the library's own words go to standard
// error. The device itself says most clearly whether it is there, is a
// camera and may be opened; the rest (busy, lost...) the error's code says.
QString cameraFailureReason(const GError *error, const QString &debug, const QString &devicePath)
{
    if (!devicePath.isEmpty()) {
        const QByteArray path = QFile::encodeName(devicePath);
        struct stat info = {};
        if (::stat(path.constData(), &info) != 0)
            return errno == ENOENT ? QStringLiteral("设备不存在") : common::reasonForErrno(errno);
        if (!S_ISCHR(info.st_mode))
            return QStringLiteral("这不是摄像头设备");
        if (::access(path.constData(), R_OK | W_OK) != 0)
            return QStringLiteral("没有访问权限");
    }
    const QString text = QString::fromUtf8(error ? error->message : "");
    if (error && error->domain == GST_STREAM_ERROR)
        return common::gstreamerStreamFailureReason(error->code, text, debug);
    return common::gstreamerResourceFailureReason(
        error && error->domain == GST_RESOURCE_ERROR ? error->code : GST_RESOURCE_ERROR_FAILED, text, debug);
}

} // namespace

QList<Camera> GstCapture::cameras()
{
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return {};
    QList<Camera> cameras;
    for (GstDevice *device : videoDevices()) {
        gchar *name = gst_device_get_display_name(device);
        const QString path = devicePathOf(device);
        if (!path.isEmpty())
            cameras.append({QString::fromUtf8(name), path});
        g_free(name);
        gst_object_unref(device);
    }
    return cameras;
}

CameraMode GstCapture::chooseMode(const QByteArray &offeredCaps, QSize size, int framesPerSecond)
{
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return {};
    return modeOffered(gst_caps_from_string(offeredCaps.constData()), size, framesPerSecond);
}

struct GstCapture::Sinks {
    static GstFlowReturn preview(GstAppSink *sink, gpointer self)
    {
        return take(sink, self, &GstCapture::takePreview);
    }
    static GstFlowReturn newest(GstAppSink *sink, gpointer self)
    {
        return take(sink, self, &GstCapture::takeNewest);
    }
    static GstFlowReturn encoded(GstAppSink *sink, gpointer self)
    {
        return take(sink, self, &GstCapture::takeEncoded);
    }
    static GstFlowReturn take(GstAppSink *sink, gpointer self, void (GstCapture::*handler)(GstSample *))
    {
        if (GstSample *sample = gst_app_sink_pull_sample(sink)) {
            (static_cast<GstCapture *>(self)->*handler)(sample);
            gst_sample_unref(sample);
        }
        return GST_FLOW_OK;
    }
    static void connect(
        GstCapture *capture, const char *name, GstFlowReturn (*handler)(GstAppSink *, gpointer))
    {
        GstElement *sink = gst_bin_get_by_name(GST_BIN(capture->m_pipeline), name);
        if (!sink)
            return; // JPEG frames have no separate end for photos
        GstAppSinkCallbacks callbacks = {};
        callbacks.new_sample = handler;
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, capture, nullptr);
        gst_object_unref(sink);
    }
};

std::unique_ptr<CaptureService> GstCapture::create(const CaptureSource &source, QObject *parent)
{
    GError *initError = nullptr;
    if (!gst_init_check(nullptr, nullptr, &initError)) {
        const QString reason = QString::fromUtf8(initError ? initError->message : "");
        g_clear_error(&initError);
        return std::make_unique<NoCapture>(QStringLiteral("视频组件无法启动：%1").arg(reason), parent);
    }
    const auto made = [&](GstElement *element, Delivery delivery, const CameraMode &mode,
                          const QString &devicePath = QString()) {
        return std::unique_ptr<CaptureService>(new GstCapture(element, delivery, mode, devicePath, parent));
    };
    CameraMode asked;
    asked.framesPerSecond = source.framesPerSecond;
    // A camera without a readable mode is left to its own, at the rate asked.
    const auto madeForCamera
        = [&](GstElement *element, const CameraMode &mode, const QString &devicePath = QString()) {
              return made(element, deliveryFor(mode), mode.caps.isEmpty() ? asked : mode, devicePath);
          };
    switch (source.kind) {
    case CaptureSource::Kind::TestPattern:
    case CaptureSource::Kind::JpegTestPattern: {
        // The pattern's own bin fixes its mode: no caps to ask for.
        const bool jpeg = source.kind == CaptureSource::Kind::JpegTestPattern;
        if (GstElement *pattern = testPattern(source, jpeg))
            return made(pattern, jpeg ? Delivery::Jpeg : Delivery::Pictures, asked);
        return std::make_unique<NoCapture>(QStringLiteral("测试画面无法启动。"), parent);
    }
    case CaptureSource::Kind::Device: {
        GstElement *device = gst_element_factory_make("v4l2src", nullptr);
        if (!device)
            return std::make_unique<NoCapture>(QStringLiteral("缺少摄像头组件 (v4l2src)。"), parent);
        g_object_set(device, "device", QFile::encodeName(source.devicePath).constData(), nullptr);
        const CameraMode mode = modeOffered(offeredModes(device), source.size, source.framesPerSecond);
        return madeForCamera(device, mode, source.devicePath);
    }
    case CaptureSource::Kind::FirstDevice:
        break;
    }
    const QList<GstDevice *> devices = videoDevices();
    std::unique_ptr<CaptureService> capture;
    if (!devices.isEmpty()) {
        const CameraMode mode
            = modeOffered(gst_device_get_caps(devices.first()), source.size, source.framesPerSecond);
        if (GstElement *element = gst_device_create_element(devices.first(), nullptr))
            capture = madeForCamera(element, mode);
    }
    for (GstDevice *device : devices)
        gst_object_unref(device);
    if (capture)
        return capture;
    return std::make_unique<NoCapture>(QStringLiteral("没有找到摄像头。"), parent);
}

GstCapture::GstCapture(
    GstElement *source, Delivery delivery, CameraMode mode, QString devicePath, QObject *parent)
    : CaptureService(parent)
    , m_source(GST_ELEMENT(gst_object_ref_sink(source)))
    , m_delivery(delivery)
    , m_mode(std::move(mode))
    , m_devicePath(std::move(devicePath))
{
    m_busTimer.setInterval(kBusPollMs);
    connect(&m_busTimer, &QTimer::timeout, this, &GstCapture::readBus);
}

GstCapture::~GstCapture()
{
    // The pipeline stops first; the session, destroyed after this, completes
    // (and reports) a recording still running.
    if (m_pipeline) {
        // Stops the pipeline's threads: no handler runs after this.
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
        gst_object_unref(m_pipeline);
    }
    gst_object_unref(m_source);
    if (m_newest)
        gst_sample_unref(m_newest);
}

void GstCapture::start(QSize previewSize)
{
    if (m_pipeline)
        return;
    m_previewSize = previewSize;
    GError *error = nullptr;
    GstElement *rest = gst_parse_bin_from_description(
        processing(previewSize, m_delivery, m_mode.caps).constData(), TRUE, &error);
    if (!rest) {
        reportProblem(
            QStringLiteral("视频处理无法启动：%1").arg(QString::fromUtf8(error ? error->message : "")));
        g_clear_error(&error);
        return;
    }
    g_clear_error(&error);
    m_pipeline = gst_pipeline_new("capture");
    gst_bin_add_many(GST_BIN(m_pipeline), GST_ELEMENT(gst_object_ref(m_source)), rest, nullptr);
    if (!gst_element_link(m_source, rest)) {
        reportProblem(QStringLiteral("摄像头的画面格式无法使用。"));
        return;
    }
    Sinks::connect(this, "preview", &Sinks::preview);
    Sinks::connect(this, "newest", &Sinks::newest);
    Sinks::connect(this, "encoded", &Sinks::encoded);
    m_busTimer.start();
    if (gst_element_set_state(m_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        readBus();
}

void GstCapture::takePreview(GstSample *sample)
{
    if (m_delivery == Delivery::Jpeg) {
        takeJpegPreview(sample);
        return;
    }
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample)))
        return;
    // The picture shows the converted frame where it lies, read-only: the
    // buffer stays mapped until the last copy of the picture goes.
    struct Mapped {
        GstBuffer *buffer;
        GstMapInfo map;
    };
    auto *mapped = new Mapped {gst_buffer_ref(gst_sample_get_buffer(sample)), {}};
    if (!gst_buffer_map(mapped->buffer, &mapped->map, GST_MAP_READ)) {
        gst_buffer_unref(mapped->buffer);
        delete mapped;
        return;
    }
    const auto release = [](void *info) {
        auto *done = static_cast<Mapped *>(info);
        gst_buffer_unmap(done->buffer, &done->map);
        gst_buffer_unref(done->buffer);
        delete done;
    };
    QImage frame(static_cast<const uchar *>(mapped->map.data), GST_VIDEO_INFO_WIDTH(&info),
        GST_VIDEO_INFO_HEIGHT(&info), GST_VIDEO_INFO_PLANE_STRIDE(&info, 0), QImage::Format_RGB32, release,
        mapped);
    if (frame.isNull()) {
        release(mapped); // a picture that could not be made doesn't release it
        return;
    }
    showPreview(std::move(frame));
}

void GstCapture::takeJpegPreview(GstSample *sample)
{
    GstBuffer *buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ))
        return;
    QImage frame = decodeJpegFrame(map.data, map.size, m_previewSize);
    gst_buffer_unmap(buffer, &map);
    if (frame.isNull())
        return; // a damaged frame: the one before stays
    takeNewest(sample);
    showPreview(std::move(frame));
}

void GstCapture::showPreview(QImage frame)
{
    {
        QMutexLocker locker(&m_frameLock);
        m_preview = std::move(frame);
    }
    // The window draws only the newest frame: one pending notice is enough.
    if (!m_previewPending.exchange(true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_previewPending = false;
                emit previewChanged();
            },
            Qt::QueuedConnection);
    }
}

void GstCapture::takeNewest(GstSample *sample)
{
    QMutexLocker locker(&m_frameLock);
    if (m_newest)
        gst_sample_unref(m_newest);
    m_newest = gst_sample_ref(sample);
}

void GstCapture::takeEncoded(GstSample *sample)
{
    GstBuffer *buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ))
        return;
    const bool written = m_session.addFrame(
        QByteArray::fromRawData(reinterpret_cast<const char *>(map.data), qsizetype(map.size)),
        qint64(GST_BUFFER_PTS(buffer)));
    gst_buffer_unmap(buffer, &map);
    if (!written && m_session.active() && !m_breakReported.exchange(true)) {
        const QString reason = m_session.failureReason();
        QMetaObject::invokeMethod(
            this, [this, reason] { emit recordingBroken(reason); }, Qt::QueuedConnection);
    }
}

QImage GstCapture::previewFrame() const
{
    QMutexLocker locker(&m_frameLock);
    return m_preview;
}

QImage GstCapture::currentFrame() const
{
    GstSample *newest = nullptr;
    {
        QMutexLocker locker(&m_frameLock);
        // A frame left over from a source that failed is no photo of now.
        if (!m_newest || !m_problem.isEmpty())
            return {};
        newest = gst_sample_ref(m_newest);
    }
    if (m_delivery == Delivery::Jpeg) {
        QImage frame;
        GstBuffer *buffer = gst_sample_get_buffer(newest);
        GstMapInfo map;
        if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            frame = decodeJpegFrame(map.data, map.size);
            gst_buffer_unmap(buffer, &map);
        }
        gst_sample_unref(newest);
        return frame;
    }
    GstCaps *rgb = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", nullptr);
    GstSample *converted = gst_video_convert_sample(newest, rgb, GST_SECOND, nullptr);
    gst_caps_unref(rgb);
    gst_sample_unref(newest);
    if (!converted)
        return {};
    QImage frame;
    GstVideoInfo info;
    GstBuffer *buffer = gst_sample_get_buffer(converted);
    GstMapInfo map;
    if (gst_video_info_from_caps(&info, gst_sample_get_caps(converted))
        && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        frame = QImage(map.data, GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info),
            GST_VIDEO_INFO_PLANE_STRIDE(&info, 0), QImage::Format_RGB32)
                    .copy();
        gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(converted);
    return frame;
}

bool GstCapture::hasPicture() const
{
    QMutexLocker locker(&m_frameLock);
    return m_newest && m_problem.isEmpty();
}

common::Outcome GstCapture::startRecording(const QString &videoPath)
{
    QSize frameSize;
    {
        QMutexLocker locker(&m_frameLock);
        GstVideoInfo info;
        if (m_newest && m_problem.isEmpty() && gst_video_info_from_caps(&info, gst_sample_get_caps(m_newest)))
            frameSize = QSize(GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info));
    }
    if (!frameSize.isValid())
        return common::Outcome::failure(noPictureMessage(m_problem));
    if (common::Outcome started = m_session.start(videoPath, frameSize, m_mode.framesPerSecond); !started)
        return started;
    m_breakReported = false;
    setGateOpen(true);
    return common::Outcome::success();
}

common::Outcome GstCapture::stopRecording()
{
    setGateOpen(false);
    return m_session.finish();
}

void GstCapture::setGateOpen(bool open)
{
    if (!m_pipeline)
        return;
    GstElement *gate = gst_bin_get_by_name(GST_BIN(m_pipeline), "gate");
    if (gate) {
        g_object_set(gate, "drop", open ? FALSE : TRUE, nullptr);
        gst_object_unref(gate);
    }
}

void GstCapture::readBus()
{
    GstBus *bus = gst_element_get_bus(m_pipeline);
    while (GstMessage *message
        = gst_bus_pop_filtered(bus, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS))) {
        QString reason;
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError *error = nullptr;
            gchar *debug = nullptr;
            gst_message_parse_error(message, &error, &debug);
            reason = cameraFailureReason(error, QString::fromUtf8(debug ? debug : ""), m_devicePath);
            g_clear_error(&error);
            g_free(debug);
        }
        gst_message_unref(message);
        bool everStarted = false;
        {
            QMutexLocker locker(&m_frameLock);
            everStarted = m_newest != nullptr;
        }
        QString what = everStarted ? QStringLiteral("摄像头已停止工作") : QStringLiteral("无法打开摄像头");
        if (!m_devicePath.isEmpty())
            what += QStringLiteral("“%1”").arg(QDir::toNativeSeparators(m_devicePath));
        reportProblem(
            reason.isEmpty() ? what + QStringLiteral("。") : QStringLiteral("%1：%2。").arg(what, reason));
    }
    gst_object_unref(bus);
}

void GstCapture::reportProblem(const QString &problem)
{
    if (!m_problem.isEmpty())
        return;
    m_problem = problem;
    m_busTimer.stop();
    // The preview keeps the last frame; the gate closes so no more frames
    // reach a recording.
    setGateOpen(false);
    emit problemChanged();
    if (m_session.active())
        emit recordingBroken(problem);
}

} // namespace recorder
