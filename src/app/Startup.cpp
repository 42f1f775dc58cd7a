#include "app/Startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <QFileInfo>
#include <QStandardPaths>

#include "algebra/QuadraticStudyWindow.h"
#include "algebra/HexDecimalWindow.h"
#include "algebra/TwoEquationSystemWindow.h"
#include "algebra/BinaryDecimalWindow.h"
#include "algebra/BinaryHexWindow.h"
#include "algebra/ThreeEquationSystemWindow.h"
#include "algebra/FourEquationSystemWindow.h"
#include "algebra/CalculationZoneWindow.h"
#include "app/CommandLine.h"
#include "app/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "tools/RootWindow.h"
#include "tools/SolverWindow.h"
#include "tools/IntegralWindow.h"
#include "tools/IntersectionWindow.h"
#include "tools/DerivativeWindow.h"
#include "tools/TableOfValuesWindow.h"
#include "tools/TangentWindow.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/DocumentState.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Preferences.h"
#include "workspace/Recovery.h"
#include "workspace/Tracing.h"
#include "workspace/Viewport.h"
#include "workspace/ParametricEvaluator.h"
#include "workspace/GraphWindow.h"
#include "workspace/SplashWindow.h"
#include "workspace/DeletionDialog.h"
#include "workspace/AboutDialog.h"

// Outside any namespace, as Qt's resource macro requires.
static void InitialiseCourbixResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(courbix);
}

Application::~Application()
{
    // Later windows refer to earlier ones (the main window above all), so
    // they go first.
    while (!windows_.empty())
        windows_.pop_back();
}

void PrepareApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("Courbix"));
    // What is remembered between runs goes to Courbix/Courbix.conf in the
    // user's settings folder.
    QApplication::setOrganizationName(QStringLiteral("Courbix"));
    SetApplicationTitle(QStringLiteral("Courbix"));
    InitialiseCourbixResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/about-icon.png")));

    // French everywhere a student looks, Qt's own buttons and dialogs too.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (app.findChild<QTranslator*>(QStringLiteral("QtFrench")) != nullptr)
        return;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QStringLiteral("QtFrench"));
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

namespace {

// The copy of the student's work that survives a crash: a copy left by a run
// that did not end cleanly is offered back first, then this run's is kept.
void KeepRecoveryCopy(Application& application, const QString& folder)
{
    MainWindow* main = application.forms.mainWindow;
    auto* keeper = application.Keep(new RecoveryKeeper(folder, [main] { return main->CurrentDocument(); }));
    keeper->SetFailureReport([](const QString& message) {
        Dialogs().Warning(message);
    });
    const QStringList leftovers = keeper->Leftovers();
    std::optional<document::Document> recovered;
    if (!leftovers.isEmpty() &&
        Dialogs().Confirm(QStringLiteral("Récupérer le travail non enregistré ?")) == DialogAnswer::Yes) {
        // The newest first; one that cannot be read is said so, and the
        // next one is tried.
        for (const QString& leftover : leftovers) {
            document::ReadOutcome outcome = RecoveryKeeper::Read(leftover);
            if (outcome.document && !ViewProblem(outcome.document->view).isEmpty()) {
                outcome.error = ViewProblem(outcome.document->view);
                outcome.document.reset();
            }
            if (outcome.document) {
                recovered = outcome.document;
                break;
            }
            Dialogs().Error(QStringLiteral("Le travail enregistré dans « %1 » ne peut pas être récupéré : %2")
                                .arg(QFileInfo(leftover).fileName(), outcome.error));
        }
    }
    keeper->Start();
    if (recovered) {
        guarded([main, &recovered] { main->RestoreRecoveredDocument(*recovered); })();
        keeper->WriteNow();
    } else {
        // What start-up shows needs no copy: only the student's changes do.
        keeper->Discard();
    }
    // Oui or Non, the old copies are kept on disk but not offered again.
    for (const QString& leftover : leftovers)
        keeper->SetAside(leftover);
    QObject::connect(main, &MainWindow::WorkSaved, keeper, &RecoveryKeeper::Discard);
}

} // namespace

