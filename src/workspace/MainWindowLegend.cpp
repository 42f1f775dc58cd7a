// "Légende" in "Affichage": the lines the legend shows, and the graph drawn
// again when they change. The drawing itself is the graph's (graph/Legend.h),
// on the screen and on every picture alike.
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QTimer>

#include "graph/Scene.h"
#include "platform/ErrorReport.h"
#include "workspace/CurveLists.h"
#include "workspace/MainWindow.h"
#include "workspace/Tracing.h"

void MainWindow::toggleLegend() { RedrawGraph(forms_); }

std::vector<graph::LegendEntry> MainWindow::LegendEntries() const
{
    std::vector<graph::LegendEntry> entries;
    if (legendAction == nullptr || !legendAction->isChecked())
        return entries;
    // A hidden curve is not on the graph, nor in its legend.
    const auto add = [&](document::ObjectKind kind, int index, const QString& text) {
        const ObjectLook look = LookOf(kind, index);
        if (look.visible)
            entries.push_back({text.toUtf8().toStdString(), look.colour, look.lineWidth});
    };
    for (int i = 0; i < equationList->count(); ++i)
        add(document::ObjectKind::Equation, i, QStringLiteral("y = ") + ItemText(*equationList, i));
    for (int i = 0; i < xList->count(); ++i)
        add(document::ObjectKind::ParametricPair, i,
            QStringLiteral("x = %1 ; y = %2").arg(ItemText(*xList, i), ItemText(*yList, i)));
    return entries;
}

void MainWindow::FollowListsWithLegend()
{
    // An entry traces its one new curve on the picture as it stands, under a
    // legend that does not list it yet: while the legend is shown, the whole
    // graph is drawn again once the change is over, so that the legend lists
    // every curve and may move to a corner that has become freer. Changes
    // that come together are drawn once.
    auto* redraw = new QTimer(this);
    redraw->setSingleShot(true);
    redraw->setInterval(0);
    connect(redraw, &QTimer::timeout, this, guarded([this] { RedrawGraph(forms_); }));
    const auto listChanged = [this, redraw] {
        if (legendAction->isChecked())
            redraw->start();
    };
    // With this window as their context, as the lists' other connections:
    // its destructor cuts them before the lists go.
    for (QComboBox* list : {equationList, xList}) {
        QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, listChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, listChanged);
        connect(model, &QAbstractItemModel::modelReset, this, listChanged);
    }
}
