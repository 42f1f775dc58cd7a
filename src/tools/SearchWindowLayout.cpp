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
    c.intervalLabel = new QLabel(QStringLiteral("dans l'interval  :"), window);
    c.lowBox = new QLineEdit(window);
    c.intervalToLabel = new QLabel(QStringLiteral("à"), window);
    c.highBox = new QLineEdit(window);
    c.xAxisLabel = new QLabel(QStringLiteral("sur X"), window);
    c.hintLabel = new QLabel(QStringLiteral("nombre entier s.v.p"), window);
    c.resultCaptionLabel = new QLabel(QStringLiteral("La première intersection trouvée est :"), window);
    c.resultLabel = new QLabel(window);
    c.calculateButton = new QPushButton(QStringLiteral("calcul"), window);
    c.calculateButton->setAutoDefault(false);

    // Five columns for the interval row; a second chooser widens the grid to
    // six so that the two frames share it evenly.
    const int curveCount = static_cast<int>(c.curves.size());
    const int columns = curveCount > 1 ? 6 : 5;
    const int chooserSpan = curveCount > 1 ? columns / curveCount : columns;
    auto* grid = new QGridLayout(window);
    for (int i = 0; i < curveCount; ++i)
        grid->addWidget(c.curves[i].frame, 0, i * chooserSpan, 1, chooserSpan);
    grid->addWidget(c.intervalLabel, 1, 0);
    grid->addWidget(c.lowBox, 1, 1);
    grid->addWidget(c.intervalToLabel, 1, 2);
    grid->addWidget(c.highBox, 1, 3);
    grid->addWidget(c.xAxisLabel, 1, 4);
    grid->addWidget(c.hintLabel, 2, 0, 1, columns);
    grid->addWidget(c.resultCaptionLabel, 3, 0, 1, 3);
    grid->addWidget(c.resultLabel, 3, 3, 1, columns - 3);
    grid->addWidget(c.calculateButton, 4, 0);
    return c;
}
