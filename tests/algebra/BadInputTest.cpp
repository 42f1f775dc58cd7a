// Hostile texts typed into every box of every calculator window, then the
// window's commands run: each must end with what the rules say for that kind
// of text, no unknown report, and the window must still answer a plain input.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "algebra/QuadraticStudyWindow.h"
#include "algebra/HexDecimalWindow.h"
#include "algebra/TwoEquationSystemWindow.h"
#include "algebra/BinaryDecimalWindow.h"
#include "algebra/BinaryHexWindow.h"
#include "algebra/ThreeEquationSystemWindow.h"
#include "algebra/FourEquationSystemWindow.h"
#include "algebra/CalculationZoneWindow.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "support/HostileTexts.h"
#include "support/RecordingDialogs.h"

namespace {

const QString kTooLarge = QStringLiteral("Ce nombre est trop grand ");

QString FloatError(const QString& text)
{
    return QStringLiteral("'%1' n'est pas une valeur flottante correcte.").arg(text);
}

QString IntegerError(const QString& text)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte.").arg(text);
}

void ReportCount(const char* window, int inputs)
{
    testing::Test::RecordProperty(std::string("inputs_") + window, inputs);
    std::printf("[ sweep    ] %s: %d hostile inputs tried\n", window, inputs);
}

// What one run left behind: the window's texts and the boxes it showed.
struct Outcome {
    QStringList shown;
    std::vector<std::pair<int, QString>> dialogs;
};

Outcome Gather(const QWidget& window, const QLineEdit* typedInto, const RecordingDialogs& dialogs)
{
    Outcome outcome{hostile::ShownTexts(window, typedInto), {}};
    for (const ShownDialog& d : dialogs.shown)
        outcome.dialogs.emplace_back(d.kind, d.text);
    return outcome;
}

// ---- Windows whose boxes take a number, point or comma, blanks around ----
//
// Such a window refuses a text that is not wholly a number, naming it; it
// treats any other hostile text exactly as the plain number it stands for;
// for the texts no plain number stands for, it may only show a number or a
// floating-point fault report that leaves the window as it was.

template <class Window>
struct PlainWindow {
    const char* name;
    std::function<void(Window&)> fill;                      // known, solvable values
    std::function<std::vector<QLineEdit*>(Window&)> boxes;  // every box the student types into
    std::function<void(Window&)> run;                       // the window's commands
    std::function<void(Window&)> checkShown;                // what any outcome must satisfy
    std::function<void(Window&, RecordingDialogs&)> checkStillAnswers;  // a plain input afterwards
    // What a text that is not wholly a number must give, from what the
    // window showed before it.
    std::function<void(const Outcome& before, const Outcome& typed, const QString& text)> checkRefused;
};

// The windows that compute on a button: the top-level report names the text,
// and the window stays as it was.
void ReportedAndUnchanged(const Outcome& before, const Outcome& typed, const QString& text)
{
    EXPECT_EQ(typed.dialogs, (std::vector<std::pair<int, QString>>{{ShownDialog::ErrorReport, FloatError(text)}}));
    EXPECT_EQ(typed.shown, before.shown);
}

template <class Window>
Outcome RunTyped(const PlainWindow<Window>& sweep, std::size_t box, const QString& text,
                 Outcome* before = nullptr)
{
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    Window window;
    sweep.fill(window);
    QLineEdit* typed = sweep.boxes(window)[box];
    if (before)
        *before = Gather(window, typed, dialogs);
    typed->setText(text);
    sweep.run(window);
    Outcome outcome = Gather(window, typed, dialogs);
    sweep.checkShown(window);
    dialogs.shown.clear();
    sweep.checkStillAnswers(window, dialogs);
    EXPECT_TRUE(dialogs.shown.empty()) << "a plain input after the hostile one showed a box";
    return outcome;
}

