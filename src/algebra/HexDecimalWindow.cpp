#include "algebra/HexDecimalWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "algebra/BaseDigits.h"
#include "algebra/ConverterLayout.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberReaders.h"

std::optional<std::string> DecimalToHex(const std::string& text, char decimalSeparator)
{
    if (ReadLocaleFloat(text, decimalSeparator) > kLargestConvertible)
        return std::nullopt;
    return WriteHexadecimal(ReadLocaleInteger(text));
}

std::string HexToDecimal(const std::string& text)
{
    return WriteDecimal(ReadHexadecimal(RequireDigits(text, 16)));
}

Thexa::Thexa(QWidget* parent) : QDialog(parent)
{
    const ConverterControls c = BuildConverter(
        this, {QStringLiteral("Héxadécimal"),
               QStringLiteral("Convertion du nombre décimal en nombre héxadécimal :"),
               QStringLiteral("Nombre décimal :"), QStringLiteral("Nombre héxadécimal :"),
               QStringLiteral("Convertion du nombre héxadécimal en nombre decimal :"),
               QStringLiteral("Nombre héxadécimal :"), QStringLiteral("Nombre décimal :")});
    Label1 = c.Label1;
    Label2 = c.Label2;
    decimal = c.firstInput;
    Label3 = c.Label3;
    Label4 = c.Label4;
    Label5 = c.Label5;
    Label6 = c.Label6;
    hexa = c.secondInput;
    Label7 = c.Label7;
    Label8 = c.Label8;
    Button1 = c.Button1;
    Button2 = c.Button2;

    connect(decimal, &QLineEdit::textChanged, this, guarded([this](const QString&) { decimalChange(); }));
    connect(hexa, &QLineEdit::textChanged, this, guarded([this](const QString&) { hexaChange(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this](bool) { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this](bool) { Button2Click(); }));
    LeaveEnterToDefaultButton(*this);
}

void Thexa::Button1Click()
{
    std::optional<std::string> hex;
    try {
        hex = DecimalToHex(ToUtf8(decimal->text()), DecimalSeparator());
    } catch (const ConversionError& error) {
        ShowConversionRefused(Label4, decimal->text(), error);
        return;
    }
    // The box keeps what the student typed: he may be on his way to another
    // number, and a box put back to 0 under his fingers loses his typing.
    if (!hex) {
        ShowNumberTooLarge(Label4);
        return;
    }
    Label4->setText(FromUtf8(*hex));
}

void Thexa::Button2Click()
{
    try {
        const std::string typed = ToCp1252(hexa->text());
        if (ReachesBeyond32BitPlaces(RequireDigits(typed, 16), 16)) {
            ShowNumberTooLarge(Label8);
            return;
        }
        Label8->setText(FromUtf8(HexToDecimal(typed)));
    } catch (const ConversionError& error) {
        ShowConversionRefused(Label8, hexa->text(), error);
    }
}

void Thexa::decimalChange()
{
    Button1Click();
}

void Thexa::hexaChange()
{
    Button2Click();
}
