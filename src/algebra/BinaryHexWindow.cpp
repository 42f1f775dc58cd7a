/*
 * Runs a dialog with two independent converters, hexadecimal to binary and binary to hexadecimal,
 * each started by typing or by its button. The two directions meet large numbers differently: the
 * hexadecimal side checks the places before it converts, while the binary side reads without a
 * limit and lets BinaryToHex return nothing.
 */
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
    // Eight digits from 80000000 up wrap to negative values and give an empty text; 7fffffff, the
    // largest positive one, gives 31 ones.
    return value < 0 ? std::string() : WriteBinary(static_cast<double>(value));
}

std::optional<std::string> BinaryToHex(const std::string& text)
{
    // Read without the 32-bit limit on places, so that a '1' at the 32nd place
    // or further left meets the warning rather than a fault.
    const long double value = ReadBinaryUnbounded(RequireDigits(text, 2));
    // Compared before the cast, since converting a floating value that does not fit an int32 is
    // undefined.
    if (value > kLargestConvertible)
        return std::nullopt;
    // "1010" reads as 10 and comes out as 00000A, padded to six digits.
    return WriteHexadecimal(static_cast<std::int32_t>(value));
}

BinaryHexWindow::BinaryHexWindow(QWidget* parent) : QDialog(parent)
{
    const ConverterControls c = BuildConverter(
        this, {QStringLiteral("binaire et héxadécimal"),
               QStringLiteral("Convertion du nombre héxadécimal en nombre binaire :"),
               QStringLiteral("Nombre héxadécimal :"), QStringLiteral("Nombre binaire :"),
               QStringLiteral("Convertion du nombre binaire en nombre héxadécimal :"),
               QStringLiteral("Nombre binaire :"), QStringLiteral("Nombre héxadécimal :")});
    hexToBinaryHeadingLabel = c.firstHeadingLabel;
    hexCaptionLabel = c.firstInputCaptionLabel;
    hexBox = c.firstInputBox;
    binaryResultCaptionLabel = c.firstResultCaptionLabel;
    binaryResultLabel = c.firstResultLabel;
    binaryToHexHeadingLabel = c.secondHeadingLabel;
    binaryCaptionLabel = c.secondInputCaptionLabel;
    binaryBox = c.secondInputBox;
    hexResultCaptionLabel = c.secondResultCaptionLabel;
    hexResultLabel = c.secondResultLabel;
    toBinaryButton = c.firstConvertButton;
    toHexButton = c.secondConvertButton;

    connect(hexBox, &QLineEdit::textChanged, this,
            guarded([this](const QString&) { onHexBoxChanged(); }));
    connect(binaryBox, &QLineEdit::textChanged, this, guarded([this](const QString&) { onBinaryBoxChanged(); }));
    connect(toBinaryButton, &QPushButton::clicked, this, guarded([this](bool) { convertHexToBinary(); }));
    connect(toHexButton, &QPushButton::clicked, this, guarded([this](bool) { convertBinaryToHex(); }));
    LeaveEnterToDefaultButton(*this);
}

void BinaryHexWindow::convertHexToBinary()
{
    try {
        const std::string typed = ToCp1252(hexBox->text());
        // Catches a nonzero digit at the ninth place or beyond, which would fault in
        // ReadHexadecimal. FFFFFFFF passes this test and leaves the result label empty.
        if (ReachesBeyond32BitPlaces(RequireDigits(typed, 16), 16)) {
            ShowNumberTooLarge(binaryResultLabel);
            return;
        }
        binaryResultLabel->setText(FromUtf8(HexToBinary(typed)));
    } catch (const ConversionError& error) {
        ShowConversionRefused(binaryResultLabel, hexBox->text(), error);
    }
}

void BinaryHexWindow::convertBinaryToHex()
{
    // Tells three outcomes apart: a malformed text leaves through the catch, an empty optional
    // means the value is too large, and otherwise it holds the digits to show.
    std::optional<std::string> hex;
    try {
        hex = BinaryToHex(ToCp1252(binaryBox->text()));
    } catch (const ConversionError& error) {
        ShowConversionRefused(hexResultLabel, binaryBox->text(), error);
        return;
    }
    // Must be tested before the value is used below, as reading an empty optional is undefined.
    if (!hex) {
        ShowNumberTooLarge(hexResultLabel);
        return;
    }
    hexResultLabel->setText(FromUtf8(*hex));
}

void BinaryHexWindow::onHexBoxChanged()
{
    convertHexToBinary();
}

void BinaryHexWindow::onBinaryBoxChanged()
{
    convertBinaryToHex();
}
