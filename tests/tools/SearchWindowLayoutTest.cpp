// The intersection and root windows are laid out alike: every control in its
// cell with its text, each curve chooser framed, and the keyboard going
// through the boxes in reading order.
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "ToolWindowTestSupport.h"

namespace {

// One expected place in a window's grid. The tests list these by hand, ExpectCells compares them
// with the real layout, and the name is what a failure message shows.
struct Cell {
    const char* name;
    QWidget* widget;
    // Counted from 0 as QGridLayout does; a control that fills a single cell has spans of 1.
    int row, column, rowSpan, columnSpan;
    const char* text;  // nullptr: a box or a list, no text of its own
};

// Anything that is neither a label nor a button gives an empty string, which is why ExpectCells
// skips the text of cells whose text is nullptr.
QString TextOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return button->text();
    return QString();
}

// Checks both ways: each listed control must be in the grid at its place, and the count must
// match, so a control added to the window without a line in the list fails too.
void ExpectCells(QDialog& window, const std::vector<Cell>& cells)
{
    auto* grid = qobject_cast<QGridLayout*>(window.layout());
    // ASSERT leaves this function only; the calling test goes on with its other checks.
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->count(), static_cast<int>(cells.size()));
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.name);
        // indexOf gives -1 for a widget that is not directly in this grid, for instance one inside
        // a chooser's frame.
        const int index = grid->indexOf(c.widget);
        ASSERT_GE(index, 0);
        // Starting from -1, a value that was not filled in cannot pass for a real row or span.
        int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(rowSpan, c.rowSpan);
        EXPECT_EQ(columnSpan, c.columnSpan);
        // nullptr and "" differ: "" is compared, and so requires the result label to be empty when
        // the window opens.
        if (c.text != nullptr)
            EXPECT_EQ(TextOf(c.widget), QString::fromUtf8(c.text));
        EXPECT_EQ(c.widget->parentWidget(), &window);
    }
}

// The frame holds its caption, its list and its box, top to bottom.
void ExpectChooser(QFrame* frame, QLabel* caption, QListWidget* list, QLineEdit* box, const char* text)
{
    SCOPED_TRACE(text);
    EXPECT_EQ(frame->frameShape(), QFrame::Box);
    QLayout* layout = frame->layout();
    ASSERT_NE(layout, nullptr);
    // Must stop here on a wrong count: itemAt returns null past the end, and the lines below
    // dereference it.
    ASSERT_EQ(layout->count(), 3);
    EXPECT_EQ(layout->itemAt(0)->widget(), caption);
    EXPECT_EQ(layout->itemAt(1)->widget(), list);
    EXPECT_EQ(layout->itemAt(2)->widget(), box);
    EXPECT_EQ(caption->text(), QString::fromUtf8(text));
}

// Tab from the first list, as a student moves through the window.
std::vector<QWidget*> TabOrder(QDialog& window, QWidget* first, int steps)
{
    window.show();
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. The window has to
    // be active before the focus can be set and followed.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    // The first entry is read back from the application, not copied from the argument, so a list
    // that refused the focus shows up in the comparison.
    std::vector<QWidget*> order{QApplication::focusWidget()};
    for (int i = 0; i < steps; ++i) {
        // Sent to whichever widget holds the focus now, so every press carries on from where the
        // last one arrived.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    window.hide();
    return order;
}

TEST_F(ToolWindowTest, RootWindowLayout)
{
    RootWindow w(forms);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Racine"));
    // The frame counts as one cell across all five columns; its caption, list and box belong to
    // its own layout and are checked by ExpectChooser.
    ExpectCells(w, {{"curveFrame", w.curveFrame, 0, 0, 1, 5, nullptr},
                    {"intervalLabel", w.intervalLabel, 1, 0, 1, 1, "dans l'interval  :"},
                    {"lowBox", w.lowBox, 1, 1, 1, 1, nullptr},
                    {"intervalToLabel", w.intervalToLabel, 1, 2, 1, 1, "à"},
                    {"highBox", w.highBox, 1, 3, 1, 1, nullptr},
                    {"xAxisLabel", w.xAxisLabel, 1, 4, 1, 1, "sur X"},
                    {"hintLabel", w.hintLabel, 2, 0, 1, 5, "nombre entier s.v.p"},
                    {"resultCaptionLabel", w.resultCaptionLabel, 3, 0, 1, 3, "La première intersection trouvée est :"},
                    {"resultLabel", w.resultLabel, 3, 3, 1, 2, ""},
                    {"calculateButton", w.calculateButton, 4, 0, 1, 1, "calcul"}});
    ExpectChooser(w.curveFrame, w.curveLabel, w.curveList, w.curveBox, "première courbe");
    // A push button in a dialog is autoDefault unless told otherwise, and Enter typed in a box
    // could then press it.
    EXPECT_FALSE(w.calculateButton->autoDefault());
    // Five presses give six entries; the last is the list again, which shows that the order closes
    // on itself with no other stop.
    const std::vector<QWidget*> expected{w.curveList, w.curveBox, w.lowBox, w.highBox, w.calculateButton, w.curveList};
    EXPECT_EQ(TabOrder(w, w.curveList, 5), expected);
}

TEST_F(ToolWindowTest, IntersectionWindowLayout)
{
    IntersectionWindow w(forms);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Intersection"));
    // Six columns here: the two frames share the top row, three columns each, so the hint spans 6
    // and the result 3, against 5 and 2 in the root window.
    ExpectCells(w, {{"firstCurveFrame", w.firstCurveFrame, 0, 0, 1, 3, nullptr},
                    {"secondCurveFrame", w.secondCurveFrame, 0, 3, 1, 3, nullptr},
                    {"intervalLabel", w.intervalLabel, 1, 0, 1, 1, "dans l'interval  :"},
                    {"lowBox", w.lowBox, 1, 1, 1, 1, nullptr},
                    {"intervalToLabel", w.intervalToLabel, 1, 2, 1, 1, "à"},
                    {"highBox", w.highBox, 1, 3, 1, 1, nullptr},
                    {"xAxisLabel", w.xAxisLabel, 1, 4, 1, 1, "sur X"},
                    {"hintLabel", w.hintLabel, 2, 0, 1, 6, "nombre entier s.v.p"},
                    {"resultCaptionLabel", w.resultCaptionLabel, 3, 0, 1, 3, "La première intersection trouvée est :"},
                    {"resultLabel", w.resultLabel, 3, 3, 1, 3, ""},
                    {"calculateButton", w.calculateButton, 4, 0, 1, 1, "calcul"}});
    ExpectChooser(w.firstCurveFrame, w.firstCurveLabel, w.firstCurveList, w.firstCurveBox, "première courbe");
    ExpectChooser(w.secondCurveFrame, w.secondCurveLabel, w.secondCurveList, w.secondCurveBox, "deuxième courbe");
    EXPECT_FALSE(w.calculateButton->autoDefault());
    // The first chooser is gone through completely before the second, then the interval. Seven
    // presses give eight entries, ending back at the start.
    const std::vector<QWidget*> expected{w.firstCurveList, w.firstCurveBox, w.secondCurveList, w.secondCurveBox,
                                         w.lowBox,   w.highBox, w.calculateButton, w.firstCurveList};
    EXPECT_EQ(TabOrder(w, w.firstCurveList, 7), expected);
}

} // namespace
