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
// out by QApplication. "--" ends the options, so a file may start with "-".
CommandLine ParseCommandLine(const QStringList& arguments);

// The short usage text the terminal shows for "--help" and after an error.
QString UsageText();

// The exit status of a command line the program refuses.
inline constexpr int kUsageExitStatus = 2;
