/*
 * Checks that jpegFailureReason, gstreamerResourceFailureReason, gstreamerStreamFailureReason and
 * dbusFailureReason turn a library's error code and message into a short Chinese reason, and that
 * each also writes to standard error. The table pairs each call with its expected reason. Every
 * row runs with standard error captured, and the returned text is compared with the expected text.
 * The captured output must begin with that same Chinese text and contain a parenthesis, behind
 * which the library's own words follow. Unknown codes or error names fall back to a general reason
 * for that library.
 */
#include "common/LibraryFailure.h"
#include "common/SystemError.h"

#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <gtest/gtest.h>

using namespace common;

// One row: the name shown for the test, a call that produces the reason, and the expected text as
// UTF-8 bytes.
struct LibraryCase {
    const char *name;
    // A plain function pointer, so the captureless lambdas in the table convert to it, and each
    // call runs only inside the test while standard error is being captured.
    QString (*reason)();
    const char *expected;
};

// What a truncated, damaged or unusual file, a camera that is missing, busy
// or refused, a full disk, and a desktop service that is absent or silent
// make each library report.
const LibraryCase kLibraryCases[] = {
    {"JpegTruncated", [] { return jpegFailureReason(JWRN_JPEG_EOF, "Premature end of JPEG file"); },
        "图片文件不完整（文件在图片数据结束前就结束了）"},
    {"JpegTruncatedInput", [] { return jpegFailureReason(JERR_INPUT_EOF, "Premature end of input file"); },
        "图片文件不完整（文件在图片数据结束前就结束了）"},
    {"JpegNotJpeg", [] { return jpegFailureReason(JERR_NO_SOI, "Not a JPEG file: starts with 0x42 0x4d"); },
        "这不是 JPEG 图片"},
    {"JpegDamaged",
        [] { return jpegFailureReason(JWRN_HUFF_BAD_CODE, "Corrupt JPEG data: bad Huffman code"); },
        "图片数据已损坏"},
    {"JpegBadMarker", [] { return jpegFailureReason(JERR_SOS_NO_SOF, "Invalid JPEG file structure"); },
        "图片数据已损坏"},
    {"JpegArithmetic", [] { return jpegFailureReason(JERR_ARITH_NOTIMPL, "Sorry, arithmetic coding"); },
        "不支持这种 JPEG 格式"},
    {"JpegUnsupportedProcess",
        [] { return jpegFailureReason(JERR_SOF_UNSUPPORTED, "Unsupported JPEG process"); },
        "不支持这种 JPEG 格式"},
    {"JpegTooBig", [] { return jpegFailureReason(JERR_IMAGE_TOO_BIG, "Maximum supported image dimension"); },
        "图片尺寸太大"},
    {"JpegEmpty", [] { return jpegFailureReason(JERR_INPUT_EMPTY, "Empty input file"); }, "图片文件是空的"},
    {"JpegUnknownCode", [] { return jpegFailureReason(-5, "odd"); }, "无法解码这张 JPEG 图片"},
    {"CameraMissing",
        [] {
            // Code 3 appears with and without a second detail string, and both must give the same
            // reason, so the reason does not depend on the detail being present.
            return gstreamerResourceFailureReason(
                3, "Cannot identify device '/dev/video9'.", "No such device");
        },
        "设备或文件不存在"},
    {"CameraMissingNoDetail", [] { return gstreamerResourceFailureReason(3, "Cannot identify device"); },
        "设备或文件不存在"},
    {"CameraBusy", [] { return gstreamerResourceFailureReason(4, "Device '/dev/video0' is busy"); },
        "设备正被其他程序使用"},
    {"CameraRefused",
        [] {
            // The permission failure appears only in the detail string; the expected reason is the
            // permission one, the same as code 15 gives below.
            return gstreamerResourceFailureReason(7,
                "Could not open device '/dev/video0' for reading and writing.",
                "system error: Permission denied");
        },
        "没有访问权限"},
    {"DiskFull", [] { return gstreamerResourceFailureReason(14, "No space left on the resource."); },
        "磁盘空间已满"},
    {"NotAuthorized", [] { return gstreamerResourceFailureReason(15, "Not authorized to access resource."); },
        "没有访问权限"},
    {"StreamDecode", [] { return gstreamerStreamFailureReason(7, "Could not decode stream."); },
        "数据已损坏，无法解码"},
    {"StreamCodec", [] { return gstreamerStreamFailureReason(6, "No decoder available for type"); },
        "缺少所需的编解码器"},
    {"DbusServiceUnknown",
        [] {
            // Each known D-Bus error name has its own reason; a name outside them, as in the last
            // row, gives a general desktop-service error.
            return dbusFailureReason(QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
                "The name org.freedesktop.portal.Desktop was not provided by any .service files");
        },
        "所需的桌面服务没有运行"},
    {"DbusNoReply",
        [] { return dbusFailureReason("org.freedesktop.DBus.Error.NoReply", "Did not receive a reply"); },
        "桌面服务没有应答"},
    {"DbusTimeout", [] { return dbusFailureReason("org.freedesktop.DBus.Error.Timeout", "Timeout"); },
        "桌面服务应答超时"},
    {"DbusAccessDenied",
        [] { return dbusFailureReason("org.freedesktop.DBus.Error.AccessDenied", "Rejected"); },
        "桌面服务拒绝了访问"},
    {"DbusUnknownName", [] { return dbusFailureReason("org.example.Error.Whatever", "Something"); },
        "桌面服务报告了错误"},
};

class LibraryFailure : public testing::TestWithParam<LibraryCase> { };

TEST_P(LibraryFailure, GivesAChineseReasonAndKeepsTheLibrarysWordsForStandardError)
{
    const LibraryCase &c = GetParam();
    // Capture wraps only the call, so the output checked is exactly what this one call wrote.
    testing::internal::CaptureStderr();
    const QString reason = c.reason();
    const std::string errorOutput = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reason, QString::fromUtf8(c.expected));
    // The Chinese line first, then the library's own text behind it.
    EXPECT_EQ(errorOutput.rfind(c.expected, 0), 0u) << errorOutput;
    // Only the presence of an opening parenthesis is checked, not the library's exact wording
    // after it.
    EXPECT_NE(errorOutput.find('('), std::string::npos) << errorOutput;
}

// Test names come from the name field, so each row shows up by name in the results.
INSTANTIATE_TEST_SUITE_P(Cases, LibraryFailure, testing::ValuesIn(kLibraryCases),
    [](const testing::TestParamInfo<LibraryCase> &info) { return std::string(info.param.name); });
