// Hostile texts typed into every box of every analysis tool, then the tool's
// commands run. What each must show is derived from the tool's rules and from
// what the engine alone makes of the text; no unknown report may appear and
// the tool must still answer a plain question afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberReaders.h"
#include "platform/ProcessState.h"
#include "support/HostileTexts.h"
#include "support/RecordingDialogs.h"
#include "tools/RootWindow.h"
#include "tools/StringGrid.h"
#include "tools/ToolWindowTestSupport.h"
#include "tools/ToolTexts.h"
#include "tools/IntegralWindow.h"
#include "tools/IntersectionWindow.h"
#include "tools/DerivativeWindow.h"
#include "tools/TableOfValuesWindow.h"
#include "tools/TangentWindow.h"

namespace {

const QString kPrevious = QStringLiteral("précédent");

void ReportCount(const char* window, int inputs)
{
    testing::Test::RecordProperty(std::string("inputs_") + window, inputs);
    std::printf("[ sweep    ] %s: %d hostile inputs tried\n", window, inputs);
}

void PressEnter(QWidget* box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
}

// The window up and active, the box clicked into: the widget that then has
// the focus, where the student's keys go.
QWidget* ShowAndFocus(QWidget& window, QWidget* box)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

// A box's text replaced as a student replaces it: everything selected, then
// the new text pasted, or deleted for nothing. Pasted, because typing a long
// line key by key would take minutes and a tab would leave the box.
void PasteOver(QWidget* focus, const QString& text)
{
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(focus, Qt::Key_Delete);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
}

// A text taken that no plain number stands for (the edge of the range): the
// window may only show the known reports and the table's own warnings.
void ExpectOnlyKnownMessages(const std::vector<std::pair<int, QString>>& shown, const QStringList& warnings)
{
    for (const auto& [kind, text] : shown)
        EXPECT_TRUE((kind == ShownDialog::ErrorReport && hostile::IsKnownReport(text) &&
                     !text.contains(QStringLiteral("n'est pas une valeur"))) ||
                    (kind == ShownDialog::Warning && warnings.contains(text)))
            << text.toStdString();
}

QString Positioned(int error, int position)
{
    return hostile::ParseMessages().value(error - 1) + QStringLiteral(" Position in string: ") +
           QString::number(position);
}

std::vector<std::pair<int, QString>> Shown(const RecordingDialogs& dialogs)
{
    std::vector<std::pair<int, QString>> shown;
    for (const ShownDialog& d : dialogs.shown)
        shown.emplace_back(d.kind, d.text.left(300));
    return shown;
}

// The report of an engine fault, as the top-level report shows it.
std::vector<std::pair<int, QString>> FaultReport(const std::string& fault)
{
    return {{ShownDialog::ErrorReport, ErrorReportText(QString::fromStdString(fault))}};
}

std::vector<std::pair<int, QString>> Boxes(int count, const QString& text)
{
    return std::vector<std::pair<int, QString>>(static_cast<std::size_t>(count),
                                                {ShownDialog::Error, text});
}

// The locale reader's verdict on a box: its value, or its refusal.
struct LocaleReading {
    std::optional<long double> value;
    QString refusal;  // the report, full stop added
};

LocaleReading ReadLocale(const QString& text)
{
    try {
        return {ReadLocaleFloat(ToUtf8(text), DecimalSeparator()), {}};
    } catch (const ConversionError& error) {
        return {std::nullopt, ErrorReportText(QString::fromUtf8(error.what()))};
    }
}

// The hostile texts hold no X, so a text the engine reads as a number is the
// same number at every x: the sweeps below rely on it.
void ExpectConstant(const QString& text)
{
    const hostile::Verdict a = hostile::Judge(text, 0.0L);
    const hostile::Verdict b = hostile::Judge(text, 1.7L);
    ASSERT_EQ(a.parseError, b.parseError);
    ASSERT_EQ(a.failed, b.failed);
    ASSERT_EQ(a.fault, b.fault);
    if (!a.failed && !a.fault && a.parseError == 0) {
        ASSERT_EQ(a.value, b.value);
    }
}

class ToolsBadInput : public testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        ResetProcessState();
        ScopedDialogs quiet{startup};
        app = CreateApplication(StartupOptions{false});
    }

    RecordingDialogs startup;
    std::unique_ptr<Application> app;
};

