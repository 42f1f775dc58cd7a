/*
 * Runs a dialog with two independent converters, decimal to binary and binary to decimal. Typing
 * in a box and pressing its button both end in the same convert method, which reads the box, calls
 * the matching free function and puts the answer in a result label. Refused texts arrive as
 * ConversionError and are shown in that label's place.
 */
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
    // A negative number, or a fraction below 1, comes out as an empty text, following WriteBinary.
    return WriteBinary(StoreDouble(ReadWholeNumber(text)));
}

std::string BinaryToDecimal(const std::string& text)
{
    // "101" gives "5", and an empty text gives "0" because no digit adds anything. A 1 at the 32nd
    // place raises a fault here, so the window tests for it first.
    return WriteDecimal(ReadBinary(RequireDigits(text, 2)));
}

BinaryDecimalWindow::BinaryDecimalWindow(QWidget* parent) : QDialog(parent)
{
    const ConverterControls c = BuildConverter(
        this, {QStringLiteral("binaire"), QStringLiteral("Convertion du nombre décimal en nombre binaire :"),
               QStringLiteral("Nombre décimal :"), QStringLiteral("Nombre binaire :"),
               QStringLiteral("Convertion du nombre binaire en nombre decimal :"),
               QStringLiteral("Nombre binaire :"), QStringLiteral("Nombre décimal :")});
    // The members only name the widgets that the shared layout built: its first half is decimal to
    // binary, its second half the way back.
    decimalToBinaryHeadingLabel = c.firstHeadingLabel;
    decimalCaptionLabel = c.firstInputCaptionLabel;
    decimalBox = c.firstInputBox;
    binaryResultCaptionLabel = c.firstResultCaptionLabel;
    binaryResultLabel = c.firstResultLabel;
    binaryToDecimalHeadingLabel = c.secondHeadingLabel;
    binaryCaptionLabel = c.secondInputCaptionLabel;
    binaryBox = c.secondInputBox;
    decimalResultCaptionLabel = c.secondResultCaptionLabel;
    decimalResultLabel = c.secondResultLabel;
    toBinaryButton = c.firstConvertButton;
    toDecimalButton = c.secondConvertButton;

    connect(decimalBox, &QLineEdit::textChanged, this, guarded([this](const QString&) { onDecimalBoxChanged(); }));
    connect(binaryBox, &QLineEdit::textChanged, this, guarded([this](const QString&) { onBinaryBoxChanged(); }));
    connect(toBinaryButton, &QPushButton::clicked, this, guarded([this](bool) { convertDecimalToBinary(); }));
    connect(toDecimalButton, &QPushButton::clicked, this, guarded([this](bool) { convertBinaryToDecimal(); }));
    LeaveEnterToDefaultButton(*this);
}

void BinaryDecimalWindow::convertDecimalToBinary()
{
    try {
        binaryResultLabel->setText(FromUtf8(DecimalToBinary(ToUtf8(decimalBox->text()))));
    } catch (const ConversionError& error) {
        ShowConversionRefused(binaryResultLabel, decimalBox->text(), error);
    }
}

void BinaryDecimalWindow::convertBinaryToDecimal()
{
    try {
        const std::string typed = ToCp1252(binaryBox->text());
        // RequireDigits comes first, so a malformed text is refused as such and only proper digits
        // are measured. The test must precede the conversion, which would fault on a 1 too far
        // left.
        if (ReachesBeyond32BitPlaces(RequireDigits(typed, 2), 2)) {
            ShowNumberTooLarge(decimalResultLabel);
            return;
        }
        decimalResultLabel->setText(FromUtf8(BinaryToDecimal(typed)));
    } catch (const ConversionError& error) {
        ShowConversionRefused(decimalResultLabel, binaryBox->text(), error);
    }
}

void BinaryDecimalWindow::onDecimalBoxChanged()
{
    convertDecimalToBinary();
}

void BinaryDecimalWindow::onBinaryBoxChanged()
{
    convertBinaryToDecimal();
}
