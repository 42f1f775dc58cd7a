// The "Objets" panel: what each row shows, and the requests the student's
// clicks and keys on it make. The panel changes nothing itself; here the test
// plays the document's owner where an answer matters.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>

#include "document/Document.h"
#include "support/RecordingDialogs.h"
#include "workspace/ObjectsPanel.h"

namespace {

using document::Document;
using document::Object;
using document::ObjectKind;

Object Equation(const char* f, std::optional<std::uint32_t> colour = std::nullopt, bool visible = true)
{
    Object object;
    object.kind = ObjectKind::Equation;
    object.texts = {f};
    object.colour = colour;
    object.visible = visible;
    return object;
}

Object Pair(const char* x, const char* y)
{
    Object object;
    object.kind = ObjectKind::ParametricPair;
    object.texts = {x, y};
    return object;
}

// The colour cycle stand-in: one colour per kind and index among that kind,
// black for any other, so that a colour looked up by the object's position
// among all objects shows up as black.
std::uint32_t CycleColour(ObjectKind kind, int index)
{
    if (kind == ObjectKind::Equation && index == 0)
        return 0x008000;  // green
    if (kind == ObjectKind::Equation && index == 1)
        return 0xFF0000;  // 0xBBGGRR: blue
    if (kind == ObjectKind::ParametricPair && index == 0)
        return 0x00A5FF;  // orange
    return 0x000000;
}

// Every request the panel made, one line each, grouped by signal.
class Requests {
public:
    explicit Requests(ObjectsPanel& panel)
        : visibility_(&panel, &ObjectsPanel::visibilityChangeRequested),
          colour_(&panel, &ObjectsPanel::colourChangeRequested),
          remove_(&panel, &ObjectsPanel::removeRequested),
          text_(&panel, &ObjectsPanel::textEditRequested),
          move_(&panel, &ObjectsPanel::moveRequested),
          width_(&panel, &ObjectsPanel::widthChangeRequested)
    {
    }

    QStringList Lines() const
    {
        QStringList lines;
        for (const QList<QVariant>& call : visibility_)
            lines << QStringLiteral("visibility %1 %2")
                         .arg(call[0].toInt())
                         .arg(call[1].toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        for (const QList<QVariant>& call : colour_) {
            const auto colour = call[1].value<std::optional<std::uint32_t>>();
            lines << QStringLiteral("colour %1 %2")
                         .arg(call[0].toInt())
                         .arg(colour ? QStringLiteral("0x%1").arg(*colour, 6, 16, QLatin1Char('0'))
                                     : QStringLiteral("default"));
        }
        for (const QList<QVariant>& call : remove_)
            lines << QStringLiteral("remove %1").arg(call[0].toInt());
        for (const QList<QVariant>& call : text_)
            lines << QStringLiteral("text %1 [%2]").arg(call[0].toInt()).arg(call[1].toStringList().join(u'|'));
        for (const QList<QVariant>& call : move_)
            lines << QStringLiteral("move %1 %2").arg(call[0].toInt()).arg(call[1].toInt());
        for (const QList<QVariant>& call : width_)
            lines << QStringLiteral("width %1 %2").arg(call[0].toInt()).arg(call[1].toInt());
        return lines;
    }

private:
    QSignalSpy visibility_;
    QSignalSpy colour_;
    QSignalSpy remove_;
    QSignalSpy text_;
    QSignalSpy move_;
    QSignalSpy width_;
};

// Public, so that the cases' tables can act through its helpers.
class ObjectsPanelTest : public ::testing::Test {
public:
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    ObjectsPanel panel;
    // A pair first, so that an object's place among its kind differs from
    // its position: the second equation (cycle index 1) is at position 2.
    Document document;
    Requests requests{panel};

    ObjectsPanelTest()
    {
        document.objects = {Pair("COS(T)", "SIN(T)"), Equation("X^2-5", 0x0000FF),
                            Equation("SIN(X)", std::nullopt, false)};
        ShowDocument();
        panel.resize(420, 260);
        panel.show();
        panel.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&panel));
        list().setFocus(Qt::OtherFocusReason);
    }

    void ShowDocument() { panel.Show(document, CycleColour); }

