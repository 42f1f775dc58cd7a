// Hostile texts typed into the main window's curve boxes and the settings
// panel's boxes, hostile equation files opened and saves aimed at places that
// cannot take them. Each must end with the program's own answer for that kind
// of input, and the program must still draw the standard view afterwards.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "platform/ErrorReport.h"
#include "platform/Locale.h"
#include "platform/NumberReaders.h"
#include "support/HostileTexts.h"
#include "support/RecordingDialogs.h"
#include "workspace/CurveLists.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"
#include "workspace/ParametricEvaluator.h"
#include "workspace/DeletionDialog.h"

namespace {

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

std::vector<std::pair<int, QString>> Shown(const RecordingDialogs& dialogs)
{
    std::vector<std::pair<int, QString>> shown;
    for (const ShownDialog& d : dialogs.shown)
        shown.emplace_back(d.kind, d.text.left(300));
    return shown;
}

// The report of a panel box refusing text, as Shown() keeps it.
std::vector<std::pair<int, QString>> Refusal(const QString& text)
{
    return {{ShownDialog::ErrorReport, hostile::FloatRefusalReport(text).left(300)}};
}

// The list keeps a typed equation without its spaces and with a-z upper-cased.
QString Kept(const QString& typed)
{
    QString kept;
    for (const QChar c : typed) {
        if (c == QLatin1Char(' '))
            continue;
        kept += (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? c.toUpper() : c;
    }
    return kept;
}

// What the student set in the viewport.
std::vector<long double> UserViewport()
{
    return {Viewport.XMin, Viewport.XMax, Viewport.XGraduation, Viewport.YMin, Viewport.YMax,
            Viewport.YGraduation, Viewport.TStart, Viewport.TEnd, Viewport.TStep};
}

class WorkspaceBadInput : public testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        ScopedDialogs quiet{startup};
        app = CreateApplication(StartupOptions{false});
        main = app->forms.mainWindow;
        panel = app->forms.settingsPanel;
        ASSERT_NE(main, nullptr);
        ASSERT_NE(panel, nullptr);
    }

    // The standard view with the start-up parameter range, no curve.
    void StandardView()
    {
        RecordingDialogs dialogs;
        ScopedDialogs scope{dialogs};
        ClearItems(*main->equationList);
        ClearItems(*main->xList);
        ClearItems(*main->yList);
        Viewport.TStart = 0.0L;
        Viewport.TEnd = 6.0L;
        Viewport.TStep = 0.5L;
        panel->standardViewButton->click();
        EXPECT_TRUE(dialogs.shown.empty()) << "the standard view must draw without a message";
        EXPECT_EQ(Viewport.XMin, -10.0L);
        EXPECT_EQ(Viewport.YMax, 10.0L);
    }

    RecordingDialogs startup;
    std::unique_ptr<Application> app;
    MainWindow* main = nullptr;
    SettingsPanel* panel = nullptr;
};

// ---- The curve boxes of the main window ----

TEST_F(WorkspaceBadInput, EquationBox)
{
    int inputs = 0;
    for (const hostile::Text& text : hostile::Texts()) {
        SCOPED_TRACE(text.name);
        StandardView();
        RecordingDialogs dialogs;
        ScopedDialogs scope{dialogs};
        SetBoxText(*main->equationList, text.text);
        PressEnter(main->equationList->lineEdit());
        ++inputs;
        const QString kept = Kept(text.text);
        if (kept.isEmpty()) {
            // Equal to what reading past the end of the empty list gives.
            EXPECT_TRUE(dialogs.shown.empty());
            EXPECT_EQ(main->equationList->count(), 0);
            continue;
        }
        const hostile::Verdict verdict = hostile::Judge(kept, 0.0L);
        if (verdict.fault) {
            EXPECT_EQ(Shown(dialogs), (std::vector<std::pair<int, QString>>{
                                          {ShownDialog::ErrorReport,
                                           ErrorReportText(QString::fromStdString(*verdict.fault))}}));
        } else if (verdict.parseError) {
            EXPECT_EQ(Shown(dialogs), (std::vector<std::pair<int, QString>>{
                                          {ShownDialog::Error,
                                           hostile::ParseMessages().value(verdict.parseError - 1)}}));
            EXPECT_EQ(main->equationList->count(), 0) << "an equation that does not parse is taken out";
            EXPECT_EQ(BoxText(*main->equationList), kept) << "the typing stays for the student to mend";
        } else {
            // A number, or a calculation error that leaves only gaps.
            EXPECT_TRUE(dialogs.shown.empty());
            EXPECT_TRUE(Items(*main->equationList) == QStringList{kept});
        }
    }
    StandardView();
    ReportCount("MainWindow equation box", inputs);
}

