#pragma once

#include <QString>

namespace capture {

enum class SaveFormat { Png, Jpeg, Bmp, Gif, Tiff, Unsupported };

// The extension of a file name: the text after its last ".", or the whole
// name when it has none. The whole path is searched, so a folder with a dot
// in a name without one yields the folder's tail.
QString extensionOf(const QString &fileName);

// The format an extension names, in any letter case. "jpeg" and "tif" are
// accepted beside "jpg" and "tiff": the save dialog itself offers *.jpeg.
SaveFormat formatForExtension(const QString &extension);

} // namespace capture
