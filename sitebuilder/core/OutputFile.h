#pragma once

#include <QByteArray>
#include <QString>

namespace sitebuilder {

// Writes a generated file (a page, a copied support file) by way of a
// temporary file in the same folder renamed over the target, so a failure
// never leaves a half-written file. Unlike the project file, these can be
// regenerated at any time, so they skip the flush to disk that would make a
// site of hundreds of pages take seconds. On failure returns false and puts
// the reason into error.
bool writeGeneratedFile(const QString &path, const QByteArray &content, QString &error);

} // namespace sitebuilder