// ---- Root and intersection: the sign-change search ----

// What the search shows for an expression of constant value (or none), on an
// interval starting at 0: the first sample is exactly 0.
void ExpectSearchOutcome(const hostile::Verdict& verdict, const RecordingDialogs& dialogs,
                         const QLabel* result)
{
    if (verdict.fault) {
        EXPECT_EQ(Shown(dialogs), FaultReport(*verdict.fault));
        EXPECT_EQ(result->text(), kPrevious);
    } else if (verdict.parseError) {
        EXPECT_EQ(Shown(dialogs), Boxes(1, hostile::ParseMessages().value(verdict.parseError - 1)));
        EXPECT_EQ(result->text(), QStringLiteral("Error"));
    } else if (verdict.failed) {
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(result->text(), QStringLiteral("Error"));
    } else {
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(result->text(), verdict.value == 0.0L ? QStringLiteral("0")
                                                       : QStringLiteral("Il n'y a pas de solution"));
    }
}

// The root of x² − 2 searched on [low, high] when one end is hostile.
void ExpectIntervalOutcome(const QString& text, bool lowEnd, const RecordingDialogs& dialogs,
                           const QLabel* result)
{
    const LocaleReading reading = ReadLocale(text);
    if (!reading.value) {
        EXPECT_EQ(reading.refusal, QStringLiteral("'%1' n'est pas une valeur flottante correcte.").arg(text));
        EXPECT_EQ(Shown(dialogs), (std::vector<std::pair<int, QString>>{
                                      {ShownDialog::ErrorReport, reading.refusal.left(300)}}));
        EXPECT_EQ(result->text(), kPrevious);
        return;
    }
    EXPECT_TRUE(dialogs.shown.empty());
    const long double v = *reading.value;
    const long double low = lowEnd ? v : 0.0L;
    const long double high = lowEnd ? 2.0L : v;
    if (high < low)
        EXPECT_EQ(result->text(), QStringLiteral("erreur d'interval"));
    else if (low <= 1.41L && high >= 1.42L)
        EXPECT_EQ(result->text(), QStringLiteral("1.414213562"));
    else
        EXPECT_EQ(result->text(), QStringLiteral("Il n'y a pas de solution"));
}

TEST_F(ToolsBadInput, RootFinder)
{
    RootWindow& w = *app->forms.root;
    int inputs = 0;
    for (const hostile::Text& text : hostile::Texts()) {
        SCOPED_TRACE(text.name);
        ExpectConstant(text.text);
        {
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.curveBox->setText(text.text);
            w.lowBox->setText(QStringLiteral("0"));
            w.highBox->setText(QStringLiteral("2"));
            w.resultLabel->setText(kPrevious);
            w.calculateButton->click();
            ExpectSearchOutcome(hostile::Judge(text.text, 0.0L), dialogs, w.resultLabel);
        }
        for (QLineEdit* end : {w.lowBox, w.highBox}) {
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.curveBox->setText(QStringLiteral("X*X-2"));
            w.lowBox->setText(QStringLiteral("0"));
            w.highBox->setText(QStringLiteral("2"));
            end->setText(text.text);
            w.resultLabel->setText(kPrevious);
            w.calculateButton->click();
            ExpectIntervalOutcome(text.text, end == w.lowBox, dialogs, w.resultLabel);
        }
        inputs += 3;
    }
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    w.curveBox->setText(QStringLiteral("0.5-X"));
    w.lowBox->setText(QStringLiteral("0"));
    w.highBox->setText(QStringLiteral("1"));
    w.calculateButton->click();
    EXPECT_EQ(w.resultLabel->text(), QStringLiteral("0.5"));
    ReportCount("RootWindow", inputs);
}

