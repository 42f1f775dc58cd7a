/*
 * Asks for two coordinates and returns them only when both can be read as numbers. Ask fills the
 * boxes and runs the dialog modally; OK passes through accept, which checks the texts and may keep
 * the dialog open; Ask then reads the same texts again.
 */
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

CenterOnDialog::CenterOnDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("centerOn"));
    setWindowTitle(QStringLiteral("Centrer sur"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    centerXLabel = new QLabel(QStringLiteral("X du centre"), this);
    centerXBox = new QLineEdit(this);
    centerXBox->setObjectName(QStringLiteral("centerXBox"));
    centerYLabel = new QLabel(QStringLiteral("Y du centre"), this);
    centerYBox = new QLineEdit(this);
    centerYBox->setObjectName(QStringLiteral("centerYBox"));
    grid->addWidget(centerXLabel, 0, 0);
    grid->addWidget(centerXBox, 0, 1);
    grid->addWidget(centerYLabel, 1, 0);
    grid->addWidget(centerYBox, 1, 1);
    auto* buttons = new QDialogButtonBox(this);
    okButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cancelButton = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    okButton->setDefault(true);
    column->addWidget(buttons);
    // accept is virtual, so this reaches the checking override below although the base class is
    // named.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CenterOnDialog::accept()
{
    // X is checked before Y and the first bad box stops the loop, so one error is reported per
    // click.
    for (QLineEdit* box : {centerXBox, centerYBox}) {
        try {
            // The number is dropped here; only whether the reading throws matters.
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

std::optional<std::pair<long double, long double>> CenterOnDialog::Ask(long double x, long double y)
{
    // Written as the settings panel writes its bounds.
    centerXBox->setText(FromUtf8(FormatGeneral(x, 8, DecimalSeparator())));
    centerYBox->setText(FromUtf8(FormatGeneral(y, 8, DecimalSeparator())));
    centerXBox->selectAll();
    centerXBox->setFocus();
    // Cancelling or closing the window gives no point, whatever the boxes hold.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // These texts have just passed the same reading in accept, the way to an Accepted result.
    const long double newX = ReadWholeNumber(ToUtf8(centerXBox->text()));
    const long double newY = ReadWholeNumber(ToUtf8(centerYBox->text()));
    return std::make_pair(newX, newY);
}
