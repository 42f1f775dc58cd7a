/*
 * Shows a document's curves and parameters and turns what the user does to them into signals,
 * without changing the document itself. Show copies the document into the list items, into rows_
 * for the handlers and into shown_ for the next comparison. Clicks, keys, menu entries, typed text
 * and drops come back as row positions, are checked against the current rows and leave as
 * requests; the display follows when Show is called again. While Show runs, rebuilding_ keeps list
 * signals set off by the refilling from being taken for requests.
 */
#include "workspace/ObjectsPanel.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "workspace/ParameterRow.h"

namespace {

using document::ObjectKind;

// What the editor starts with: the object's texts, a pair's joined by " ; ".
constexpr int kEditTextRole = Qt::UserRole;
// Side of the colour square in logical pixels. It is the list's icon size and also sets the least
// row height in sizeHint.
constexpr int kSwatchSize = 14;

// The lowest byte is red and the third is blue. For 0x00FF8000 the shifts give red 0, green 128
// and blue 255; bits above the third byte are dropped.
QColor ColourOf(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// Gives both the line shown in the list and its tooltip. A missing text reads as an empty string,
// so an object with too few texts still gets a row.
QString RowText(ObjectKind kind, const QStringList& texts)
{
    // Both texts go into one arg call, so a percent sign and digit inside the first is not
    // mistaken for the place of the second.
    if (kind == ObjectKind::ParametricPair)
        return QStringLiteral("x = %1 ; y = %2").arg(texts.value(0), texts.value(1));
    return QStringLiteral("y = ") + texts.value(0);
}

// The counterpart of TypedTexts, which splits what is joined here. onTextCommitted relies on the
// pair to tell whether the editor was really changed.
QString EditText(ObjectKind kind, const QStringList& texts)
{
    if (kind == ObjectKind::ParametricPair)
        return texts.value(0) + QStringLiteral(" ; ") + texts.value(1);
    return texts.value(0);
}

// A pair is typed as "f ; g": split on the first semicolon, so that g may
// not hold one but nothing else is lost. Without one, g is left empty and
// the answer to the request says what is missing.
QStringList TypedTexts(ObjectKind kind, const QString& typed)
{
    if (kind == ObjectKind::Equation)
        return {typed.trimmed()};
    const qsizetype separator = typed.indexOf(u';');
    if (separator < 0)
        return {typed.trimmed(), QString()};
    // For "cos(t) ; sin(t)" the separator is at 7: the left part is "cos(t) ", the rest from 8 is
    // " sin(t)", and trimming removes the spaces around the semicolon.
    return {typed.left(separator).trimmed(), typed.mid(separator + 1).trimmed()};
}

// Runs a handler called from a Qt virtual, where no exception may pass.
template <class Handler>
void RunGuarded(Handler handler)
{
    // guarded only wraps the handler; the last pair of parentheses runs it at once, so handlers
    // may capture the caller's locals by reference.
    guarded(std::move(handler))();
}

// The parts of a row, left to right as the style lays them out, then the
// delete button the delegate adds at the right end.
enum class RowPart { None, Check, Swatch, Text, Remove };

// Draws a row and turns clicks on its parts into the panel's requests; the
// edited text is handed to the panel rather than written into the list.
class ObjectRowDelegate : public QStyledItemDelegate {
public:
    // The callbacks receive a row position and are set by the panel once the delegate is made. One
    // left empty is skipped when its part is clicked.
    std::function<void(int)> onSwatchClicked;
    std::function<void(int)> onCheckClicked;
    std::function<void(int)> onRemoveClicked;
    std::function<void(int, const QString&)> onTextCommitted;

    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints in three layers: the background over the whole row, then the check box, swatch and
    // text in the narrower rectangle from Content, then the delete cross in the space left over.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        // The selection covers the whole row, the delete button included.
        QStyleOptionViewItem whole(option);
        initStyleOption(&whole, index);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &whole, painter, widget);

        const QStyleOptionViewItem content = Content(option, index);
        style->drawControl(QStyle::CE_ItemViewItem, &content, painter, widget);

        const QRect button = RemoveRect(option);
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        // The cross follows the text colour of the row's state and is dimmed unless the row is
        // selected or under the pointer.
        QColor cross = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        if (!(option.state & QStyle::State_MouseOver) && !selected)
            cross.setAlphaF(0.55f);
        // In a 20 pixel square half is 3.6, so the cross spans about 7 pixels around the centre.
        const qreal half = std::min(button.width(), button.height()) * 0.18;
        const QPointF centre = QRectF(button).center();
        // The view uses the same painter for the rows that follow, so the pen and antialiasing set
        // here must be undone.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(cross, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
        painter->drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
        painter->restore();
    }

