// The top-level error report and guarded(): whatever a handler throws ends as
// one report box with the application's title, and nothing leaves the handler.
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#include "engine/ArithmeticFault.h"
#include "platform/ErrorReport.h"
#include "platform/FloatFaults.h"
#include "platform/NumberReaders.h"
#include "support/RecordingDialogs.h"

namespace {

// Checks the error path from the inside out: first the text rule on bare strings, then the
// messages of the error factories, then whole handlers run through guarded(), and last ReportError
// called directly. The three tables share one shape, a case struct with a stream operator so that
// a failure prints a readable label, and one test body. Tests that raise a report install a
// recorder through ScopedDialogs first and then read what it kept. The application title is shared
// by all of them, so a test that changes it must put it back.
struct TextCase {
    const char* message;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << c.message; }

class ErrorReportTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ErrorReportTextTest, EndsWithOneFullStop)
{
    EXPECT_EQ(ErrorReportText(QString::fromUtf8(GetParam().message)), QString::fromUtf8(GetParam().expected));
}

// A stop is added only when the last character is not one already: "(3)" becomes "(3).", while
// "..." stays as it is. Empty text has no last character and gives a lone ".".
INSTANTIATE_TEST_SUITE_P(Messages, ErrorReportTextTest, ::testing::Values(
    TextCase{"Débordement flottant", "Débordement flottant."},
    TextCase{"Déjà fini.", "Déjà fini."},
    TextCase{"Index de liste hors limites (3)", "Index de liste hors limites (3)."},
    TextCase{"'' n'est pas une valeur flottante correcte", "'' n'est pas une valeur flottante correcte."},
    TextCase{"Trois points...", "Trois points..."},
    TextCase{"", "."}));

struct FactoryCase {
    const char* name;
    // A function rather than a ready error, so the factory runs inside the test body and not while
    // the table is being registered.
    std::function<PlatformError()> make;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const FactoryCase& c) { return out << c.name; }

class PlatformErrorMessages : public ::testing::TestWithParam<FactoryCase> {};

TEST_P(PlatformErrorMessages, AreTheFrenchTexts)
{
    // The error is a temporary, but it lives to the end of the full expression, long enough for
    // fromUtf8 to copy the text behind what(). These messages carry no final stop; it appears only
    // in the report.
    EXPECT_EQ(QString::fromUtf8(GetParam().make().what()), QString::fromUtf8(GetParam().expected));
}

// The last argument turns the name field into the test's name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Factories, PlatformErrorMessages, ::testing::Values(
    FactoryCase{"Open", [] { return FileOpenError(QStringLiteral("/tmp/été.CBX")); },
        "Ne peut ouvrir le fichier /tmp/été.CBX"},
    FactoryCase{"Create", [] { return FileCreateError(QStringLiteral("a.CBX")); }, "Ne peut créer le fichier a.CBX"},
    FactoryCase{"Write", [] { return StreamWriteError(); }, "Erreur d'écriture dans le flux"},
    FactoryCase{"Index", [] { return ListIndexError(7); }, "Index de liste hors limites (7)"},
    FactoryCase{"NegativeIndex", [] { return ListIndexError(-1); }, "Index de liste hors limites (-1)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct GuardedCase {
    const char* name;
    std::function<void()> handler;
    const char* report;  // nullptr: no report
};

std::ostream& operator<<(std::ostream& out, const GuardedCase& c) { return out << c.name; }

class GuardedTest : public ::testing::TestWithParam<GuardedCase> {};

TEST_P(GuardedTest, ReportsWhatTheHandlerThrew)
{
    RecordingDialogs dialogs;
    // Declared after dialogs, so it is destroyed first, while the recorder it was given still
    // exists.
    ScopedDialogs scope(dialogs);
    auto handler = guarded(GetParam().handler);
    EXPECT_NO_THROW(handler());
    if (GetParam().report == nullptr) {
        EXPECT_TRUE(dialogs.shown.empty());
        return;
    }
    // ASSERT rather than EXPECT: it leaves the test when nothing was recorded, before shown[0] is
    // read.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ShownDialog::ErrorReport);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Courbix"));
    EXPECT_EQ(dialogs.shown[0].text, QString::fromUtf8(GetParam().report));
}