template <class Window>
int SweepPlainWindow(const PlainWindow<Window>& sweep)
{
    int inputs = 0;
    std::size_t boxCount = 0;
    {
        Window probe;
        boxCount = sweep.boxes(probe).size();
    }
    for (std::size_t box = 0; box < boxCount; ++box) {
        for (const hostile::Text& hostileText : hostile::Texts()) {
            SCOPED_TRACE(testing::Message() << sweep.name << " box " << box << ": " << hostileText.name);
            Outcome before;
            const Outcome typed = RunTyped(sweep, box, hostileText.text, &before);
            ++inputs;
            if (!hostile::IsWholeNumber(hostileText.text)) {
                sweep.checkRefused(before, typed, hostileText.text);
                continue;
            }
            if (hostileText.plain) {
                const Outcome plain = RunTyped(sweep, box, QString::fromLatin1(hostileText.plain));
                EXPECT_EQ(typed.shown, plain.shown);
                EXPECT_EQ(typed.dialogs, plain.dialogs);
                continue;
            }
            bool reported = false;
            for (const auto& [kind, text] : typed.dialogs) {
                EXPECT_EQ(kind, ShownDialog::ErrorReport) << text.toStdString();
                EXPECT_TRUE(hostile::IsKnownReport(text)) << text.left(200).toStdString();
                reported = true;
            }
            if (reported) {
                EXPECT_EQ(typed.shown, before.shown) << "a fault must leave the window as it was";
            }
            for (const QString& text : typed.shown)
                EXPECT_FALSE(hostile::ShowsNonNumber(text)) << text.toStdString();
        }
    }
    return inputs;
}

class AlgebraBadInput : public testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(',');
        ResetProcessState();
    }
    void TearDown() override { ResetProcessState(); }
};

void SetTexts(const std::vector<QLineEdit*>& boxes, const QStringList& texts)
{
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(texts.value(static_cast<qsizetype>(i)));
}

// The sentence must agree with the sign of the discriminant shown, the roots
// with the sentence, and every number must be a well-formed number text.
void CheckQuadraticConsistent(QuadraticStudyWindow& w)
{
    if (w.discriminantLabel->text().isEmpty())
        return;  // nothing computed yet
    const QString d = w.discriminantLabel->text();
    ASSERT_TRUE(hostile::IsGeneralNumber(d)) << d.toStdString();
    const QString number = QStringLiteral("-?\\d+(,\\d+)?(E-?\\d+)?");
    const QRegularExpression derivative(
        QRegularExpression::anchoredPattern(number + QStringLiteral("X \\+ ") + number));
    EXPECT_TRUE(derivative.match(w.derivativeLabel->text()).hasMatch()) << w.derivativeLabel->text().toStdString();
    if (d == QStringLiteral("0")) {
        EXPECT_TRUE(w.sentenceLabel->text().contains(QStringLiteral("nul")));
        EXPECT_EQ(w.firstRootLabel->text(), w.secondRootLabel->text());
        EXPECT_TRUE(hostile::IsGeneralNumber(w.firstRootLabel->text())) << w.firstRootLabel->text().toStdString();
    } else if (d.startsWith(QLatin1Char('-'))) {
        EXPECT_TRUE(w.sentenceLabel->text().contains(QStringLiteral("négatif")));
        const QRegularExpression complex(QRegularExpression::anchoredPattern(
            number + QStringLiteral(" [+-] ") + number + QStringLiteral("i")));
        EXPECT_TRUE(complex.match(w.firstRootLabel->text()).hasMatch()) << w.firstRootLabel->text().toStdString();
        EXPECT_TRUE(complex.match(w.secondRootLabel->text()).hasMatch()) << w.secondRootLabel->text().toStdString();
    } else {
        EXPECT_TRUE(w.sentenceLabel->text().contains(QStringLiteral("positif")));
        EXPECT_TRUE(hostile::IsGeneralNumber(w.firstRootLabel->text())) << w.firstRootLabel->text().toStdString();
        EXPECT_TRUE(hostile::IsGeneralNumber(w.secondRootLabel->text())) << w.secondRootLabel->text().toStdString();
    }
}

TEST_F(AlgebraBadInput, QuadraticStudy)
{
    const PlainWindow<QuadraticStudyWindow> sweep{
        "QuadraticStudyWindow",
        [](QuadraticStudyWindow& w) { SetTexts({w.aBox, w.bBox, w.cBox}, {"1", "-3", "2"}); },
        [](QuadraticStudyWindow& w) { return std::vector<QLineEdit*>{w.aBox, w.bBox, w.cBox}; },
        [](QuadraticStudyWindow&) {},  // the study follows the typing
        [](QuadraticStudyWindow& w) { CheckQuadraticConsistent(w); },
        [](QuadraticStudyWindow& w, RecordingDialogs& dialogs) {
            // Every change reads all three boxes, so emptying them may still
            // report what is left in the others; only the answer counts.
            SetTexts({w.aBox, w.bBox, w.cBox}, {"", "", ""});
            dialogs.shown.clear();
            SetTexts({w.bBox, w.cBox, w.aBox}, {"2", "5", "1"});
            EXPECT_EQ(w.discriminantLabel->text(), QStringLiteral("-16"));
            EXPECT_EQ(w.firstRootLabel->text(), QStringLiteral("-1 + 2i"));
        },
        // The study follows the typing: the refusal goes where the results
        // go, with no box.
        [](const Outcome&, const Outcome& typed, const QString& text) {
            EXPECT_TRUE(typed.dialogs.empty());
            EXPECT_TRUE(typed.shown.contains(FloatError(text).chopped(1)));
        }};
    ReportCount("QuadraticStudyWindow", SweepPlainWindow(sweep));
}

