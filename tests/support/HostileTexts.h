#pragma once
// What a student may type into any box: half a number, a comma for a point,
// letters, control characters, numbers beyond every range, a pasted line of
// ten thousand characters. The bad-input sweeps type each of these into every
// box of a window and run its commands.
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Parser.h"
#include "platform/Locale.h"

#include "support/RecordingDialogs.h"

namespace hostile {

struct Text {
    const char* name;  // for the failure trace; the text itself may be huge
    QString text;
    // What the plain reader makes of it, written as a plain number: a comma
    // counts as the point, anything else malformed gives the value of its
    // longest valid beginning, nothing valid gives 0. Null when no plain
    // number stands for it: a value at the edge of the extended range or past it.
    const char* plain;
};

// The ten-thousand-character line is a valid sum, so windows that evaluate
// it must really work through it: " 1+1+…+1", 5000 ones.
inline QString LongSum()
{
    QString sum = QStringLiteral(" 1");
    while (sum.size() < 10000)
        sum += QStringLiteral("+1");
    return sum.left(10000);
}

inline const std::vector<Text>& Texts()
{
    static const std::vector<Text> texts = {
        {"empty", QString(), "0"},
        {"spaces", QStringLiteral("   "), "0"},
        {"lone minus", QStringLiteral("-"), "0"},
        {"lone plus", QStringLiteral("+"), "0"},
        {"exponent without digits", QStringLiteral("1e"), "1"},
        {"comma for a point", QStringLiteral("1,5"), "1.5"},
        {"two points", QStringLiteral("1.5.5"), "1.5"},
        {"letters", QStringLiteral("abc"), "0"},
        {"tab", QStringLiteral("\t"), "0"},
        {"forty nines", QString(40, QLatin1Char('9')), "1E40"},
        {"beyond double", QStringLiteral("1E4932"), nullptr},
        {"negative zero", QStringLiteral("-0"), "0"},
        {"exclamation mark", QStringLiteral("!"), "0"},
        {"unclosed parenthesis", QStringLiteral("((1+2"), "0"},
        {"unopened parenthesis", QStringLiteral("1+2))"), "1"},
        {"ten thousand sevens", QString(10000, QLatin1Char('7')), nullptr},
        {"ten thousand characters", LongSum(), "1"},
    };
    return texts;
}

// Whether a box where the student types a number takes the text: wholly a
// number, blanks around it allowed, the point or the comma as separator;
// blanks alone (an empty box) are each box's own case and count as taken.
// A number beyond the extended range matches too, yet is refused by the box.
inline bool IsWholeNumber(const QString& text)
{
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("[ \\t]*([+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?)?[ \\t]*")));
    return number.match(text).hasMatch();
}

// Whether a box where the student types a number takes the text: wholly a
// number, and one the extended type holds (the C library's reading of it is
// not infinite).
inline bool TakenAsNumber(const QString& text)
{
    if (!IsWholeNumber(text))
        return false;
    const std::string c = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    return !std::isinf(std::strtold(c.c_str(), nullptr));
}

// The top-level report of a float box refusing text, as it shows it.
inline QString FloatRefusalReport(const QString& text)
{
    return QStringLiteral("'%1' n'est pas une valeur flottante correcte.").arg(text);
}

// The messages that may reach the top-level error report, as it shows them
// (a full stop added); %s stands for any text.
inline bool IsKnownReport(const QString& text)
{
    static const QStringList patterns = {
        QStringLiteral("Débordement flottant\\."),
        QStringLiteral("Division flottante par zéro\\."),
        QStringLiteral("Opération flottante incorrecte\\."),
        QStringLiteral("'.*' n'est pas une valeur flottante correcte\\."),
        QStringLiteral("'.*' n'est pas une valeur entière correcte\\."),
        QStringLiteral("Ne peut ouvrir le fichier .*"),
        QStringLiteral("Ne peut créer le fichier .*"),
        QStringLiteral("Erreur d'écriture dans le flux\\."),
        QStringLiteral("Index de liste hors limites \\(-?\\d+\\)\\."),
    };
    for (const QString& pattern : patterns)
        if (QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(text)
                .hasMatch())
            return true;
    return false;
}

// The engine's syntax error messages, shown by the evaluating windows.
inline const QStringList& ParseMessages()
{
    static const QStringList messages = {
        QStringLiteral("Parser stack overflow."),       QStringLiteral("Bad cell range."),
        QStringLiteral("Expected expression."),         QStringLiteral("Expected operator."),
        QStringLiteral("Expected opening parenthesis."),
        QStringLiteral("Expected operator or closing parenthesis."),
        QStringLiteral("Invalidad numeric expression."),
    };
    return messages;
}

// A number in the general format (1,5 -2E-5 0), either separator.
inline bool IsGeneralNumber(const QString& text)
{
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(QStringLiteral("-?\\d+([,.]\\d+)?(E-?\\d+)?")));
    return number.match(text).hasMatch();
}

// A text showing "inf" or "nan" as a word: a value that escaped every check.
inline bool ShowsNonNumber(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("(^|[^a-z])(inf|nan)([^a-z]|$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

// What the engine alone makes of an expression with X bound to x: the sweeps
// of the evaluating windows derive what each window must show from it.
struct Verdict {
    int parseError = 0;  // 1..7, or 0
    int position = 0;    // where the syntax error was found
    bool failed = false;
    long double value = 0.0L;
    std::optional<std::string> fault;  // an ArithmeticFault's message
};

inline Verdict Judge(const QString& expression, long double x, std::uint16_t angles = 0)
{
    TMathParser parser;
    Verdict verdict;
    parser.Angles = angles;
    parser.OnGetVar = [x](TMathParser&, const std::string& name, long double& value, bool& found) {
        found = name == "X" || name == "x";
        if (found)
            value = x;
    };
    parser.OnParseError = [&verdict](TMathParser& sender, int error) {
        verdict.parseError = error;
        verdict.position = sender.Position;
    };
    parser.ParseString = ToCp1252(expression);
    try {
        parser.Evaluate();
    } catch (const ArithmeticFault& fault) {
        verdict.fault = fault.what();
        return verdict;
    }
    verdict.failed = parser.Failed;
    verdict.value = parser.ResultValue;
    return verdict;
}

// Every report recorded so far is one of the program's known messages.
inline QStringList UnknownReports(const RecordingDialogs& dialogs)
{
    QStringList unknown;
    for (const QString& text : dialogs.Texts(ShownDialog::ErrorReport))
        if (!IsKnownReport(text))
            unknown << text.left(200);
    return unknown;
}

// Every label and edit text of a window, in creation order, but for the one
// box being typed into: two windows showing the same thing give equal lists.
inline QStringList ShownTexts(const QWidget& window, const QLineEdit* typedInto = nullptr)
{
    QStringList texts;
    for (const QObject* child : window.findChildren<QObject*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(child))
            texts << label->text();
        else if (const auto* edit = qobject_cast<const QLineEdit*>(child); edit && edit != typedInto)
            texts << edit->text();
    }
    return texts;
}

} // namespace hostile
