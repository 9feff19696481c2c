#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include "common/Outcome.h"

namespace launcher {

// One of the five skins: its folder beside the launcher and how its chooser
// label presents it (a text, or a swatch of the skin's colour).
struct SkinChoice {
    QString folder;
    QString label; // empty: the label is a colour swatch
    QRgb swatch = 0;
};

// The skins by chooser index.
QList<SkinChoice> skinChoices();
constexpr int kSkinAtStart = 1; // Green

// A skin file and the control that holds its picture.
struct SkinFile {
    QString fileName;
    QString holder; // the window's control ("Go", "oka", ...); "" for the background
};

// The twelve loads of a skin, in order; close.gif is loaded twice (the
// visible close button and its normal image).
QList<SkinFile> skinFiles();

// A loaded skin: the window's background and the picture of each holder.
struct SkinImages {
    QImage background;
    QHash<QString, QImage> holders;
};

// Loads every file of the skin folder, or says which file is missing or
// cannot be read; nothing is half loaded.
common::Outcome loadSkin(const QString &skinFolder, SkinImages *images);

// A plain look drawn by the program itself, for when a skin cannot be
// loaded: the window keeps working, only less dressed up.
SkinImages builtInSkin();

} // namespace launcher
