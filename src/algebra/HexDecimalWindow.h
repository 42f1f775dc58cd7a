#pragma once
// HexDecimalWindow: decimal to hexadecimal and hexadecimal to decimal, as the user types.
#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// The hexadecimal writing of a decimal text (UTF-8, the user's separator),
// or nothing when its value is above 2147483647. A text that is not a number,
// or not a whole number in the 32-bit range, raises the conversion error.
std::optional<std::string> DecimalToHex(const std::string& text, char decimalSeparator);
// The signed decimal writing of a hexadecimal text (code page 1252).
std::string HexToDecimal(const std::string& text);

class HexDecimalWindow : public QDialog {
    Q_OBJECT
public:
    explicit HexDecimalWindow(QWidget* parent = nullptr);

    QLabel* decimalToHexHeadingLabel = nullptr;
    QLabel* decimalCaptionLabel = nullptr;
    QLineEdit* decimalBox = nullptr;
    QLabel* hexResultCaptionLabel = nullptr;
    QLabel* hexResultLabel = nullptr;
    QLabel* hexToDecimalHeadingLabel = nullptr;
    QLabel* hexCaptionLabel = nullptr;
    QLineEdit* hexBox = nullptr;
    QLabel* decimalResultCaptionLabel = nullptr;
    QLabel* decimalResultLabel = nullptr;
    QPushButton* toHexButton = nullptr;
    QPushButton* toDecimalButton = nullptr;

    void convertDecimalToHex();
    void convertHexToDecimal();
    void onDecimalBoxChanged();
    void onHexBoxChanged();
};
