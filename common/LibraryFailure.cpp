/*
 * Turns a failure reported by libjpeg, GStreamer or D-Bus into a short Chinese reason for the
 * user. Each function picks the reason from the library's code or error name. All of them end in
 * reported, which writes the reason with the library's own text to standard error and returns only
 * the Chinese. An unknown code gets a general reason for its library rather than none.
 */
#include "common/LibraryFailure.h"

#include "common/SystemError.h"

#include <cstdio>

// Only the names of libjpeg's message codes are taken from its headers, so
// that they match the installed library; nothing of it is linked.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace common {

namespace {

// Joins the trimmed library text and, when it is not blank, the trimmed debug text with " | ",
// printing for example: reason (GStreamer: text | details). The caller gets the reason alone, so
// the library's wording reaches only standard error.
QString reported(
    const char *library, const QString &chinese, const QString &libraryText, const QString &debug = {})
{
    QString original = libraryText.trimmed();
    if (!debug.trimmed().isEmpty())
        original += QStringLiteral(" | ") + debug.trimmed();
    std::fprintf(stderr, "%s (%s: %s)\n", chinese.toLocal8Bit().constData(), library,
        original.toLocal8Bit().constData());
    return chinese;
}

} // namespace

QString jpegFailureReason(int messageCode, const QString &libraryText)
{
    QString reason;
    switch (messageCode) {
    // Both the error and the warning for data that ends too early read as an incomplete file;
    // warnings are mapped as well as errors, so a caller may pass either kind of code.
    case JERR_INPUT_EOF:
    case JWRN_JPEG_EOF:
        reason = QStringLiteral("图片文件不完整（文件在图片数据结束前就结束了）");
        break;
    case JERR_INPUT_EMPTY:
        reason = QStringLiteral("图片文件是空的");
        break;
    // With no start-of-image marker, the data is not a JPEG at all.
    case JERR_NO_SOI:
        reason = QStringLiteral("这不是 JPEG 图片");
        break;
    case JERR_NO_IMAGE:
        reason = QStringLiteral("文件中没有图片");
        break;
    // Codes for malformed markers, tables, sizes or sampling, and the warnings about bad data, all
    // read as damaged image data.
    case JERR_BAD_COMPONENT_ID:
    case JERR_BAD_DCTSIZE:
    case JERR_BAD_HUFF_TABLE:
    case JERR_BAD_LENGTH:
    case JERR_BAD_MCU_SIZE:
    case JERR_BAD_PROGRESSION:
    case JERR_BAD_SAMPLING:
    case JERR_COMPONENT_COUNT:
    case JERR_DAC_INDEX:
    case JERR_DAC_VALUE:
    case JERR_DHT_INDEX:
    case JERR_DQT_INDEX:
    case JERR_EMPTY_IMAGE:
    case JERR_EOI_EXPECTED:
    case JERR_HUFF_CLEN_OVERFLOW:
    case JERR_HUFF_MISSING_CODE:
    case JERR_NO_HUFF_TABLE:
    case JERR_NO_QUANT_TABLE:
    case JERR_SOF_DUPLICATE:
    case JERR_SOF_NO_SOS:
    case JERR_SOI_DUPLICATE:
    case JERR_SOS_NO_SOF:
    case JERR_UNKNOWN_MARKER:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
        reason = QStringLiteral("图片数据已损坏");
        break;
    // Valid JPEG data that uses something this libjpeg was not built or written to decode.
    case JERR_ARITH_NOTIMPL:
    case JERR_BAD_IN_COLORSPACE:
    case JERR_BAD_J_COLORSPACE:
    case JERR_BAD_PRECISION:
    case JERR_CCIR601_NOTIMPL:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_FRACT_SAMPLE_NOTIMPL:
    case JERR_NOTIMPL:
    case JERR_NOT_COMPILED:
    case JERR_SOF_UNSUPPORTED:
        reason = QStringLiteral("不支持这种 JPEG 格式");
        break;
    // Sizes that the library refuses to handle read as a picture too large.
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
        reason = QStringLiteral("图片尺寸太大");
        break;
    case JERR_OUT_OF_MEMORY:
        reason = QStringLiteral("内存不足");
        break;
    case JERR_FILE_READ:
        reason = QStringLiteral("读取文件时出错");
        break;
    // The TFILE codes concern libjpeg's temporary files, so they are reported with write failures,
    // where the message suggests a full disk.
    case JERR_FILE_WRITE:
    case JERR_TFILE_CREATE:
    case JERR_TFILE_READ:
    case JERR_TFILE_SEEK:
    case JERR_TFILE_WRITE:
        reason = QStringLiteral("写入文件时出错，磁盘可能已满");
        break;
    // Any other code gets the general reason that the picture could not be decoded.
    default:
        reason = QStringLiteral("无法解码这张 JPEG 图片");
        break;
    }
    return reported("libjpeg", reason, libraryText);
}