    // Answers the requests as the document's owner does: changes the
    // document and shows it again.
    void AnswerRequests()
    {
        QObject::connect(&panel, &ObjectsPanel::removeRequested, &panel, [this](int position) {
            document.objects.erase(document.objects.begin() + position);
            ShowDocument();
        });
        QObject::connect(&panel, &ObjectsPanel::visibilityChangeRequested, &panel, [this](int position, bool visible) {
            document.objects[static_cast<std::size_t>(position)].visible = visible;
            ShowDocument();
        });
        QObject::connect(&panel, &ObjectsPanel::moveRequested, &panel, [this](int from, int to) {
            const Object moved = document.objects[static_cast<std::size_t>(from)];
            document.objects.erase(document.objects.begin() + from);
            document.objects.insert(document.objects.begin() + to, moved);
            ShowDocument();
        });
    }

    QListWidget& list() { return *panel.objectList; }
    QWidget* viewport() { return panel.objectList->viewport(); }

    QStringList Rows()
    {
        QStringList rows;
        for (int i = 0; i < list().count(); ++i)
            rows << list().item(i)->text();
        return rows;
    }

    QRect RowRect(int row) { return list().visualItemRect(list().item(row)); }

    // Where the style puts a checkable row's check box, swatch and text when
    // the swatch is as large as the list's icons.
    QRect StyleRect(int row, QStyle::SubElement element)
    {
        QStyleOptionViewItem option;
        option.initFrom(&list());
        option.widget = &list();
        option.rect = RowRect(row);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                          QStyleOptionViewItem::HasDisplay;
        option.decorationSize = list().iconSize();
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.text = list().item(row)->text();
        return list().style()->subElementRect(element, &option, &list());
    }
    QPoint CheckPoint(int row) { return StyleRect(row, QStyle::SE_ItemViewItemCheckIndicator).center(); }
    QPoint SwatchPoint(int row) { return StyleRect(row, QStyle::SE_ItemViewItemDecoration).center(); }
    QPoint TextPoint(int row)
    {
        const QRect text = StyleRect(row, QStyle::SE_ItemViewItemText);
        return QPoint(text.left() + 20, text.center().y());
    }
    // The delete button: the right end of the row.
    QPoint RemovePoint(int row)
    {
        const QRect rect = RowRect(row);
        return QPoint(rect.right() - rect.height() / 2, rect.center().y());
    }

    void Click(QPoint where, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(viewport(), button, {}, where);
    }
    // As the window system reports a double click: press, release, the
    // double click in place of the second press, release.
    void DoubleClick(QPoint where)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, where);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, where);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, where);
    }
    // The right button on a row: the press and release, then the context
    // menu event the window system sends after them.
    void RightClick(int row)
    {
        const QPoint where = TextPoint(row);
        Click(where, Qt::RightButton);
        QContextMenuEvent event(QContextMenuEvent::Mouse, where, viewport()->mapToGlobal(where));
        QCoreApplication::sendEvent(viewport(), &event);
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    void Type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text)); }
    // The current row chosen with the arrows, from the first row.
    void GoTo(int row)
    {
        Key(Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            Key(Qt::Key_Down);
        ASSERT_EQ(list().currentRow(), row);
    }
    // The editor commits Entrée after the key has been handled.
    static void Settle() { QCoreApplication::processEvents(); }

    QAction* MenuAction(const char* caption)
    {
        for (QAction* action : panel.objectMenu->actions())
            if (QString(action->text()).remove(u'&') == QString::fromUtf8(caption))
                return action;
        return nullptr;
    }
    // A left click on the item of the open menu.
    void ChooseFromMenu(const char* caption)
    {
        ASSERT_TRUE(panel.objectMenu->isVisible());
        QAction* action = MenuAction(caption);
        ASSERT_NE(action, nullptr) << caption;
        // The offscreen platform makes the shown popup the active window, and
        // gives the activation to no one when it closes; a desktop leaves it
        // with the panel, where the keys go once the menu has closed.
        QCoreApplication::processEvents();
        QTest::mouseClick(panel.objectMenu, Qt::LeftButton, {}, panel.objectMenu->actionGeometry(action).center());
        panel.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    }
};

