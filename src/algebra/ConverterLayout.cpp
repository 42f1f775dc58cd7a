/*
 * Builds the widgets of a two-way converter window and writes the messages that can stand where a
 * result would. BuildConverter connects no signal: it returns the pointers, and the caller must
 * wire the boxes and buttons itself. The window owns the widgets as their parent, so the returned
 * struct is only a set of borrowed pointers.
 */
#include "algebra/ConverterLayout.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "algebra/BaseDigits.h"

ConverterControls BuildConverter(QDialog* window, const ConverterTexts& texts)
{
    window->setWindowTitle(texts.caption);
    ConverterControls c{};
    c.firstHeadingLabel = new QLabel(texts.firstHeading, window);
    c.firstInputCaptionLabel = new QLabel(texts.firstInput, window);
    c.firstInputBox = new QLineEdit(window);
    c.firstResultCaptionLabel = new QLabel(texts.firstResult, window);
    c.firstResultLabel = new QLabel(window);
    c.secondHeadingLabel = new QLabel(texts.secondHeading, window);
    c.secondInputCaptionLabel = new QLabel(texts.secondInput, window);
    c.secondInputBox = new QLineEdit(window);
    c.secondResultCaptionLabel = new QLabel(texts.secondResult, window);
    c.secondResultLabel = new QLabel(window);
    // The conversions run as the boxes change; these buttons are never shown.
    c.firstConvertButton = new QPushButton(QStringLiteral("Convertion"), window);
    c.secondConvertButton = new QPushButton(QStringLiteral("Convertion"), window);
    c.firstConvertButton->setVisible(false);
    c.secondConvertButton->setVisible(false);

    // Constructed on the window, the grid becomes its layout at once, so no setLayout call is
    // needed.
    auto* grid = new QGridLayout(window);
    grid->addWidget(c.firstHeadingLabel, 0, 0, 1, 2);
    grid->addWidget(c.firstInputCaptionLabel, 1, 0);
    grid->addWidget(c.firstInputBox, 1, 1);
    grid->addWidget(c.firstResultCaptionLabel, 2, 0);
    grid->addWidget(c.firstResultLabel, 2, 1);
    grid->addWidget(c.secondHeadingLabel, 3, 0, 1, 2);
    grid->addWidget(c.secondInputCaptionLabel, 4, 0);
    grid->addWidget(c.secondInputBox, 4, 1);
    grid->addWidget(c.secondResultCaptionLabel, 5, 0);
    grid->addWidget(c.secondResultLabel, 5, 1);
    // Row 3 holds the second heading; its minimum height sets the two halves apart.
    grid->setRowMinimumHeight(3, 40);
    // The window keeps to its size hint, so it follows the length of the result texts and cannot
    // be resized by hand.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    return c;
}

void ShowConversionRefused(QLabel* result, const QString& typed, const std::exception& error)
{
    // Blanks alone count as an emptied box: "  " clears the result, while a refused "12x" shows
    // the reader's message.
    result->setText(typed.trimmed().isEmpty() ? QString() : QString::fromUtf8(error.what()));
}

void ShowNumberTooLarge(QLabel* result)
{
    result->setText(QString::fromUtf8(kNumberTooLargeWarning));
}
