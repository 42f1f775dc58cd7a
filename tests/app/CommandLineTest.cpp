// The command line: one equation file opened at start-up as "&Ouvrir" would
// open it; anything else refused with the usage text and status 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/CommandLine.h"
#include "app/Startup.h"
#include "support/RecordingDialogs.h"
#include "workspace/CurveLists.h"
#include "workspace/MainWindow.h"

namespace {

struct LineCase {
    QStringList arguments;
    std::optional<QString> fileName;
    bool help;
    bool refused;
};

TEST(CommandLine, ReadsAtMostOneFileAndKnowsOnlyHelp)
{
    // clang-format off
    const LineCase cases[] = {
        {{},                              std::nullopt,          false, false},
        {{"cours.CBX"},                   QString("cours.CBX"),  false, false},
        {{"/tmp/é t é.cbx"},              QString("/tmp/é t é.cbx"), false, false},
        {{"-"},                           QString("-"),          false, false},
        {{"--", "-moins.CBX"},            QString("-moins.CBX"), false, false},
        {{"--help"},                      std::nullopt,          true,  false},
        {{"-h", "a.CBX"},                 QString("a.CBX"),      true,  false},
        {{"a.CBX", "b.CBX"},              QString("a.CBX"),      false, true},
        {{"--", "a.CBX", "b.CBX"},        QString("a.CBX"),      false, true},
        {{"-x"},                          std::nullopt,          false, true},
        {{"a.CBX", "--imprimer"},         QString("a.CBX"),      false, true},
    };
    // clang-format on
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.fileName, c.fileName);
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(!line.error.isEmpty(), c.refused);
    }
    EXPECT_EQ(ParseCommandLine({"-x"}).error, QStringLiteral("courbix : option inconnue « -x »"));
    EXPECT_EQ(ParseCommandLine({"a", "b"}).error, QStringLiteral("courbix : un seul fichier d'équations à la fois"));
}

// The real program, as a terminal runs it: refused lines end before any
// window, with the usage text on the error output.
TEST(CommandLine, TheProgramRefusesABadLineWithTheUsageTextAndStatusTwo)
{
    struct Run {
        QStringList arguments;
        int status;
        const char* errorStart;  // empty: no usage text on the error output
        bool usageOnOutput;
    };
    const Run runs[] = {
        {{"a.CBX", "b.CBX"}, 2, "courbix : un seul fichier d'équations à la fois\nUtilisation : courbix", false},
        {{"--inconnue"}, 2, "courbix : option inconnue « --inconnue »\nUtilisation : courbix", false},
        {{"--help"}, 0, "", true},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.arguments.join(u' ').toStdString());
        QProcess program;
        program.setProcessEnvironment([] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_QPA_PLATFORM", "offscreen");
            return environment;
        }());
        program.start(QStringLiteral(COURBIX_PROGRAM), run.arguments);
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), run.status);
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        // Qt may add notes of its own to the error output (a missing runtime folder).
        EXPECT_TRUE(errors.contains(QString::fromUtf8(run.errorStart))) << errors.toStdString();
        EXPECT_EQ(errors.contains(QStringLiteral("Utilisation")), *run.errorStart != '\0') << errors.toStdString();
        EXPECT_EQ(output.startsWith(QStringLiteral("Utilisation : courbix [FICHIER.CBX]")), run.usageOnOutput);
    }
}

// Qt's own options, as QApplication (Qt 6.4) takes them out of argv: "-style"
// and the X11 platform's "-display" with the argument after them, "-reverse"
// alone, "-style=" and "--style" as well, anywhere on the line.
TEST(CommandLine, QtsOwnOptionsAreTakenOutBeforeTheLineIsRead)
{
    struct OptionCase {
        QStringList arguments;
        QStringList kept;
    };
    // clang-format off
    const OptionCase cases[] = {
        {{"-style", "fusion", "cours.CBX"},                             {"cours.CBX"}},
        {{"-style=fusion", "--stylesheet=a.qss", "cours.CBX"},          {"cours.CBX"}},
        {{"--platform", "xcb", "-reverse", "--help"},                   {"--help"}},
        {{"-reverse", "b.CBX"},                                         {"b.CBX"}},
        {{"-display", ":0", "-geometry", "640x480", "-name", "x", "a"}, {"a"}},
        {{"-qwindowtitle", "T", "-widgetcount", "-qdevel", "a", "b"},   {"a", "b"}},
        {{"a.CBX", "--", "-session", "s", "-moins.CBX"},                {"a.CBX", "--", "-moins.CBX"}},
        // only -style, -stylesheet and -qmljsdebugger are also written with "="
        {{"-platform=xcb", "-reverse=1"},                               {"-platform=xcb", "-reverse=1"}},
        {{"-x", "-h", "--", "-", "-styles", "style"},                   {"-x", "-h", "--", "-", "-styles", "style"}},
    };
    // clang-format on
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(WithoutQtOptions(c.arguments), c.kept);
    }
}

