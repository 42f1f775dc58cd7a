// Every box of every window that reacts to a key, reached the way a student
// reaches it: the window up, the box clicked into, the text typed and Enter
// pressed (the main Enter and the keypad one) on whatever widget holds the
// focus then. A handler that watches the wrong widget passes a test that calls
// it directly and fails here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "algebra/QuadraticStudyWindow.h"
#include "algebra/HexDecimalWindow.h"
#include "algebra/TwoEquationSystemWindow.h"
#include "algebra/BinaryDecimalWindow.h"
#include "algebra/BinaryHexWindow.h"
#include "algebra/ThreeEquationSystemWindow.h"
#include "algebra/FourEquationSystemWindow.h"
#include "algebra/CalculationZoneWindow.h"
#include "app/Startup.h"
#include "platform/Locale.h"
#include "support/RecordingDialogs.h"
#include "tools/RootWindow.h"
#include "tools/StringGrid.h"
#include "tools/IntegralWindow.h"
#include "tools/IntersectionWindow.h"
#include "tools/DerivativeWindow.h"
#include "tools/TableOfValuesWindow.h"
#include "tools/TangentWindow.h"
#include "workspace/CurveLists.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Viewport.h"
#include "workspace/GraphWindow.h"
#include "workspace/DeletionDialog.h"
#include "workspace/AboutDialog.h"

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct KeyCase {
    const char* name;
    std::function<QWidget*(Forms&)> window;
    std::function<QWidget*(Forms&)> box;
    std::function<void(Forms&)> prepare;  // other boxes the case needs filled
    const char* typed;
    // What must hold once the key is in; the window's own visibility is
    // checked apart (stillOpen).
    std::function<void(Forms&, const RecordingDialogs&)> check;
    bool stillOpen = true;
    Qt::Key key = Qt::Key_Return;  // Return also means: and the keypad's Enter
};

void NoMessage(Forms&, const RecordingDialogs& dialogs)
{
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text.toStdString();
}

// What a window showed before the student typed a text that is not a number:
// the refusal must leave it as it was.
QStringList gShownBefore;
long double gXMinimumBefore = 0.0L;

QStringList FloatRefusalReport(const char* typed)
{
    return {QStringLiteral("'%1' n'est pas une valeur flottante correcte.").arg(QString::fromUtf8(typed))};
}

QString IntegerRefusal(const char* typed)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(QString::fromUtf8(typed));
}

QStringList TwoEquationsResults(Forms& f) { return {f.Sys1->Label10->text(), f.Sys1->Label11->text()}; }