TEST_F(ToolsBadInput, Intersection)
{
    IntersectionWindow& w = *app->forms.intersection;
    int inputs = 0;
    for (const hostile::Text& text : hostile::Texts()) {
        SCOPED_TRACE(text.name);
        ExpectConstant(text.text);
        // Either curve hostile, the other the line y = 0.
        for (int curve = 0; curve < 2; ++curve) {
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.firstCurveBox->setText(curve == 0 ? text.text : QStringLiteral("0"));
            w.secondCurveBox->setText(curve == 1 ? text.text : QStringLiteral("0"));
            w.lowBox->setText(QStringLiteral("0"));
            w.highBox->setText(QStringLiteral("2"));
            w.resultLabel->setText(kPrevious);
            w.calculateButton->click();
            ExpectSearchOutcome(hostile::Judge(text.text, 0.0L), dialogs, w.resultLabel);
        }
        for (QLineEdit* end : {w.lowBox, w.highBox}) {
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.firstCurveBox->setText(QStringLiteral("X*X"));
            w.secondCurveBox->setText(QStringLiteral("2"));
            w.lowBox->setText(QStringLiteral("0"));
            w.highBox->setText(QStringLiteral("2"));
            end->setText(text.text);
            w.resultLabel->setText(kPrevious);
            w.calculateButton->click();
            ExpectIntervalOutcome(text.text, end == w.lowBox, dialogs, w.resultLabel);
        }
        inputs += 4;
    }
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    w.firstCurveBox->setText(QStringLiteral("X"));
    w.secondCurveBox->setText(QStringLiteral("2-X"));
    w.lowBox->setText(QStringLiteral("0"));
    w.highBox->setText(QStringLiteral("3"));
    w.calculateButton->click();
    EXPECT_EQ(w.resultLabel->text(), QStringLiteral("1"));
    ReportCount("IntersectionWindow", inputs);
}

// ---- Derivative, integral, tangent ----

TEST_F(ToolsBadInput, Derivative)
{
    int inputs = 0;
    for (const hostile::Text& text : hostile::Texts()) {
        SCOPED_TRACE(text.name);
        ExpectConstant(text.text);
        {
            DerivativeWindow w(app->forms);
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.equationBox->setText(text.text);
            w.pointBox->setText(QStringLiteral("2"));
            w.pointBox->setText(QStringLiteral("1"));
            w.resultBox->setText(kPrevious);
            w.calculateButton->click();
            const hostile::Verdict verdict = hostile::Judge(text.text, 1.0L);
            if (verdict.fault) {
                EXPECT_EQ(Shown(dialogs), FaultReport(*verdict.fault));
                EXPECT_EQ(w.resultBox->text(), kPrevious);
            } else if (verdict.parseError) {
                EXPECT_EQ(Shown(dialogs), Boxes(2, Positioned(verdict.parseError, verdict.position)));
                EXPECT_EQ(w.resultBox->text(), QStringLiteral("#Error"));
            } else if (verdict.failed) {
                EXPECT_TRUE(dialogs.shown.empty());
                EXPECT_EQ(w.resultBox->text(), QStringLiteral("#Error"));
            } else {
                EXPECT_TRUE(dialogs.shown.empty());
                EXPECT_EQ(w.resultBox->text(), QStringLiteral("0"));  // a constant has no slope
                EXPECT_TRUE(hostile::IsGeneralNumber(w.firstValueBox->text())) << w.firstValueBox->text().toStdString();
            }
        }
        // The point box takes a number (blanks around, point or comma, an
        // empty box is 0): it computes what the plain number computes. Any
        // other text, or a number past the range, is named when Enter
        // presses "&Calculer", and the boxes stay as they were.
        const auto run = [this](const QString& point) {
            DerivativeWindow w(app->forms);
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.equationBox->setText(QStringLiteral("X*X"));
            QWidget* focus = ShowAndFocus(w, w.pointBox);
            EXPECT_EQ(focus, w.pointBox);
            PasteOver(focus, QStringLiteral("2"));
            PasteOver(focus, point);
            EXPECT_EQ(w.pointBox->text(), point);
            w.resultBox->setText(kPrevious);
            QTest::keyClick(focus, Qt::Key_Return);
            return std::make_pair(QStringList{w.resultBox->text(), w.firstValueBox->text(), w.secondValueBox->text()},
                                  Shown(dialogs));
        };
        const auto typed = run(text.text);
        if (hostile::TakenAsNumber(text.text) && text.plain) {
            EXPECT_EQ(typed, run(QString::fromLatin1(text.plain)));
            EXPECT_TRUE(typed.second.empty());
        } else if (hostile::TakenAsNumber(text.text)) {
            ExpectOnlyKnownMessages(typed.second, {});
        } else {
            EXPECT_EQ(typed.second, (std::vector<std::pair<int, QString>>{
                                        {ShownDialog::ErrorReport, hostile::FloatRefusalReport(text.text).left(300)}}));
            EXPECT_EQ(typed.first, (QStringList{kPrevious, QStringLiteral("Edit1"), QStringLiteral("Edit2")}));
        }
        inputs += 2;
    }
    DerivativeWindow w(app->forms);
    w.equationBox->setText(QStringLiteral("X^3"));
    w.pointBox->setText(QStringLiteral("2"));
    w.calculateButton->click();
    EXPECT_EQ(w.resultBox->text(), QStringLiteral("12"));
    ReportCount("DerivativeWindow", inputs);
}