// GStreamer's error codes are part of its stable interface (gst/gsterror.h);
// they are repeated here so that this library need not depend on it.
namespace gst {
// The values start at 1 and follow GStreamer's order, so each name must keep its place; inserting
// or moving one would shift every later code.
enum ResourceError {
    ResourceFailed = 1,
    ResourceTooLazy,
    ResourceNotFound,
    ResourceBusy,
    ResourceOpenRead,
    ResourceOpenWrite,
    ResourceOpenReadWrite,
    ResourceClose,
    ResourceRead,
    ResourceWrite,
    ResourceSeek,
    ResourceSync,
    ResourceSettings,
    ResourceNoSpaceLeft,
    ResourceNotAuthorized,
};
// Numbered the same way as the resource codes above, and bound by the same rule about order.
enum StreamError {
    StreamFailed = 1,
    StreamTooLazy,
    StreamNotImplemented,
    StreamTypeNotFound,
    StreamWrongType,
    StreamCodecNotFound,
    StreamDecode,
    StreamEncode,
    StreamDemux,
    StreamMux,
    StreamFormat,
    StreamDecrypt,
    StreamDecryptNoKey,
};
} // namespace gst

QString gstreamerResourceFailureReason(int errorCode, const QString &libraryText, const QString &debugText)
{
    // Where the code is general (could not open, could not read), the
    // system's reason, when the element passed it on, says more.
    const bool specific = errorCode == gst::ResourceNotFound || errorCode == gst::ResourceBusy
        || errorCode == gst::ResourceNoSpaceLeft || errorCode == gst::ResourceNotAuthorized;
    QString reason;
    // Example: for ResourceOpenRead, if systemReasonWithin finds a reason in the debug text, that
    // reason is returned. If neither text yields one, the switch below gives the message that the
    // device or file could not be opened.
    if (!specific) {
        reason = systemReasonWithin(debugText);
        if (reason.isEmpty())
            reason = systemReasonWithin(libraryText);
    }
    // Always reached for the four specific codes, and for general ones when neither text gave a
    // system reason.
    if (reason.isEmpty()) {
        switch (errorCode) {
        case gst::ResourceNotFound:
            reason = QStringLiteral("设备或文件不存在");
            break;
        case gst::ResourceBusy:
            reason = QStringLiteral("设备正被其他程序使用");
            break;
        case gst::ResourceOpenRead:
        case gst::ResourceOpenReadWrite:
            reason = QStringLiteral("无法打开设备或文件");
            break;
        case gst::ResourceOpenWrite:
            reason = QStringLiteral("无法打开文件进行写入");
            break;
        case gst::ResourceRead:
            reason = QStringLiteral("读取设备或文件时出错");
            break;
        case gst::ResourceWrite:
        case gst::ResourceClose:
        case gst::ResourceSync:
            reason = QStringLiteral("写入文件时出错");
            break;
        case gst::ResourceSeek:
            reason = QStringLiteral("无法在文件中定位");
            break;
        case gst::ResourceSettings:
            reason = QStringLiteral("设备不支持所需的设置");
            break;
        case gst::ResourceNoSpaceLeft:
            reason = QStringLiteral("磁盘空间已满");
            break;
        case gst::ResourceNotAuthorized:
            reason = QStringLiteral("没有访问权限");
            break;
        // ResourceFailed, ResourceTooLazy and any code outside the enum land here.
        default:
            reason = QStringLiteral("设备或文件出错");
            break;
        }
    }
    return reported("GStreamer", reason, libraryText, debugText);
}