const KeyCase kCases[] = {
    {"MainEquationBox", [](Forms& f) -> QWidget* { return f.MainForm; },
     [](Forms& f) -> QWidget* { return f.MainForm->Liste_equation; }, nullptr, "x^2",
     [](Forms& f, const RecordingDialogs&) {
         ASSERT_EQ(f.MainForm->Liste_equation->count(), 1);
         EXPECT_EQ(f.MainForm->Liste_equation->itemText(0), QStringLiteral("X^2"));
     }},
    {"TableEquationBox", [](Forms& f) -> QWidget* { return f.tab_val; },
     [](Forms& f) -> QWidget* { return f.tab_val->liste_equa; }, nullptr, "x^2-3",
     [](Forms& f, const RecordingDialogs&) {
         ASSERT_EQ(f.tab_val->liste_equa->count(), 1);
         EXPECT_EQ(f.tab_val->liste_equa->itemText(0), QStringLiteral("x^2-3"));
         EXPECT_EQ(f.tab_val->StringGrid1->Cells(1, 1), QStringLiteral("-3"));
         EXPECT_EQ(f.tab_val->StringGrid1->Cells(1, 3), QStringLiteral("1"));
     }},
    {"TableStepBox", [](Forms& f) -> QWidget* { return f.tab_val; },
     [](Forms& f) -> QWidget* { return f.tab_val->Edit4; }, nullptr, "0",
     [](Forms& f, const RecordingDialogs& dialogs) {
         EXPECT_EQ(dialogs.Texts(ShownDialog::Warning),
                   QStringList{QStringLiteral("Ce nombre doit être supérieur à zéro.")});
         EXPECT_TRUE(f.tab_val->Edit4->text().isEmpty());
     }},
    {"PanelXMinimum", [](Forms& f) -> QWidget* { return f.Page_dimension; },
     [](Forms& f) -> QWidget* { return f.Page_dimension->Edit1; }, nullptr, "-5",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.XMin, -5.0L); }},
    {"PanelXMaximum", [](Forms& f) -> QWidget* { return f.Page_dimension; },
     [](Forms& f) -> QWidget* { return f.Page_dimension->Edit2; }, nullptr, "7",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.XMax, 7.0L); }},
    {"PanelXGraduation", [](Forms& f) -> QWidget* { return f.Page_dimension; },
     [](Forms& f) -> QWidget* { return f.Page_dimension->Edit3; }, nullptr, "2",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.XGraduation, 2.0); }},
    {"PanelYMinimum", [](Forms& f) -> QWidget* { return f.Page_dimension; },
     [](Forms& f) -> QWidget* { return f.Page_dimension->Edit4; }, nullptr, "-3",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.YMin, -3.0L); }},
    {"PanelYMaximum", [](Forms& f) -> QWidget* { return f.Page_dimension; },
     [](Forms& f) -> QWidget* { return f.Page_dimension->Edit5; }, nullptr, "4",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.YMax, 4.0L); }},
    {"PanelYGraduation", [](Forms& f) -> QWidget* { return f.Page_dimension; },
     [](Forms& f) -> QWidget* { return f.Page_dimension->Edit6; }, nullptr, "0.5",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.YGraduation, 0.5); }},
    {"PanelTStart", [](Forms& f) -> QWidget* { return f.Page_dimension; },
     [](Forms& f) -> QWidget* { return f.Page_dimension->Edit9; }, nullptr, "1",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.TStart, 1.0L); }},
    {"PanelTEnd", [](Forms& f) -> QWidget* { return f.Page_dimension; },
     [](Forms& f) -> QWidget* { return f.Page_dimension->Edit10; }, nullptr, "3",
     [](Forms&, const RecordingDialogs&) { EXPECT_EQ(Viewport.TEnd, 3.0L); }},
    {"PanelStepTakesNoEnter", [](Forms& f) -> QWidget* { return f.Page_dimension; },
     [](Forms& f) -> QWidget* { return f.Page_dimension->Edit11; }, nullptr, "0.5",
     [](Forms&, const RecordingDialogs&) { EXPECT_NE(Viewport.TStep, 0.5L); }},
    {"DerivativeEnterPressesCalculer", [](Forms& f) -> QWidget* { return f.Nb_dev; },
     [](Forms& f) -> QWidget* { return f.Nb_dev->pointx; },
     [](Forms& f) { f.Nb_dev->enter->setText(QStringLiteral("x^2")); }, "3",
     [](Forms& f, const RecordingDialogs&) { EXPECT_EQ(f.Nb_dev->Result->text(), QStringLiteral("6")); }},
    {"IntegralEnterPressesCalcule", [](Forms& f) -> QWidget* { return f.integrateur; },
     [](Forms& f) -> QWidget* { return f.integrateur->PointHaut; },
     [](Forms& f) {
         f.integrateur->Equation->setText(QStringLiteral("2"));
         f.integrateur->PointBas->setText(QStringLiteral("0"));
     },
     "3", [](Forms& f, const RecordingDialogs&) { EXPECT_TRUE(f.integrateur->Resultat->text().startsWith('6')); }},
    {"TangentEnterDoesNothing", [](Forms& f) -> QWidget* { return f.tangente; },
     [](Forms& f) -> QWidget* { return f.tangente->pointx; },
     [](Forms& f) { f.tangente->equation->setText(QStringLiteral("X^2")); }, "1",
     [](Forms& f, const RecordingDialogs&) { EXPECT_TRUE(f.tangente->result->text().isEmpty()); }},
    {"IntersectionEnterDoesNothing", [](Forms& f) -> QWidget* { return f.Intersection; },
     [](Forms& f) -> QWidget* { return f.Intersection->vxmaxi; }, nullptr, "1", NoMessage},
    {"RootEnterDoesNothing", [](Forms& f) -> QWidget* { return f.racine; },
     [](Forms& f) -> QWidget* { return f.racine->vxmaxi; }, nullptr, "1", NoMessage},
    {"QuadraticEnterKeepsTheStudyOpen", [](Forms& f) -> QWidget* { return f.etudep; },
     [](Forms& f) -> QWidget* { return f.etudep->valeur_A; }, nullptr, "1", NoMessage},
    {"TwoEquationsEnterDoesNotSolve", [](Forms& f) -> QWidget* { return f.Sys1; },
     [](Forms& f) -> QWidget* { return f.Sys1->A_1; }, nullptr, "1",
     [](Forms& f, const RecordingDialogs&) { EXPECT_TRUE(f.Sys1->Label10->text().isEmpty()); }},
    {"ThreeEquationsEnterDoesNotSolve", [](Forms& f) -> QWidget* { return f.sys3; },
     [](Forms& f) -> QWidget* { return f.sys3->A_1; }, nullptr, "1",
     [](Forms& f, const RecordingDialogs&) { EXPECT_TRUE(f.sys3->Label10->text().isEmpty()); }},
    {"FourEquationsEnterDoesNotSolve", [](Forms& f) -> QWidget* { return f.Sys4; },
     [](Forms& f) -> QWidget* { return f.Sys4->A_1; }, nullptr, "1",
     [](Forms& f, const RecordingDialogs&) { EXPECT_TRUE(f.Sys4->Label10->text().isEmpty()); }},
    {"DecimalToHexadecimalConvertsAsTyped", [](Forms& f) -> QWidget* { return f.hexa; },
     [](Forms& f) -> QWidget* { return f.hexa->decimal; }, nullptr, "255",
     [](Forms& f, const RecordingDialogs& dialogs) {
         EXPECT_EQ(f.hexa->Label4->text(), QStringLiteral("0000FF"));
         NoMessage(f, dialogs);
     }},
    {"DecimalToBinaryConvertsAsTyped", [](Forms& f) -> QWidget* { return f.bin; },
     [](Forms& f) -> QWidget* { return f.bin->decimal; }, nullptr, "5",
     [](Forms& f, const RecordingDialogs& dialogs) {
         EXPECT_EQ(f.bin->Label4->text(), QStringLiteral("101"));
         NoMessage(f, dialogs);
     }},
    {"BinaryToHexadecimalConvertsAsTyped", [](Forms& f) -> QWidget* { return f.binhex; },
     [](Forms& f) -> QWidget* { return f.binhex->binaire; }, nullptr, "1111",
     [](Forms& f, const RecordingDialogs& dialogs) {
         EXPECT_EQ(f.binhex->Label8->text(), QStringLiteral("00000F"));
         NoMessage(f, dialogs);
     }},
    {"CalculationZoneEnterDoesNotCalculate", [](Forms& f) -> QWidget* { return f.Zonecalcul; },
     [](Forms& f) -> QWidget* { return f.Zonecalcul->enter; }, nullptr, "1+2",
     [](Forms& f, const RecordingDialogs&) { EXPECT_TRUE(f.Zonecalcul->result->text().isEmpty()); }},
    // A text that is not wholly a number is named in the conversion message
    // and changes nothing; the converters put it where the result goes.
    {"PanelXMinimumRefusesLetters", [](Forms& f) -> QWidget* { return f.Page_dimension; },
     [](Forms& f) -> QWidget* { return f.Page_dimension->Edit1; },
     [](Forms&) { gXMinimumBefore = Viewport.XMin; }, "abc",
     [](Forms&, const RecordingDialogs& dialogs) {
         EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), FloatRefusalReport("abc"));
         EXPECT_EQ(Viewport.XMin, gXMinimumBefore);
     }},
    {"PanelXMinimumRefusesTrailingLetters", [](Forms& f) -> QWidget* { return f.Page_dimension; },
     [](Forms& f) -> QWidget* { return f.Page_dimension->Edit1; },
     [](Forms&) { gXMinimumBefore = Viewport.XMin; }, "-4x",
     [](Forms&, const RecordingDialogs& dialogs) {
         EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), FloatRefusalReport("-4x"));
         EXPECT_EQ(Viewport.XMin, gXMinimumBefore);
     }},
    {"IntegralBoundRefusesPi", [](Forms& f) -> QWidget* { return f.integrateur; },
     [](Forms& f) -> QWidget* { return f.integrateur->PointHaut; },
     [](Forms& f) {
         f.integrateur->Equation->setText(QStringLiteral("2"));
         f.integrateur->PointBas->setText(QStringLiteral("0"));
         f.integrateur->PointHaut->setText(QStringLiteral("3"));
         QTest::mouseClick(f.integrateur->BitBtn1, Qt::LeftButton);
         gShownBefore = {f.integrateur->Resultat->text()};
     },
     "pi",
     [](Forms& f, const RecordingDialogs& dialogs) {
         ASSERT_TRUE(gShownBefore.front().startsWith('6'));
         EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), FloatRefusalReport("pi"));
         EXPECT_EQ(f.integrateur->Resultat->text(), gShownBefore.front());
     }},
    {"TwoEquationsCoefficientRefusesLetters", [](Forms& f) -> QWidget* { return f.Sys1; },
     [](Forms& f) -> QWidget* { return f.Sys1->B_2; },
     [](Forms& f) {
         for (auto [box, text] : {std::pair{f.Sys1->A_1, "1"}, {f.Sys1->B_1, "1"}, {f.Sys1->C_1, "3"},
                                  {f.Sys1->A_2, "1"}, {f.Sys1->B_2, "-1"}, {f.Sys1->C_2, "1"}})
             box->setText(QString::fromUtf8(text));
         QTest::mouseClick(f.Sys1->calcul, Qt::LeftButton);
         gShownBefore = TwoEquationsResults(f);
     },
     "abc",
     [](Forms& f, const RecordingDialogs& dialogs) {
         ASSERT_FALSE(gShownBefore.join(QString()).isEmpty());
         EXPECT_TRUE(dialogs.shown.empty());  // Enter does not solve
         QTest::mouseClick(f.Sys1->calcul, Qt::LeftButton);
         EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), FloatRefusalReport("abc"));
         EXPECT_EQ(TwoEquationsResults(f), gShownBefore);
     }},
    {"HexadecimalRefusesTheLetterG", [](Forms& f) -> QWidget* { return f.hexa; },
     [](Forms& f) -> QWidget* { return f.hexa->hexa; }, nullptr, "G1",
     [](Forms& f, const RecordingDialogs& dialogs) {
         EXPECT_EQ(f.hexa->Label8->text(), IntegerRefusal("G1"));
         NoMessage(f, dialogs);
     }},
    {"BinaryRefusesTheDigitTwo", [](Forms& f) -> QWidget* { return f.bin; },
     [](Forms& f) -> QWidget* { return f.bin->binaire; }, nullptr, "10201",
     [](Forms& f, const RecordingDialogs& dialogs) {
         EXPECT_EQ(f.bin->Label8->text(), IntegerRefusal("10201"));
         NoMessage(f, dialogs);
     }},
    {"BinaryToHexadecimalRefusesTheLetterZ", [](Forms& f) -> QWidget* { return f.binhex; },
     [](Forms& f) -> QWidget* { return f.binhex->binaire; }, nullptr, "1Z",
     [](Forms& f, const RecordingDialogs& dialogs) {
         EXPECT_EQ(f.binhex->Label8->text(), IntegerRefusal("1Z"));
         NoMessage(f, dialogs);
     }},
    // The table's start, end and step recompute at every keystroke: a text
    // not (yet) a number changes nothing and is named on the line under the
    // boxes, with no box; the line empties once the text is a number again.
    {"TableStartRefusesLettersOnTheMessageLine", [](Forms& f) -> QWidget* { return f.tab_val; },
     [](Forms& f) -> QWidget* { return f.tab_val->Edit1; }, nullptr, "2x",
     [](Forms& f, const RecordingDialogs& dialogs) {
         NoMessage(f, dialogs);
         EXPECT_EQ(f.tab_val->Label6->text(), QStringLiteral("'2x' n'est pas une valeur flottante correcte"));
         // "2" was a number on the way: the table starts there.
         EXPECT_EQ(f.tab_val->StringGrid1->RowCount(), 5);
         EXPECT_EQ(f.tab_val->StringGrid1->Cells(0, 1), QStringLiteral("2"));
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
         EXPECT_TRUE(f.tab_val->Label6->text().isEmpty());
         EXPECT_EQ(f.tab_val->StringGrid1->RowCount(), 5);
     }},
    {"TableStepRefusesHalfANumber", [](Forms& f) -> QWidget* { return f.tab_val; },
     [](Forms& f) -> QWidget* { return f.tab_val->Edit4; }, nullptr, "0.5e",
     [](Forms& f, const RecordingDialogs& dialogs) {
         NoMessage(f, dialogs);
         EXPECT_EQ(f.tab_val->Label6->text(), QStringLiteral("'0.5e' n'est pas une valeur flottante correcte"));
         EXPECT_EQ(f.tab_val->StringGrid1->RowCount(), 12);  // 0 to 5 by 0.5
         EXPECT_EQ(f.tab_val->Edit4->text(), QStringLiteral("0.5e"));
     }},
    {"DerivativePointRefusedWhenEnterCalculates", [](Forms& f) -> QWidget* { return f.Nb_dev; },
     [](Forms& f) -> QWidget* { return f.Nb_dev->pointx; },
     [](Forms& f) { f.Nb_dev->enter->setText(QStringLiteral("x^2")); }, "1/2",
     [](Forms& f, const RecordingDialogs& dialogs) {
         EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), FloatRefusalReport("1/2"));
         EXPECT_EQ(dialogs.shown.size(), 1u);
         EXPECT_TRUE(f.Nb_dev->Result->text().isEmpty());
     }},
    {"CalculationZoneXRefusedByCalculer", [](Forms& f) -> QWidget* { return f.Zonecalcul; },
     [](Forms& f) -> QWidget* { return f.Zonecalcul->vx; },
     [](Forms& f) { f.Zonecalcul->enter->setText(QStringLiteral("X+1")); }, "pi",
     [](Forms& f, const RecordingDialogs& dialogs) {
         NoMessage(f, dialogs);  // typing shows nothing
         QTest::mouseClick(f.Zonecalcul->Button1, Qt::LeftButton);
         EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), FloatRefusalReport("pi"));
         EXPECT_TRUE(f.Zonecalcul->result->text().isEmpty());
     }},
    // Too large for the converter: said where the result goes, the typing kept.
    {"HexadecimalNinePlacesAreTooLarge", [](Forms& f) -> QWidget* { return f.hexa; },
     [](Forms& f) -> QWidget* { return f.hexa->hexa; }, nullptr, "100000000",
     [](Forms& f, const RecordingDialogs& dialogs) {
         EXPECT_EQ(f.hexa->Label8->text(), QStringLiteral("Ce nombre est trop grand "));
         NoMessage(f, dialogs);
     }},
    {"DecimalToHexadecimalTooLargeKeepsTheTyping", [](Forms& f) -> QWidget* { return f.hexa; },
     [](Forms& f) -> QWidget* { return f.hexa->decimal; }, nullptr, "2147483648",
     [](Forms& f, const RecordingDialogs& dialogs) {
         EXPECT_EQ(f.hexa->Label4->text(), QStringLiteral("Ce nombre est trop grand "));
         EXPECT_EQ(f.hexa->decimal->text(), QStringLiteral("2147483648"));
         NoMessage(f, dialogs);
     }},
    {"DeletionEnterDeletesNothing", [](Forms& f) -> QWidget* { return f.suppr; },
     [](Forms& f) -> QWidget* { return f.suppr; },
     [](Forms& f) {
         f.MainForm->Liste_equation->addItem(QStringLiteral("X"));
         f.suppr->close();
         f.suppr->show();
     },
     "", [](Forms& f, const RecordingDialogs&) { EXPECT_EQ(f.MainForm->Liste_equation->count(), 1); }},
    {"AboutBoxEnterPressesOk", [](Forms& f) -> QWidget* { return f.AboutBox1; },
     [](Forms& f) -> QWidget* { return f.AboutBox1; }, nullptr, "", nullptr, false},
    {"QuadraticEscapeCancels", [](Forms& f) -> QWidget* { return f.etudep; },
     [](Forms& f) -> QWidget* { return f.etudep->valeur_A; }, nullptr, "1", nullptr, false, Qt::Key_Escape},
    {"FourEquationsEscapeCancels", [](Forms& f) -> QWidget* { return f.Sys4; },
     [](Forms& f) -> QWidget* { return f.Sys4->A_1; }, nullptr, "1", nullptr, false, Qt::Key_Escape},
    {"GraphEscapeRestoresTheWindow", [](Forms& f) -> QWidget* { return f.MainForm; },
     [](Forms& f) -> QWidget* { return f.graph; }, nullptr, "",
     [](Forms& f, const RecordingDialogs&) {
         auto* document = qobject_cast<QMdiSubWindow*>(f.graph->parentWidget());
         ASSERT_NE(document, nullptr);
         EXPECT_FALSE(document->isMaximized());
     },
     true, Qt::Key_Escape},
};

