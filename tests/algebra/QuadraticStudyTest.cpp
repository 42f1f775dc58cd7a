// The study of Ax² + Bx + C: the free routine and the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "algebra/QuadraticStudyWindow.h"
#include "engine/ArithmeticFault.h"
#include "platform/Locale.h"
#include "support/RecordingDialogs.h"

namespace {

const std::string kTwoRoots = " Le discrimant est positif, ce polynôme possède deux racines réelles .";
const std::string kOneRoot = "Le  discrimant est nul , ce polynôme possède une racine réelle .";
const std::string kComplexRoots = "Le discrimant est négatif, ce polynôme possède deux racines complexes .";
// With A = 0, the first-degree equation Bx + C = 0.
const std::string kNotQuadratic = "Ce polynôme n'est pas du second degré (A = 0)";
const std::string kOneSolution = kNotQuadratic + " : l'équation du premier degré Bx + C = 0 a pour solution x = ";
const std::string kNoSolution = kNotQuadratic + " : B = 0 et C ≠ 0, l'équation n'a aucune solution.";
const std::string kEverySolution = kNotQuadratic + " : B = 0 et C = 0, tout réel x est solution.";

struct StudyCase {
    double A, B, C;
    QuadraticStudy expected;
};

class QuadraticStudyRoutine : public testing::TestWithParam<StudyCase> {};

TEST_P(QuadraticStudyRoutine, WritesDiscriminantRootsAndDerivative)
{
    const StudyCase& c = GetParam();
    const std::optional<QuadraticStudy> study = StudyQuadratic(c.A, c.B, c.C, '.');
    ASSERT_TRUE(study.has_value());
    EXPECT_EQ(study->discriminant, c.expected.discriminant);
    EXPECT_EQ(study->sentence, c.expected.sentence);
    EXPECT_EQ(study->firstRoot, c.expected.firstRoot);
    EXPECT_EQ(study->secondRoot, c.expected.secondRoot);
    EXPECT_EQ(study->derivative, c.expected.derivative);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadraticStudyRoutine,
    testing::Values(
        // (x - 2)(x - 1)
        StudyCase{1, -3, 2, {"1", kTwoRoots, "2", "1", "2X + -3"}},
        // 2(x - 3)(x + 1): the root with + √D comes first
        StudyCase{2, -4, -6, {"64", kTwoRoots, "3", "-1", "4X + -4"}},
        // one half read as such: (x - 2)(x + 4) / 2
        StudyCase{0.5, 1, -4, {"9", kTwoRoots, "2", "-4", "1X + 1"}},
        // ±√2, written with 15 significant digits
        StudyCase{1, 0, -2, {"8", kTwoRoots, "1.4142135623731", "-1.4142135623731", "2X + 0"}},
        // (x + 1)²
        StudyCase{1, 2, 1, {"0", kOneRoot, "-1", "-1", "2X + 2"}},
        // x² alone: both roots 0, never "-0"
        StudyCase{1, 0, 0, {"0", kOneRoot, "0", "0", "2X + 0"}},
        StudyCase{1, 0, 1, {"-4", kComplexRoots, "0 + 1i", "0 - 1i", "2X + 0"}},
        StudyCase{1, 2, 5, {"-16", kComplexRoots, "-1 + 2i", "-1 - 2i", "2X + 2"}},
        // the imaginary part takes the sign of A and is written as it comes
        StudyCase{-1, 0, -1, {"-4", kComplexRoots, "0 + -1i", "0 - -1i", "-2X + 0"}},
        StudyCase{4, 4, 5, {"-64", kComplexRoots, "-0.5 + 1i", "-0.5 - 1i", "8X + 4"}}));

TEST(QuadraticStudyRoutineWithoutA, GivesNoStudy)
{
    EXPECT_FALSE(StudyQuadratic(0.0, 1.0, 1.0, '.').has_value());
    EXPECT_FALSE(StudyQuadratic(-0.0, 0.0, 0.0, '.').has_value());
}

TEST(QuadraticStudyRoutineWithoutA, SaysWhatTheFirstDegreeEquationGives)
{
    struct FirstDegreeCase {
        double B, C;
        std::string sentence;
    };
    const FirstDegreeCase cases[] = {
        {1, 1, kOneSolution + "-1."},
        {4, -2, kOneSolution + "0.5."},
        {-8, 6, kOneSolution + "0.75."},
        // -1/3 = -0.3333333333333333…, 15 significant digits
        {3, 1, kOneSolution + "-0.333333333333333."},
        // Bx = 0: the root is 0 whatever the sign of B, never "-0"
        {2, 0, kOneSolution + "0."},
        {-2, 0, kOneSolution + "0."},
        {0, 5, kNoSolution},
        {-0.0, -0.5, kNoSolution},
        {0, 0, kEverySolution},
        {-0.0, -0.0, kEverySolution},
    };
    for (const FirstDegreeCase& c : cases)
        EXPECT_EQ(StudyFirstDegree(c.B, c.C, '.'), c.sentence) << c.B << " " << c.C;
    EXPECT_EQ(StudyFirstDegree(-4, 10, ','), kOneSolution + "2,5.");
    // -1E300 / 1E-300 is beyond a double: reported as an overflow, as the
    // discriminant's is.
    EXPECT_THROW(StudyFirstDegree(1e-300, 1e300, '.'), ArithmeticFault);
}

TEST(QuadraticStudyRoutineSeparator, UsesTheGivenSeparator)
{
    // x² + x - 1: (-1 ± √5) / 2
    const std::optional<QuadraticStudy> study = StudyQuadratic(1, 1, -1, ',');
    ASSERT_TRUE(study.has_value());
    EXPECT_EQ(study->firstRoot, "0,618033988749895");
    EXPECT_EQ(study->secondRoot, "-1,61803398874989");
    EXPECT_EQ(study->derivative, "2X + 1");
}

class QuadraticStudyWindowTest : public testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }

    void Type(const char* a, const char* b, const char* c)
    {
        w.aBox->setText(QString::fromUtf8(a));
        w.bBox->setText(QString::fromUtf8(b));
        w.cBox->setText(QString::fromUtf8(c));
    }
    QStringList Results() const
    {
        return {w.discriminantLabel->text(), w.sentenceLabel->text(), w.firstRootLabel->text(), w.secondRootLabel->text(), w.derivativeLabel->text()};
    }

    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    QuadraticStudyWindow w;
};