TEST_F(ToolsBadInput, Integral)
{
    long double areaOfOne = 0.0L;
    {
        const IntegralResult one = TrapezoidSum(0.0L, 1.0L, [](long double) -> std::optional<long double> {
            return 1.0L;
        });
        ASSERT_EQ(one.end, IntegralEnd::Done);
        areaOfOne = one.sum;
        ASSERT_NEAR(static_cast<double>(areaOfOne), 1.0, 1e-3);
    }
    int inputs = 0;
    for (const hostile::Text& text : hostile::Texts()) {
        SCOPED_TRACE(text.name);
        ExpectConstant(text.text);
        {
            IntegralWindow w(app->forms);
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.equationBox->setText(text.text);
            w.lowBox->setText(QStringLiteral("2"));
            w.highBox->setText(QStringLiteral("2"));
            w.lowBox->setText(QStringLiteral("0"));
            w.highBox->setText(QStringLiteral("1"));
            w.resultBox->setText(kPrevious);
            w.calculateButton->click();
            const hostile::Verdict verdict = hostile::Judge(text.text, 0.0L);
            if (verdict.fault) {
                EXPECT_EQ(Shown(dialogs), FaultReport(*verdict.fault));
                EXPECT_EQ(w.resultBox->text(), kPrevious);
            } else if (verdict.parseError) {
                EXPECT_EQ(Shown(dialogs), Boxes(1, Positioned(verdict.parseError, verdict.position)));
                EXPECT_EQ(w.resultBox->text(), QStringLiteral("#Error"));
            } else if (verdict.failed) {
                EXPECT_TRUE(dialogs.shown.empty());
                EXPECT_EQ(w.resultBox->text(), QStringLiteral("#Error"));
            } else if (std::isinf(verdict.value + verdict.value)) {
                // Two neighbouring heights no longer add up: the old run-time
                // trapped that overflow, and so must we.
                EXPECT_EQ(Shown(dialogs), FaultReport("Débordement flottant"));
                EXPECT_EQ(w.resultBox->text(), kPrevious);
            } else {
                // The sum is linear: a constant c gives c times what the
                // constant 1 gives over the same strips.
                EXPECT_TRUE(dialogs.shown.empty());
                EXPECT_EQ(w.resultBox->text(), FixedText(verdict.value * areaOfOne, 5, 3));
            }
        }
        for (int end = 0; end < 2; ++end) {
            const auto run = [this, end](const QString& point) {
                IntegralWindow w(app->forms);
                RecordingDialogs dialogs;
                ScopedDialogs scope{dialogs};
                w.equationBox->setText(QStringLiteral("X"));
                // Each box first holds a plain number: a box only reacts to a change.
                w.lowBox->setText(QStringLiteral("2"));
                w.highBox->setText(QStringLiteral("2"));
                w.lowBox->setText(end == 0 ? point : QStringLiteral("0"));
                w.highBox->setText(end == 1 ? point : QStringLiteral("1"));
                w.calculateButton->click();
                return std::make_pair(w.resultBox->text(), Shown(dialogs));
            };
            const auto typed = run(text.text);
            // A bound is a number, blanks around it, point or comma, or
            // nothing (0); anything else is refused by name, and so is a
            // number past the extended range.
            const std::vector<std::pair<int, QString>> refused{
                {ShownDialog::ErrorReport, hostile::FloatRefusalReport(text.text).left(300)}};
            if (!hostile::IsWholeNumber(text.text) || (!text.plain && typed.second == refused)) {
                EXPECT_EQ(typed.second, refused);
                EXPECT_TRUE(typed.first.isEmpty());
            } else if (text.plain) {
                EXPECT_EQ(typed, run(QString::fromLatin1(text.plain)));
            } else {
                for (const auto& [kind, shown] : typed.second)
                    EXPECT_TRUE(kind == ShownDialog::ErrorReport && hostile::IsKnownReport(shown))
                        << shown.toStdString();
                EXPECT_FALSE(hostile::ShowsNonNumber(typed.first)) << typed.first.toStdString();
            }
        }
        inputs += 3;
    }
    IntegralWindow w(app->forms);
    w.equationBox->setText(QStringLiteral("X*X"));
    w.lowBox->setText(QStringLiteral("0"));
    w.highBox->setText(QStringLiteral("1"));
    w.calculateButton->click();
    EXPECT_EQ(w.resultBox->text(), QStringLiteral("0.333"));
    ReportCount("IntegralWindow", inputs);
}