struct KeyRun {
    const KeyCase* keyCase;
    bool keypad;
};

class EveryKeyHandler : public ::testing::TestWithParam<KeyRun> {
protected:
    void SetUp() override
    {
        previousSeparator_ = DecimalSeparator();
        SetDecimalSeparator('.');
        PrepareApplication(*qApp);
        app = CreateApplication(StartupOptions{.waitForSplash = false});
        Settle();
    }
    void TearDown() override
    {
        app.reset();
        Settle();
        SetDecimalSeparator(previousSeparator_);
    }

    std::unique_ptr<Application> app;
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};

private:
    char previousSeparator_ = '.';
};

TEST_P(EveryKeyHandler, TypedTextAndKeyReachTheHandler)
{
    const KeyCase& c = *GetParam().keyCase;
    Forms& forms = app->forms;
    QWidget* window = c.window(forms);
    // Modal windows are shown without their own event loop, so the test goes on.
    window->show();
    Settle();
    if (c.prepare)
        c.prepare(forms);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* box = c.box(forms);
    box->setFocus(Qt::MouseFocusReason);
    Settle();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(focus == box || box->isAncestorOf(focus) || focus->isAncestorOf(box))
        << focus->metaObject()->className();
    dialogs.shown.clear();

    if (c.typed[0] != '\0') {
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, QString::fromUtf8(c.typed));
    }
    if (GetParam().keypad)
        QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::keyClick(focus, c.key);
    Settle();

    if (c.check)
        c.check(forms, dialogs);
    EXPECT_EQ(window->isVisible(), c.stillOpen);
}

std::vector<KeyRun> AllRuns()
{
    std::vector<KeyRun> runs;
    for (const KeyCase& c : kCases) {
        runs.push_back({&c, false});
        if (c.key == Qt::Key_Return)
            runs.push_back({&c, true});
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryKeyHandler, ::testing::ValuesIn(AllRuns()),
                         [](const ::testing::TestParamInfo<KeyRun>& info) {
                             return std::string(info.param.keyCase->name) +
                                    (info.param.keypad ? "_Keypad" : "_Main");
                         });

}  // namespace