// "Épaisseur" in a row's menu: the width the curve has is checked, and
// another one is asked for; the one it has already asks nothing.
TEST_F(ObjectsPanelTest, TheRowMenuAsksForAnotherLineWidth)
{
    RightClick(1);
    ASSERT_TRUE(panel.objectMenu->isVisible());
    EXPECT_TRUE(panel.widthActions[0]->isChecked());
    EXPECT_FALSE(panel.widthActions[2]->isChecked());
    // The submenu opened from its item, then its "3 px" clicked.
    QCoreApplication::processEvents();
    QAction* widthItem = panel.widthMenu->menuAction();
    QTest::mouseClick(panel.objectMenu, Qt::LeftButton, {}, panel.objectMenu->actionGeometry(widthItem).center());
    QTRY_VERIFY(panel.widthMenu->isVisible());
    QTest::mouseClick(panel.widthMenu, Qt::LeftButton, {},
                      panel.widthMenu->actionGeometry(panel.widthActions[2]).center());
    EXPECT_EQ(requests.Lines(), QStringList({"width 1 3"}));

    RightClick(1);
    QCoreApplication::processEvents();
    panel.widthActions[0]->trigger();  // the width it has: 1 px
    EXPECT_EQ(requests.Lines(), QStringList({"width 1 3"}));
    panel.objectMenu->hide();
}