void CheckSystemShown(const std::vector<QLabel*>& results, const QLabel* message,
                      const QStringList& messages)
{
    EXPECT_TRUE(messages.contains(message->text())) << message->text().toStdString();
    for (const QLabel* result : results)
        EXPECT_TRUE(result->text().isEmpty() || hostile::IsGeneralNumber(result->text()))
            << result->text().toStdString();
}

TEST_F(AlgebraBadInput, TwoEquations)
{
    const PlainWindow<TwoEquationSystemWindow> sweep{
        "TwoEquationSystemWindow",
        [](TwoEquationSystemWindow& w) { SetTexts({w.a1Box, w.b1Box, w.c1Box, w.a2Box, w.b2Box, w.c2Box}, {"1", "1", "3", "1", "-1", "1"}); },
        [](TwoEquationSystemWindow& w) { return std::vector<QLineEdit*>{w.a1Box, w.b1Box, w.c1Box, w.a2Box, w.b2Box, w.c2Box}; },
        [](TwoEquationSystemWindow& w) { w.solveButton->click(); },
        [](TwoEquationSystemWindow& w) {
            CheckSystemShown({w.xLabel, w.yLabel}, w.messageLabel,
                             {QString(), QStringLiteral("résolution de système impossible")});
        },
        [](TwoEquationSystemWindow& w, RecordingDialogs&) {
            SetTexts({w.a1Box, w.b1Box, w.c1Box, w.a2Box, w.b2Box, w.c2Box}, {"3", "0", "1", "0", "1", "0"});
            w.solveButton->click();
            EXPECT_EQ(w.xLabel->text(), QStringLiteral("0,3333333333"));
            EXPECT_EQ(w.yLabel->text(), QStringLiteral("0"));
        },
        ReportedAndUnchanged};
    ReportCount("TwoEquationSystemWindow", SweepPlainWindow(sweep));
}

TEST_F(AlgebraBadInput, ThreeEquations)
{
    const auto boxes = [](ThreeEquationSystemWindow& w) {
        return std::vector<QLineEdit*>{w.a1Box, w.b1Box, w.c1Box, w.d1Box, w.a2Box, w.b2Box,
                                       w.c2Box, w.d2Box, w.a3Box, w.b3Box, w.c3Box, w.d3Box};
    };
    const PlainWindow<ThreeEquationSystemWindow> sweep{
        "ThreeEquationSystemWindow",
        [boxes](ThreeEquationSystemWindow& w) { SetTexts(boxes(w), {"1", "1", "1", "6", "1", "-1", "1", "2", "1", "1", "-1", "0"}); },
        boxes,
        [](ThreeEquationSystemWindow& w) { w.solveButton->click(); },
        [](ThreeEquationSystemWindow& w) {
            CheckSystemShown({w.xLabel, w.yLabel, w.zLabel}, w.messageLabel,
                             {QString(), QStringLiteral("Résultats"),
                              QStringLiteral("impossible de calculer ce système")});
        },
        [boxes](ThreeEquationSystemWindow& w, RecordingDialogs&) {
            SetTexts(boxes(w), {"1", "1", "1", "6", "1", "-1", "1", "2", "1", "1", "-1", "0"});
            w.solveButton->click();
            EXPECT_EQ(QStringList({w.xLabel->text(), w.yLabel->text(), w.zLabel->text()}),
                      QStringList({"1", "2", "3"}));
        },
        ReportedAndUnchanged};
    ReportCount("ThreeEquationSystemWindow", SweepPlainWindow(sweep));
}

