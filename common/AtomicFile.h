#pragma once

#include <QByteArray>
#include <QString>

namespace common {

// Writes the whole content to a temporary file in the target's folder and
// renames it over the target, so a failure part-way never leaves a half
// written file and never destroys the old one. On failure returns false and
// puts a readable reason into *error (when given).
bool writeFileAtomically(const QString &path, const QByteArray &content, QString *error = nullptr);

} // namespace common