TEST_F(ToolsBadInput, Tangent)
{
    TangentWindow& w = *app->forms.tangent;
    int inputs = 0;
    for (const hostile::Text& text : hostile::Texts()) {
        SCOPED_TRACE(text.name);
        ExpectConstant(text.text);
        {
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.equationBox->setText(text.text);
            w.pointBox->setText(QStringLiteral("1"));
            w.resultBox->setText(kPrevious);
            w.calculateButton->click();
            const hostile::Verdict verdict = hostile::Judge(text.text, 1.0L);
            if (verdict.fault) {
                EXPECT_EQ(Shown(dialogs), FaultReport(*verdict.fault));
                EXPECT_EQ(w.resultBox->text(), kPrevious);
            } else if (verdict.parseError) {
                EXPECT_EQ(Shown(dialogs), Boxes(2, Positioned(verdict.parseError, verdict.position)));
                EXPECT_EQ(w.resultBox->text(), QStringLiteral("Error"));
                EXPECT_EQ(w.firstValueBox->text(), QStringLiteral("#Error"));
                EXPECT_EQ(w.secondValueBox->text(), QStringLiteral("#Error"));
            } else if (verdict.failed) {
                EXPECT_TRUE(dialogs.shown.empty());
                EXPECT_EQ(w.resultBox->text(), QStringLiteral("Error"));
            } else {
                // A constant c: slope 0, intercept c.
                EXPECT_TRUE(dialogs.shown.empty());
                const QString expected =
                    verdict.value == 0.0L
                        ? QStringLiteral("0.000000*x")
                        : QStringLiteral("0.000000 * x + ") + FixedText(verdict.value, 8, 6);
                EXPECT_EQ(w.resultBox->text(), expected);
            }
        }
        {
            // "&Tracer" hands whatever the result is to the main window.
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.drawButton->click();
            // The tangent is computed again first, so its own positioned
            // messages may show before the main window's plain ones.
            static const QRegularExpression position(QStringLiteral(" Position in string: \\d+$"));
            for (const ShownDialog& d : dialogs.shown)
                EXPECT_TRUE((d.kind == ShownDialog::Error &&
                             hostile::ParseMessages().contains(QString(d.text).remove(position))) ||
                            (d.kind == ShownDialog::ErrorReport && hostile::IsKnownReport(d.text)))
                    << d.text.left(200).toStdString();
        }
        {
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.equationBox->setText(QStringLiteral("X*X"));
            w.pointBox->setText(text.text);
            w.resultBox->setText(kPrevious);
            w.calculateButton->click();
            const LocaleReading reading = ReadLocale(text.text);
            if (!reading.value) {
                EXPECT_EQ(Shown(dialogs), (std::vector<std::pair<int, QString>>{
                                              {ShownDialog::ErrorReport, reading.refusal.left(300)}}));
                EXPECT_EQ(w.resultBox->text(), kPrevious);
            } else {
                const hostile::Verdict square = hostile::Judge(QStringLiteral("X*X"), *reading.value);
                if (square.fault) {
                    EXPECT_EQ(Shown(dialogs), FaultReport(*square.fault));
                } else {
                    EXPECT_TRUE(dialogs.shown.empty());
                    static const QRegularExpression line(QStringLiteral(
                        "^-?\\d+(\\.\\d{6}|E-?\\d+)( \\* x [+-] \\d+(\\.\\d{6}|E-?\\d+)|\\*x)$"));
                    EXPECT_TRUE(line.match(w.resultBox->text()).hasMatch()) << w.resultBox->text().toStdString();
                }
            }
        }
        inputs += 3;
    }
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    w.equationBox->setText(QStringLiteral("X^2"));
    w.pointBox->setText(QStringLiteral("1"));
    w.calculateButton->click();
    EXPECT_EQ(w.resultBox->text(), QStringLiteral("2.000000 * x - 1.000000"));
    ReportCount("TangentWindow", inputs);
}

