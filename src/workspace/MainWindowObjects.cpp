// The "Objets" dock: every curve of the document in a list where the student
// hides, colours, edits, reorders and deletes it. Each request is answered
// here by changing the lists and the document together, inside one list
// change, so that it is one undo step and the graph, the tools and the panel
// all follow.
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QSignalBlocker>

#include "platform/ErrorReport.h"
#include "workspace/CurveLists.h"
#include "workspace/ListHistory.h"
#include "workspace/MainWindow.h"
#include "workspace/ObjectsPanel.h"
#include "workspace/Tracing.h"

namespace {

// The kind of the object at position, and its index among the objects of
// that kind (the lists' index).
struct ListPlace {
    document::ObjectKind kind = document::ObjectKind::Equation;
    int index = -1;
};

std::optional<ListPlace> PlaceOf(const document::Document& document, int position)
{
    if (position < 0 || position >= static_cast<int>(document.objects.size()))
        return std::nullopt;
    ListPlace place;
    place.kind = document.objects[static_cast<std::size_t>(position)].kind;
    // The parameters have rows of their own, with their own requests.
    if (place.kind == document::ObjectKind::Parameter)
        return std::nullopt;
    place.index = 0;
    for (int i = 0; i < position; ++i)
        place.index += document.objects[static_cast<std::size_t>(i)].kind == place.kind ? 1 : 0;
    return place;
}

} // namespace

void MainWindow::BuildObjectsPanel()
{
    objectsDock = new QDockWidget(QStringLiteral("Objets"), this);
    objectsDock->setObjectName(QStringLiteral("objectsDock"));
    objectsPanel = new ObjectsPanel(objectsDock);
    objectsPanel->setObjectName(QStringLiteral("objectsPanel"));
    objectsDock->setWidget(objectsPanel);
    addDockWidget(Qt::LeftDockWidgetArea, objectsDock);
    // Shown at first start; the place and the choice are remembered with the
    // main window's state.
    objectsPanelAction->setChecked(true);
    // Closed by its own button, the dock unticks the menu item.
    connect(objectsDock->toggleViewAction(), &QAction::toggled, this, [this](bool shown) {
        const QSignalBlocker blocker(objectsPanelAction);
        objectsPanelAction->setChecked(shown);
    });

    connect(objectsPanel, &ObjectsPanel::visibilityChangeRequested, this,
            guarded([this](int position, bool visible) { onObjectVisibilityChange(position, visible); }));
    connect(objectsPanel, &ObjectsPanel::colourChangeRequested, this,
            guarded([this](int position, std::optional<std::uint32_t> colour) {
                onObjectColourChange(position, colour);
            }));
    connect(objectsPanel, &ObjectsPanel::widthChangeRequested, this,
            guarded([this](int position, int pixels) { onObjectWidthChange(position, pixels); }));
    connect(objectsPanel, &ObjectsPanel::removeRequested, this,
            guarded([this](int position) { onObjectRemove(position); }));
    connect(objectsPanel, &ObjectsPanel::textEditRequested, this,
            guarded([this](int position, const QStringList& texts) { onObjectTextEdit(position, texts); }));
    connect(objectsPanel, &ObjectsPanel::moveRequested, this,
            guarded([this](int from, int to) { onObjectMove(from, to); }));
    connect(objectsPanel, &ObjectsPanel::newParameterRequested, this, guarded([this] { newParameter(); }));
    connect(objectsPanel, &ObjectsPanel::parameterChangeRequested, this,
            guarded([this](int index, const ParameterSettings& changed) { onParameterChange(index, changed); }));
    connect(objectsPanel, &ObjectsPanel::parameterValueMoved, this,
            guarded([this](int index, long double value) { onParameterValueMoved(index, value); }));
    connect(objectsPanel, &ObjectsPanel::parameterValueAnimated, this,
            guarded([this](int index, long double value) { onParameterValueAnimated(index, value); }));
    connect(objectsPanel, &ObjectsPanel::parameterGestureStarted, this,
            guarded([this] { onParameterGestureStarted(); }));
    connect(objectsPanel, &ObjectsPanel::parameterGestureFinished, this,
            guarded([this] { onParameterGestureFinished(); }));
    connect(objectsPanel, &ObjectsPanel::parameterRemoveRequested, this,
            guarded([this](int index) { onParameterRemove(index); }));
    connect(objectsPanel, &ObjectsPanel::offerAccepted, this,
            guarded([this](const QString& name) { onParameterOfferAccepted(name); }));
    documentModel.Subscribe([this] {
        ShowObjects();
        UpdateTitle();
    });
    ShowObjects();
}

void MainWindow::ShowObjects()
{
    if (objectsPanel != nullptr)
        objectsPanel->Show(documentModel.Current(),
                           [](document::ObjectKind, int index) { return CurveColour(index); });
}

void MainWindow::UpdateTitle()
{
    const bool changed = EquationsChanged();
    if (currentFileName_.isEmpty() && !changed) {
        setWindowTitle(QStringLiteral("Courbix 1.0"));
        return;
    }
    const QString name =
        currentFileName_.isEmpty() ? QStringLiteral("Sans titre") : QFileInfo(currentFileName_).fileName();
    setWindowTitle(name + (changed ? QStringLiteral("*") : QString()) + QStringLiteral(" — Courbix 1.0"));
}

