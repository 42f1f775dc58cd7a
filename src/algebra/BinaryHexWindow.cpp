#include "algebra/BinaryHexWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "algebra/BaseDigits.h"
#include "algebra/ConverterLayout.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberReaders.h"

std::string HexToBinary(const std::string& text)
{
    const std::int32_t value = ReadHexadecimal(RequireDigits(text, 16));
    return value < 0 ? std::string() : WriteBinary(static_cast<double>(value));
}

std::optional<std::string> BinaryToHex(const std::string& text)
{
    // Read without the 32-bit limit on places, so that a '1' at the 32nd place
    // or further left meets the warning rather than a fault.
    const long double value = ReadBinaryUnbounded(RequireDigits(text, 2));
    if (value > kLargestConvertible)
        return std::nullopt;
    return WriteHexadecimal(static_cast<std::int32_t>(value));
}

Tbinhex::Tbinhex(QWidget* parent) : QDialog(parent)
{
    const ConverterControls c = BuildConverter(
        this, {QStringLiteral("binaire et héxadécimal"),
               QStringLiteral("Convertion du nombre héxadécimal en nombre binaire :"),
               QStringLiteral("Nombre héxadécimal :"), QStringLiteral("Nombre binaire :"),
               QStringLiteral("Convertion du nombre binaire en nombre héxadécimal :"),
               QStringLiteral("Nombre binaire :"), QStringLiteral("Nombre héxadécimal :")});
    Label1 = c.Label1;
    Label2 = c.Label2;
    hexadecimal = c.firstInput;
    Label3 = c.Label3;
    Label4 = c.Label4;
    Label5 = c.Label5;
    Label6 = c.Label6;
    binaire = c.secondInput;
    Label7 = c.Label7;
    Label8 = c.Label8;
    Button1 = c.Button1;
    Button2 = c.Button2;

    connect(hexadecimal, &QLineEdit::textChanged, this,
            guarded([this](const QString&) { hexadecimalChange(); }));
    connect(binaire, &QLineEdit::textChanged, this, guarded([this](const QString&) { binaireChange(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this](bool) { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this](bool) { Button2Click(); }));
    LeaveEnterToDefaultButton(*this);
}

void Tbinhex::Button1Click()
{
    try {
        const std::string typed = ToCp1252(hexadecimal->text());
        if (ReachesBeyond32BitPlaces(RequireDigits(typed, 16), 16)) {
            ShowNumberTooLarge(Label4);
            return;
        }
        Label4->setText(FromUtf8(HexToBinary(typed)));
    } catch (const ConversionError& error) {
        ShowConversionRefused(Label4, hexadecimal->text(), error);
    }
}

void Tbinhex::Button2Click()
{
    std::optional<std::string> hex;
    try {
        hex = BinaryToHex(ToCp1252(binaire->text()));
    } catch (const ConversionError& error) {
        ShowConversionRefused(Label8, binaire->text(), error);
        return;
    }
    if (!hex) {
        ShowNumberTooLarge(Label8);
        return;
    }
    Label8->setText(FromUtf8(*hex));
}

void Tbinhex::hexadecimalChange()
{
    Button1Click();
}

void Tbinhex::binaireChange()
{
    Button2Click();
}
