/*
 * Reads typed coefficients as doubles and fills grid rows from left to right. A value too large
 * for a double leaves ReadCoefficient through the overflow fault that StoreDouble raises.
 */
#include "algebra/Coefficients.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "algebra/DoublePrecision.h"
#include "platform/Locale.h"
#include "platform/NumberReaders.h"

double ReadCoefficient(const QLineEdit* edit)
{
    return StoreDouble(ReadWholeNumber(ToUtf8(edit->text())));
}

QLabel* NewCaption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

void AddGridRow(QGridLayout* grid, int row, std::initializer_list<QWidget*> widgets)
{
    int column = 0;
    for (QWidget* widget : widgets)
        grid->addWidget(widget, row, column++);
}