TEST_F(WorkspaceBadInput, ParametricBoxes)
{
    int inputs = 0;
    for (const hostile::Text& text : hostile::Texts()) {
        for (int half = 0; half < 2; ++half) {
            SCOPED_TRACE(testing::Message() << text.name << (half == 0 ? " as x(t)" : " as y(t)"));
            StandardView();
            RecordingDialogs dialogs;
            ScopedDialogs scope{dialogs};
            SetBoxText(*main->xList, half == 0 ? text.text : QStringLiteral("T"));
            SetBoxText(*main->yList, half == 1 ? text.text : QStringLiteral("T"));
            main->addPairButton->click();
            ++inputs;
            // The empty half reads as an empty expression: error 3.
            const hostile::Verdict verdict = hostile::Judge(Kept(text.text), 0.0L);
            if (verdict.fault) {
                ASSERT_EQ(dialogs.shown.size(), 1u);
                EXPECT_EQ(dialogs.shown[0].kind, ShownDialog::ErrorReport);
                EXPECT_TRUE(hostile::IsKnownReport(dialogs.shown[0].text));
            } else if (verdict.parseError) {
                EXPECT_EQ(Shown(dialogs), (std::vector<std::pair<int, QString>>{
                                              {ShownDialog::Error,
                                               hostile::ParseMessages().value(verdict.parseError - 1)}}));
                EXPECT_EQ(main->xList->count(), 0);
                EXPECT_EQ(main->yList->count(), 0);
            } else {
                EXPECT_TRUE(dialogs.shown.empty());
                EXPECT_EQ(main->xList->count(), 1);
                EXPECT_EQ(main->yList->count(), 1);
            }
        }
    }
    StandardView();
    ReportCount("MainWindow parametric boxes", inputs);
}

// ---- The curve deletion dialog ----

TEST_F(WorkspaceBadInput, DeletionDialog)
{
    DeletionDialog& w = *app->forms.deletion;
    int inputs = 0;
    for (const hostile::Text& text : hostile::Texts()) {
        SCOPED_TRACE(text.name);
        StandardView();
        ResetCurveDeletionState();
        SetItems(*main->equationList, {"X", "2*X"});
        SetItems(*main->xList, {"T", "2*T"});
        SetItems(*main->yList, {"T", "3*T"});
        RecordingDialogs dialogs;
        ScopedDialogs scope{dialogs};
        guarded([&w] { w.onActivated(); })();
        // The pair boxes only show a pair: what is typed there deletes
        // nothing else than the pair shown.
        w.pairXBox->setText(text.text);
        w.pairYBox->setText(text.text);
        w.deletePairButton->click();
        EXPECT_EQ(Items(*main->xList), QStringList{"2*T"});
        EXPECT_EQ(Items(*main->yList), QStringList{"3*T"});
        EXPECT_EQ(w.pairXBox->text(), QStringLiteral("2*T"));
        // No equation selected: an ordinary click that deletes nothing.
        w.equationList->clearSelection();
        w.deleteEquationButton->click();
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(Items(*main->equationList), (QStringList{"X", "2*X"}));
        inputs += 2;
    }
    StandardView();
    ReportCount("DeletionDialog", inputs);
}

// ---- The settings panel ----

