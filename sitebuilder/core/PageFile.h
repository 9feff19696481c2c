#pragma once

#include <QByteArray>
#include <QString>

#include "common/Outcome.h"

namespace sitebuilder {

// An HTML file as text: UTF-8 or UTF-16 when a byte-order mark or a charset
// declaration near the top says so, else GBK, in which the pages delivered
// with the program and those made by the generator are written.
QString decodePageBytes(const QByteArray &bytes);

// Reads a page file for an editor; a failure names the file.
common::Outcome readPageDocument(const QString &path, QString &document);

} // namespace sitebuilder