// ---- Table of values ----

// What the table may warn about: a step not above zero, and the two stops
// that keep a table from running away.
const QStringList& TableWarnings()
{
    static const QStringList warnings = {
        QStringLiteral("Ce nombre doit être supérieur à zéro."),
        QStringLiteral("Le tableau est limité à %1 lignes : les valeurs suivantes ne sont pas calculées.")
            .arg(kMaxTableRows),
        QStringLiteral("Le pas est trop petit pour ces valeurs : X n'avance plus, le tableau s'arrête là."),
    };
    return warnings;
}

QStringList GridTexts(const TableOfValuesWindow& w)
{
    QStringList cells;
    for (int row = 0; row < w.tableGrid->RowCount(); ++row)
        for (int column = 0; column < w.tableGrid->ColCount(); ++column)
            cells << w.tableGrid->Cells(column, row).left(300);
    return cells;
}

TEST_F(ToolsBadInput, TableOfValues)
{
    int inputs = 0;
    for (const hostile::Text& text : hostile::Texts()) {
        SCOPED_TRACE(text.name);
        ExpectConstant(text.text);
        {
            // An equation typed and confirmed with Enter; rows x = 0 to 5.
            TableOfValuesWindow w(app->forms);
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            guarded([&w] { w.onActivated(); })();
            w.equationList->setEditText(text.text);
            PressEnter(w.equationList->lineEdit());
            const hostile::Verdict verdict = hostile::Judge(text.text, 0.0L);
            const int rows = 6;
            if (verdict.fault) {
                EXPECT_EQ(Shown(dialogs), FaultReport(*verdict.fault));
            } else if (verdict.parseError == 3) {
                EXPECT_TRUE(dialogs.shown.empty());
                EXPECT_EQ(w.equationList->count(), 0) << "the empty equation is taken out again";
                EXPECT_EQ(w.tableGrid->Cells(1, 1), QString()) << "a column without an equation shows nothing";
            } else if (verdict.parseError) {
                // Named once, as it is entered, and kept out of the list.
                EXPECT_EQ(Shown(dialogs), Boxes(1, Positioned(verdict.parseError, verdict.position)));
                EXPECT_EQ(w.equationList->count(), 0);
                for (int row = 1; row <= rows; ++row)
                    EXPECT_EQ(w.tableGrid->Cells(1, row), QString()) << row;
            } else {
                EXPECT_TRUE(dialogs.shown.empty());
                const QString cell = verdict.failed ? QStringLiteral("#Error") : GeneralText(verdict.value, 15);
                for (int row = 1; row <= rows; ++row)
                    EXPECT_EQ(w.tableGrid->Cells(1, row), cell) << row;
            }
            ++inputs;
        }
        // The start, end, step and insert boxes take a number (blanks around,
        // point or comma, an empty box is 0): a text builds the table its
        // plain number builds. Any other text, or a number past the range,
        // changes nothing: the start, end and step boxes, which recompute at
        // every keystroke, name it on the line under them with no box; the
        // insert box names it when "&Inserer" is clicked, and adds no row.
        struct Outcome {
            QStringList before;
            QStringList after;
            std::vector<std::pair<int, QString>> shown;
            QString messageLine;
            QString insertedX;
        };
        const auto run = [this](int box, const QString& typed) {
            TableOfValuesWindow w(app->forms);
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            QLineEdit* boxes[] = {w.startBox, w.endBox, w.stepBox, w.insertXBox};
            QWidget* focus = ShowAndFocus(w, boxes[box]);  // activation fills the boxes
            EXPECT_EQ(focus, boxes[box]);
            w.equationList->setEditText(QStringLiteral("X*2"));
            PressEnter(w.equationList->lineEdit());
            Outcome outcome;
            outcome.before = GridTexts(w);
            const int rows = w.tableGrid->RowCount();
            PasteOver(focus, typed);
            EXPECT_EQ(boxes[box]->text(), typed);
            if (box == 2)
                QTest::keyClick(focus, Qt::Key_Return);
            if (box == 3)
                QTest::mouseClick(w.insertButton, Qt::LeftButton);
            if (box == 3 && w.tableGrid->RowCount() == rows + 1) {
                // The inserted row shows the text as typed.
                outcome.insertedX = w.tableGrid->Cells(0, rows);
                w.tableGrid->SetCells(0, rows, QString());
            }
            outcome.after = GridTexts(w);
            outcome.shown = Shown(dialogs);
            outcome.messageLine = w.messageLabel->text();
            return outcome;
        };
        for (int box = 0; box < 4; ++box) {
            SCOPED_TRACE(box);
            const Outcome typed = run(box, text.text);
            if (hostile::TakenAsNumber(text.text) && !text.plain) {
                ExpectOnlyKnownMessages(typed.shown, TableWarnings());
                EXPECT_TRUE(typed.messageLine.isEmpty()) << typed.messageLine.toStdString();
            } else if (hostile::TakenAsNumber(text.text)) {
                const Outcome plain = run(box, QString::fromLatin1(text.plain));
                EXPECT_EQ(typed.after, plain.after);
                EXPECT_EQ(typed.shown, plain.shown);
                EXPECT_TRUE(typed.messageLine.isEmpty()) << typed.messageLine.toStdString();
                if (box == 3) {
                    EXPECT_EQ(typed.insertedX, text.text);
                }
            } else if (box < 3) {
                EXPECT_EQ(typed.after, typed.before);
                EXPECT_TRUE(typed.shown.empty()) << typed.shown.front().second.toStdString();
                EXPECT_EQ(typed.messageLine,
                          QStringLiteral("'%1' n'est pas une valeur flottante correcte").arg(text.text));
            } else {
                EXPECT_EQ(typed.after, typed.before);
                EXPECT_TRUE(typed.insertedX.isNull());
                EXPECT_EQ(typed.shown, (std::vector<std::pair<int, QString>>{
                                           {ShownDialog::ErrorReport, hostile::FloatRefusalReport(text.text).left(300)}}));
            }
            ++inputs;
        }
    }
    TableOfValuesWindow w(app->forms);
    guarded([&w] { w.onActivated(); })();
    w.endBox->setText(QStringLiteral("1"));
    w.stepBox->setText(QStringLiteral("0.25"));
    EXPECT_EQ(w.tableGrid->Cells(0, 5), QStringLiteral("1"));
    ReportCount("TableOfValuesWindow", inputs);
}

