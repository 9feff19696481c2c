#pragma once

#include <QString>

namespace common {

// Short Chinese reasons for the failures the libraries below the programs
// report in English. Each function returns the reason for the user (no final
// full stop, ready to follow "无法打开“x”：") and writes the reason followed by
// the library's own text to standard error, where a bug report can quote it;
// the library's words never reach a message box.
//
// This library links none of them: callers pass the library's codes as plain
// numbers and its message as text.
//
//     // libjpeg: in the error_exit or emit_message hook
//     char text[JMSG_LENGTH_MAX];
//     (*cinfo->err->format_message)(cinfo, text);
//     QString why = common::jpegFailureReason(cinfo->err->msg_code, QString::fromLocal8Bit(text));
//
//     // GStreamer: an error message on the bus
//     if (error->domain == GST_RESOURCE_ERROR)
//         why = common::gstreamerResourceFailureReason(error->code, error->message, debugText);
//     else if (error->domain == GST_STREAM_ERROR)
//         why = common::gstreamerStreamFailureReason(error->code, error->message, debugText);
//
//     // Qt D-Bus: a QDBusError or an error reply
//     why = common::dbusFailureReason(reply.error().name(), reply.error().message());
//
// Errors from the system itself (errno) have their own place in
// SystemError.h.

// A libjpeg message code (J_MESSAGE_CODE, cinfo->err->msg_code) and the text
// format_message made of it.
QString jpegFailureReason(int messageCode, const QString &libraryText);

// A GStreamer GstResourceError code (a camera or file that cannot be opened,
// is busy, refuses access, a full disk...). The debug text, when given, is
// searched for the system's reason (a refused permission hides there).
QString gstreamerResourceFailureReason(
    int errorCode, const QString &libraryText, const QString &debugText = {});

// A GStreamer GstStreamError code (data that cannot be decoded or muxed).
QString gstreamerStreamFailureReason(
    int errorCode, const QString &libraryText, const QString &debugText = {});

// A D-Bus error name such as "org.freedesktop.DBus.Error.ServiceUnknown", as
// QDBusError::name() gives it, and the error's message.
QString dbusFailureReason(const QString &errorName, const QString &libraryText);

} // namespace common
