// The study of Ax² + Bx + C: the free routine and the dialog.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "algebra/QuadraticStudyWindow.h"
#include "platform/Locale.h"
#include "support/RecordingDialogs.h"

namespace {

const std::string kTwoRoots = " Le discrimant est positif, ce polynôme possède deux racines réelles .";
const std::string kOneRoot = "Le  discrimant est nul , ce polynôme possède une racine réelle .";
const std::string kComplexRoots = "Le discrimant est négatif, ce polynôme possède deux racines complexes .";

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

TEST_F(QuadraticStudyWindowTest, AReadingAsZeroLeavesTheResults)
{
    Type("1", "2", "5");
    const QStringList before = Results();
    ASSERT_EQ(before[2], QStringLiteral("-1 + 2i"));
    for (const char* a : {"0", "", "0.0", "0,0", "-0", " 0 "}) {
        w.aBox->setText(QString::fromUtf8(a));
        w.cBox->setText(QStringLiteral("7"));
        EXPECT_EQ(Results(), before) << "A = '" << a << "'";
        w.cBox->setText(QStringLiteral("5"));
    }
    EXPECT_TRUE(dialogs.shown.empty());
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
