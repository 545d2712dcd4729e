#pragma once
// The image wizard's markup: the img element built from the dialog's values, and the texts the
// dialog shows about a picture file. No widgets here.
#include <QString>

namespace wizards {

enum class ImageAlignment { None, Middle, Top, Bottom, Left, Right };

struct ImageValues {
    QString source;       // "Fichier :", the text written into src
    QString description;  // "Description :", the alt text
    int border = 2;
    int horizontalMargin = 1;
    int verticalMargin = 1;
    ImageAlignment alignment = ImageAlignment::None;
    bool sizeGiven = false;  // "Précisées"
    int width = 1;
    int height = 1;
};

// The element that follows the selection: <img ...>, or <center><img ...></center> for "Au
// milieu". A value left at its default writes no attribute.
QString imageElement(const ImageValues& values);

// "Taille : N Ko", N the size in whole kilobytes.
QString pictureSizeText(qint64 bytes);

}  // namespace wizards