// On a console or over ssh there is no display: a line that needs no window
// is answered before Qt looks for one (it aborted with status 134 and X11
// errors in English).
TEST(CommandLine, ALineThatNeedsNoWindowIsAnsweredWithoutADisplay)
{
    struct Run {
        QStringList arguments;
        int status;
        const char* error;  // the first line on the error output; empty: nothing there
    };
    const Run runs[] = {
        {{"--help"}, 0, ""},
        {{"-h", "cours.CBX"}, 0, ""},
        {{"--inconnue"}, 2, "courbix : option inconnue « --inconnue »"},
        {{"a.CBX", "b.CBX"}, 2, "courbix : un seul fichier d'équations à la fois"},
        // Qt's own options are no files and no unknown options
        {{"-style", "fusion", "-reverse", "a.CBX", "b.CBX"}, 2, "courbix : un seul fichier d'équations à la fois"},
        {{"-platform", "xcb", "--help"}, 0, ""},
    };
    for (const char* platform : {"xcb", ""}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        if (*platform != '\0')
            environment.insert("QT_QPA_PLATFORM", platform);
        else
            environment.remove("QT_QPA_PLATFORM");
        for (const Run& run : runs) {
            SCOPED_TRACE(run.arguments.join(u' ').toStdString() + " with QT_QPA_PLATFORM='" + platform + "'");
            QProcess program;
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(COURBIX_PROGRAM), run.arguments);
            ASSERT_TRUE(program.waitForFinished(20000));
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), run.status);
            const QString errors = QString::fromUtf8(program.readAllStandardError());
            const QString output = QString::fromUtf8(program.readAllStandardOutput());
            const QString usage = QStringLiteral("Utilisation : courbix [FICHIER.CBX]\n");
            if (*run.error == '\0') {
                EXPECT_EQ(errors, QString()) << errors.toStdString();
                EXPECT_TRUE(output.startsWith(usage)) << output.toStdString();
            } else {
                EXPECT_TRUE(errors.startsWith(QString::fromUtf8(run.error) + u'\n' + usage)) << errors.toStdString();
                EXPECT_EQ(output, QString());
            }
        }
    }
}

class CurrentDirectory {
public:
    CurrentDirectory() : previous_(QDir::currentPath()) {}
    ~CurrentDirectory() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

// The file named on the command line, once the start-up block has run.
TEST(CommandLine, TheFileIsOpenedAfterStartUpAndAMissingOneIsReported)
{
    CurrentDirectory keep;
    QTemporaryDir folder;
    QFile file(folder.filePath("cours.CBX"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("X\r\n2*X\r\n");
    file.close();
    // Named relative to the current folder, as typed in a terminal.
    QDir::setCurrent(folder.path());

    RecordingDialogs dialogs;
    ScopedDialogs scope(dialogs);
    PrepareApplication(*qApp);
    {
        StartupOptions options{.waitForSplash = false};
        options.equationFile = QStringLiteral("cours.CBX");
        std::unique_ptr<Application> app = CreateApplication(options);
        EXPECT_EQ(Items(*app->forms.mainWindow->equationList), (QStringList{"X", "2*X"}));
        EXPECT_FALSE(app->forms.mainWindow->EquationsChanged());
        EXPECT_TRUE(dialogs.shown.empty());
    }
    {
        StartupOptions options{.waitForSplash = false};
        options.equationFile = QStringLiteral("absent.CBX");
        std::unique_ptr<Application> app = CreateApplication(options);
        EXPECT_EQ(app->forms.mainWindow->equationList->count(), 0);
        EXPECT_EQ(dialogs.Texts(ShownDialog::ErrorReport),
                  QStringList{QStringLiteral("Ne peut ouvrir le fichier %1.").arg(folder.filePath("absent.CBX"))});
        EXPECT_TRUE(app->forms.mainWindow->isVisible());
    }
}

}  // namespace
