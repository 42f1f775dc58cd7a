#pragma once
// ObjectsPanel: the list of the student's curves, one row each: its colour,
// whether it is drawn, its text and a button that deletes it. The panel
// keeps no curves of its own: every click and key becomes a request, and the
// document's owner answers by changing the document and calling Show again,
// so undo, the graph and the other lists all see the same change.
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "document/Document.h"
#include "platform/Parameters.h"

class ParameterRow;
class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QModelIndex;
class QPushButton;
class QVBoxLayout;

class ObjectsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ObjectsPanel(QWidget* parent = nullptr);

    // Shows the objects in document order. defaultColour(kind, index among
    // the objects of that kind) gives the colour of an object without its
    // own. The current row stays where it was (the last row when fewer
    // remain); after a move asked here it follows the moved object when the
    // move was made. Emits no request.
    void Show(const document::Document& document,
              std::function<std::uint32_t(document::ObjectKind, int)> defaultColour);

    // One row per object: its swatch is the item's decoration, its check box
    // the item's check state, the delete button is drawn at the row's right end.
    QListWidget* objectList = nullptr;
    QLabel* hintLabel = nullptr;  // shown only when there is no curve
    // The menu of a row (right click, the menu key or Maj+F10).
    QMenu* objectMenu = nullptr;
    QAction* colourAction = nullptr;         // "Couleur…"
    QAction* defaultColourAction = nullptr;  // "Couleur par défaut", for an object with its own colour
    QAction* visibilityAction = nullptr;     // "Masquer" or "Afficher"
    QAction* editAction = nullptr;           // "Modifier"
    // "Épaisseur": the curve's line 1, 2 or 3 pixels wide, the one it has checked.
    QMenu* widthMenu = nullptr;
    QAction* widthActions[3] = {nullptr, nullptr, nullptr};
    QAction* removeAction = nullptr;         // "Supprimer"

    // The parameters, below the curves: one row each, in the order declared.
    QPushButton* newParameterButton = nullptr;  // "Nouveau paramètre"
    QWidget* parametersBox = nullptr;
    std::vector<ParameterRow*> parameterRows;
    // Offered after a curve was refused for a name nobody declared: one click
    // declares it and enters the curve again.
    QFrame* offerFrame = nullptr;
    QLabel* offerLabel = nullptr;
    QPushButton* offerButton = nullptr;  // "Créer le paramètre A"

    void OfferParameter(const QString& name);
    void WithdrawOffer();
    QString OfferedName() const { return offeredName_; }

signals:
    // Positions are indices in document.objects.
    void visibilityChangeRequested(int position, bool visible);
    // std::nullopt: back to the colour of the colour cycle.
    void colourChangeRequested(int position, std::optional<std::uint32_t> colour);
    void removeRequested(int position);
    // The texts as typed, without the spaces around them: one for an
    // equation, two for a parametric pair.
    void textEditRequested(int position, QStringList texts);
    // to: the position the object should have once moved.
    void moveRequested(int from, int to);
    // pixels: 1, 2 or 3.
    void widthChangeRequested(int position, int pixels);

    // index: among the parameters. The requests come checked by the row.
    void newParameterRequested();
    void parameterChangeRequested(int index, const ParameterSettings& changed);
    void parameterValueMoved(int index, long double value);
    void parameterValueAnimated(int index, long double value);
    void parameterGestureStarted();
    void parameterGestureFinished();
    void parameterRemoveRequested(int index);
    void offerAccepted(const QString& name);

private:
    struct Row {
        document::ObjectKind kind = document::ObjectKind::Equation;
        QStringList texts;
        bool visible = true;
        bool ownColour = false;
        std::uint32_t colour = 0;  // 0xBBGGRR, as drawn
        int lineWidth = 1;
    };

    void onSwatchClicked(int position);
    void onCheckClicked(int position);
    void onRemoveClicked(int position);
    void onTextCommitted(int position, const QString& typed);
    void onRowsMoved(const QModelIndex& parent, int start, int end, const QModelIndex& destination, int row);
    void onContextMenuRequested(const QPoint& where);
    bool onListKeyPress(QKeyEvent* event);
    void onDefaultColourChosen();
    void onEditChosen();

    void OpenMenu(int position, const QPoint& globalWhere);
    void ShowParameters(const std::vector<ParameterSettings>& parameters);
    void RequestMove(int from, int to);
    bool Valid(int position) const { return position >= 0 && position < static_cast<int>(rows_.size()); }

    std::vector<Row> rows_;
    std::vector<document::Object> shown_;  // the objects as last shown
    std::optional<std::pair<int, int>> pendingMove_;  // asked since the last Show
    int menuPosition_ = -1;
    bool rebuilding_ = false;
    QVBoxLayout* parameterLayout_ = nullptr;
    QString offeredName_;
};
