/*
 * Turns the argument list into a CommandLine record and answers the lines that need no window.
 * WithoutQtOptions can filter the list first; ParseCommandLine then notes the file, the help flag
 * or the first error, and AnswerWithoutWindows turns that record into printed text and an exit
 * status, or into nothing when start-up should go on. The functions share only constant option
 * tables.
 */
#include "app/CommandLine.h"

#include <QStringView>
#include <cstdio>
#include <initializer_list>

namespace {

// Qt's own options, each as QApplication (Qt 6) takes it out of the command
// line, written with one dash or two. Those that take the argument after them
// as their value:
constexpr std::initializer_list<const char16_t*> kQtOptionsWithValue = {
    u"style", u"stylesheet", u"platform", u"platformpluginpath", u"platformtheme", u"plugin",
    u"qwindowgeometry", u"qwindowicon", u"qwindowtitle", u"session", u"qmljsdebugger",
    // the X11 platform's
    u"display", u"geometry", u"title", u"icon", u"name", u"visual"};
// Those also written "-style=fusion":
constexpr std::initializer_list<const char16_t*> kQtOptionsWithEquals = {u"style", u"stylesheet", u"qmljsdebugger"};
// Those without a value:
constexpr std::initializer_list<const char16_t*> kQtFlags = {u"reverse", u"widgetcount", u"qdevel", u"testability",
                                                             u"nograb", u"dograb"};

bool IsOneOf(QStringView name, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* known : names)
        if (name == QStringView(known))
            return true;
    return false;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        // A lone "-" is too short to be an option and counts as a file name; after "--", so does
        // "-h".
        if (!optionsEnded && argument.startsWith(u'-') && argument.size() > 1) {
            if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
                // Reading goes on, so "-h a b" still ends in an error, which AnswerWithoutWindows
                // puts before the help.
                line.help = true;
                continue;
            }
            line.error = QStringLiteral("courbix : option inconnue « %1 »").arg(argument);
            return line;
        }
        // The optional tells whether a file was given, not its text, so an empty argument counts
        // as one.
        if (line.fileName) {
            line.error = QStringLiteral("courbix : un seul fichier d'équations à la fois");
            return line;
        }
        line.fileName = argument;
    }
    return line;
}

QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Qt reads "--style" as "-style", and reads its options after "--" too.
        QStringView name(argument);
        // Two dashes are tested first, since they also start with one. An argument without a dash
        // gets an empty name, which matches no table, so a file called "style" is kept.
        if (name.startsWith(u"--"))
            name = name.mid(2);
        else if (name.startsWith(u'-'))
            name = name.mid(1);
        else
            name = {};
        if (IsOneOf(name, kQtFlags))
            continue;
        if (IsOneOf(name, kQtOptionsWithValue)) {
            // The value goes unread, whatever it looks like: "-platform --help" drops both. After
            // a last "-style", i merely passes the end and the loop stops.
            ++i;  // its value, when there is one
            continue;
        }
        const qsizetype equals = name.indexOf(u'=');
        // For "-style=fusion", equals is 5 and the part before it is "style". Without "=", indexOf
        // gives -1 and the test fails.
        if (equals > 0 && IsOneOf(name.left(equals), kQtOptionsWithEquals))
            continue;
        kept.append(argument);
    }
    return kept;
}

QString UsageText()
{
    return QStringLiteral(
        "Utilisation : courbix [FICHIER.CBX]\n"
        "Démarre Courbix et ouvre le fichier d'équations FICHIER.CBX s'il est donné.\n"
        "  -h, --help   affiche cette aide\n");
}

std::optional<int> AnswerWithoutWindows(const CommandLine& line)
{
    if (!line.error.isEmpty()) {
        std::fputs((line.error + u'\n' + UsageText()).toUtf8().constData(), stderr);
        return kUsageExitStatus;
    }
    if (line.help) {
        std::fputs(UsageText().toUtf8().constData(), stdout);
        return 0;
    }
    return std::nullopt;
}