    // The delete button is a square as wide as the row is high, so the height must be settled
    // before the width is enlarged. A row 16 pixels high becomes 20, from 14 plus 6, and then 20
    // wider.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), kSwatchSize + 6));
        size.setWidth(size.width() + size.height());
        return size;
    }

    // Acts on the release of the left button. The base class is not called, so a click on the
    // check box does not toggle the item itself: it only asks, and the tick changes when Show
    // writes the new state.
    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick)
            return false;  // a press selects the row, as anywhere in it; keys are the list's
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const RowPart part = PartAt(option, index, mouse->position().toPoint());
        // Returning false leaves the click to the view, which is how a double click on the text
        // opens the editor.
        if (part == RowPart::None || part == RowPart::Text)
            return false;
        // The second click of a double click asks nothing more: a double
        // click on the delete button must not delete the next curve too.
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        // The row number is copied out first, because a request may lead back into Show, which can
        // delete the item that index refers to.
        const int position = index.row();
        RunGuarded([&] {
            if (part == RowPart::Check && onCheckClicked)
                onCheckClicked(position);
            else if (part == RowPart::Swatch && onSwatchClicked)
                onSwatchClicked(position);
            else if (part == RowPart::Remove && onRemoveClicked)
                onRemoveClicked(position);
        });
        // Tells the view that the click has been used, so it does not go on to treat it as a wish
        // to edit.
        return true;
    }

    // Check box, swatch and delete button have tips of their own. Elsewhere in the row the base
    // class shows the item's tooltip, which Show sets to the full row text, useful when the row is
    // cut short.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event != nullptr && event->type() == QEvent::ToolTip && index.isValid()) {
            QString tip;
            switch (PartAt(option, index, event->pos())) {
            case RowPart::Check: tip = QStringLiteral("Afficher ou masquer la courbe"); break;
            case RowPart::Swatch: tip = QStringLiteral("Changer la couleur de la courbe"); break;
            case RowPart::Remove: tip = QStringLiteral("Supprimer la courbe"); break;
            default: break;
            }
            if (!tip.isEmpty()) {
                QToolTip::showText(event->globalPos(), tip, view);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("objectEditor"));
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QLineEdit*>(editor);
        // The list is shown again whenever the document changes: what the
        // student has begun to type is not replaced under their fingers.
        if (box->isModified())
            return;
        // setText clears the modified flag, so an editor nobody has typed in keeps following the
        // document, while the first keystroke stops these refreshes.
        box->setText(index.data(kEditTextRole).toString());
        box->selectAll();
    }

    // Nothing is written to the model. The typed text leaves through onTextCommitted, and the row
    // keeps its old text until Show brings a new one.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const QString typed = static_cast<QLineEdit*>(editor)->text();
        const int position = index.row();
        RunGuarded([&] {
            if (onTextCommitted)
                onTextCommitted(position, typed);
        });
    }

    // Places the editor where the text begins and stretches it to the end of the content
    // rectangle, so the check box, the swatch and the delete button stay uncovered.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override
    {
        const QStyleOptionViewItem content = Content(option, index);
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &content, widget);
        text.setRight(content.rect.right());
        editor->setGeometry(text);
    }