const QStringList& PanelWarnings()
{
    static const QStringList warnings = {
        QStringLiteral("Ce nombre doit être inférieur au précédent."),
        QStringLiteral("Ce nombre doit être supérieur au suivant."),
        QStringLiteral("Ce nombre doit être supérieur à zéro."),
        QStringLiteral("X minimum doit être inférieur à X maximum."),
        QStringLiteral("Y minimum doit être inférieur à Y maximum."),
        QStringLiteral("La graduation en X doit être supérieure à zéro."),
        QStringLiteral("La graduation en Y doit être supérieure à zéro."),
        QStringLiteral("Le pas de calcul doit être supérieur à zéro."),
        QStringLiteral("Le facteur de réduction en X doit être supérieur à zéro."),
        QStringLiteral("Le facteur de réduction en Y doit être supérieur à zéro."),
    };
    return warnings;
}

// Every box a hostile value may reach must leave the viewport finite.
void ExpectSoundOutcome(const std::vector<std::pair<int, QString>>& shown)
{
    for (const auto& [kind, text] : shown)
        EXPECT_TRUE((kind == ShownDialog::Warning && PanelWarnings().contains(text)) ||
                    (kind == ShownDialog::ErrorReport && hostile::IsKnownReport(text)))
            << kind << " " << text.toStdString();
    const std::vector<long double> viewport = UserViewport();
    for (std::size_t i = 0; i < viewport.size(); ++i)
        EXPECT_TRUE(std::isfinite(viewport[i])) << "viewport value " << i;

}

struct PanelRun {
    std::vector<long double> viewport;
    std::vector<std::pair<int, QString>> shown;
    bool operator==(const PanelRun&) const = default;
};

void PrintTo(const PanelRun& run, std::ostream* os)
{
    for (const long double v : run.viewport)
        *os << static_cast<double>(v) << ' ';
    for (const auto& [kind, text] : run.shown)
        *os << '[' << kind << ' ' << text.toStdString() << ']';
}

TEST_F(WorkspaceBadInput, SettingsPanelEnterKeys)
{
    QLineEdit* const boxes[] = {panel->xMinBox, panel->xMaxBox, panel->xGraduationBox, panel->yMinBox, panel->yMaxBox,
                                panel->yGraduationBox, panel->tStartBox, panel->tEndBox, panel->tStepBox};
    const auto run = [this](QLineEdit* box, const QString& typed) {
        StandardView();
        RecordingDialogs dialogs;
        ScopedDialogs scope{dialogs};
        box->setText(typed);
        PressEnter(box);
        return PanelRun{UserViewport(), Shown(dialogs)};
    };
    StandardView();
    const std::vector<long double> standard = UserViewport();
    int inputs = 0;
    for (const hostile::Text& text : hostile::Texts()) {
        for (QLineEdit* const& box : boxes) {
            SCOPED_TRACE(testing::Message() << text.name << " in box " << (&box - boxes));
            // The Enter key takes a number with either separator, and an
            // empty box as 0; any other text is refused by name and changes
            // nothing.
            const PanelRun typed = run(box, text.text);
            ++inputs;
            // (The step box takes no Enter.)
            if (!hostile::IsWholeNumber(text.text) && box != panel->tStepBox)
                EXPECT_EQ(typed, (PanelRun{standard, Refusal(text.text)}));
            else if (text.plain)
                EXPECT_EQ(typed, run(box, QString::fromLatin1(text.plain)));
            else if (typed.shown == Refusal(text.text))
                EXPECT_EQ(typed.viewport, standard);  // a number past the extended range
            else
                ExpectSoundOutcome(typed.shown);
        }
    }
    StandardView();
    ReportCount("SettingsPanel Enter keys", inputs);
}

// The value the buttons read: the user's separator, or else the other one.
std::optional<long double> CommandValue(const QString& text)
{
    for (const char separator : {'.', ','}) {
        try {
            return ReadLocaleFloat(ToUtf8(text), separator);
        } catch (const ConversionError&) {
        }
    }
    return std::nullopt;
}

