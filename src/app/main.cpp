// Courbix: a graphing calculator for students.
#include <QApplication>
#include <QString>
#include <QStringList>
#include <optional>

#include "app/CommandLine.h"
#include "app/Startup.h"

int main(int argc, char** argv)
{
    // The command line is read before QApplication connects to a display:
    // "--help" and a refused line answer on a console or over ssh, where there
    // is none, instead of Qt aborting on the missing display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const std::optional<int> status = AnswerWithoutWindows(ParseCommandLine(WithoutQtOptions(arguments))))
        return *status;

    QApplication app(argc, argv);
    return RunCourbix(app);
}