private:
    // The square at the right end of the row. QRect::right() is the last column inside, hence the
    // + 1: for a row 200 wide and 20 high starting at 0, right() is 199 and the square covers
    // columns 180 to 199.
    static QRect RemoveRect(const QStyleOptionViewItem& option)
    {
        const int width = option.rect.height();
        return QRect(option.rect.right() - width + 1, option.rect.top(), width, option.rect.height());
    }

    // The row without its delete button, as the style lays out check box,
    // swatch and text.
    QStyleOptionViewItem Content(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionViewItem content(option);
        initStyleOption(&content, index);
        // Ends one column before the delete button, at 179 when the button starts at 180, so the
        // two areas never overlap.
        content.rect.setRight(RemoveRect(option).left() - 1);
        return content;
    }

    // Finds the part under a point with the same rectangles that paint uses, so clicks and tips
    // match what is drawn. Any point in the row that hits no other part counts as text.
    RowPart PartAt(const QStyleOptionViewItem& option, const QModelIndex& index, const QPoint& where) const
    {
        if (!option.rect.contains(where))
            return RowPart::None;
        if (RemoveRect(option).contains(where))
            return RowPart::Remove;
        // The style is asked for the layout because the places of the check box and swatch differ
        // from one style to another.
        const QStyleOptionViewItem content = Content(option, index);
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        const QRect check = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &content, widget);
        if (check.contains(where))
            return RowPart::Check;
        // The swatch is small: a click just beside it still reaches it.
        const QRect swatch = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &content, widget);
        // A swatch of 14 pixels answers over 18. The check box was tested first and so wins where
        // the two meet, and the intersection keeps the margin inside the row.
        if (swatch.adjusted(-2, -2, 2, 2).intersected(content.rect).contains(where))
            return RowPart::Swatch;
        return RowPart::Text;
    }

protected:
    // Painting, measuring and hit testing all come through here, so the swatch takes the same room
    // in each of them. An item whose decoration is not a colour keeps what the base class
    // prepared.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant colour = index.data(Qt::DecorationRole);
        if (colour.typeId() != QMetaType::QColor)
            return;
        // A framed square, the same when the row is selected: the style
        // would otherwise tint it with the selection colour.
        const QSize size = option->decorationSize;
        const qreal ratio = option->widget != nullptr ? option->widget->devicePixelRatioF() : 1.0;
        // The pixmap is made in device pixels and then marked with its ratio: at 1.5, a 14 pixel
        // swatch has 21 real pixels a side and stays sharp, while the drawing below still counts
        // in logical pixels.
        QPixmap swatch(size * ratio);
        swatch.setDevicePixelRatio(ratio);
        swatch.fill(colour.value<QColor>());
        QPainter painter(&swatch);
        painter.setPen(QColor(96, 96, 96));
        // The half pixel offsets put the one pixel frame on pixel centres, just inside the edge.
        painter.drawRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));
        // The painter has to release the pixmap before the icon takes copies of it.
        painter.end();
        QIcon icon;
        icon.addPixmap(swatch, QIcon::Normal);
        icon.addPixmap(swatch, QIcon::Selected);
        icon.addPixmap(swatch, QIcon::Active);
        option->icon = icon;
    }
};

