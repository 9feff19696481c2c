#include "recorder/core/GstCapture.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include "recorder/core/NoCapture.h"

namespace recorder {

namespace {

constexpr int kBusPollMs = 100;

// Everything after the source. The three ends: "preview", "newest" and,
// behind the gate, "encoded". Leaky queues keep a slow end from holding up
// the others or the source. The ends don't wait for a first frame to start
// (async=false): the one behind the closed gate would never get one.
QByteArray processing(QSize preview, bool decodeFirst)
{
    const QByteArray previewCaps = "video/x-raw,format=BGRx,pixel-aspect-ratio=1/1,width="
        + QByteArray::number(preview.width()) + ",height=" + QByteArray::number(preview.height());
    return QByteArray(decodeFirst ? "decodebin ! " : "")
        + "videoconvert ! video/x-raw,format=I420 ! tee name=split "
          "split. ! queue leaky=downstream max-size-buffers=2 "
          "! videoscale add-borders=false ! videoconvert ! "
        + previewCaps
        + " ! appsink name=preview max-buffers=1 drop=true sync=false async=false "
          "split. ! queue leaky=downstream max-size-buffers=2 "
          "! appsink name=newest max-buffers=1 drop=true sync=false async=false "
          "split. ! valve name=gate drop=true "
          "! queue leaky=downstream max-size-buffers=0 max-size-bytes=0 max-size-time=2000000000 "
          "! jpegenc ! appsink name=encoded sync=false async=false";
}

GstElement *testPattern()
{
    // A pattern that moves, so a preview or a recording shows whether it runs.
    GError *error = nullptr;
    GstElement *bin = gst_parse_bin_from_description(
        "videotestsrc is-live=true horizontal-speed=2 ! "
        "capsfilter caps=\"video/x-raw,width=640,height=480,framerate=30/1\"",
        TRUE, &error);
    if (error)
        g_error_free(error);
    return bin;
}

GstElement *firstDevice()
{
    GstDeviceMonitor *monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
    GList *devices = gst_device_monitor_get_devices(monitor);
    GstElement *element = nullptr;
    if (devices) {
        element = gst_device_create_element(GST_DEVICE(devices->data), nullptr);
    }
    g_list_free_full(devices, gst_object_unref);
    gst_object_unref(monitor);
    return element;
}

} // namespace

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
    switch (source.kind) {
    case CaptureSource::Kind::TestPattern:
        if (GstElement *pattern = testPattern())
            return std::unique_ptr<CaptureService>(new GstCapture(pattern, false, parent));
        return std::make_unique<NoCapture>(QStringLiteral("测试画面无法启动。"), parent);
    case CaptureSource::Kind::Device: {
        GstElement *device = gst_element_factory_make("v4l2src", nullptr);
        if (!device)
            return std::make_unique<NoCapture>(QStringLiteral("缺少摄像头组件 (v4l2src)。"), parent);
        g_object_set(device, "device", QFile::encodeName(source.devicePath).constData(), nullptr);
        return std::unique_ptr<CaptureService>(new GstCapture(device, true, parent));
    }
    case CaptureSource::Kind::FirstDevice:
        break;
    }
    if (GstElement *device = firstDevice())
        return std::unique_ptr<CaptureService>(new GstCapture(device, true, parent));
    return std::make_unique<NoCapture>(QStringLiteral("没有找到摄像头。"), parent);
}

GstCapture::GstCapture(GstElement *source, bool decodeFirst, QObject *parent)
    : CaptureService(parent)
    , m_source(GST_ELEMENT(gst_object_ref_sink(source)))
    , m_decodeFirst(decodeFirst)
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
    GError *error = nullptr;
    GstElement *rest
        = gst_parse_bin_from_description(processing(previewSize, m_decodeFirst).constData(), TRUE, &error);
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
    GstVideoInfo info;
    GstBuffer *buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample))
        || !gst_buffer_map(buffer, &map, GST_MAP_READ))
        return;
    QImage frame = QImage(map.data, GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info),
        GST_VIDEO_INFO_PLANE_STRIDE(&info, 0), QImage::Format_RGB32)
                       .copy();
    gst_buffer_unmap(buffer, &map);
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
    if (common::Outcome started = m_session.start(videoPath, frameSize); !started)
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
        QString detail;
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError *error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            detail = QString::fromUtf8(error ? error->message : "");
            g_clear_error(&error);
        }
        gst_message_unref(message);
        bool everStarted = false;
        {
            QMutexLocker locker(&m_frameLock);
            everStarted = m_newest != nullptr;
        }
        const QString what
            = everStarted ? QStringLiteral("摄像头已停止工作") : QStringLiteral("无法打开摄像头");
        reportProblem(
            detail.isEmpty() ? what + QStringLiteral("。") : QStringLiteral("%1：%2").arg(what, detail));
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