TEST_F(AlgebraBadInput, FourEquations)
{
    const auto boxes = [](FourEquationSystemWindow& w) {
        return std::vector<QLineEdit*>{w.a1Box, w.b1Box, w.c1Box, w.e1Box, w.d1Box, w.a2Box, w.b2Box,
                                       w.c2Box, w.e2Box, w.d2Box, w.a3Box, w.b3Box, w.c3Box, w.e3Box,
                                       w.d3Box, w.a4Box, w.b4Box, w.c4Box, w.e4Box, w.d4Box};
    };
    const QStringList known = {"1", "1", "1", "1", "10", "2", "1", "1", "1", "11",
                               "1", "2", "1", "1", "12", "1", "1", "2", "1", "13"};
    const PlainWindow<FourEquationSystemWindow> sweep{
        "FourEquationSystemWindow",
        [boxes, known](FourEquationSystemWindow& w) { SetTexts(boxes(w), known); },
        boxes,
        [](FourEquationSystemWindow& w) { w.solveButton->click(); },
        [](FourEquationSystemWindow& w) {
            CheckSystemShown({w.xLabel, w.yLabel, w.zLabel, w.tLabel}, w.messageLabel,
                             {QString(), QStringLiteral("résultats"),
                              QStringLiteral("impossible de calculer ce système")});
        },
        [boxes, known](FourEquationSystemWindow& w, RecordingDialogs&) {
            SetTexts(boxes(w), known);
            w.solveButton->click();
            EXPECT_EQ(QStringList({w.xLabel->text(), w.yLabel->text(), w.zLabel->text(),
                                   w.tLabel->text()}),
                      QStringList({"1", "2", "3", "4"}));
        },
        ReportedAndUnchanged};
    ReportCount("FourEquationSystemWindow", SweepPlainWindow(sweep));
}

// ---- The base converters: every hostile text has its own answer ----

// What a converter half shows for one text: a result, a report, a warning,
// or the refusal of a text that is not a number, written where the result
// goes (the converters follow the typing: no box may open over it).
struct Expected {
    enum Kind { Result, Report, TooLarge, Refused } kind;
    QString text;  // the result label, or the report
};

Expected Result(const QString& text) { return {Expected::Result, text}; }
Expected Report(const QString& text) { return {Expected::Report, text}; }
// The message in the label; a box emptied, or holding blanks alone, empties it.
Expected Refused(const QString& message, const QString& typed)
{
    return {Expected::Refused, typed.trimmed().isEmpty() ? QString() : message.chopped(1)};
}

// Whether the text, blanks around it taken off, is digits of the base alone.
bool DigitsOnly(const QString& text, int base)
{
    static const QRegularExpression hex(QStringLiteral("^[ \\t]*[0-9A-Fa-f]*[ \\t]*$"));
    static const QRegularExpression binary(QStringLiteral("^[ \\t]*[01]*[ \\t]*$"));
    return (base == 16 ? hex : binary).match(text).hasMatch();
}

// Runs one half: types the text, checks the label and the boxes shown. A
// report leaves the label as it was; a number too large for the converter is
// said in the label, with no box, and the typing stays.
void CheckHalf(QLineEdit* box, QLabel* result, const QString& text, const Expected& expected)
{
    {
        // A box only reacts to a change: it first holds a plain "2".
        RecordingDialogs ignored;
        ScopedDialogs scope{ignored};
        box->setText(QStringLiteral("2"));
    }
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    const QString previous = QStringLiteral("précédent");
    result->setText(previous);
    box->setText(text);
    switch (expected.kind) {
    case Expected::Result:
        EXPECT_EQ(result->text(), expected.text);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text.left(200).toStdString();
        break;
    case Expected::Report:
        EXPECT_EQ(result->text(), previous);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, ShownDialog::ErrorReport);
        EXPECT_EQ(dialogs.shown[0].text, expected.text);
        break;
    case Expected::Refused:
        EXPECT_EQ(result->text(), expected.text);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text.left(200).toStdString();
        break;
    case Expected::TooLarge:
        EXPECT_EQ(result->text(), kTooLarge);
        EXPECT_EQ(box->text(), text);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text.left(200).toStdString();
        break;
    }
    EXPECT_TRUE(hostile::UnknownReports(dialogs).isEmpty());
}

using Answers = std::map<std::string, Expected>;