// The list's own keys, before the view's: the panel's answer to a key it
// knows, the view's (arrows, F2, typing ahead) for the others.
class ObjectRowList : public QListWidget {
public:
    // Returns true when the key has been dealt with; the view then does not see it.
    std::function<bool(QKeyEvent*)> onKeyPress;

    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Stays false while an editor is open or when no handler is set, and the key then goes to
        // the view as usual.
        bool handled = false;
        if (state() != EditingState && onKeyPress)
            RunGuarded([&] { handled = onKeyPress(event); });
        if (handled) {
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

} // namespace

// Builds the widgets once and connects them; the contents come later, from Show. The layout runs
// from top to bottom: hint, curve list, offer, new parameter button, parameter rows.
ObjectsPanel::ObjectsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("objectsPanel"));

    hintLabel = new QLabel(QStringLiteral("Aucune courbe\u00a0: tapez une équation dans la barre\u00a0Y= puis appuyez sur Entrée."), this);
    hintLabel->setObjectName(QStringLiteral("hintLabel"));
    hintLabel->setWordWrap(true);
    hintLabel->setMargin(6);
    hintLabel->setForegroundRole(QPalette::PlaceholderText);

    // Kept under its own type as well, because onKeyPress does not exist in the QListWidget that
    // objectList points to.
    auto* list = new ObjectRowList(this);
    objectList = list;
    objectList->setObjectName(QStringLiteral("objectList"));
    objectList->setSelectionMode(QAbstractItemView::SingleSelection);
    objectList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    objectList->setIconSize(QSize(kSwatchSize, kSwatchSize));
    // Lets the view measure one row and use the result for all, so no row may need a different
    // height.
    objectList->setUniformItemSizes(true);
    objectList->setMouseTracking(true);  // the delete button under the pointer is drawn darker
    objectList->setDragEnabled(true);
    objectList->setAcceptDrops(true);
    objectList->setDropIndicatorShown(true);
    // A drop moves a row within this list only. The model then reports rowsMoved, which is
    // connected below to onRowsMoved.
    objectList->setDragDropMode(QAbstractItemView::InternalMove);
    objectList->setDefaultDropAction(Qt::MoveAction);
    objectList->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* delegate = new ObjectRowDelegate(objectList);
    delegate->onSwatchClicked = [this](int position) { onSwatchClicked(position); };
    delegate->onCheckClicked = [this](int position) { onCheckClicked(position); };
    delegate->onRemoveClicked = [this](int position) { onRemoveClicked(position); };
    delegate->onTextCommitted = [this](int position, const QString& typed) { onTextCommitted(position, typed); };
    objectList->setItemDelegate(delegate);
    list->onKeyPress = [this](QKeyEvent* event) { return onListKeyPress(event); };

    objectMenu = new QMenu(this);
    objectMenu->setObjectName(QStringLiteral("objectMenu"));
    colourAction = objectMenu->addAction(QStringLiteral("&Couleur…"));
    colourAction->setObjectName(QStringLiteral("colourAction"));
    defaultColourAction = objectMenu->addAction(QStringLiteral("Couleur par &défaut"));
    defaultColourAction->setObjectName(QStringLiteral("defaultColourAction"));
    visibilityAction = objectMenu->addAction(QStringLiteral("&Masquer"));
    visibilityAction->setObjectName(QStringLiteral("visibilityAction"));
    editAction = objectMenu->addAction(QStringLiteral("Modi&fier"));
    editAction->setObjectName(QStringLiteral("editAction"));
    widthMenu = objectMenu->addMenu(QStringLiteral("É&paisseur"));
    widthMenu->setObjectName(QStringLiteral("widthMenu"));
    // The group is exclusive, so ticking one width clears the others.
    auto* widths = new QActionGroup(widthMenu);
    for (int pixels = 1; pixels <= 3; ++pixels) {
        QAction* item = widthMenu->addAction(QStringLiteral("&%1 px").arg(pixels));
        item->setObjectName(QStringLiteral("width%1Action").arg(pixels));
        item->setCheckable(true);
        widths->addAction(item);
        // Widths run from 1 to 3 and the array from 0 to 2; OpenMenu uses the same shift to set
        // the ticks.
        widthActions[pixels - 1] = item;
        // Choosing the width that is already ticked triggers the action too, so the width is
        // compared with the row's and an unchanged one asks for nothing.
        connect(item, &QAction::triggered, this, guarded([this, pixels] {
                    if (!rebuilding_ && Valid(menuPosition_) &&
                        rows_[static_cast<std::size_t>(menuPosition_)].lineWidth != pixels)
                        emit widthChangeRequested(menuPosition_, pixels);
                }));
    }
    objectMenu->addSeparator();
    removeAction = objectMenu->addAction(QStringLiteral("&Supprimer"));
    removeAction->setObjectName(QStringLiteral("removeAction"));

    // The menu entries act on menuPosition_, which OpenMenu sets, and share the handlers used by
    // clicks and keys.
    connect(colourAction, &QAction::triggered, this, guarded([this] { onSwatchClicked(menuPosition_); }));
    connect(defaultColourAction, &QAction::triggered, this, guarded([this] { onDefaultColourChosen(); }));
    connect(visibilityAction, &QAction::triggered, this, guarded([this] { onCheckClicked(menuPosition_); }));
    connect(editAction, &QAction::triggered, this, guarded([this] { onEditChosen(); }));
    connect(removeAction, &QAction::triggered, this, guarded([this] { onRemoveClicked(menuPosition_); }));
    connect(objectList, &QWidget::customContextMenuRequested, this,
            guarded([this](const QPoint& where) { onContextMenuRequested(where); }));
    connect(objectList->model(), &QAbstractItemModel::rowsMoved, this,
            guarded([this](const QModelIndex& parent, int start, int end, const QModelIndex& destination, int row) {
                onRowsMoved(parent, start, end, destination, row);
            }));

    offerFrame = new QFrame(this);
    offerFrame->setObjectName(QStringLiteral("offerFrame"));
    offerFrame->setFrameShape(QFrame::StyledPanel);
    offerLabel = new QLabel(offerFrame);
    offerLabel->setObjectName(QStringLiteral("offerLabel"));
    offerLabel->setWordWrap(true);
    offerButton = new QPushButton(offerFrame);
    offerButton->setObjectName(QStringLiteral("offerButton"));
    auto* offerLayout = new QVBoxLayout(offerFrame);
    offerLayout->setContentsMargins(6, 4, 6, 4);
    offerLayout->addWidget(offerLabel);
    offerLayout->addWidget(offerButton);
    offerFrame->hide();
    // The name is copied because WithdrawOffer clears it. The offer is withdrawn before the signal
    // is sent, so that a new offer made in answer to it is not hidden again.
    connect(offerButton, &QPushButton::clicked, this, guarded([this] {
                const QString name = offeredName_;
                WithdrawOffer();
                if (!name.isEmpty())
                    emit offerAccepted(name);
            }));

    newParameterButton = new QPushButton(QStringLiteral("Nouveau paramètre"), this);
    newParameterButton->setObjectName(QStringLiteral("newParameterButton"));
    newParameterButton->setToolTip(QStringLiteral("Un nom que les courbes et les outils lisent, réglé par un curseur"));
    connect(newParameterButton, &QPushButton::clicked, this, guarded([this] { emit newParameterRequested(); }));
    // Made without a parent, as setWidget below hands it to the scroll area, which then owns it.
    parametersBox = new QWidget;
    parametersBox->setObjectName(QStringLiteral("parametersBox"));
    parameterLayout_ = new QVBoxLayout(parametersBox);
    parameterLayout_->setContentsMargins(2, 2, 2, 2);
    parameterLayout_->setSpacing(2);
    // Keeps the rows packed at the top. It must stay the last item of the layout, since
    // ShowParameters inserts each row just before it.
    parameterLayout_->addStretch(1);
    auto* parameterScroll = new QScrollArea(this);
    parameterScroll->setObjectName(QStringLiteral("parameterScroll"));
    parameterScroll->setWidgetResizable(true);
    parameterScroll->setFrameShape(QFrame::NoFrame);
    parameterScroll->setWidget(parametersBox);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(hintLabel);
    layout->addWidget(objectList, 1);
    layout->addWidget(offerFrame);
    layout->addWidget(newParameterButton);
    layout->addWidget(parameterScroll, 1);
    // Giving the panel the focus gives it to the list, where the keys are handled.
    setFocusProxy(objectList);
}

