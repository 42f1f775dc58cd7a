/*
 * Builds the about box in its constructor: a raised panel with the icon, the texts and a picture,
 * and an OK button below it. The box gets its fixed size once the layouts are filled, and is then
 * centred on the primary screen. OK ends the dialog through accept.
 */
#include "workspace/AboutDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("about"));
    setWindowTitle(QStringLiteral("A propos de Courbix v. 1.0"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    contentPanel = new QFrame(this);
    contentPanel->setObjectName(QStringLiteral("contentPanel"));
    contentPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    contentPanel->setLineWidth(2);

    programIconLabel = new QLabel(contentPanel);
    programIconLabel->setObjectName(QStringLiteral("programIconLabel"));
    programIconLabel->setPixmap(QPixmap(QStringLiteral(":/pictures/about-icon.png")));
    // The picture is stretched to the fixed 64 by 64 label, whatever its own size.
    programIconLabel->setScaledContents(true);
    programIconLabel->setFixedSize(64, 64);

    productNameLabel = new QLabel(QStringLiteral("Courbix"), contentPanel);
    productNameLabel->setObjectName(QStringLiteral("productNameLabel"));
    // A copy of the label's font, changed and then set back, so the other labels keep theirs.
    QFont large = productNameLabel->font();
    large.setPointSize(18);
    large.setBold(true);
    productNameLabel->setFont(large);

    versionLabel = new QLabel(QStringLiteral("Version 1.0"), contentPanel);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));

    copyrightLabel = new QLabel(QStringLiteral("Écrit par l'équipe Courbix"), contentPanel);
    copyrightLabel->setObjectName(QStringLiteral("copyrightLabel"));

    commentsLabel = new QLabel(
        QStringLiteral("Une calculatrice graphique pour tracer, étudier et calculer au lycée."), contentPanel);
    commentsLabel->setObjectName(QStringLiteral("commentsLabel"));
    commentsLabel->setWordWrap(true);

    curvesPictureLabel = new QLabel(contentPanel);
    curvesPictureLabel->setObjectName(QStringLiteral("curvesPictureLabel"));
    curvesPictureLabel->setPixmap(QPixmap(QStringLiteral(":/pictures/about-curves.png")));

    auto* grid = new QGridLayout(contentPanel);
    // The icon spans two rows, beside the name and the version; the lines below span both columns.
    grid->addWidget(programIconLabel, 0, 0, 2, 1);
    grid->addWidget(productNameLabel, 0, 1);
    grid->addWidget(versionLabel, 1, 1);
    grid->addWidget(copyrightLabel, 2, 0, 1, 2);
    grid->addWidget(commentsLabel, 3, 0, 1, 2);
    grid->addWidget(curvesPictureLabel, 4, 0, 1, 2, Qt::AlignCenter);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, guarded([this](bool) { onOkClicked(); }));

    auto* column = new QVBoxLayout(this);
    column->addWidget(contentPanel);
    column->addWidget(okButton, 0, Qt::AlignHCenter);
    // Must follow the layouts, since the size hint comes from them. The width is at least 300: a
    // hint of 260 by 340 becomes 300 by 340.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));

    // Needs the final size set above: a box 300 wide starts 150 left of the centre. Without a
    // screen, the position is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    LeaveEnterToDefaultButton(*this);
}

void AboutDialog::onOkClicked()
{
    // An OK button: ends the modal showing as it hides the box.
    accept();
}
