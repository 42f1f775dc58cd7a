/*
 * Converts whole numbers between decimal and hexadecimal while the user types. Each box has its
 * own path: its textChanged signal runs a conversion that writes the result, a refusal or the
 * too-large message into the label of the same half. Results go to labels, not to the other box,
 * so one conversion cannot set off the other.
 */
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
    // The text is read as a floating value first so that a number that is merely too large gets
    // its own answer: 3000000000 returns nothing here, whereas the integer reader would refuse it
    // with a conversion error. 2.5 passes this test and is refused by the integer reading below.
    if (ReadLocaleFloat(text, decimalSeparator) > kLargestConvertible)
        return std::nullopt;
    return WriteHexadecimal(ReadLocaleInteger(text));
}

std::string HexToDecimal(const std::string& text)
{
    return WriteDecimal(ReadHexadecimal(RequireDigits(text, 16)));
}

HexDecimalWindow::HexDecimalWindow(QWidget* parent) : QDialog(parent)
{
    const ConverterControls c = BuildConverter(
        this, {QStringLiteral("Héxadécimal"),
               QStringLiteral("Convertion du nombre décimal en nombre héxadécimal :"),
               QStringLiteral("Nombre décimal :"), QStringLiteral("Nombre héxadécimal :"),
               QStringLiteral("Convertion du nombre héxadécimal en nombre decimal :"),
               QStringLiteral("Nombre héxadécimal :"), QStringLiteral("Nombre décimal :")});
    // The fields must be filled before the connections below, which use the boxes and buttons
    // through them.
    decimalToHexHeadingLabel = c.firstHeadingLabel;
    decimalCaptionLabel = c.firstInputCaptionLabel;
    decimalBox = c.firstInputBox;
    hexResultCaptionLabel = c.firstResultCaptionLabel;
    hexResultLabel = c.firstResultLabel;
    hexToDecimalHeadingLabel = c.secondHeadingLabel;
    hexCaptionLabel = c.secondInputCaptionLabel;
    hexBox = c.secondInputBox;
    decimalResultCaptionLabel = c.secondResultCaptionLabel;
    decimalResultLabel = c.secondResultLabel;
    toHexButton = c.firstConvertButton;
    toDecimalButton = c.secondConvertButton;

    connect(decimalBox, &QLineEdit::textChanged, this, guarded([this](const QString&) { onDecimalBoxChanged(); }));
    connect(hexBox, &QLineEdit::textChanged, this, guarded([this](const QString&) { onHexBoxChanged(); }));
    // The hidden buttons run the same conversions as the boxes, should they be clicked from code.
    connect(toHexButton, &QPushButton::clicked, this, guarded([this](bool) { convertDecimalToHex(); }));
    connect(toDecimalButton, &QPushButton::clicked, this, guarded([this](bool) { convertHexToDecimal(); }));
    LeaveEnterToDefaultButton(*this);
}

void HexDecimalWindow::convertDecimalToHex()
{
    // Declared outside the try block because an empty value, meaning too large, is handled apart
    // from a refused text.
    std::optional<std::string> hex;
    try {
        hex = DecimalToHex(ToUtf8(decimalBox->text()), DecimalSeparator());
    } catch (const ConversionError& error) {
        ShowConversionRefused(hexResultLabel, decimalBox->text(), error);
        return;
    }
    // The box keeps what the student typed: he may be on his way to another
    // number, and a box put back to 0 under his fingers loses his typing.
    if (!hex) {
        ShowNumberTooLarge(hexResultLabel);
        return;
    }
    hexResultLabel->setText(FromUtf8(*hex));
}

void HexDecimalWindow::convertHexToDecimal()
{
    try {
        const std::string typed = ToCp1252(hexBox->text());
        // The range is tested before HexToDecimal, which has no such test of its own.
        // RequireDigits comes first, so a character that is not a hexadecimal digit is reported as
        // a refused text and not as a number too large.
        if (ReachesBeyond32BitPlaces(RequireDigits(typed, 16), 16)) {
            ShowNumberTooLarge(decimalResultLabel);
            return;
        }
        decimalResultLabel->setText(FromUtf8(HexToDecimal(typed)));
    } catch (const ConversionError& error) {
        ShowConversionRefused(decimalResultLabel, hexBox->text(), error);
    }
}

void HexDecimalWindow::onDecimalBoxChanged()
{
    convertDecimalToHex();
}

void HexDecimalWindow::onHexBoxChanged()
{
    convertHexToDecimal();
}
