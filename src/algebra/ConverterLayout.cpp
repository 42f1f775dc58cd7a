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
    c.Label1 = new QLabel(texts.firstHeading, window);
    c.Label2 = new QLabel(texts.firstInput, window);
    c.firstInput = new QLineEdit(window);
    c.Label3 = new QLabel(texts.firstResult, window);
    c.Label4 = new QLabel(window);
    c.Label5 = new QLabel(texts.secondHeading, window);
    c.Label6 = new QLabel(texts.secondInput, window);
    c.secondInput = new QLineEdit(window);
    c.Label7 = new QLabel(texts.secondResult, window);
    c.Label8 = new QLabel(window);
    // The conversions run as the boxes change; these buttons are never shown.
    c.Button1 = new QPushButton(QStringLiteral("Convertion"), window);
    c.Button2 = new QPushButton(QStringLiteral("Convertion"), window);
    c.Button1->setVisible(false);
    c.Button2->setVisible(false);

    auto* grid = new QGridLayout(window);
    grid->addWidget(c.Label1, 0, 0, 1, 2);
    grid->addWidget(c.Label2, 1, 0);
    grid->addWidget(c.firstInput, 1, 1);
    grid->addWidget(c.Label3, 2, 0);
    grid->addWidget(c.Label4, 2, 1);
    grid->addWidget(c.Label5, 3, 0, 1, 2);
    grid->addWidget(c.Label6, 4, 0);
    grid->addWidget(c.secondInput, 4, 1);
    grid->addWidget(c.Label7, 5, 0);
    grid->addWidget(c.Label8, 5, 1);
    grid->setRowMinimumHeight(3, 40);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    return c;
}

void ShowConversionRefused(QLabel* result, const QString& typed, const std::exception& error)
{
    result->setText(typed.trimmed().isEmpty() ? QString() : QString::fromUtf8(error.what()));
}

void ShowNumberTooLarge(QLabel* result)
{
    result->setText(QString::fromUtf8(kNumberTooLargeWarning));
}
