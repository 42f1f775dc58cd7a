#pragma once
// What the tool windows share: the parse-error texts and their dialog, and a
// few conversions between the boxes and the number formats.
#include <QString>
#include <string>

class QLineEdit;
class TMathParser;

// The engine's message for a syntax error (empty outside 1 to 7).
QString ParseErrorText(int ParseError);
// The message followed by " Position in string: " and the position.
QString PositionedParseErrorText(int ParseError, int Position);

// The position variant of the parse-error handler: the message with its
// position in an error box, then the caret of the expression box put before
// the faulty character and the result box's selection emptied (a window
// without one passes null).
void ShowPositionedParseError(const TMathParser& Sender, int ParseError, QLineEdit* expressionBox,
                              QLineEdit* resultBox);

// A sentence in place of a number in a result box: the box is widened, and
// its window with it, until the whole sentence shows from its first word (a
// box scrolled to its end would show "érivable en ce point").
void ShowSentence(QLineEdit& box, const QString& sentence);

// The general and fixed formats with the user's decimal separator, as QString.
QString GeneralText(long double value, int precision);
QString FixedText(long double value, int precision, int decimals);

// A box's text as the plain number reader sees it.
long double PlainNumberOf(const QString& text);
// A box's text through the locale-aware reader; throws its conversion error.
long double LocaleNumberOf(const QString& text);

// The OnGetVar test of every tool: the word, upper-cased, is upperName.
bool NamesVariable(const std::string& VarName, const char* upperName);
