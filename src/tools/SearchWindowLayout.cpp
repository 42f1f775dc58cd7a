#include "tools/SearchWindowLayout.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One list with its caption and its expression box, framed together. The
// three are made before their frame, as they always were: the order of
// creation is the order of the keyboard focus.
CurveChooser BuildChooser(QDialog* window, const QString& caption)
{
    CurveChooser c{};
    c.caption = new QLabel(caption);
    c.list = new QListWidget;
    c.box = new QLineEdit;
    c.frame = new QFrame(window);
    c.frame->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(c.frame);
    layout->addWidget(c.caption);
    layout->addWidget(c.list);
    layout->addWidget(c.box);
    return c;
}

}  // namespace

SearchWindowControls BuildSearchWindow(QDialog* window, const QString& title,
                                       const QStringList& curveCaptions)
{
    window->setWindowTitle(title);
    SearchWindowControls c{};
    for (const QString& caption : curveCaptions)
        c.curves.push_back(BuildChooser(window, caption));
    c.Label3 = new QLabel(QStringLiteral("dans l'interval  :"), window);
    c.vxmini = new QLineEdit(window);
    c.Label4 = new QLabel(QStringLiteral("à"), window);
    c.vxmaxi = new QLineEdit(window);
    c.Label5 = new QLabel(QStringLiteral("sur X"), window);
    c.Label6 = new QLabel(QStringLiteral("nombre entier s.v.p"), window);
    c.Label8 = new QLabel(QStringLiteral("La première intersection trouvée est :"), window);
    c.Label9 = new QLabel(window);
    c.Button1 = new QPushButton(QStringLiteral("calcul"), window);
    c.Button1->setAutoDefault(false);

    // Five columns for the interval row; a second chooser widens the grid to
    // six so that the two frames share it evenly.
    const int curveCount = static_cast<int>(c.curves.size());
    const int columns = curveCount > 1 ? 6 : 5;
    const int chooserSpan = curveCount > 1 ? columns / curveCount : columns;
    auto* grid = new QGridLayout(window);
    for (int i = 0; i < curveCount; ++i)
        grid->addWidget(c.curves[i].frame, 0, i * chooserSpan, 1, chooserSpan);
    grid->addWidget(c.Label3, 1, 0);
    grid->addWidget(c.vxmini, 1, 1);
    grid->addWidget(c.Label4, 1, 2);
    grid->addWidget(c.vxmaxi, 1, 3);
    grid->addWidget(c.Label5, 1, 4);
    grid->addWidget(c.Label6, 2, 0, 1, columns);
    grid->addWidget(c.Label8, 3, 0, 1, 3);
    grid->addWidget(c.Label9, 3, 3, 1, columns - 3);
    grid->addWidget(c.Button1, 4, 0);
    return c;
}
