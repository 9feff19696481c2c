#pragma once

#include <QIcon>
#include <QPixmap>

namespace sitebuilder {

// The program's own artwork, drawn in code: the welcome page's picture
// (picStart, reused by the finish page), the header band's icon and the
// 16 x 16 toolbar images (imlToolbars), looked up by button key.
QPixmap welcomePicture(const QSize &size);
QPixmap headerIcon(int size);
QIcon toolbarIcon(const QString &key);

} // namespace sitebuilder