TEST_F(WorkspaceBadInput, SettingsPanelApplyAndZoom)
{
    QLineEdit* const boxes[] = {panel->xMinBox, panel->xMaxBox, panel->xGraduationBox, panel->yMinBox, panel->yMaxBox,
                                panel->yGraduationBox, panel->tStartBox, panel->tEndBox, panel->tStepBox};
    QToolButton* const commands[] = {panel->applyButton, panel->zoomInButton, panel->zoomOutButton};
    StandardView();
    const std::vector<long double> standard = UserViewport();
    int inputs = 0;
    for (const hostile::Text& text : hostile::Texts()) {
        for (QToolButton* command : commands) {
            for (QLineEdit* box : boxes) {
                SCOPED_TRACE(testing::Message() << text.name << " in " << box->objectName().toStdString()
                                                << ", " << command->objectName().toStdString());
                StandardView();
                const std::vector<long double> before = UserViewport();
                RecordingDialogs dialogs;
                ScopedDialogs scope{dialogs};
                box->setText(text.text);
                command->click();
                ++inputs;
                // The zooms read only the four bounds among these boxes.
                const bool read = command == panel->applyButton || box == panel->xMinBox ||
                                  box == panel->xMaxBox || box == panel->yMinBox || box == panel->yMaxBox;
                if (read && !CommandValue(text.text)) {
                    EXPECT_EQ(Shown(dialogs),
                              (std::vector<std::pair<int, QString>>{
                                  {ShownDialog::ErrorReport,
                                   QStringLiteral("'%1' n'est pas une valeur flottante correcte.")
                                       .arg(text.text)
                                       .left(300)}}));
                    EXPECT_EQ(UserViewport(), before) << "a refused text changes nothing";
                    continue;
                }
                ExpectSoundOutcome(Shown(dialogs));
                // A refusal changes nothing; a fault in the redraw that
                // follows an accepted value leaves that value in place.
                if (!dialogs.Texts(ShownDialog::Warning).isEmpty()) {
                    EXPECT_EQ(UserViewport(), before) << "a refused command changes nothing";
                }
            }
        }
        // The zoom factors take a number with either separator; any other
        // text is refused by name and changes nothing.
        for (QLineEdit* factor : {panel->xFactorBox, panel->yFactorBox}) {
            for (QToolButton* zoom : {panel->zoomInButton, panel->zoomOutButton}) {
                SCOPED_TRACE(testing::Message() << text.name << " as factor " << factor->objectName().toStdString()
                                                << ", " << zoom->objectName().toStdString());
                const auto run = [&](const QString& typed) {
                    StandardView();
                    RecordingDialogs dialogs;
                    ScopedDialogs scope{dialogs};
                    factor->setText(typed);
                    zoom->click();
                    return PanelRun{UserViewport(), Shown(dialogs)};
                };
                const PanelRun typed = run(text.text);
                ++inputs;
                if (!hostile::IsWholeNumber(text.text))
                    EXPECT_EQ(typed, (PanelRun{standard, Refusal(text.text)}));
                else if (text.plain)
                    EXPECT_EQ(typed, run(QString::fromLatin1(text.plain)));
                else if (typed.shown == Refusal(text.text))
                    EXPECT_EQ(typed.viewport, standard);  // a number past the extended range
                else
                    ExpectSoundOutcome(typed.shown);
            }
        }
    }
    StandardView();
    ReportCount("SettingsPanel commands", inputs);
}

// ---- Every computation ends ----

TEST_F(WorkspaceBadInput, ParametricTraceWithATinyStepStopsAtItsPointLimit)
{
    StandardView();
    Viewport.TStart = 0.0L;
    Viewport.TEnd = 1.0L;
    Viewport.TStep = 1e-30L;  // 10^30 points asked for
    long evaluations = 0;
    TMathParser& x = app->forms.parametricEvaluator->xParser;
    // T asked instead of bound, so that each evaluation can be counted.
    x.BindVariable("T", nullptr);
    x.OnGetVar = [&](TMathParser&, const std::string& name, long double& v, bool& f) {
        ++evaluations;
        f = name == "T" || name == "t";
        if (f) v = ParametricValues.CurrentT;
    };
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    SetBoxText(*main->xList, QStringLiteral("T"));
    SetBoxText(*main->yList, QStringLiteral("T"));
    main->addPairButton->click();
    x.OnGetVar = nullptr;
    x.BindVariable("T", &ParametricValues.CurrentT);
    EXPECT_EQ(evaluations, kMaxParametricPoints);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(main->xList->count(), 1) << "the pair is kept: it did nothing wrong";
    StandardView();
}