TEST_F(ObjectsPanelTest, RowsShowTheTextsAndWhichCurvesAreDrawn)
{
    EXPECT_EQ(Rows(), QStringList({"x = COS(T) ; y = SIN(T)", "y = X^2-5", "y = SIN(X)"}));
    EXPECT_EQ(list().item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list().item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(list().item(2)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(panel.hintLabel->isVisible());
}

TEST_F(ObjectsPanelTest, SwatchesShowTheirOwnColourOrTheCycleColourOfTheirKind)
{
    // The selected row too: its swatch is not tinted by the selection.
    Click(TextPoint(1));
    ASSERT_EQ(list().currentRow(), 1);
    const QImage picture = panel.grab().toImage();
    const struct {
        int row;
        QColor colour;
    } cases[] = {
        {0, QColor(255, 165, 0)},  // the first pair's cycle colour
        {1, QColor(255, 0, 0)},    // its own, 0x0000FF
        {2, QColor(0, 0, 255)},    // the second equation's cycle colour
    };
    for (const auto& c : cases) {
        const QPoint where = viewport()->mapTo(&panel, SwatchPoint(c.row));
        EXPECT_EQ(picture.pixelColor(where * picture.devicePixelRatio()), c.colour) << "row " << c.row;
    }
    EXPECT_TRUE(requests.Lines().isEmpty());
}

struct ActionCase {
    const char* name;
    std::function<void(ObjectsPanelTest&)> act;
    QStringList expected;
    std::deque<std::optional<std::uint32_t>> colourAnswers = {};  // empty: the colour dialog is cancelled
    int colourDialogs = 0;                                        // how often it is opened
};

void PrintTo(const ActionCase& c, std::ostream* out) { *out << c.name; }

class ObjectsPanelAction : public ObjectsPanelTest, public ::testing::WithParamInterface<ActionCase> {};

// Each click or key asks once for its change, and the rows go on showing the
// document until it is shown again.
TEST_P(ObjectsPanelAction, AsksOnceAndChangesNoRowItself)
{
    const ActionCase& c = GetParam();
    dialogs.colourAnswers = c.colourAnswers;
    const QStringList rows = Rows();
    c.act(*this);
    Settle();
    EXPECT_EQ(requests.Lines(), c.expected);
    EXPECT_EQ(dialogs.colourRequests, c.colourDialogs);
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(list().item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list().item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(list().item(2)->checkState(), Qt::Unchecked);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ObjectsPanelAction,
    ::testing::Values(
        ActionCase{"CheckBoxOfAShownCurve", [](ObjectsPanelTest& t) { t.Click(t.CheckPoint(1)); },
                   {"visibility 1 false"}},
        ActionCase{"CheckBoxOfAHiddenCurve", [](ObjectsPanelTest& t) { t.Click(t.CheckPoint(2)); },
                   {"visibility 2 true"}},
        ActionCase{"DoubleClickOnTheCheckBox", [](ObjectsPanelTest& t) { t.DoubleClick(t.CheckPoint(0)); },
                   {"visibility 0 false"}},
        ActionCase{"SpaceOnAShownCurve",
                   [](ObjectsPanelTest& t) {
                       t.GoTo(0);
                       t.Key(Qt::Key_Space);
                   },
                   {"visibility 0 false"}},
        ActionCase{"SpaceOnAHiddenCurve",
                   [](ObjectsPanelTest& t) {
                       t.GoTo(2);
                       t.Key(Qt::Key_Space);
                   },
                   {"visibility 2 true"}},
        ActionCase{"DeleteKey",
                   [](ObjectsPanelTest& t) {
                       t.GoTo(1);
                       t.Key(Qt::Key_Delete);
                   },
                   {"remove 1"}},
        ActionCase{"DeleteButton", [](ObjectsPanelTest& t) { t.Click(t.RemovePoint(2)); }, {"remove 2"}},
        ActionCase{"SwatchWithAColourChosen", [](ObjectsPanelTest& t) { t.Click(t.SwatchPoint(2)); },
                   {"colour 2 0x123456"}, {0x123456}, 1},
        ActionCase{"SwatchWithTheDialogCancelled", [](ObjectsPanelTest& t) { t.Click(t.SwatchPoint(0)); }, {},
                   {}, 1},
        ActionCase{"ClickOnTheText", [](ObjectsPanelTest& t) { t.Click(t.TextPoint(1)); }, {}, {0x123456}, 0},
        ActionCase{"MenuColour",
                   [](ObjectsPanelTest& t) {
                       t.RightClick(1);
                       t.ChooseFromMenu("Couleur…");
                   },
                   {"colour 1 0x00ff00"}, {0x00FF00}, 1},
        ActionCase{"MenuDefaultColour",
                   [](ObjectsPanelTest& t) {
                       t.RightClick(1);
                       t.ChooseFromMenu("Couleur par défaut");
                   },
                   {"colour 1 default"}},
        ActionCase{"MenuKeyThenItsLetter",
                   [](ObjectsPanelTest& t) {
                       t.GoTo(1);
                       t.Key(Qt::Key_Menu);
                       ASSERT_TRUE(t.panel.objectMenu->isVisible());
                       QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
                   },
                   {"colour 1 default"}},
        ActionCase{"MenuHide",
                   [](ObjectsPanelTest& t) {
                       t.RightClick(0);
                       t.ChooseFromMenu("Masquer");
                   },
                   {"visibility 0 false"}},
        ActionCase{"MenuShow",
                   [](ObjectsPanelTest& t) {
                       t.RightClick(2);
                       t.ChooseFromMenu("Afficher");
                   },
                   {"visibility 2 true"}},
        ActionCase{"MenuRemove",
                   [](ObjectsPanelTest& t) {
                       t.RightClick(2);
                       t.ChooseFromMenu("Supprimer");
                   },
                   {"remove 2"}},
        ActionCase{"CtrlDown",
                   [](ObjectsPanelTest& t) {
                       t.GoTo(0);
                       t.Key(Qt::Key_Down, Qt::ControlModifier);
                   },
                   {"move 0 1"}},
        ActionCase{"CtrlUp",
                   [](ObjectsPanelTest& t) {
                       t.GoTo(2);
                       t.Key(Qt::Key_Up, Qt::ControlModifier);
                   },
                   {"move 2 1"}},
        ActionCase{"CtrlUpOnTheFirstRow",
                   [](ObjectsPanelTest& t) {
                       t.GoTo(0);
                       t.Key(Qt::Key_Up, Qt::ControlModifier);
                       EXPECT_EQ(t.list().currentRow(), 0);
                   },
                   {}},
        ActionCase{"CtrlDownOnTheLastRow",
                   [](ObjectsPanelTest& t) {
                       t.GoTo(2);
                       t.Key(Qt::Key_Down, Qt::ControlModifier);
                       EXPECT_EQ(t.list().currentRow(), 2);
                   },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectsPanelTest, TheMenuOffersWhatTheRowAllows)
{
    const auto captions = [this] {
        QStringList texts;
        for (QAction* action : panel.objectMenu->actions())
            if (!action->isSeparator())
                texts << QString(action->text()).remove(u'&') + (action->isEnabled() ? "" : " (grisé)");
        return texts;
    };
    RightClick(1);  // shown, with its own colour
    ASSERT_TRUE(panel.objectMenu->isVisible());
    EXPECT_EQ(captions(),
              QStringList({"Couleur…", "Couleur par défaut", "Masquer", "Modifier", "Épaisseur", "Supprimer"}));
    panel.objectMenu->hide();
    RightClick(2);  // hidden, in the cycle's colour
    ASSERT_TRUE(panel.objectMenu->isVisible());
    EXPECT_EQ(captions(),
              QStringList({"Couleur…", "Couleur par défaut (grisé)", "Afficher", "Modifier", "Épaisseur", "Supprimer"}));
    panel.objectMenu->hide();
    EXPECT_TRUE(requests.Lines().isEmpty());
}

struct EditCase {
    const char* name;
    int row;
    std::function<void(ObjectsPanelTest&, int row)> open;
    const char* editorText;  // what the editor starts with
    const char* typed;       // replaces it, the editor's text being selected
    QStringList expected;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class ObjectsPanelEdit : public ObjectsPanelTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ObjectsPanelEdit, EnterAsksForTheTypedTexts)
{
    const EditCase& c = GetParam();
    const QStringList rows = Rows();
    c.open(*this, c.row);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "no editor has the focus";
    EXPECT_EQ(editor->text(), QString::fromUtf8(c.editorText));
    Type(c.typed);
    Key(Qt::Key_Return);
    Settle();
    EXPECT_EQ(requests.Lines(), c.expected);
    EXPECT_EQ(QApplication::focusWidget(), &list());
    EXPECT_EQ(Rows(), rows) << "the row waits for the document to be shown again";
}

void OpenWithF2(ObjectsPanelTest& t, int row)
{
    t.GoTo(row);
    t.Key(Qt::Key_F2);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ObjectsPanelEdit,
    ::testing::Values(
        EditCase{"EquationByF2", 1, OpenWithF2, "X^2-5", "X^3+1", {"text 1 [X^3+1]"}},
        EditCase{"PairByF2", 0, OpenWithF2, "COS(T) ; SIN(T)", "2*COS(T) ; SIN(2*T)",
                 {"text 0 [2*COS(T)|SIN(2*T)]"}},
        EditCase{"PairTypedWithoutSpacesByDoubleClick", 0,
                 [](ObjectsPanelTest& t, int row) { t.DoubleClick(t.TextPoint(row)); }, "COS(T) ; SIN(T)", "T;T^2",
                 {"text 0 [T|T^2]"}},
        EditCase{"HiddenEquationFromTheMenu", 2,
                 [](ObjectsPanelTest& t, int row) {
                     t.RightClick(row);
                     t.ChooseFromMenu("Modifier");
                 },
                 "SIN(X)", "COS(X)", {"text 2 [COS(X)]"}},
        EditCase{"SameTextAgain", 1, OpenWithF2, "X^2-5", "X^2-5", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectsPanelTest, EscapeLeavesTheEditorAndAsksNothing)
{
    const QStringList rows = Rows();
    OpenWithF2(*this, 1);
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    Type("X^9");
    Key(Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(requests.Lines().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &list());
    EXPECT_EQ(Rows(), rows);
}

// The document may be shown again while the student types, for a change
// made elsewhere: what they typed stays in the editor.
TEST_F(ObjectsPanelTest, ShowingAgainKeepsWhatIsBeingTyped)
{
    OpenWithF2(*this, 1);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    Type("X^3");
    document.objects[0].visible = false;
    document.objects[1].colour = 0x00FF00;
    ShowDocument();
    EXPECT_EQ(editor->text(), QStringLiteral("X^3"));
    Key(Qt::Key_Return);
    Settle();
    EXPECT_EQ(requests.Lines(), QStringList({"text 1 [X^3]"}));
}

// The keys act on the row they leave current once the answer is shown, so
// that pressing one again goes on with the same curve or the next.
TEST_F(ObjectsPanelTest, RepeatedKeysGoOnFromTheRowLeftCurrent)
{
    AnswerRequests();
    GoTo(0);
    Key(Qt::Key_Down, Qt::ControlModifier);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Rows(), QStringList({"y = X^2-5", "y = SIN(X)", "x = COS(T) ; y = SIN(T)"}));
    EXPECT_EQ(list().currentRow(), 2) << "the pair moved down twice";
    Key(Qt::Key_Delete);
    EXPECT_EQ(Rows(), QStringList({"y = X^2-5", "y = SIN(X)"}));
    EXPECT_EQ(list().currentRow(), 1);
    Key(Qt::Key_Space);
    EXPECT_EQ(list().item(1)->checkState(), Qt::Checked);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Delete);
    EXPECT_EQ(list().count(), 0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(requests.Lines(), QStringList({"visibility 1 true", "remove 2", "remove 1", "remove 0", "move 0 1",
                                             "move 1 2"}));
    EXPECT_TRUE(panel.hintLabel->isVisible());
}

TEST_F(ObjectsPanelTest, ADoubleClickOnTheDeleteButtonDeletesOneCurve)
{
    AnswerRequests();
    DoubleClick(RemovePoint(0));
    EXPECT_EQ(Rows(), QStringList({"y = X^2-5", "y = SIN(X)"}));
    EXPECT_EQ(requests.Lines(), QStringList({"remove 0"}));
}

// A real drag cannot be made on the offscreen platform (its drag ends at
// once, dropping nothing); the list's own move of the dropped row, which its
// drop makes, stands for it.
TEST_F(ObjectsPanelTest, ADroppedRowIsAskedForAndPutBackWhenRefused)
{
    GoTo(0);
    ASSERT_TRUE(list().model()->moveRow(QModelIndex(), 0, QModelIndex(), 3));
    EXPECT_EQ(requests.Lines(), QStringList({"move 0 2"}));
    ShowDocument();  // refused: the document is as it was
    EXPECT_EQ(Rows(), QStringList({"x = COS(T) ; y = SIN(T)", "y = X^2-5", "y = SIN(X)"}));
    EXPECT_EQ(list().currentRow(), 0) << "back with the curve";
}

TEST_F(ObjectsPanelTest, ADroppedRowIsShownWhereTheDocumentPutsIt)
{
    AnswerRequests();
    GoTo(2);
    ASSERT_TRUE(list().model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
    EXPECT_EQ(requests.Lines(), QStringList({"move 2 0"}));
    EXPECT_EQ(Rows(), QStringList({"y = SIN(X)", "x = COS(T) ; y = SIN(T)", "y = X^2-5"}));
    EXPECT_EQ(list().item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list().currentRow(), 0);
}

TEST_F(ObjectsPanelTest, ShowingAgainAsksNothingAndKeepsTheCurrentRow)
{
    GoTo(2);
    const Document full = document;
    document.objects[2].visible = true;
    document.objects[0].colour = 0x123456;
    ShowDocument();
    EXPECT_EQ(list().currentRow(), 2);
    EXPECT_EQ(list().item(2)->checkState(), Qt::Checked);
    document.objects.resize(2);
    ShowDocument();
    EXPECT_EQ(list().currentRow(), 1) << "the last row, when fewer remain";
    document = full;
    std::swap(document.objects[0], document.objects[2]);
    ShowDocument();
    EXPECT_EQ(Rows(), QStringList({"y = SIN(X)", "y = X^2-5", "x = COS(T) ; y = SIN(T)"}));
    EXPECT_EQ(list().currentRow(), 1);
    panel.Show(Document{}, CycleColour);
    EXPECT_EQ(list().count(), 0);
    EXPECT_TRUE(requests.Lines().isEmpty());
}

TEST_F(ObjectsPanelTest, AnEmptyDocumentShowsAHintAndTheKeysAskNothing)
{
    panel.Show(Document{}, CycleColour);
    EXPECT_EQ(list().count(), 0);
    EXPECT_TRUE(panel.hintLabel->isVisible());
    EXPECT_FALSE(panel.hintLabel->text().isEmpty());
    for (int key : {Qt::Key_Space, Qt::Key_Delete, Qt::Key_F2, Qt::Key_Menu})
        Key(key);
    Key(Qt::Key_Down, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(requests.Lines().isEmpty());
    EXPECT_FALSE(panel.objectMenu->isVisible());
    ShowDocument();
    EXPECT_FALSE(panel.hintLabel->isVisible());
}

}  // namespace