// There is one offer at a time: a second call replaces the name and both captions of the first.
void ObjectsPanel::OfferParameter(const QString& name)
{
    offeredName_ = name;
    offerLabel->setText(QStringLiteral("« %1 » n'est ni X ni un paramètre déclaré.").arg(name));
    offerButton->setText(QStringLiteral("Créer le paramètre %1").arg(name));
    offerFrame->show();
}

void ObjectsPanel::WithdrawOffer()
{
    offeredName_.clear();
    offerFrame->hide();
}

// Keeps the existing rows while the names and their order are unchanged, so a slider being dragged
// or animated is not destroyed by the update it caused. Any added, removed, renamed or reordered
// parameter rebuilds them all.
void ObjectsPanel::ShowParameters(const std::vector<ParameterSettings>& parameters)
{
    bool sameNames = parameters.size() == parameterRows.size();
    for (std::size_t i = 0; sameNames && i < parameters.size(); ++i)
        sameNames = parameterRows[i]->Shown().name == parameters[i].name;
    if (!sameNames) {
        // A row may be the one whose signal brought us here: it goes once
        // that signal has returned.
        for (ParameterRow* row : parameterRows) {
            // deleteLater leaves the row alive until control is back in the event loop. A running
            // animation could go on sending values until then, under an index that may belong to
            // another parameter.
            row->StopAnimation();
            row->hide();
            row->deleteLater();
        }
        parameterRows.clear();
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            auto* row = new ParameterRow(parametersBox);
            // The position can be fixed in the connections because a change in the order or number
            // of the parameters makes new rows with new indexes.
            const int index = static_cast<int>(i);
            connect(row, &ParameterRow::changeRequested, this,
                    [this, index](const ParameterSettings& changed) { emit parameterChangeRequested(index, changed); });
            connect(row, &ParameterRow::valueMoved, this,
                    [this, index](long double value) { emit parameterValueMoved(index, value); });
            connect(row, &ParameterRow::valueAnimated, this,
                    [this, index](long double value) { emit parameterValueAnimated(index, value); });
            connect(row, &ParameterRow::gestureStarted, this, [this] { emit parameterGestureStarted(); });
            connect(row, &ParameterRow::gestureFinished, this, [this] { emit parameterGestureFinished(); });
            connect(row, &ParameterRow::removeRequested, this, [this, index] { emit parameterRemoveRequested(index); });
            // The last item of the layout is the stretch, so inserting at count() - 1 puts the row
            // after earlier rows and before it.
            parameterLayout_->insertWidget(parameterLayout_->count() - 1, row);
            parameterRows.push_back(row);
        }
    }
    // Runs for kept and new rows alike. Each row also gets the names of the other parameters: of
    // a, b and c, the row of b gets a and c.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        std::vector<std::string> others;
        for (std::size_t j = 0; j < parameters.size(); ++j)
            if (j != i)
                others.push_back(parameters[j].name);
        parameterRows[i]->Show(parameters[i], others);
    }
}