struct ExtremeView {
    const char* name;
    const char* factor;    // both zoom factors
    bool zoomIn;
    const char* bounds[4];  // X minimum, X maximum, Y minimum, Y maximum, typed
    int kind;               // the one box expected
    const char* text;
    bool viewportKept;
};

void PrintTo(const ExtremeView& view, std::ostream* os) { *os << view.name; }

class ExtremeViews : public WorkspaceBadInput, public testing::WithParamInterface<ExtremeView> {};

TEST_P(ExtremeViews, EndWithTheirMessage)
{
    const ExtremeView& view = GetParam();
    StandardView();
    const std::vector<long double> before = UserViewport();
    RecordingDialogs dialogs;
    ScopedDialogs scope{dialogs};
    QLineEdit* const bounds[] = {panel->xMinBox, panel->xMaxBox, panel->yMinBox, panel->yMaxBox};
    for (int i = 0; i < 4; ++i)
        bounds[i]->setText(QString::fromLatin1(view.bounds[i]));
    if (view.factor) {
        panel->xFactorBox->setText(QString::fromLatin1(view.factor));
        panel->yFactorBox->setText(QString::fromLatin1(view.factor));
        (view.zoomIn ? panel->zoomInButton : panel->zoomOutButton)->click();
    } else {
        panel->applyButton->click();
    }
    EXPECT_EQ(Shown(dialogs), (std::vector<std::pair<int, QString>>{{view.kind, QString::fromUtf8(view.text)}}));
    if (view.viewportKept) {
        EXPECT_EQ(UserViewport(), before);
    }
    StandardView();
}