void MainWindow::toggleObjectsPanel() { objectsDock->setVisible(objectsPanelAction->isChecked()); }

void MainWindow::onObjectVisibilityChange(int position, bool visible)
{
    {
        ListChange change(listHistory.get());
        document::Document changed = documentModel.Current();
        if (PlaceOf(changed, position)) {
            changed.objects[static_cast<std::size_t>(position)].visible = visible;
            documentModel.Set(changed);
            RedrawGraph(forms_);
        }
    }
    // The tools offer the curves shown: their lists follow.
    onCurveListChanged();
    ShowObjects();
}

void MainWindow::onObjectColourChange(int position, std::optional<std::uint32_t> colour)
{
    {
        ListChange change(listHistory.get());
        document::Document changed = documentModel.Current();
        if (PlaceOf(changed, position)) {
            changed.objects[static_cast<std::size_t>(position)].colour = colour;
            documentModel.Set(changed);
            RedrawGraph(forms_);
        }
    }
    onCurveListChanged();
    ShowObjects();
}

void MainWindow::onObjectWidthChange(int position, int pixels)
{
    {
        ListChange change(listHistory.get());
        document::Document changed = documentModel.Current();
        if (PlaceOf(changed, position) && pixels >= 1 && pixels <= 3) {
            changed.objects[static_cast<std::size_t>(position)].lineWidth = pixels;
            documentModel.Set(changed);
            RedrawGraph(forms_);
        }
    }
    ShowObjects();
}

void MainWindow::onObjectRemove(int position)
{
    {
        ListChange change(listHistory.get());
        if (const std::optional<ListPlace> place = PlaceOf(documentModel.Current(), position)) {
            if (place->kind == document::ObjectKind::Equation) {
                RemoveItem(*equationList, place->index);
            } else {
                RemoveItem(*xList, place->index);
                RemoveItem(*yList, place->index);
            }
            RedrawGraph(forms_);
        }
    }
    ShowObjects();
}

void MainWindow::onObjectTextEdit(int position, const QStringList& texts)
{
    const document::Document before = documentModel.Current();
    const std::optional<ListPlace> place = PlaceOf(before, position);
    if (!place) {
        ShowObjects();
        return;
    }
    const bool pair = place->kind == document::ObjectKind::ParametricPair;
    QComboBox& first = pair ? *xList : *equationList;
    const QStringList firstBefore = Items(first);
    const QStringList secondBefore = Items(*yList);
    // As typed in the bars: the same normalisation, an entry already in the
    // list is not added twice, and one that does not parse gets the bar's
    // message; the curve then keeps its former text.
    const QString x = NormaliseEquation(texts.value(0));
    const QString y = NormaliseEquation(texts.value(1));
    QStringList firstAfter = firstBefore;
    QStringList secondAfter = secondBefore;
    firstAfter[place->index] = x;
    if (pair)
        secondAfter[place->index] = y;
    bool duplicate = false;
    for (int i = 0; i < firstAfter.size(); ++i)
        duplicate = duplicate || (i != place->index && firstAfter[i] == x && (!pair || secondAfter.value(i) == y));
    if (x.isEmpty() || (pair && y.isEmpty()) || duplicate || (firstAfter == firstBefore && secondAfter == secondBefore)) {
        ShowObjects();
        return;
    }
    {
        ListChange change(listHistory.get());
        document::Document edited = before;
        document::Object& object = edited.objects[static_cast<std::size_t>(position)];
        object.texts = {x.toUtf8().toStdString()};
        if (pair)
            object.texts.push_back(y.toUtf8().toStdString());
        SetItems(first, firstAfter);
        if (pair)
            SetItems(*yList, secondAfter);
        documentModel.Set(edited);
        RedrawGraph(forms_);
        if (first.count() < firstAfter.size()) {
            // It did not parse and the redraw took it out: the former text
            // comes back where it was, as it was drawn.
            SetItems(first, firstBefore);
            if (pair)
                SetItems(*yList, secondBefore);
            documentModel.Set(before);
            RedrawGraph(forms_);
        }
    }
    onCurveListChanged();
    ShowObjects();
}

void MainWindow::onObjectMove(int from, int to)
{
    const document::Document current = documentModel.Current();
    const std::optional<ListPlace> source = PlaceOf(current, from);
    const std::optional<ListPlace> target = PlaceOf(current, to);
    // The equations come before the pairs, as the bars list them: a curve
    // moves among the curves of its kind only.
    if (!source || !target || source->kind != target->kind || from == to) {
        ShowObjects();
        return;
    }
    {
        ListChange change(listHistory.get());
        const auto moved = [&](QComboBox& list) {
            QStringList items = Items(list);
            items.move(source->index, target->index);
            SetItems(list, items);
        };
        if (source->kind == document::ObjectKind::Equation) {
            moved(*equationList);
        } else {
            moved(*xList);
            moved(*yList);
        }
        RedrawGraph(forms_);
    }
    onCurveListChanged();
    ShowObjects();
}