// Brings the panel in line with the document. Items are reused by position and surplus ones
// dropped from the end, so selection and an open editor are disturbed as little as possible. The
// handlers' copies, rows_ and shown_, are replaced together once all items are filled.
void ObjectsPanel::Show(const document::Document& document,
                        std::function<std::uint32_t(ObjectKind, int)> defaultColour)
{
    // Set back when the function ends, on an exception as well; otherwise the handlers would go on
    // ignoring the user.
    const QScopedValueRollback<bool> rebuilding(rebuilding_, true);
    // The curves come first in a document, the parameters after them: the
    // list shows the curves, and a row's position is the curve's.
    std::vector<document::Object> objects;
    std::vector<ParameterSettings> parameters;
    for (const document::Object& object : document.objects) {
        // A curve found after a parameter is left out, because its row would no longer equal its
        // place in the document: in curve, parameter, curve, the last has place 2 but would get
        // row 1.
        if (object.kind != ObjectKind::Parameter) {
            if (parameters.empty())
                objects.push_back(object);
            continue;
        }
        // An object's first text is the parameter's name; without texts the name is empty.
        const document::Slider& slider = object.slider;
        parameters.push_back({object.texts.empty() ? std::string() : object.texts[0], slider.value, slider.minimum,
                              slider.maximum, slider.step});
    }
    ShowParameters(parameters);
    const int count = static_cast<int>(objects.size());

    // Read before items are added or removed, since the list may change its current row by itself
    // when that happens.
    int current = objectList->currentRow();
    if (pendingMove_) {
        // A move asked here: the current row goes with the object when the
        // move was made, and back to where it was when it was refused.
        const auto [from, to] = *pendingMove_;
        // The move counts as made when the object now at the target equals the one formerly shown
        // at the source. With A, B, C and a move from 0 to 2, finding A at 2 makes 2 current;
        // finding C there puts the current row back to 0.
        const bool made = from >= 0 && from < static_cast<int>(shown_.size()) && to >= 0 && to < count &&
                          objects[static_cast<std::size_t>(to)] == shown_[static_cast<std::size_t>(from)];
        current = made ? to : from;
        // Cleared after one use, so a later change of the document is not mistaken for the answer
        // to this move.
        pendingMove_.reset();
    }

    // The menu of an object that has gone or changed would act on another.
    if (objectMenu->isVisible() &&
        (menuPosition_ >= count || menuPosition_ >= static_cast<int>(shown_.size()) ||
         !(objects[static_cast<std::size_t>(menuPosition_)] == shown_[static_cast<std::size_t>(menuPosition_)])))
        objectMenu->hide();

    // takeItem gives up the list's ownership of the item, so it has to be deleted here.
    while (objectList->count() > count)
        delete objectList->takeItem(objectList->count() - 1);
    while (objectList->count() < count)
        objectList->addItem(new QListWidgetItem);

    std::vector<Row> rows;
    rows.reserve(objects.size());
    int equations = 0;
    int pairs = 0;
    // Hidden curves are written in the palette's disabled text colour, which follows the user's
    // theme.
    const QBrush hiddenText = objectList->palette().brush(QPalette::Disabled, QPalette::Text);
    for (int i = 0; i < count; ++i) {
        const document::Object& object = objects[static_cast<std::size_t>(i)];
        Row row;
        row.kind = object.kind;
        for (const std::string& text : object.texts)
            row.texts << QString::fromStdString(text);
        row.visible = object.visible;
        row.lineWidth = object.lineWidth;
        row.ownColour = object.colour.has_value();
        // Equations and pairs are numbered separately for the default colours: equation, pair,
        // equation gives 0, 0 and 1. The counter also advances for a curve with its own colour, so
        // giving one a colour does not shift the defaults of those after it.
        const int indexInKind = object.kind == ObjectKind::Equation ? equations++ : pairs++;
        if (object.colour)
            row.colour = *object.colour;
        else if (defaultColour)
            row.colour = defaultColour(object.kind, indexInKind);

        // Only what differs is set: each change repaints the row and would
        // reach an open editor.
        QListWidgetItem* item = objectList->item(i);
        const auto set = [item](int role, const QVariant& value) {
            if (item->data(role) != value)
                item->setData(role, value);
        };
        // Items are not drop targets themselves, so a dragged row lands between two others and
        // cannot replace one.
        const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable |
                                    Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable;
        if (item->flags() != flags)
            item->setFlags(flags);
        const QString text = RowText(row.kind, row.texts);
        set(Qt::DisplayRole, text);
        set(Qt::ToolTipRole, text);
        set(kEditTextRole, EditText(row.kind, row.texts));
        set(Qt::DecorationRole, ColourOf(row.colour));
        set(Qt::CheckStateRole, static_cast<int>(row.visible ? Qt::Checked : Qt::Unchecked));
        set(Qt::ForegroundRole, row.visible ? QVariant() : QVariant(hiddenText));
        rows.push_back(std::move(row));
    }
    rows_ = std::move(rows);
    // Kept whole for the next call, which compares against it to judge a pending move and to see
    // whether the open menu still fits its object.
    shown_ = objects;

    if (count > 0 && current >= 0) {
        // When the last of five rows was current and has gone, 4 is brought down to 3. A list with
        // no current row is not given one.
        current = std::clamp(current, 0, count - 1);
        if (objectList->currentRow() != current)
            objectList->setCurrentRow(current);
    }
    hintLabel->setVisible(count == 0);
}

