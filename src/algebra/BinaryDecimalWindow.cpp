#include "algebra/BinaryDecimalWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "algebra/BaseDigits.h"
#include "algebra/ConverterLayout.h"
#include "algebra/DoublePrecision.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberReaders.h"

std::string DecimalToBinary(const std::string& text)
{
    return WriteBinary(StoreDouble(ReadWholeNumber(text)));
}

std::string BinaryToDecimal(const std::string& text)
{
    return WriteDecimal(ReadBinary(RequireDigits(text, 2)));
}

Tbin::Tbin(QWidget* parent) : QDialog(parent)
{
    const ConverterControls c = BuildConverter(
        this, {QStringLiteral("binaire"), QStringLiteral("Convertion du nombre décimal en nombre binaire :"),
               QStringLiteral("Nombre décimal :"), QStringLiteral("Nombre binaire :"),
               QStringLiteral("Convertion du nombre binaire en nombre decimal :"),
               QStringLiteral("Nombre binaire :"), QStringLiteral("Nombre décimal :")});
    Label1 = c.Label1;
    Label2 = c.Label2;
    decimal = c.firstInput;
    Label3 = c.Label3;
    Label4 = c.Label4;
    Label5 = c.Label5;
    Label6 = c.Label6;
    binaire = c.secondInput;
    Label7 = c.Label7;
    Label8 = c.Label8;
    Button1 = c.Button1;
    Button2 = c.Button2;

    connect(decimal, &QLineEdit::textChanged, this, guarded([this](const QString&) { decimalChange(); }));
    connect(binaire, &QLineEdit::textChanged, this, guarded([this](const QString&) { binaireChange(); }));
    connect(Button1, &QPushButton::clicked, this, guarded([this](bool) { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this](bool) { Button2Click(); }));
    LeaveEnterToDefaultButton(*this);
}

void Tbin::Button1Click()
{
    try {
        Label4->setText(FromUtf8(DecimalToBinary(ToUtf8(decimal->text()))));
    } catch (const ConversionError& error) {
        ShowConversionRefused(Label4, decimal->text(), error);
    }
}

void Tbin::Button2Click()
{
    try {
        const std::string typed = ToCp1252(binaire->text());
        if (ReachesBeyond32BitPlaces(RequireDigits(typed, 2), 2)) {
            ShowNumberTooLarge(Label8);
            return;
        }
        Label8->setText(FromUtf8(BinaryToDecimal(typed)));
    } catch (const ConversionError& error) {
        ShowConversionRefused(Label8, binaire->text(), error);
    }
}

void Tbin::decimalChange()
{
    Button1Click();
}

void Tbin::binaireChange()
{
    Button2Click();
}