// ---- Every computation ends ----

struct TableBound {
    const char* name;
    const char* start;
    const char* end;
    const char* step;
    int warning;  // index into TableWarnings(), -1 none
    int rows;     // rows of values below the header
};

void PrintTo(const TableBound& bound, std::ostream* os) { *os << bound.name; }

class TableBounds : public ToolsBadInput, public testing::WithParamInterface<TableBound> {};

TEST_P(TableBounds, EndsAndSaysWhy)
{
    const TableBound& bound = GetParam();
    TableOfValuesWindow w(app->forms);
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    guarded([&w] { w.onActivated(); })();
    w.equationList->setEditText(QStringLiteral("X"));
    PressEnter(w.equationList->lineEdit());
    dialogs.shown.clear();
    // The step first, so that no intermediate range is a runaway of its own.
    w.stepBox->setText(QString::fromLatin1(bound.step));
    w.startBox->setText(QString::fromLatin1(bound.start));
    dialogs.shown.clear();
    w.endBox->setText(QString::fromLatin1(bound.end));
    const QStringList expected =
        bound.warning < 0 ? QStringList() : QStringList{TableWarnings().value(bound.warning)};
    EXPECT_EQ(dialogs.Texts(ShownDialog::Warning), expected);
    EXPECT_EQ(w.tableGrid->RowCount(), bound.rows + 1);
    // The column of values follows the x column down to its last row.
    EXPECT_EQ(w.tableGrid->Cells(1, bound.rows), w.tableGrid->Cells(0, bound.rows));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, TableBounds,
    testing::Values(
        // 0, 1, ... 10 : within every limit.
        TableBound{"Ordinary", "0", "10", "1", -1, 11},
        // A million rows asked for: the table stops at its row limit.
        TableBound{"MillionRows", "0", "1000000", "1", 1, kMaxTableRows},
        // A step far below the range: the same limit.
        TableBound{"TinyStep", "0", "1", "1e-30", 1, kMaxTableRows},
        // Adding 1 to 1E30 changes nothing: one row, and the table says why.
        TableBound{"StuckX", "1e30", "2e30", "1", 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
