#pragma once
// Thexa: decimal to hexadecimal and hexadecimal to decimal, as the user types.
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

class Thexa : public QDialog {
    Q_OBJECT
public:
    explicit Thexa(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* decimal = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* hexa = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    void Button1Click();
    void Button2Click();
    void decimalChange();
    void hexaChange();
};
