#pragma once
// "Taille de l'image": the size an exported picture is drawn at, asked once
// its file is chosen. Either pixels (the graph window's size proposed) or
// centimetres at a resolution, for a picture to print at a known size.
#include <QDialog>

#include "platform/Dialogs.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class PictureSizeDialog : public QDialog {
    Q_OBJECT
public:
    PictureSizeDialog(QSize proposed, QWidget* parent = nullptr);

    // The texts of the chosen way, as typed.
    PictureSizeAnswer Answer() const;

    QRadioButton* pixelsButton = nullptr;
    QLineEdit* pixelWidthBox = nullptr;
    QLineEdit* pixelHeightBox = nullptr;
    QRadioButton* centimetresButton = nullptr;
    QLineEdit* centimetreWidthBox = nullptr;
    QLineEdit* centimetreHeightBox = nullptr;
    QLineEdit* dotsPerInchBox = nullptr;

private:
    // Only the boxes of the chosen way take input.
    void onWayChosen();
};
