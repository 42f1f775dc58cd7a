// Parameters in the whole program: declared from the "Objets" panel or from
// the offer after a refused curve, moved by real mouse drags and keys, typed
// exactly, animated by a clock the test holds, saved in the document, undone,
// deleted with the curves that read them, and read by the tools.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <cstring>

#include "WholeProgram.h"
#include "algebra/CalculationZoneWindow.h"
#include "app/Startup.h"
#include "document/qt/DocumentFile.h"
#include "platform/Locale.h"
#include "platform/NumberReaders.h"
#include "platform/ProcessState.h"
#include "support/RecordingDialogs.h"
#include "tools/SolverWindow.h"
#include "tools/TangentWindow.h"
#include "workspace/CurveLists.h"
#include "workspace/GraphWindow.h"
#include "workspace/MainWindow.h"
#include "workspace/ObjectsPanel.h"
#include "workspace/ParameterRow.h"

namespace {

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// Where the curve of `colour` lies on the picture, pixel by pixel.
QList<QPoint> PixelsOf(const GraphImage& image, std::uint32_t colour)
{
    QList<QPoint> pixels;
    for (int r = 0; r < image.Height(); ++r)
        for (int c = 0; c < image.Width(); ++c)
            if (image.Pixel(c, r) == colour)
                pixels << QPoint(c, r);
    return pixels;
}

class ParametersWork : public WholeProgram {
protected:
    ObjectsPanel& panel() { return *main().objectsPanel; }
    ParameterRow& row(std::size_t index)
    {
        EXPECT_LT(index, panel().parameterRows.size());
        return *panel().parameterRows.at(index);
    }
    std::vector<ParameterSettings> Parameters() { return forms().angleUnits.Parameters(); }

    // Replaces a box's text as the student does, and confirms with Entrée.
    void TypeInto(QLineEdit* box, const QString& text)
    {
        QWidget* focus = FocusOn(box);
        ASSERT_EQ(focus, box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        Settle();
    }
    void NewParameter()
    {
        QTest::mouseClick(panel().newParameterButton, Qt::LeftButton);
        Settle();
    }
    // The centre of the slider's handle, as the style draws it.
    static QPoint HandleOf(QSlider& slider)
    {
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = slider.orientation();
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = slider.sliderPosition();
        option.sliderValue = slider.value();
        option.singleStep = slider.singleStep();
        option.pageStep = slider.pageStep();
        return slider.style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
            .center();
    }
    // A drag of the handle by dx pixels, in several moves.
    void Drag(QSlider& slider, int dx)
    {
        const QPoint start = HandleOf(slider);
        QTest::mousePress(&slider, Qt::LeftButton, {}, start);
        for (int k = 1; k <= 4; ++k)
            QTest::mouseMove(&slider, start + QPoint(dx * k / 4, 0));
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, start + QPoint(dx, 0));
        Settle();
    }

};

// A curve with a name nobody declared is refused exactly as before, with its
// message; the panel then offers the name, and one click declares it and
// enters the curve, one undo step.
TEST_F(ParametersWork, AnUndeclaredNameIsRefusedThenOfferedAndOneClickEntersTheCurve)
{
    TypeEquation("X+Q");  // a word that was always refused
    ASSERT_EQ(dialogs.Texts(ShownDialog::Error).size(), 1);
    const QString refusal = dialogs.Texts(ShownDialog::Error)[0];

    TypeEquation("A*X^2");
    ASSERT_EQ(dialogs.Texts(ShownDialog::Error).size(), 2);
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error)[1], refusal) << "the same message as for any unknown word";
    EXPECT_TRUE(Items(*main().equationList).isEmpty());
    ASSERT_TRUE(panel().offerFrame->isVisible());
    EXPECT_EQ(panel().offerButton->text(), QStringLiteral("Créer le paramètre A"));

    const int steps = main().undoStack->count();
    QTest::mouseClick(panel().offerButton, Qt::LeftButton);
    Settle();
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error).size(), 2) << "no message the second time";
    EXPECT_EQ(Items(*main().equationList), QStringList{"A*X^2"});
    ASSERT_EQ(Parameters().size(), 1);
    EXPECT_EQ(Parameters()[0].name, "A");
    EXPECT_EQ(Parameters()[0].value, 1);
    EXPECT_FALSE(panel().offerFrame->isVisible());
    EXPECT_EQ(main().undoStack->count(), steps + 1);

    main().undoStack->undo();
    Settle();
    EXPECT_TRUE(Items(*main().equationList).isEmpty());
    EXPECT_TRUE(Parameters().empty());
    EXPECT_EQ(dialogs.Texts(ShownDialog::Error).size(), 2) << "the undo draws nothing that fails";
    main().undoStack->redo();
    Settle();
    EXPECT_EQ(Items(*main().equationList), QStringList{"A*X^2"});
    EXPECT_EQ(Parameters().size(), 1);
}