std::unique_ptr<Application> CreateApplication(const StartupOptions& options)
{
    auto application = std::make_unique<Application>();
    Forms& forms = application->forms;

    // 1. The view the program starts with; the settings panel fills in the rest.
    AxisDrawCount = 1;
    SetViewBounds(Viewport, graph::StandardBounds());

    // 2. The help document the platform's help viewer is given.
    qApp->setProperty("HelpFile", QStringLiteral("ESSAIDE1.HLP"));

    // 3. The main window first, then the windows the splash may not wait for.
    forms.mainWindow = application->Keep(new MainWindow(forms));
    MainWindow* main = forms.mainWindow;
    forms.about = application->Keep(new AboutDialog(main));
    forms.splash = application->Keep(new SplashWindow());
    forms.intersection = application->Keep(new IntersectionWindow(forms, main));
    forms.root = application->Keep(new RootWindow(forms, main));
    forms.deletion = application->Keep(new DeletionDialog(forms, main));

    // 4. The splash stays up until its timer, which runs since its creation.
    if (options.waitForSplash)
        forms.splash->exec();
    else
        forms.splash->closeTimer->stop();

    // 5. The graph window, the one document of the main window.
    forms.graph = application->Keep(new GraphWindow(forms));
    QMdiSubWindow* document = main->clientArea->addSubWindow(forms.graph);
    document->setWindowTitle(forms.graph->windowTitle());
    document->showMaximized();

    // 6. No equation file chosen yet.
    EquationFiles.HasFileName = false;

    // 7. The remaining windows. The first binary/hexadecimal window is
    // replaced by a second one as the program's reference.
    BinaryHexWindow* firstBinaryHex = application->Keep(new BinaryHexWindow(main));
    application->firstBinaryHex = firstBinaryHex;
    forms.binaryHex = firstBinaryHex;
    forms.settingsPanel = application->Keep(new SettingsPanel(forms, main));
    forms.quadraticStudy = application->Keep(new QuadraticStudyWindow(main));
    forms.tableOfValues = application->Keep(new TableOfValuesWindow(forms, main));
    forms.derivative = application->Keep(new DerivativeWindow(forms, main));
    forms.integral = application->Keep(new IntegralWindow(forms, IntegralGraphOf(forms), main));
    forms.curveEvaluator = application->Keep(new CurveEvaluator(forms));
    forms.hexDecimal = application->Keep(new HexDecimalWindow(main));
    forms.threeEquationSystem = application->Keep(new ThreeEquationSystemWindow(main));
    forms.binaryDecimal = application->Keep(new BinaryDecimalWindow(main));
    forms.twoEquationSystem = application->Keep(new TwoEquationSystemWindow(main));
    forms.fourEquationSystem = application->Keep(new FourEquationSystemWindow(main));
    forms.parametricEvaluator = application->Keep(new ParametricEvaluator(forms));
    forms.calculationZone = application->Keep(new CalculationZoneWindow(main, &forms.angleUnits));
    forms.binaryHex = application->Keep(new BinaryHexWindow(main));
    forms.solver = application->Keep(new SolverWindow(forms, SolverGraphOf(forms), main));

    // The main window, maximised, comes up before the settings panel: the
    // panel's first activation draws the first graph, which needs the graph
    // window at its real size inside the frame. Without a window manager
    // nothing maximises it, so it is first given the whole screen.
    // A place remembered from the last run (maximised or not) wins.
    if (RestoreMainWindowPlace(forms)) {
        main->show();
    } else {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            main->setGeometry(screen->availableGeometry());
        main->showMaximized();
    }
    const bool panelRemembered = RestorePanelPlace(forms);

    // 8. The settings panel appears; its first activation sets the parameter
    // range and the standard view and draws the first graph.
    main->settingsPanelCheck->setChecked(true);
    main->onSettingsPanelCheckToggled();

    // 9. The tangent window is visible from its creation.
    forms.tangent = application->Keep(new TangentWindow(forms, main));
    forms.tangent->show();

    // The floating windows beside the graph, off the menus and the bars.
    // A panel put back where the student left it is the student's choice:
    // only the tangent window is placed then.
    new WindowPlacement(main, forms.settingsPanel, panelRemembered, forms.tangent,
                        {forms.about, forms.intersection, forms.root, forms.deletion, forms.quadraticStudy,
                         forms.tableOfValues, forms.derivative, forms.integral, forms.hexDecimal, forms.threeEquationSystem, forms.binaryDecimal,
                         forms.twoEquationSystem, forms.fourEquationSystem, forms.calculationZone, forms.binaryHex});
    if (options.recoveryFolder)
        KeepRecoveryCopy(*application, *options.recoveryFolder);
    // A missing or unreadable file gets Open's own report, and the program
    // goes on with an empty list.
    if (options.equationFile)
        guarded([main, fileName = QFileInfo(*options.equationFile).absoluteFilePath()] {
            main->OpenEquationFile(fileName);
        })();

    return application;
}

int RunCourbix(QApplication& app)
{
    // Read again as QApplication left it: Qt has taken out exactly the options
    // of the platform in use, and one it left is refused here.
    const CommandLine line = ParseCommandLine(QCoreApplication::arguments().mid(1));
    if (const std::optional<int> status = AnswerWithoutWindows(line))
        return *status;
    PrepareApplication(app);
    StartupOptions options;
    options.equationFile = line.fileName;
    options.recoveryFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
    std::unique_ptr<Application> application = CreateApplication(options);
    return app.exec();
}
