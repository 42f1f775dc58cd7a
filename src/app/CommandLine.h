#pragma once
// What the program accepts on its command line: at most one equation file,
// opened once the windows are up, and "-h" / "--help".
#include <QString>
#include <QStringList>
#include <optional>

struct CommandLine {
    std::optional<QString> fileName;  // the equation file to open at start-up
    bool help = false;                // print the usage text and stop
    QString error;                    // French, one line; empty when the line is sound
};

// arguments: what follows the program's name, Qt's own options already taken
// out (by QApplication, or by WithoutQtOptions before there is one). "--" ends
// the options, so a file may start with "-".
CommandLine ParseCommandLine(const QStringList& arguments);

// The arguments without Qt's own options ("-style fusion", "-platform xcb",
// "-reverse", ...) and their values, as QApplication takes them out, so that
// the line can be read before QApplication connects to a display. Where Qt
// leaves an option to the platform in use (X11's "-display"), it is taken out
// all the same: the line is read again once QApplication has done its part.
QStringList WithoutQtOptions(const QStringList& arguments);

// The short usage text the terminal shows for "--help" and after an error.
QString UsageText();

// The exit status of a command line the program refuses.
inline constexpr int kUsageExitStatus = 2;

// A line that needs no window: "--help" prints the usage text on the output
// and gives 0, a refused line prints its error and the usage text on the
// error output and gives kUsageExitStatus. Nothing for a line that starts the
// program. It needs no QApplication.
std::optional<int> AnswerWithoutWindows(const CommandLine& line);
