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

TAboutBox1::TAboutBox1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox1"));
    setWindowTitle(QStringLiteral("A propos de Courbix v. 1.0"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/pictures/about-icon.png")));
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setFixedSize(64, 64);

    ProductName = new QLabel(QStringLiteral("Courbix"), Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont large = ProductName->font();
    large.setPointSize(18);
    large.setBold(true);
    ProductName->setFont(large);

    Version = new QLabel(QStringLiteral("Version 1.0"), Panel1);
    Version->setObjectName(QStringLiteral("Version"));

    Copyright = new QLabel(QStringLiteral("Écrit par l'équipe Courbix"), Panel1);
    Copyright->setObjectName(QStringLiteral("Copyright"));

    Comments = new QLabel(
        QStringLiteral("Une calculatrice graphique pour tracer, étudier et calculer au lycée."), Panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setWordWrap(true);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/about-curves.png")));

    auto* grid = new QGridLayout(Panel1);
    grid->addWidget(ProgramIcon, 0, 0, 2, 1);
    grid->addWidget(ProductName, 0, 1);
    grid->addWidget(Version, 1, 1);
    grid->addWidget(Copyright, 2, 0, 1, 2);
    grid->addWidget(Comments, 3, 0, 1, 2);
    grid->addWidget(Image1, 4, 0, 1, 2, Qt::AlignCenter);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, guarded([this](bool) { OKButtonClick(); }));

    auto* column = new QVBoxLayout(this);
    column->addWidget(Panel1);
    column->addWidget(OKButton, 0, Qt::AlignHCenter);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    LeaveEnterToDefaultButton(*this);
}

void TAboutBox1::OKButtonClick()
{
    // An OK button: ends the modal showing as it hides the box.
    accept();
}
