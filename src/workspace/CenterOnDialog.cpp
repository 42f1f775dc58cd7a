#include "workspace/CenterOnDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberFormat.h"
#include "platform/NumberReaders.h"

TCentrer::TCentrer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Centrer"));
    setWindowTitle(QStringLiteral("Centrer sur"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    Label1 = new QLabel(QStringLiteral("X du centre"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = new QLabel(QStringLiteral("Y du centre"), this);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    auto* buttons = new QDialogButtonBox(this);
    OKButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    CancelButton = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    OKButton->setDefault(true);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TCentrer::accept()
{
    for (QLineEdit* box : {Edit1, Edit2}) {
        try {
            ReadWholeNumber(ToUtf8(box->text()));
        } catch (const ConversionError& error) {
            ReportError(error);
            box->selectAll();
            box->setFocus();
            return;
        }
    }
    QDialog::accept();
}

std::optional<std::pair<long double, long double>> TCentrer::Ask(long double x, long double y)
{
    // Written as the settings panel writes its bounds.
    Edit1->setText(FromUtf8(FormatGeneral(x, 8, DecimalSeparator())));
    Edit2->setText(FromUtf8(FormatGeneral(y, 8, DecimalSeparator())));
    Edit1->selectAll();
    Edit1->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    const long double newX = ReadWholeNumber(ToUtf8(Edit1->text()));
    const long double newY = ReadWholeNumber(ToUtf8(Edit2->text()));
    return std::make_pair(newX, newY);
}
