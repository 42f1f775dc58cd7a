/*
 * Asks for a picture's size, either in pixels or in centimetres with a resolution. The constructor
 * fills both rows with proposed texts and ties the boxes to the pixels button, whose state alone
 * decides which way is chosen. onWayChosen enables the boxes of that way, and Answer reads the
 * same button to pick the texts it returns. Nothing typed is checked or converted here, so the
 * caller receives raw text.
 */
#include "platform/PictureSizeDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/Locale.h"

namespace {

// What the centimetres start at: a picture that fits a half page of an
// exercise sheet, at a printer's usual resolution.
constexpr double kProposedCentimetreWidth = 15.0;
// At 300 dots per inch, 15 cm comes to about 1772 pixels. Both figures are only starting texts
// that the student can replace.
constexpr int kProposedDotsPerInch = 300;

// Makes a box owned by parent, so the caller does not delete it. The sample text sets the widest
// the box may grow in the current font; it does not limit what can be typed.
QLineEdit* SizeBox(const char* name, const QString& text, QWidget* parent)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000,00")));
    return box;
}

// One decimal, with the student's separator: 10,9.
QString Centimetres(double value)
{
    // QString::number writes a point whatever the locale, so ".0" is looked for and cut before the
    // separator is replaced: 10.94 becomes "10.9", then "10,9" with a comma, and 15 stays "15".
    QString text = QString::number(std::round(value * 10.0) / 10.0, 'f', 1);
    if (text.endsWith(QStringLiteral(".0")))
        text.chop(2);
    return text.replace(u'.', QChar::fromLatin1(DecimalSeparator()));
}

} // namespace

// The widgets get this dialog as parent and die with it; the public pointers do not own them.
PictureSizeDialog::PictureSizeDialog(QSize proposed, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("pictureSizeDialog"));
    setWindowTitle(QStringLiteral("Taille de l'image"));

    // The centimetres keep the window's proportions.
    const double ratio = proposed.width() > 0 ? static_cast<double>(proposed.height()) / proposed.width() : 0.75;
    pixelsButton = new QRadioButton(QStringLiteral("En &pixels"), this);
    pixelsButton->setObjectName(QStringLiteral("pixelsButton"));
    pixelWidthBox = SizeBox("pixelWidthBox", QString::number(proposed.width()), this);
    pixelHeightBox = SizeBox("pixelHeightBox", QString::number(proposed.height()), this);
    centimetresButton = new QRadioButton(QStringLiteral("En &centimètres"), this);
    centimetresButton->setObjectName(QStringLiteral("centimetresButton"));
    centimetreWidthBox = SizeBox("centimetreWidthBox", Centimetres(kProposedCentimetreWidth), this);
    // A proposed size of 800 by 600 gives a ratio of 0.75, so 11.25 cm, shown rounded as 11.3. The
    // ratio serves for this first text only: editing one box later does not change the other. A
    // proposed width of 0 falls back to 0.75 instead of dividing by zero.
    centimetreHeightBox = SizeBox("centimetreHeightBox", Centimetres(kProposedCentimetreWidth * ratio), this);
    dotsPerInchBox = SizeBox("dotsPerInchBox", QString::number(kProposedDotsPerInch), this);

    auto* grid = new QGridLayout;
    // Both ways share the same seven columns, so their boxes line up. The buddy makes a label's
    // Alt shortcut lead to its box.
    const auto row = [this, grid](int r, QWidget* first, QLineEdit* width, QLineEdit* height, const QString& unit) {
        grid->addWidget(first, r, 0);
        auto* widthLabel = new QLabel(QStringLiteral("&Largeur :"), this);
        widthLabel->setBuddy(width);
        auto* heightLabel = new QLabel(QStringLiteral("&Hauteur :"), this);
        heightLabel->setBuddy(height);
        grid->addWidget(widthLabel, r, 1);
        grid->addWidget(width, r, 2);
        grid->addWidget(new QLabel(QStringLiteral("×"), this), r, 3);
        grid->addWidget(heightLabel, r, 4);
        grid->addWidget(height, r, 5);
        grid->addWidget(new QLabel(unit, this), r, 6);
    };
    row(0, pixelsButton, pixelWidthBox, pixelHeightBox, QStringLiteral("pixels"));
    row(1, centimetresButton, centimetreWidthBox, centimetreHeightBox, QStringLiteral("cm"));
    auto* resolutionLabel = new QLabel(QStringLiteral("&Résolution :"), this);
    resolutionLabel->setBuddy(dotsPerInchBox);
    grid->addWidget(resolutionLabel, 2, 1);
    grid->addWidget(dotsPerInchBox, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("points par pouce"), this), 2, 3, 1, 4);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Set by hand so that the captions do not depend on which Qt translation is loaded.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(buttons);

    // Checked before the connection is made, so this change does not reach onWayChosen; the direct
    // call below sets the first enabled state.
    pixelsButton->setChecked(true);
    // Radio buttons with the same parent exclude each other, so choosing centimetres unchecks this
    // one and its signal covers both directions.
    connect(pixelsButton, &QRadioButton::toggled, this, [this] { onWayChosen(); });
    onWayChosen();
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    LeaveEnterToDefaultButton(*this);
}

void PictureSizeDialog::onWayChosen()
{
    const bool pixels = pixelsButton->isChecked();
    pixelWidthBox->setEnabled(pixels);
    pixelHeightBox->setEnabled(pixels);
    centimetreWidthBox->setEnabled(!pixels);
    centimetreHeightBox->setEnabled(!pixels);
    dotsPerInchBox->setEnabled(!pixels);
}

// The first member is true for centimetres. The pixel answer leaves the resolution empty, and
// texts left in the disabled boxes are ignored.
PictureSizeAnswer PictureSizeDialog::Answer() const
{
    if (pixelsButton->isChecked())
        return {false, pixelWidthBox->text(), pixelHeightBox->text(), {}};
    return {true, centimetreWidthBox->text(), centimetreHeightBox->text(), dotsPerInchBox->text()};
}
