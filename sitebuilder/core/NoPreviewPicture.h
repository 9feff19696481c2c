#pragma once

#include <QImage>

namespace sitebuilder {

// The built-in picture shown where a template has no preview: 190 x 190 for
// the large preview, 80 x 80 for the list.
QImage noPreviewPicture(int size);

inline constexpr int kLargeNoPreviewSize = 190;

} // namespace sitebuilder