// Every hostile text must have an answer: a new text in the table must be
// thought through for each converter.
const Expected& AnswerFor(const Answers& answers, const hostile::Text& text)
{
    const auto found = answers.find(text.name);
    if (found == answers.end())
        throw std::logic_error(std::string("no expected answer for ") + text.name);
    return found->second;
}

// The sum of the hexadecimal reading for each text: a-f, A-F and 1-9 have a
// digit value, every other character counts 0, every character but '0' has a
// place value, and a place of 8 or more no longer fits in 32 bits. (Upper-case
// digits count as lower-case ones: the converters write upper case, and must
// read back what they write.)
const std::map<std::string, std::optional<int>>& HexSums()
{
    static const std::map<std::string, std::optional<int>> sums = {
        {"empty", 0},
        {"spaces", 0},
        {"lone minus", 0},
        {"lone plus", 0},
        {"exponent without digits", 0x1e},
        {"comma for a point", 0x105},            // 1 , 5
        {"two points", 0x10505},                 // 1 . 5 . 5
        {"letters", 0xabc},
        {"tab", 0},
        {"forty nines", std::nullopt},
        {"beyond double", 0x1E4932},
        {"negative zero", 0},
        {"exclamation mark", 0},
        {"unclosed parenthesis", 0x102},         // ( ( 1 + 2
        {"unopened parenthesis", 0x10200},       // 1 + 2 ) )
        {"ten thousand sevens", std::nullopt},
        {"ten thousand characters", std::nullopt},
    };
    return sums;
}

// The sum of the binary reading: each '1' adds its place value; a '1' at
// place 31 or further left no longer fits.
const std::map<std::string, std::optional<int>>& BinarySums()
{
    static const std::map<std::string, std::optional<int>> sums = {
        {"empty", 0},
        {"spaces", 0},
        {"lone minus", 0},
        {"lone plus", 0},
        {"exponent without digits", 2},
        {"comma for a point", 4},
        {"two points", 16},
        {"letters", 0},
        {"tab", 0},
        {"forty nines", 0},
        {"beyond double", 32},
        {"negative zero", 0},
        {"exclamation mark", 0},
        {"unclosed parenthesis", 4},
        {"unopened parenthesis", 16},
        {"ten thousand sevens", 0},
        {"ten thousand characters", std::nullopt},  // ones up to place 9998
    };
    return sums;
}

template <class Map>
const typename Map::mapped_type& SumFor(const Map& sums, const hostile::Text& text)
{
    const auto found = sums.find(text.name);
    if (found == sums.end())
        throw std::logic_error(std::string("no expected sum for ") + text.name);
    return found->second;
}

