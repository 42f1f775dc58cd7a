#pragma once
// Tbinhex: hexadecimal to binary and binary to hexadecimal, as the user types.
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

class Tbinhex : public QDialog {
    Q_OBJECT
public:
    explicit Tbinhex(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* hexadecimal = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* binaire = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    void Button1Click();
    void Button2Click();
    void hexadecimalChange();
    void binaireChange();
};
