#pragma once

#include <QImage>

#include "sitebuilder/core/TemplateCatalog.h"

namespace sitebuilder {

// The pictures the wizard shows for a template. Apart from the catalog, so
// that building a site from the command line needs no picture library.

inline constexpr int kThumbnailSize = 80;
inline constexpr QRgb kThumbnailMaskColour = 0xFFC0C0C0; // silver

// 80 x 80: the template's thumbnail (screen_thumb.jpg) or the no-preview
// picture; pixels of the mask colour are transparent.
QImage templateThumbnail(const TemplateEntry &entry);

// The large preview (screen_full.jpg) or the large no-preview picture.
QImage templatePreview(const TemplateEntry &entry);

} // namespace sitebuilder