// The same offer for the parametric bar.
TEST_F(ParametersWork, ThePairBarOffersTheNameToo)
{
    TypePair("R*COS(T)", "R*SIN(T)");
    Settle();
    ASSERT_FALSE(dialogs.Texts(ShownDialog::Error).empty());
    ASSERT_TRUE(panel().offerFrame->isVisible());
    QTest::mouseClick(panel().offerButton, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Items(*main().xList), QStringList{"R*COS(T)"});
    EXPECT_EQ(Items(*main().yList), QStringList{"R*SIN(T)"});
    ASSERT_EQ(Parameters().size(), 1);
    EXPECT_EQ(Parameters()[0].name, "R");
}

// What the student types in a row: a name checked as the engine reads names,
// an exact value with the student's separator, bounds and a step; each
// refusal is said in the row, and nothing changes.
TEST_F(ParametersWork, TypedNamesValuesAndBoundsAreCheckedWhereTheyAreTyped)
{
    SetDecimalSeparator(',');
    NewParameter();
    ASSERT_EQ(Parameters().size(), 1);
    EXPECT_EQ(Parameters()[0].name, "A");
    TypeEquation("A*X");
    ASSERT_EQ(Items(*main().equationList), QStringList{"A*X"});

    struct Refusal {
        QLineEdit* ParameterRow::*box;
        const char* typed;
        const char* said;
    };
    const Refusal refusals[] = {
        {&ParameterRow::nameBox, "X", "variable des courbes"},
        {&ParameterRow::nameBox, "cos", "mot des expressions"},
        {&ParameterRow::nameBox, "2b", "commence par une lettre"},
        {&ParameterRow::valueBox, "abc", "n'est pas un nombre"},
        {&ParameterRow::valueBox, "1.5", "n'est pas un nombre"},  // the separator is the comma
        {&ParameterRow::minimumBox, "9", "inférieur au maximum"},
        {&ParameterRow::stepBox, "0", "strictement positif"},
        {&ParameterRow::stepBox, "20", "ne doit pas dépasser"},
    };
    const ParameterSettings before = Parameters()[0];
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.typed);
        QLineEdit* box = row(0).*refusal.box;
        const QString shown = box->text();
        TypeInto(box, QString::fromUtf8(refusal.typed));
        EXPECT_TRUE(row(0).messageLabel->isVisible());
        EXPECT_TRUE(row(0).messageLabel->text().contains(QString::fromUtf8(refusal.said)))
            << row(0).messageLabel->text().toStdString();
        EXPECT_EQ(Parameters()[0], before);
        // The refused text stays for the student to mend; mended, the
        // message goes.
        EXPECT_EQ(box->text(), QString::fromUtf8(refusal.typed));
        TypeInto(box, shown);
        EXPECT_FALSE(row(0).messageLabel->isVisible());
    }

    // The value exactly as typed, which the slider follows.
    TypeInto(row(0).valueBox, QStringLiteral("-1,37"));
    EXPECT_TRUE(SameBits(Parameters()[0].value, ReadPlainNumber("-1.37")));
    EXPECT_FALSE(row(0).messageLabel->isVisible());
    EXPECT_EQ(row(0).valueSlider->value(), 36) << "(-1.37 + 5) / 0.1 = 36.3 steps";
    // Past a bound, the bound goes with it.
    TypeInto(row(0).valueBox, QStringLiteral("12,5"));
    EXPECT_EQ(Parameters()[0].value, 12.5L);
    EXPECT_EQ(Parameters()[0].maximum, 12.5L);
    EXPECT_EQ(row(0).valueSlider->value(), row(0).valueSlider->maximum());

    // A new name is the name everywhere: the curve reads it.
    TypeInto(row(0).nameBox, QStringLiteral("k"));
    EXPECT_EQ(Parameters()[0].name, "k");
    EXPECT_EQ(Items(*main().equationList), QStringList{"k*X"});
    // E may be a parameter; PI may not.
    NewParameter();
    TypeInto(row(1).nameBox, QStringLiteral("PI"));
    EXPECT_TRUE(row(1).messageLabel->text().contains(QStringLiteral("PI est la constante")));
    EXPECT_EQ(Parameters()[1].name, "A") << "the first free name";
}

