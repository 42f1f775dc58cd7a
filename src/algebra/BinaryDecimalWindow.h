#pragma once
// BinaryDecimalWindow: decimal to binary and binary to decimal, as the user types.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// The binary writing of a decimal text read with the plain reader (UTF-8,
// "." as decimal point); never reports a malformed text.
std::string DecimalToBinary(const std::string& text);
// The signed decimal writing of a binary text (code page 1252).
std::string BinaryToDecimal(const std::string& text);

class BinaryDecimalWindow : public QDialog {
    Q_OBJECT
public:
    explicit BinaryDecimalWindow(QWidget* parent = nullptr);

    QLabel* decimalToBinaryHeadingLabel = nullptr;
    QLabel* decimalCaptionLabel = nullptr;
    QLineEdit* decimalBox = nullptr;
    QLabel* binaryResultCaptionLabel = nullptr;
    QLabel* binaryResultLabel = nullptr;
    QLabel* binaryToDecimalHeadingLabel = nullptr;
    QLabel* binaryCaptionLabel = nullptr;
    QLineEdit* binaryBox = nullptr;
    QLabel* decimalResultCaptionLabel = nullptr;
    QLabel* decimalResultLabel = nullptr;
    QPushButton* toBinaryButton = nullptr;
    QPushButton* toDecimalButton = nullptr;

    void convertDecimalToBinary();
    void convertBinaryToDecimal();
    void onDecimalBoxChanged();
    void onBinaryBoxChanged();
};
