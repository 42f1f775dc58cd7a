#pragma once
// The size an exported picture is drawn at, read from what the student typed
// in "Taille de l'image" (Dialogs.h): whole pixels, or centimetres at a
// resolution turned into pixels.
#include <QSize>
#include <QString>
#include <variant>

#include "platform/Dialogs.h"

// A side of more pixels than this is refused: 10000 x 10000 is already
// 400 MB of picture while it is drawn.
inline constexpr int kLargestPictureSide = 10000;

struct PicturePixels {
    QSize size;
    // The resolution typed with centimetres, which the file records so that
    // it prints at their size; 0 for a size in pixels.
    double dotsPerInch = 0.0;
    friend bool operator==(const PicturePixels&, const PicturePixels&) = default;
};

// The pixels asked for, or the French message that says what is wrong:
// pixels are whole numbers from 1 to kLargestPictureSide; centimetres and
// dots per inch are numbers above 0 (the point or the comma as decimal
// separator), each side rounded to the nearest pixel and within the same
// limits.
std::variant<PicturePixels, QString> ReadPictureSize(const PictureSizeAnswer& answer);
