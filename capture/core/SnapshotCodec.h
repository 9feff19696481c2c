#pragma once

#include <QByteArray>
#include <QImage>

namespace capture {

// Lossless snapshots of the capture picture.
//
// encodePng/decodePng (WriteP/ReadP) hold a whole picture on their own (PNG
// bytes): the clipboard hand-over and whole-picture snapshots. The history
// stores annotations as deltas against the clean capture instead: an
// annotation touches a few thousand pixels of a screen of millions, so the
// delta is a few kilobytes where PNG would be a megabyte and, above all, takes
// tens of milliseconds to decode, which undo cannot afford on a large screen.
QByteArray encodePng(const QImage &picture);
QImage decodePng(const QByteArray &snapshot);

// The pixels of `picture` that differ from `base`, compressed. Falls back to
// a whole-picture snapshot when the two are not the same size and format.
QByteArray encodeDelta(const QImage &base, const QImage &picture);
// Rebuilds exactly the picture given to encodeDelta with the same base.
QImage decodeDelta(const QImage &base, const QByteArray &delta);

// The one pixel format snapshots are kept in (what the screen grab gives).
QImage toSnapshotFormat(const QImage &picture);

} // namespace capture