// A real drag of the slider moves the value by whole steps and the graph
// follows: the curve drawn with the parameter lies exactly where the curve
// written with the same number lies. The drag is one undo step.
TEST_F(ParametersWork, ADragMovesTheCurveAndIsOneUndoStep)
{
    NewParameter();
    TypeEquation("A*X^2-3");
    ASSERT_EQ(Items(*main().equationList), QStringList{"A*X^2-3"});
    const std::uint32_t colour = main().LookOf(document::ObjectKind::Equation, 0).colour;
    const QList<QPoint> atOne = PixelsOf(forms().graph->Image, colour);
    ASSERT_FALSE(atOne.isEmpty());

    QSlider& slider = *row(0).valueSlider;
    const int steps = main().undoStack->count();
    Drag(slider, -slider.width() / 4);
    const long double moved = Parameters()[0].value;
    EXPECT_LT(moved, 1);
    EXPECT_EQ(main().undoStack->count(), steps + 1) << "one step for the whole drag";
    const QList<QPoint> atMoved = PixelsOf(forms().graph->Image, colour);
    EXPECT_NE(atMoved, atOne);
    // The slider's value is a whole number of steps from -5, the decimal
    // the student reads: the same text gives the same picture.
    const QString shown = row(0).valueBox->text();
    EXPECT_TRUE(SameBits(moved, ReadPlainNumber(shown.toStdString()))) << shown.toStdString();
    EXPECT_TRUE(SameBits(moved, ReadPlainNumber(QString::number(static_cast<double>(moved), 'f', 1).toStdString())));

    // The curve written with the literal, alone on the graph, is drawn on
    // the very same pixels.
    TypeEquation(("(" + shown + ")*X^2-3").toUtf8().constData());
    const std::uint32_t literalColour = main().LookOf(document::ObjectKind::Equation, 1).colour;
    emit panel().visibilityChangeRequested(0, false);
    Settle();
    EXPECT_EQ(PixelsOf(forms().graph->Image, literalColour), atMoved);
    emit panel().visibilityChangeRequested(0, true);
    Settle();

    // Undo: the value before the drag, and the picture with it.
    main().undoStack->undo();  // the literal curve
    main().undoStack->undo();  // shown again
    main().undoStack->undo();  // hidden
    main().undoStack->undo();  // the drag
    Settle();
    EXPECT_EQ(Parameters()[0].value, 1);
    EXPECT_EQ(PixelsOf(forms().graph->Image, colour), atOne);

    // A key on the slider: one step, one undo step.
    FocusOn(&slider);
    QTest::keyClick(&slider, Qt::Key_Right);
    Settle();
    EXPECT_TRUE(SameBits(Parameters()[0].value, ReadPlainNumber("1.1")));
    EXPECT_EQ(row(0).valueBox->text(), QStringLiteral("1.1"));
    // Every step is a position: 10 / 0.1 is not quite 100 in binary, and
    // 4.9 must not be lost before the maximum.
    QTest::keyClick(&slider, Qt::Key_End);
    Settle();
    EXPECT_EQ(Parameters()[0].value, 5);
    QTest::keyClick(&slider, Qt::Key_Left);
    Settle();
    EXPECT_TRUE(SameBits(Parameters()[0].value, ReadPlainNumber("4.9")));
    // Bounds the step does not divide: the last step, then the maximum.
    TypeInto(row(0).stepBox, QStringLiteral("0.3"));
    FocusOn(&slider);
    QTest::keyClick(&slider, Qt::Key_End);
    QTest::keyClick(&slider, Qt::Key_Left);
    Settle();
    EXPECT_TRUE(SameBits(Parameters()[0].value, ReadPlainNumber("4.9"))) << "-5 + 33 x 0.3";
    QTest::keyClick(&slider, Qt::Key_Right);
    Settle();
    EXPECT_EQ(Parameters()[0].value, 5);
}

