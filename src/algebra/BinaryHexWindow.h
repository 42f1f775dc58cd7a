#pragma once
// BinaryHexWindow: hexadecimal to binary and binary to hexadecimal, as the user types.
#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// The binary writing of a hexadecimal text (code page 1252); a text reading as
// a negative 32-bit value gives an empty text.
std::string HexToBinary(const std::string& text);
// The hexadecimal writing of a binary text (code page 1252), or nothing when
// its value is above 2147483647.
std::optional<std::string> BinaryToHex(const std::string& text);

class BinaryHexWindow : public QDialog {
    Q_OBJECT
public:
    explicit BinaryHexWindow(QWidget* parent = nullptr);

    QLabel* hexToBinaryHeadingLabel = nullptr;
    QLabel* hexCaptionLabel = nullptr;
    QLineEdit* hexBox = nullptr;
    QLabel* binaryResultCaptionLabel = nullptr;
    QLabel* binaryResultLabel = nullptr;
    QLabel* binaryToHexHeadingLabel = nullptr;
    QLabel* binaryCaptionLabel = nullptr;
    QLineEdit* binaryBox = nullptr;
    QLabel* hexResultCaptionLabel = nullptr;
    QLabel* hexResultLabel = nullptr;
    QPushButton* toBinaryButton = nullptr;
    QPushButton* toHexButton = nullptr;

    void convertHexToBinary();
    void convertBinaryToHex();
    void onHexBoxChanged();
    void onBinaryBoxChanged();
};