// Reached from the swatch and from the menu's colour entry. The chooser starts with the colour
// shown, be it the curve's own or its default.
void ObjectsPanel::onSwatchClicked(int position)
{
    if (rebuilding_ || !Valid(position))
        return;
    const std::optional<std::uint32_t> chosen =
        Dialogs().ChooseColour(rows_[static_cast<std::size_t>(position)].colour, QStringLiteral("Couleur de la courbe"));
    // An empty answer must not be passed on, since the same signal without a colour is the request
    // for the default colour.
    if (chosen)
        emit colourChangeRequested(position, *chosen);
}

// Asks for the opposite of what rows_ holds, so the item's own check state is not consulted.
void ObjectsPanel::onCheckClicked(int position)
{
    if (rebuilding_ || !Valid(position))
        return;
    emit visibilityChangeRequested(position, !rows_[static_cast<std::size_t>(position)].visible);
}

void ObjectsPanel::onRemoveClicked(int position)
{
    if (rebuilding_ || !Valid(position))
        return;
    emit removeRequested(position);
}

void ObjectsPanel::onTextCommitted(int position, const QString& typed)
{
    if (rebuilding_ || !Valid(position))
        return;
    const Row& row = rows_[static_cast<std::size_t>(position)];
    // The shown text goes through the same split and trim before it is compared, so spaces added
    // at the ends, or around a pair's semicolon, do not count as a change.
    const QStringList texts = TypedTexts(row.kind, typed);
    // Leaving the editor as it was is no change to ask for.
    if (texts == TypedTexts(row.kind, EditText(row.kind, row.texts)))
        return;
    emit textEditRequested(position, texts);
}