// The binary writing of a sum: its digits, "0" for zero, nothing when negative.
QString Binary(int value) { return value >= 0 ? QString::number(value, 2) : QString(); }
QString Hex6(int value) { return QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0')).toUpper(); }

TEST_F(AlgebraBadInput, HexadecimalConverter)
{
    // The decimal half reads with the locale's reader (the comma here).
    const Expected floatError{Expected::Report, {}};
    const Expected tooLarge{Expected::TooLarge, {}};
    const Answers decimal = {
        {"empty", floatError},
        {"spaces", floatError},
        {"lone minus", floatError},
        {"lone plus", floatError},
        {"exponent without digits", floatError},
        {"comma for a point", Report(IntegerError("1,5"))},
        {"two points", floatError},
        {"letters", floatError},
        {"tab", floatError},
        {"forty nines", tooLarge},
        {"beyond double", tooLarge},
        {"negative zero", Result("000000")},
        {"exclamation mark", floatError},
        {"unclosed parenthesis", floatError},
        {"unopened parenthesis", floatError},
        {"ten thousand sevens", floatError},  // past the extended range: not a number
        {"ten thousand characters", floatError},
    };
    int inputs = 0;
    HexDecimalWindow w;
    for (const hostile::Text& text : hostile::Texts()) {
        SCOPED_TRACE(text.name);
        Expected expected = AnswerFor(decimal, text);
        if (expected.kind == Expected::Report)
            expected = Refused(expected.text.isEmpty() ? FloatError(text.text) : expected.text, text.text);
        CheckHalf(w.decimalBox, w.hexResultLabel, text.text, expected);
        const std::optional<int> sum = SumFor(HexSums(), text);
        CheckHalf(w.hexBox, w.decimalResultLabel, text.text,
                  !DigitsOnly(text.text, 16) ? Refused(IntegerError(text.text), text.text)
                  : sum                       ? Result(QString::number(*sum))
                                              : Expected{Expected::TooLarge, {}});
        inputs += 2;
    }
    w.decimalBox->setText(QStringLiteral("255"));
    w.hexBox->setText(QStringLiteral("ff"));
    EXPECT_EQ(w.hexResultLabel->text(), QStringLiteral("0000FF"));
    EXPECT_EQ(w.decimalResultLabel->text(), QStringLiteral("255"));
    ReportCount("HexDecimalWindow", inputs);
}

TEST_F(AlgebraBadInput, BinaryConverter)
{
    int inputs = 0;
    BinaryDecimalWindow w;
    for (const hostile::Text& text : hostile::Texts()) {
        SCOPED_TRACE(text.name);
        // The decimal half takes a number with either separator (an empty
        // box is 0) and shows what that number shows; any other text is
        // refused in the label, with no box.
        if (!hostile::IsWholeNumber(text.text)) {
            CheckHalf(w.decimalBox, w.binaryResultLabel, text.text, Refused(FloatError(text.text), text.text));
        } else if (text.plain) {
            BinaryDecimalWindow plain;
            plain.decimalBox->setText(QString::fromLatin1(text.plain));
            CheckHalf(w.decimalBox, w.binaryResultLabel, text.text, Result(plain.binaryResultLabel->text()));
        } else {
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.decimalBox->setText(text.text);
            EXPECT_TRUE(hostile::UnknownReports(dialogs).isEmpty());
            EXPECT_TRUE(dialogs.Texts(ShownDialog::Warning).isEmpty());
            // A number past the extended range is refused in the label.
            if (dialogs.shown.empty() && w.binaryResultLabel->text() != FloatError(text.text).chopped(1)) {
                static const QRegularExpression binary(QStringLiteral("^1[01]*$"));
                EXPECT_TRUE(binary.match(w.binaryResultLabel->text()).hasMatch());
            }
        }
        const std::optional<int> sum = SumFor(BinarySums(), text);
        CheckHalf(w.binaryBox, w.decimalResultLabel, text.text,
                  !DigitsOnly(text.text, 2) ? Refused(IntegerError(text.text), text.text)
                  : sum                      ? Result(QString::number(*sum))
                                             : Expected{Expected::TooLarge, {}});
        inputs += 2;
    }
    w.decimalBox->setText(QStringLiteral("6"));
    w.binaryBox->setText(QStringLiteral("101"));
    EXPECT_EQ(w.binaryResultLabel->text(), QStringLiteral("110"));
    EXPECT_EQ(w.decimalResultLabel->text(), QStringLiteral("5"));
    ReportCount("BinaryDecimalWindow", inputs);
}

TEST_F(AlgebraBadInput, BinaryHexadecimalConverter)
{
    int inputs = 0;
    BinaryHexWindow w;
    for (const hostile::Text& text : hostile::Texts()) {
        SCOPED_TRACE(text.name);
        const std::optional<int> hexSum = SumFor(HexSums(), text);
        CheckHalf(w.hexBox, w.binaryResultLabel, text.text,
                  !DigitsOnly(text.text, 16) ? Refused(IntegerError(text.text), text.text)
                  : hexSum                    ? Result(Binary(*hexSum))
                                              : Expected{Expected::TooLarge, {}});
        // A one beyond place 30 makes a value above the 32-bit range.
        const std::optional<int> binarySum = SumFor(BinarySums(), text);
        CheckHalf(w.binaryBox, w.hexResultLabel, text.text,
                  !DigitsOnly(text.text, 2) ? Refused(IntegerError(text.text), text.text)
                  : binarySum                ? Result(Hex6(*binarySum))
                                             : Expected{Expected::TooLarge, {}});
        inputs += 2;
    }
    w.hexBox->setText(QStringLiteral("1a"));
    w.binaryBox->setText(QStringLiteral("11111111"));
    EXPECT_EQ(w.binaryResultLabel->text(), QStringLiteral("11010"));
    EXPECT_EQ(w.hexResultLabel->text(), QStringLiteral("0000FF"));
    ReportCount("BinaryHexWindow", inputs);
}

// ---- The calculation zone ----

struct ZoneAnswer {
    QString result;        // "Error" or the number shown
    QString parseMessage;  // the one error box expected; "*" any of the seven; empty none
};

TEST_F(AlgebraBadInput, CalculationZone)
{
    const QString any = QStringLiteral("*");
    const QString error = QStringLiteral("Error");
    const std::map<std::string, ZoneAnswer> expression = {
        {"empty", {error, QStringLiteral("Expected expression.")}},
        {"spaces", {error, QStringLiteral("Expected expression.")}},
        {"lone minus", {error, any}},
        {"lone plus", {error, any}},
        {"exponent without digits", {error, QStringLiteral("Invalidad numeric expression.")}},
        {"comma for a point", {error, any}},
        {"two points", {error, any}},
        {"letters", {error, any}},
        {"tab", {error, any}},
        {"forty nines", {QStringLiteral("1E40"), {}}},
        {"beyond double", {QStringLiteral("1E4932"), {}}},
        {"negative zero", {QStringLiteral("0"), {}}},
        {"exclamation mark", {error, {}}},  // the error mark: a calculation error
        {"unclosed parenthesis", {error, any}},
        {"unopened parenthesis", {error, any}},
        {"ten thousand sevens", {error, any}},  // an 80-digit number, then another
        {"ten thousand characters", {QStringLiteral("5000"), {}}},
    };
    int inputs = 0;
    CalculationZoneWindow w;
    for (const hostile::Text& text : hostile::Texts()) {
        SCOPED_TRACE(text.name);
        const auto found = expression.find(text.name);
        ASSERT_NE(found, expression.end());
        const ZoneAnswer& answer = found->second;
        {
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.expressionBox->setText(text.text);
            w.calculateButton->click();
            EXPECT_EQ(w.resultBox->text(), answer.result);
            const QStringList errors = dialogs.Texts(ShownDialog::Error);
            if (answer.parseMessage.isEmpty()) {
                EXPECT_TRUE(dialogs.shown.empty());
            } else {
                ASSERT_EQ(errors.size(), 1);
                EXPECT_EQ(dialogs.shown.size(), 1u);
                if (answer.parseMessage == any)
                    EXPECT_TRUE(hostile::ParseMessages().contains(errors[0])) << errors[0].toStdString();
                else
                    EXPECT_EQ(errors[0], answer.parseMessage);
            }
        }
        ++inputs;

        // The value box takes a number (blanks around, point or comma, an
        // empty box is 0): X is what the plain number makes it, with no box
        // shown. Any other text, or a number past the range, keeps X as it
        // was and is named when "Calculer" is pressed; the result stays.
        {
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.expressionBox->setText(QStringLiteral("X"));
            w.xBox->setText(QStringLiteral("2.5"));
            w.calculateButton->click();
            ASSERT_EQ(w.resultBox->text(), QStringLiteral("2,5"));
            w.xBox->setText(text.text);
            EXPECT_TRUE(dialogs.shown.empty()) << "no box while typing";
            w.calculateButton->click();
            if (hostile::TakenAsNumber(text.text) && text.plain) {
                const QString typedResult = w.resultBox->text();
                w.xBox->setText(QString::fromLatin1(text.plain));
                w.calculateButton->click();
                EXPECT_EQ(typedResult, w.resultBox->text());
                EXPECT_TRUE(dialogs.shown.empty());
            } else if (hostile::TakenAsNumber(text.text)) {
                // At the edge of the range: X itself, as a number.
                EXPECT_TRUE(dialogs.shown.empty());
                EXPECT_TRUE(hostile::IsGeneralNumber(w.resultBox->text())) << w.resultBox->text().toStdString();
            } else {
                EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
                          QStringList{hostile::FloatRefusalReport(text.text)});
                EXPECT_EQ(w.resultBox->text(), QStringLiteral("2,5"));
            }
        }
        ++inputs;

        // The nine further rows are read by nothing.
        {
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            w.xBox->setText(QStringLiteral("2.5"));
            w.expressionBox->setText(QStringLiteral("X+1"));
            for (QLineEdit* row : {w.extraRow1Box, w.extraRow2Box, w.extraRow3Box, w.extraRow4Box, w.extraRow5Box, w.extraRow6Box, w.extraRow7Box,
                                   w.extraRow8Box, w.extraRow9Box}) {
                row->setText(text.text);
                w.calculateButton->click();
                EXPECT_EQ(w.resultBox->text(), QStringLiteral("3,5"));
                ++inputs;
            }
            EXPECT_TRUE(dialogs.shown.empty());
        }
    }
    ReportCount("CalculationZoneWindow", inputs);
}

} // namespace