// The animation runs by the clock: at each frame the value is where the time
// says, back and forth between the bounds, on the step; the button stops it.
TEST_F(ParametersWork, AnAnimationFollowsTheClockAndStops)
{
    NewParameter();
    TypeEquation("A*X");
    std::int64_t now = 1000;
    row(0).SetClock([&now] { return now; });
    TypeInto(row(0).valueBox, QStringLiteral("-5"));

    QTest::mouseClick(row(0).playButton, Qt::LeftButton);
    EXPECT_TRUE(row(0).Animating());
    EXPECT_EQ(row(0).playButton->text(), QStringLiteral("❚❚"));
    // A pass from -5 to 5 takes 4 s at the normal speed.
    const auto frameAt = [&](std::int64_t advance) {
        now += advance;
        QTest::qWait(40);  // a frame's timer
        return Parameters()[0].value;
    };
    EXPECT_TRUE(SameBits(frameAt(1000), ReadPlainNumber("-2.5")));
    EXPECT_TRUE(SameBits(frameAt(1000), ReadPlainNumber("0")));
    EXPECT_TRUE(SameBits(frameAt(2000), ReadPlainNumber("5")));
    EXPECT_TRUE(SameBits(frameAt(1000), ReadPlainNumber("2.5"))) << "on its way back";
    // The program still takes keys and commands meanwhile.
    TypeEquation("X-1");
    EXPECT_EQ(Items(*main().equationList).size(), 2);
    EXPECT_TRUE(row(0).Animating());
    // New bounds while it runs: it goes on between them.
    TypeInto(row(0).maximumBox, QStringLiteral("1"));
    EXPECT_TRUE(row(0).Animating());
    for (std::int64_t advance : {300, 700, 1100, 1900}) {
        const long double value = frameAt(advance);
        EXPECT_LE(value, 1);
        EXPECT_GE(value, -5);
    }

    QTest::mouseClick(row(0).playButton, Qt::LeftButton);
    EXPECT_FALSE(row(0).Animating());
    EXPECT_EQ(row(0).playButton->text(), QStringLiteral("▶"));
    const long double stopped = Parameters()[0].value;
    EXPECT_EQ(frameAt(1000), stopped);
}

// Saved in the document, exactly; opened again with its curve.
TEST_F(ParametersWork, ParametersAreSavedAndOpenedExactly)
{
    QTemporaryDir folder;
    NewParameter();
    TypeInto(row(0).valueBox, QStringLiteral("0.1"));
    TypeInto(row(0).stepBox, QStringLiteral("0.01"));
    TypeEquation("A*SIN(X)");
    const QString file = folder.filePath(QStringLiteral("famille.courbix"));
    main().WriteDocumentFile(file);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.contains("\"version\": 2")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"kind\": \"parameter\""));

    // Another value and curve, then the file again.
    TypeInto(row(0).valueBox, QStringLiteral("3"));
    TypeEquation("X");
    ASSERT_TRUE(main().OpenDocumentFile(file));
    Settle();
    ASSERT_EQ(Parameters().size(), 1);
    EXPECT_TRUE(SameBits(Parameters()[0].value, ReadPlainNumber("0.1")));
    EXPECT_TRUE(SameBits(Parameters()[0].step, ReadPlainNumber("0.01")));
    EXPECT_EQ(Items(*main().equationList), QStringList{"A*SIN(X)"});
    EXPECT_EQ(row(0).valueBox->text(), QStringLiteral("0.1"));
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Error).empty());
}

