#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include "common/Outcome.h"

namespace recorder {

// Where photos go and how they are written. The photo folder "照片" lies
// beside the program; an installed copy usually can't write there, so the
// same folder name in the user's pictures folder takes its place.
class PhotoStore {
public:
    PhotoStore(QString preferredFolder, QString fallbackFolder);

    // The standard pair: 照片 beside the program, else in the pictures folder.
    static PhotoStore besideProgram();

    // The folder photos are written to: the preferred one when it exists or
    // can be made and is writable, else the fallback (made when missing).
    // A failure names both folders.
    common::Outcome prepareFolder();
    // The folder chosen by the last prepareFolder(), else the preferred one.
    QString folder() const { return m_folder; }
    // True when that folder is the fallback, not the one beside the program.
    bool usingFallback() const { return m_folder != m_preferred; }

    // Writes the frame as JPEG under the name of the moment it was taken;
    // on success *savedPath holds the file written.
    common::Outcome save(const QImage &frame, const QDateTime &taken, QString *savedPath = nullptr);

private:
    QString m_preferred;
    QString m_fallback;
    QString m_folder;
};

} // namespace recorder
