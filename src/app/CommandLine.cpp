#include "app/CommandLine.h"

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(u'-') && argument.size() > 1) {
            if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
                line.help = true;
                continue;
            }
            line.error = QStringLiteral("courbix : option inconnue « %1 »").arg(argument);
            return line;
        }
        if (line.fileName) {
            line.error = QStringLiteral("courbix : un seul fichier d'équations à la fois");
            return line;
        }
        line.fileName = argument;
    }
    return line;
}

QString UsageText()
{
    return QStringLiteral(
        "Utilisation : courbix [FICHIER.CBX]\n"
        "Démarre Courbix et ouvre le fichier d'équations FICHIER.CBX s'il est donné.\n"
        "  -h, --help   affiche cette aide\n");
}
