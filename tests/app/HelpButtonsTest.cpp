// Every "Aide" button, clicked as a student clicks it, opens the help
// document at the section about its own window, a section the installed
// document really holds, and leaves the window open where it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QToolButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "algebra/FourEquationSystemWindow.h"
#include "algebra/QuadraticStudyWindow.h"
#include "app/Startup.h"
#include "platform/Dialogs.h"
#include "support/RecordingDialogs.h"
#include "tools/DerivativeWindow.h"
#include "tools/IntegralWindow.h"
#include "tools/TableOfValuesWindow.h"
#include "workspace/DeletionDialog.h"

namespace {

// Runs five passes over the event queue, because handling one event can post others, such as the
// repaint that follows a show. It returns after the fifth pass and waits for no condition.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The help document as the built program finds it: the build copies it
// beside the program.
QString InstalledHelpText()
{
    // COURBIX_PROGRAM is a string literal holding the program's path; absolutePath() drops the
    // file name and keeps the folder, the only one searched.
    const QString folder = QFileInfo(QStringLiteral(COURBIX_PROGRAM)).absolutePath();
    const QString document = FindHelpDocument(QStringLiteral("essaide1.HLP"), {folder});
    QFile file(document);
    // An empty path and a file that will not open both give an empty text, which the test reports
    // as a missing document.
    if (document.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Looks for an id attribute in double quotes, with spaces allowed around the equals sign. For
// "integrale" it accepts id = "integrale" but not id="integrale-2", since the closing quote must
// follow the name.
bool HoldsAnchor(const QString& html, const QString& section)
{
    const QRegularExpression anchor(QStringLiteral("\\bid\\s*=\\s*\"%1\"").arg(QRegularExpression::escape(section)));
    return anchor.match(html).hasMatch();
}

// The widgets are reached through functions because the table is built before any application
// exists, and every test creates its own Forms.
struct HelpCase {
    const char* name;
    std::function<QWidget*(Forms&)> window;
    std::function<QAbstractButton*(Forms&)> button;
    const char* section;  // the part of the document about that window
};

const HelpCase kCases[] = {
    {"TableOfValues", [](Forms& f) -> QWidget* { return f.tableOfValues; },
     [](Forms& f) -> QAbstractButton* { return f.tableOfValues->helpButton; }, "tableau-de-valeurs"},
    {"Derivative", [](Forms& f) -> QWidget* { return f.derivative; },
     [](Forms& f) -> QAbstractButton* { return f.derivative->helpButton; }, "nombre-derive"},
    {"Integral", [](Forms& f) -> QWidget* { return f.integral; },
     [](Forms& f) -> QAbstractButton* { return f.integral->helpButton; }, "integrale"},
    {"QuadraticStudy", [](Forms& f) -> QWidget* { return f.quadraticStudy; },
     [](Forms& f) -> QAbstractButton* { return f.quadraticStudy->helpButton; }, "second-degre"},
    {"FourEquationSystem", [](Forms& f) -> QWidget* { return f.fourEquationSystem; },
     [](Forms& f) -> QAbstractButton* { return f.fourEquationSystem->helpButton; }, "systemes"},
    {"Deletion", [](Forms& f) -> QWidget* { return f.deletion; },
     [](Forms& f) -> QAbstractButton* { return f.deletion->helpButton; }, "suppression"},
};

class EveryHelpButton : public ::testing::TestWithParam<const HelpCase*> {
protected:
    void SetUp() override
    {
        PrepareApplication(*qApp);
        app = CreateApplication(StartupOptions{.waitForSplash = false});
        Settle();
    }
    void TearDown() override
    {
        // The application goes while dialogs and scoped still exist, since members are destroyed
        // only after TearDown.
        app.reset();
        Settle();
    }

    std::unique_ptr<Application> app;
    RecordingDialogs dialogs;
    // scoped is constructed from dialogs, so it must stay declared after it. Both are ready before
    // SetUp creates the application.
    ScopedDialogs scoped{dialogs};
};

TEST_P(EveryHelpButton, OpensTheHelpAtItsWindowsSectionAndLeavesTheWindowOpen)
{
    const HelpCase& c = *GetParam();
    Forms& forms = app->forms;
    QWidget* window = c.window(forms);
    // Modal windows are shown without their own event loop, so the test goes on.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Settle();
    // Drops whatever was recorded during start-up and showing, so the count of one below belongs
    // to the click alone.
    dialogs.shown.clear();

    QAbstractButton* button = c.button(forms);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();

    EXPECT_EQ(dialogs.Texts(ShownDialog::Help), QStringList{QStringLiteral("essaide1.HLP")});
    EXPECT_EQ(dialogs.helpSections, QStringList{QString::fromUtf8(c.section)});
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(window->isVisible());

    const QString html = InstalledHelpText();
    ASSERT_FALSE(html.isEmpty()) << "no help document beside " COURBIX_PROGRAM;
    EXPECT_TRUE(HoldsAnchor(html, QString::fromUtf8(c.section))) << c.section;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryHelpButton, ::testing::ValuesIn([] {
                             std::vector<const HelpCase*> cases;
                             // The loop variable must be a reference: the pointers pushed have to
                             // name entries of kCases, which outlive the tests, not a copy that
                             // ends with each turn.
                             for (const HelpCase& c : kCases)
                                 cases.push_back(&c);
                             return cases;
                         }()),
                         [](const ::testing::TestParamInfo<const HelpCase*>& info) {
                             return std::string(info.param->name);
                         });

}  // namespace