QString gstreamerStreamFailureReason(int errorCode, const QString &libraryText, const QString &debugText)
{
    QString reason;
    // Unlike resource errors, stream errors are mapped from the code alone; the texts go only to
    // standard error.
    switch (errorCode) {
    case gst::StreamNotImplemented:
    case gst::StreamTypeNotFound:
    case gst::StreamWrongType:
    case gst::StreamFormat:
        reason = QStringLiteral("不支持这种数据格式");
        break;
    case gst::StreamCodecNotFound:
        reason = QStringLiteral("缺少所需的编解码器");
        break;
    case gst::StreamDecode:
    case gst::StreamDemux:
        reason = QStringLiteral("数据已损坏，无法解码");
        break;
    case gst::StreamEncode:
    case gst::StreamMux:
        reason = QStringLiteral("无法编码数据");
        break;
    case gst::StreamDecrypt:
    case gst::StreamDecryptNoKey:
        reason = QStringLiteral("数据已加密，无法解开");
        break;
    // StreamFailed, StreamTooLazy and unknown codes get the general stream reason.
    default:
        reason = QStringLiteral("数据流出错");
        break;
    }
    return reported("GStreamer", reason, libraryText, debugText);
}

QString dbusFailureReason(const QString &errorName, const QString &libraryText)
{
    struct Known {
        const char *name;
        const char *chinese;
    };
    // Exact, case-sensitive names from the D-Bus and desktop portal error sets; several names
    // share a reason, as Timeout and TimedOut do.
    static constexpr Known kKnown[] = {
        {"org.freedesktop.DBus.Error.ServiceUnknown", "所需的桌面服务没有运行"},
        {"org.freedesktop.DBus.Error.NameHasNoOwner", "所需的桌面服务没有运行"},
        {"org.freedesktop.DBus.Error.Spawn.ServiceNotFound", "所需的桌面服务没有安装"},
        {"org.freedesktop.DBus.Error.Spawn.ExecFailed", "无法启动所需的桌面服务"},
        {"org.freedesktop.DBus.Error.Spawn.ChildExited", "所需的桌面服务启动后退出了"},
        {"org.freedesktop.DBus.Error.NoReply", "桌面服务没有应答"},
        {"org.freedesktop.DBus.Error.Timeout", "桌面服务应答超时"},
        {"org.freedesktop.DBus.Error.TimedOut", "桌面服务应答超时"},
        {"org.freedesktop.DBus.Error.AccessDenied", "桌面服务拒绝了访问"},
        {"org.freedesktop.DBus.Error.AuthFailed", "桌面服务拒绝了访问"},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", "需要先确认身份"},
        {"org.freedesktop.DBus.Error.NoServer", "无法连接到桌面会话总线"},
        {"org.freedesktop.DBus.Error.Disconnected", "与桌面会话总线的连接已断开"},
        {"org.freedesktop.DBus.Error.NoNetwork", "无法连接到桌面会话总线"},
        {"org.freedesktop.DBus.Error.UnknownMethod", "桌面服务不支持此操作"},
        {"org.freedesktop.DBus.Error.UnknownInterface", "桌面服务不支持此操作"},
        {"org.freedesktop.DBus.Error.UnknownObject", "桌面服务不支持此操作"},
        {"org.freedesktop.DBus.Error.UnknownProperty", "桌面服务不支持此操作"},
        {"org.freedesktop.DBus.Error.NotSupported", "桌面服务不支持此操作"},
        {"org.freedesktop.DBus.Error.InvalidArgs", "桌面服务不接受这些参数"},
        {"org.freedesktop.DBus.Error.LimitsExceeded", "桌面服务的资源已用尽"},
        {"org.freedesktop.DBus.Error.NoMemory", "内存不足"},
        {"org.freedesktop.portal.Error.NotAllowed", "桌面不允许此操作"},
        {"org.freedesktop.portal.Error.Cancelled", "操作已取消"},
        {"org.freedesktop.portal.Error.NotFound", "桌面服务找不到所需的对象"},
    };
    // The general reason stays unless a name in the table matches.
    QString reason = QStringLiteral("桌面服务报告了错误");
    for (const Known &known : kKnown) {
        if (errorName == QLatin1String(known.name)) {
            reason = QString::fromUtf8(known.chinese);
            break;
        }
    }
    // The error name goes in front of the library text, so standard error shows which error it was
    // even when the reason is the general one.
    return reported("D-Bus", reason, errorName + QStringLiteral(": ") + libraryText);
}

} // namespace common