TEST_F(QuadraticStudyWindowTest, FixedTexts)
{
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Etude d'un polynôme du seconde degré"));
    EXPECT_EQ(w.headingLabel->text(), QStringLiteral("Le polynôme est de la forme   Ax² +Bx +C =0"));
    EXPECT_EQ(w.discriminantCaptionLabel->text(), QStringLiteral("Le discriminant de ce polynôme est égale à :  "));
    EXPECT_EQ(w.firstRootCaptionLabel->text(), QStringLiteral("X'= "));
    EXPECT_EQ(w.secondRootCaptionLabel->text(), QStringLiteral("X'' = "));
    EXPECT_EQ(w.cancelButton->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(w.helpButton->text(), QStringLiteral("&Aide"));
}

TEST_F(QuadraticStudyWindowTest, FollowsTheTypingWithTheUsersSeparator)
{
    Type("1", "1", "-1");
    EXPECT_EQ(Results(), (QStringList{"5", QString::fromStdString(kTwoRoots), "0,618033988749895",
                                      "-1,61803398874989", "2X + 1"}));
    // a point typed in a coefficient is a decimal point
    Type("0.5", "1", "-4");
    EXPECT_EQ(Results(), (QStringList{"9", QString::fromStdString(kTwoRoots), "2", "-4", "1X + 1"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(QuadraticStudyWindowTest, AAloneGivesADoubleRootAtZero)
{
    w.aBox->setText(QStringLiteral("1"));
    EXPECT_EQ(Results(), (QStringList{"0", QString::fromStdString(kOneRoot), "0", "0", "2X + 0"}));
}

// Every text that reads as 0 is A = 0: no result of the last study stays
// beside it (they all stayed, whatever B and C became), and the sentence line
// gives the first-degree equation's root, 2x + 7 = 0 here.
TEST_F(QuadraticStudyWindowTest, AReadingAsZeroClearsTheResults)
{
    Type("1", "2", "5");
    const QStringList before = Results();
    ASSERT_EQ(before[2], QStringLiteral("-1 + 2i"));
    for (const char* a : {"0", "", "0.0", "0,0", "-0", " 0 "}) {
        w.aBox->setText(QString::fromUtf8(a));
        w.cBox->setText(QStringLiteral("7"));
        EXPECT_EQ(Results(), (QStringList{QString(), QString::fromStdString(kOneSolution + "-3,5."), QString(),
                                          QString(), QString()}))
            << "A = '" << a << "'";
        w.cBox->setText(QStringLiteral("5"));
        // A not 0 again: the study of 1, 2, 5 comes back.
        w.aBox->setText(QStringLiteral("1"));
        EXPECT_EQ(Results(), before) << "A = '" << a << "'";
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// As the student types it: 1, 1, 1 (Δ = -3, roots -1/2 ± i√3/2), then the
// case's B and C, then A = 0 and Entrée. The study of 1, 1, 1 stayed on screen.
TEST_F(QuadraticStudyWindowTest, TypingZeroForAStudiesTheFirstDegreeEquation)
{
    struct KeyCase {
        const char* a;
        const char* b;
        const char* c;
        std::string sentence;
    };
    const KeyCase cases[] = {
        {"0", "1", "1", kOneSolution + "-1."},
        {"0,0", "4", "-2", kOneSolution + "0,5."},
        {"-0", "3", "1", kOneSolution + "-0,333333333333333."},
        {" 0 ", "2", "0", kOneSolution + "0."},
        {"0", "0", "5", kNoSolution},
        // an emptied A reads as 0, as an empty B or C does
        {"", "0", "0", kEverySolution},
    };
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Clicks a box, then keys to whatever has the focus, replacing its text.
    const auto typeInto = [](QLineEdit* box, const char* text) {
        QTest::mouseClick(box, Qt::LeftButton);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, box);
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        if (*text == '\0')
            QTest::keyClick(focus, Qt::Key_Backspace);
        else
            QTest::keyClicks(focus, QString::fromUtf8(text));
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string("A = '") + c.a + "', B = " + c.b + ", C = " + c.c);
        typeInto(w.aBox, "1");
        typeInto(w.bBox, "1");
        typeInto(w.cBox, "1");
        ASSERT_EQ(Results(), (QStringList{"-3", QString::fromStdString(kComplexRoots), "-0,5 + 0,866025403784439i",
                                          "-0,5 - 0,866025403784439i", "2X + 1"}));
        typeInto(w.bBox, c.b);
        typeInto(w.cBox, c.c);
        typeInto(w.aBox, c.a);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Results(),
                  (QStringList{QString(), QString::fromStdString(c.sentence), QString(), QString(), QString()}));
        EXPECT_TRUE(w.isVisible());
    }
    // 2 typed for A: 2x² + 2x, Δ = 4, roots 0 and -1.
    typeInto(w.bBox, "2");
    typeInto(w.cBox, "0");
    typeInto(w.aBox, "2");
    EXPECT_EQ(Results(), (QStringList{"4", QString::fromStdString(kTwoRoots), "0", "-1", "4X + 2"}));
    EXPECT_TRUE(dialogs.shown.empty());
    w.hide();
}

// A coefficient that is not wholly a number was read as 0 or as its first
// digits; the study follows the typing, so the refusal goes on the sentence
// line, never in a box, and no result of other coefficients stays beside it.
TEST_F(QuadraticStudyWindowTest, ACoefficientNotANumberIsNamedOnTheSentenceLine)
{
    struct Case {
        int box;
        const char* typed;
    };
    for (const Case c : {Case{0, "abc"}, Case{0, "-"}, Case{1, "2x"}, Case{2, "1.2.3"}, Case{2, "pi"},
                         Case{1, "1 5"}}) {
        Type("1", "2", "5");
        ASSERT_EQ(w.firstRootLabel->text(), QStringLiteral("-1 + 2i"));
        QLineEdit* boxes[] = {w.aBox, w.bBox, w.cBox};
        boxes[c.box]->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(Results(), (QStringList{QString(),
                                          QStringLiteral("'%1' n'est pas une valeur flottante correcte")
                                              .arg(QString::fromUtf8(c.typed)),
                                          QString(), QString(), QString()}))
            << c.typed;
        // Once the text is a number again, the study comes back.
        boxes[c.box]->setText(QStringLiteral(" 1,0 "));
        EXPECT_FALSE(w.discriminantLabel->text().isEmpty()) << c.typed;
        EXPECT_FALSE(w.sentenceLabel->text().contains(QStringLiteral("correcte"))) << c.typed;
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(QuadraticStudyWindowTest, EveryCoefficientEditRecomputes)
{
    Type("1", "0", "-4");
    EXPECT_EQ(w.firstRootLabel->text(), QStringLiteral("2"));
    w.cBox->setText(QStringLiteral("-9"));
    EXPECT_EQ(w.firstRootLabel->text(), QStringLiteral("3"));
    w.bBox->setText(QStringLiteral("8"));  // x² + 8x - 9 = (x + 9)(x - 1)
    EXPECT_EQ(w.firstRootLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(w.secondRootLabel->text(), QStringLiteral("-9"));
    w.aBox->setText(QStringLiteral("-1"));  // -x² + 8x - 9: (-8 ± √28) / -2
    EXPECT_EQ(w.discriminantLabel->text(), QStringLiteral("28"));
    EXPECT_EQ(w.firstRootLabel->text(), QStringLiteral("1,35424868893541"));
    EXPECT_EQ(w.secondRootLabel->text(), QStringLiteral("6,64575131106459"));
}

TEST_F(QuadraticStudyWindowTest, OverflowingDiscriminantIsReported)
{
    Type("1", "1", "1");
    const QStringList before = Results();
    w.bBox->setText(QStringLiteral("1e300"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ShownDialog::ErrorReport);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Débordement flottant")));
    EXPECT_EQ(Results(), before);
}

}  // namespace
