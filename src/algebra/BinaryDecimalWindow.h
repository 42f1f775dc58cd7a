#pragma once
// Tbin: decimal to binary and binary to decimal, as the user types.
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

class Tbin : public QDialog {
    Q_OBJECT
public:
    explicit Tbin(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* decimal = nullptr;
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
    void decimalChange();
    void binaireChange();
};