INSTANTIATE_TEST_SUITE_P(
    Views, ExtremeViews,
    testing::Values(
        // Ten times 10^4932 no longer fits the extended range: refused
        // before anything changes.
        ExtremeView{"ZoomOutPastTheRange", "1e4932", false, {"-10", "10", "-10", "10"},
                    ShownDialog::ErrorReport, "Débordement flottant.", true},
        // Divided by it, the bounds still fit, but a pixel would stand for
        // less than the range can tell apart: the drawing reports it.
        ExtremeView{"ZoomInPastTheRange", "1e4932", true, {"-10", "10", "-10", "10"},
                    ShownDialog::ErrorReport, "Débordement flottant.", false},
        // A window ten wide, 10^15 away from the origin: the axis lies
        // beyond every 32-bit pixel.
        ExtremeView{"AxisBeyondThirtyTwoBitPixels", nullptr, false, {"1e15", "1.00000000000001e15", "-10", "10"},
                    ShownDialog::ErrorReport, "Opération flottante incorrecte.", false},
        // A window of 10^-4940 around the origin: pixels per unit beyond the range.
        ExtremeView{"WindowTooNarrow", nullptr, false, {"-1e-4940", "1e-4940", "-10", "10"},
                    ShownDialog::ErrorReport, "Débordement flottant.", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Equation files ----

class WorkspaceFiles : public WorkspaceBadInput {
protected:
    QString Write(const char* name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
    QString previousDirectory = QDir::currentPath();
    void TearDown() override { QDir::setCurrent(previousDirectory); }
};

struct OpenCase {
    const char* name;
    QByteArray bytes;
    QStringList kept;  // the equations left once the redraw took out the others
    int parseErrors;   // one box for each line taken out
};

QByteArray LongSumLine(int length)
{
    QByteArray line("1");
    while (line.size() + 2 <= length)
        line += "+1";
    return line;
}

TEST_F(WorkspaceFiles, HostileFilesOpenWithTheirMessages)
{
    const QByteArray megabyte = LongSumLine(1 << 20);
    const std::vector<OpenCase> cases = {
        // Four lines of a megabyte: past what one expression can hold, each
        // is refused as an incomplete expression and taken out.
        {"four megabytes", megabyte + "\r\n" + megabyte + "\r\n" + megabyte + "\r\n" + megabyte + "\r\n",
         {}, 4},
        // Ten-thousand-character lines are ordinary equations.
        {"long lines", LongSumLine(10000) + "\r\nX\r\n", {QString::fromLatin1(LongSumLine(10000)), "X"}, 0},
        // Accented and unassigned bytes are read, kept as typed where they
        // parse and taken out where they do not.
        {"bytes 0x80 to 0xFF", QByteArray("X\r\nX*\xE9\r\n\x80\x81\x9D\xFF\r\n2*X\r\n"), {"X", "2*X"}, 2},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        StandardView();
        RecordingDialogs dialogs;
        ScopedDialogs scope{dialogs};
        const QString path = Write("hostile.cbx", c.bytes);
        // The list emptied by hand differs from the file opened before it.
        dialogs.confirmAnswers.push_back(DialogAnswer::No);
        dialogs.openAnswers.push_back(path);
        main->openFileAction->trigger();
        EXPECT_EQ(Items(*main->equationList), c.kept);
        const QStringList errors = dialogs.Texts(ShownDialog::Error);
        EXPECT_EQ(errors.size(), c.parseErrors);
        for (const QString& error : errors)
            EXPECT_TRUE(hostile::ParseMessages().contains(error)) << error.toStdString();
        EXPECT_TRUE(dialogs.Texts(ShownDialog::ErrorReport).isEmpty());
    }
    StandardView();
}

TEST_F(WorkspaceFiles, SavesThatCannotBeWrittenAreReportedAndDamageNothing)
{
    StandardView();
    SetBoxText(*main->equationList, QStringLiteral("x"));
    PressEnter(main->equationList->lineEdit());
    ASSERT_EQ(main->equationList->count(), 1);

    struct Target {
        const char* name;
        QString path;
        QString report;
        QString filter;  // the kind of file chosen in the dialog
    };
    const QString equationFile = QStringLiteral("Fichier Courbix les équations (*.CBX)");
    const QString documentFile = QStringLiteral("Document Courbix (*.courbix)");
    std::vector<Target> targets;
    if (QFileInfo::exists(QStringLiteral("/dev/full")))
        targets.push_back({"full disk", QStringLiteral("/dev/full"),
                           QStringLiteral("Erreur d'écriture dans le flux."), equationFile});
    // A place no one may write, whoever runs the tests: no file can be made
    // beside a file of /proc.
    if (QFileInfo::exists(QStringLiteral("/proc/version"))) {
        targets.push_back({"read-only file system", QStringLiteral("/proc/version"),
                           QStringLiteral("Ne peut créer le fichier /proc/version."), equationFile});
        targets.push_back({"a document on a read-only file system", QStringLiteral("/proc/cours"),
                           QStringLiteral("Ne peut créer le fichier /proc/cours.courbix."), documentFile});
    }
    if (targets.empty())
        GTEST_SKIP() << "neither /dev/full nor /proc here";

    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        QByteArray before;
        if (QFile file(target.path); file.open(QIODevice::ReadOnly))
            before = file.read(4096);
        RecordingDialogs dialogs;
        ScopedDialogs scope{dialogs};
        dialogs.saveAnswers.push_back(target.path);
        dialogs.saveFilters.push_back(target.filter);
        main->saveFileAsAction->trigger();
        EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport), QStringList{target.report});
        EXPECT_FALSE(EquationFiles.HasFileName) << "a failed save is not a completed Save As";
        QByteArray after;
        if (QFile file(target.path); file.open(QIODevice::ReadOnly))
            after = file.read(4096);
        EXPECT_EQ(after, before);
        EXPECT_EQ(Items(*main->equationList), QStringList{"X"}) << "the equations stay";
    }
}

} // namespace