// The expected texts are the thrown messages after the full-stop rule. "1.5" is refused because
// the decimal separator passed in is a comma. The thrown 42 is no std::exception and has no
// what(), so a fixed text stands in for it.
INSTANTIATE_TEST_SUITE_P(Handlers, GuardedTest, ::testing::Values(
    GuardedCase{"NothingThrown", [] {}, nullptr},
    GuardedCase{"DivisionByZero", [] { CheckedDivide(1, 0); }, "Division flottante par zéro."},
    GuardedCase{"Overflow", [] { ThrowOverflowFault(); }, "Débordement flottant."},
    GuardedCase{"PixelOutOfRange", [] { RoundToInt32(1e12L); }, "Opération flottante incorrecte."},
    GuardedCase{"RefusedFloat", [] { ReadLocaleFloat("1.5", ','); },
        "'1.5' n'est pas une valeur flottante correcte."},
    GuardedCase{"RefusedInteger", [] { ReadLocaleInteger("2,5"); }, "'2,5' n'est pas une valeur entière correcte."},
    GuardedCase{"FileNotCreated", [] { throw FileCreateError(QStringLiteral("x.CBX")); },
        "Ne peut créer le fichier x.CBX."},
    GuardedCase{"ListIndex", [] { throw ListIndexError(4); }, "Index de liste hors limites (4)."},
    GuardedCase{"NotAStandardException", [] { throw 42; }, "Erreur inattendue."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Guarded, PassesTheSignalArgumentsOn)
{
    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);
    int received = 0;
    auto handler = guarded([&received](int value, const QString& text) { received = value + text.size(); });
    // 40 plus the two characters of "ab" gives 42, so both arguments must arrive intact.
    handler(40, QStringLiteral("ab"));
    EXPECT_EQ(received, 42);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(Guarded, KeepsTheExceptionOutOfQtsSignalDelivery)
{
    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, guarded([&clicks] {
        // Counted before the throw, so the second click proves that the connection still works
        // after a failed handler. 0/0 is reported as an incorrect operation, unlike 1/0 in the
        // table above.
        ++clicks;
        CheckedDivide(0, 0);
    }));
    button.click();
    button.click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
        QStringList({QStringLiteral("Opération flottante incorrecte."), QStringLiteral("Opération flottante incorrecte.")}));
}

TEST(ReportError, UsesTheApplicationTitleAsCaption)
{
    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);
    const QString previous = ApplicationTitle();
    SetApplicationTitle(QStringLiteral("Courbix 1.0"));
    ReportError(ArithmeticFault(kZeroDivideFaultMessage));
    // Restored before the first ASSERT, which would return early on failure and leave the changed
    // title to later tests. The caption checked below was recorded while the changed title was in
    // force.
    SetApplicationTitle(previous);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Courbix 1.0"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Division flottante par zéro."));
    EXPECT_EQ(ApplicationTitle(), previous);
}

// Dialogs that fail while showing the report must not let an exception out of
// the catch block of guarded().
class ThrowingDialogs : public RecordingDialogs {
public:
    void ErrorReport(const QString&, const QString&) override { throw std::runtime_error("no display"); }
};

TEST(ReportError, SwallowsAFailureOfTheReportItself)
{
    ThrowingDialogs dialogs;
    ScopedDialogs scope(dialogs);
    // Two failures in a row: the handler throws, then showing its report throws as well. Nothing
    // is recorded, so the only thing to check is that the call returns normally.
    auto handler = guarded([] { ThrowOverflowFault(); });
    EXPECT_NO_THROW(handler());
}

} // namespace