// A document edited by hand: a slider that cannot move gets a new
// parameter's, a value past its bounds widens them, a name that cannot be a
// parameter (or is there twice) is left out; the curves that read the kept
// ones draw.
TEST_F(ParametersWork, ADocumentEditedByHandKeepsWhatCanBeDeclared)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("main.courbix"));
    QFile edited(file);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write(R"({"format": "courbix-document", "version": 2,
        "view": {"tStart": "0", "tEnd": "6", "tStep": "0.1"},
        "objects": [
            {"kind": "equation", "text": "A*X+B"},
            {"kind": "parameter", "name": "A", "value": "2", "minimum": "3", "maximum": "1", "step": "0.5"},
            {"kind": "parameter", "name": "B", "value": "9", "minimum": "0", "maximum": "4", "step": "1"},
            {"kind": "parameter", "name": "a", "value": "7", "minimum": "0", "maximum": "10", "step": "1"},
            {"kind": "parameter", "name": "SIN", "value": "1", "minimum": "0", "maximum": "2", "step": "1"}
        ]})");
    edited.close();
    ASSERT_TRUE(main().OpenDocumentFile(file));
    Settle();
    const std::vector<ParameterSettings> expected = {{"A", 2, -5, 5, 0.1L}, {"B", 9, 0, 9, 1}};
    EXPECT_EQ(Parameters(), expected);
    EXPECT_EQ(Items(*main().equationList), QStringList{"A*X+B"});
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Error).empty());
}

// Deleting a parameter that curves read asks first; yes takes the curves
// with it (undone together), no leaves everything.
TEST_F(ParametersWork, DeletingAParameterInUseAsksAndTakesItsCurves)
{
    NewParameter();
    NewParameter();
    TypeEquation("A*X");
    TypeEquation("B+X");
    TypeEquation("X^2");

    dialogs.confirmAnswers = {DialogAnswer::No};
    QTest::mouseClick(row(0).removeButton, Qt::LeftButton);
    Settle();
    ASSERT_EQ(dialogs.Texts(ShownDialog::Confirm).size(), 1);
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Confirm)[0].contains(QStringLiteral("Une courbe utilise le paramètre A")));
    EXPECT_EQ(Parameters().size(), 2);
    EXPECT_EQ(Items(*main().equationList).size(), 3);

    dialogs.confirmAnswers = {DialogAnswer::Yes};
    QTest::mouseClick(row(0).removeButton, Qt::LeftButton);
    Settle();
    ASSERT_EQ(Parameters().size(), 1);
    EXPECT_EQ(Parameters()[0].name, "B");
    EXPECT_EQ(Items(*main().equationList), (QStringList{"B+X", "X^2"}));

    main().undoStack->undo();
    Settle();
    EXPECT_EQ(Parameters().size(), 2);
    EXPECT_EQ(Items(*main().equationList), (QStringList{"A*X", "B+X", "X^2"}));
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Error).empty());
}

// The tools read the parameters: the calculation zone computes with them,
// and the open solver's answer follows the slider.
TEST_F(ParametersWork, TheToolsReadTheParametersAndTheOpenSolverFollows)
{
    NewParameter();
    TypeInto(row(0).valueBox, QStringLiteral("3"));

    CalculationZoneWindow& zone = *forms().calculationZone;
    zone.show();
    TypeInto(zone.expressionBox, QStringLiteral("A*2+PI*0"));
    QTest::mouseClick(zone.calculateButton, Qt::LeftButton);
    EXPECT_EQ(zone.resultBox->text(), QStringLiteral("6"));
    zone.hide();

    TypeEquation("A*X+1");
    main().calculateYAction->trigger();
    SolverWindow& solver = *forms().solver;
    Settle();
    ASSERT_TRUE(solver.isVisible());
    TypeInto(solver.xBox, QStringLiteral("2"));
    QTest::mouseClick(solver.calculateButton, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(solver.resultLabel->text().contains(QStringLiteral("7"))) << solver.resultLabel->text().toStdString();

    // The tangent window, open beside the graph, follows too.
    TangentWindow& tangent = *forms().tangent;
    tangent.show();
    TypeInto(tangent.equationBox, QStringLiteral("A*X+1"));
    TypeInto(tangent.pointBox, QStringLiteral("2"));
    QTest::mouseClick(tangent.calculateButton, Qt::LeftButton);
    EXPECT_EQ(tangent.resultBox->text(), QStringLiteral("3.000000 * x + 1.000000"));

    TypeInto(row(0).valueBox, QStringLiteral("4"));
    EXPECT_TRUE(solver.resultLabel->text().contains(QStringLiteral("9"))) << solver.resultLabel->text().toStdString();
    EXPECT_EQ(tangent.resultBox->text(), QStringLiteral("4.000000 * x + 1.000000"));
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Error).empty());
}

}  // namespace