void ObjectsPanel::onRowsMoved(const QModelIndex&, int start, int, const QModelIndex&, int row)
{
    // The list has moved the dropped row itself; the document decides, and
    // Show puts the rows in its order again either way.
    if (rebuilding_ || !Valid(start))
        return;
    // The reported row is the gap the item was dropped into, counted before the move. Dragging row
    // 1 into gap 4 lands it at 3, as its own removal shifts the rest up; dragging row 3 into gap 1
    // lands it at 1.
    const int to = row > start ? row - 1 : row;
    if (to == start)
        return;
    RequestMove(start, to);
}

// The move is noted before the signal is sent, because the receiver may call Show before emit
// returns, and Show needs it to place the current row.
void ObjectsPanel::RequestMove(int from, int to)
{
    pendingMove_ = std::make_pair(from, to);
    emit moveRequested(from, to);
}

// A click below the last row has no item under it and opens no menu. Otherwise the row becomes
// current first, so the selection shows which curve the menu is about.
void ObjectsPanel::onContextMenuRequested(const QPoint& where)
{
    const QModelIndex index = objectList->indexAt(where);
    if (!index.isValid())
        return;
    objectList->setCurrentRow(index.row());
    OpenMenu(index.row(), objectList->viewport()->mapToGlobal(where));
}

// Serves the mouse and the keyboard. The entries are set from the row each time, as one menu is
// shared by all curves.
void ObjectsPanel::OpenMenu(int position, const QPoint& globalWhere)
{
    if (!Valid(position))
        return;
    const Row& row = rows_[static_cast<std::size_t>(position)];
    // popup returns at once and the choice comes later, so the position is kept for the entries'
    // handlers; Show closes the menu if that position comes to hold another object.
    menuPosition_ = position;
    visibilityAction->setText(row.visible ? QStringLiteral("&Masquer") : QStringLiteral("&Afficher"));
    defaultColourAction->setEnabled(row.ownColour);
    for (int pixels = 1; pixels <= 3; ++pixels)
        widthActions[pixels - 1]->setChecked(row.lineWidth == pixels);
    objectMenu->popup(globalWhere);
}

void ObjectsPanel::onDefaultColourChosen()
{
    if (rebuilding_ || !Valid(menuPosition_))
        return;
    // No value in the signal stands for giving up the curve's own colour.
    emit colourChangeRequested(menuPosition_, std::nullopt);
}

void ObjectsPanel::onEditChosen()
{
    if (!Valid(menuPosition_) || objectList->item(menuPosition_) == nullptr)
        return;
    // The row is made current first, so the editor opens on the selected row. Its text comes back
    // through onTextCommitted.
    objectList->setCurrentRow(menuPosition_);
    objectList->editItem(objectList->item(menuPosition_));
}

// Returns true for a key that has been used. With no current row, or for a key not listed here, it
// returns false and ObjectRowList passes the key to the view.
bool ObjectsPanel::onListKeyPress(QKeyEvent* event)
{
    const int position = objectList->currentRow();
    if (!Valid(position))
        return false;
    // The keypad flag is dropped so that Delete and the arrows count the same from the keypad as
    // from the main keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Space || key == Qt::Key_Select)) {
        onCheckClicked(position);
        return true;
    }
    if (modifiers == Qt::NoModifier && key == Qt::Key_Delete) {
        onRemoveClicked(position);
        return true;
    }
    if (modifiers == Qt::ControlModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        // At either end there is nowhere to go; the key is still taken, so
        // that it does not move the current row instead.
        const int to = key == Qt::Key_Up ? position - 1 : position + 1;
        // From row 0 going up, to is -1, which Valid rejects.
        if (Valid(to))
            RequestMove(position, to);
        return true;
    }
    if ((modifiers == Qt::NoModifier && key == Qt::Key_Menu) ||
        (modifiers == Qt::ShiftModifier && key == Qt::Key_F10)) {
        // The keyboard gives no pointer position, so the menu opens at the lower left corner of
        // the current row.
        const QRect row = objectList->visualItemRect(objectList->item(position));
        OpenMenu(position, objectList->viewport()->mapToGlobal(row.bottomLeft()));
        return true;
    }
    return false;
}
