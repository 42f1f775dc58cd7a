/*
 * Helpers shared by the tool windows, which turn engine errors and numbers into text for their
 * boxes and read typed text back. The number functions convert between QString and UTF-8 around
 * the platform's formatters and readers, while engine messages come in as Windows-1252.
 */
#include "tools/ToolTexts.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "engine/Parser.h"
#include "platform/Dialogs.h"
#include "platform/Locale.h"
#include "platform/NumberFormat.h"
#include "platform/NumberReaders.h"

QString ParseErrorText(int ParseError)
{
    return FromCp1252(ParseErrorMessage(ParseError));
}

void ShowSentence(QLineEdit& box, const QString& sentence)
{
    box.setText(sentence);
    box.setCursorPosition(0);
    // The frame and the text margins come on top of the text's own width.
    QStyleOptionFrame option;
    option.initFrom(&box);
    // Two average characters of slack are added to the measured text.
    const int textWidth = box.fontMetrics().horizontalAdvance(sentence) + 2 * box.fontMetrics().averageCharWidth();
    const int needed =
        box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, box.height()), &box).width();
    // A box that is wide enough keeps its size, so a shorter sentence later does not narrow it
    // again.
    if (needed <= box.width())
        return;
    QWidget* window = box.window();
    box.setMinimumWidth(needed);
    if (window != nullptr && window != &box)
        window->resize(window->width() + needed - box.width(), window->height());
}

QString PositionedParseErrorText(int ParseError, int Position)
{
    return ParseErrorText(ParseError) + QStringLiteral(" Position in string: ") +
           QString::number(Position);
}

void ShowPositionedParseError(const TMathParser& Sender, int ParseError, QLineEdit* expressionBox,
                              QLineEdit* resultBox)
{
    Dialogs().Error(PositionedParseErrorText(ParseError, Sender.Position));
    // Position counts from 1 and the cursor from 0: position 5 puts the caret at 4, just before
    // the fifth character. Position 0 would give -1 and is held at 0.
    expressionBox->setCursorPosition(std::max(0, int(Sender.Position) - 1));
    if (resultBox != nullptr)
        resultBox->deselect();
}

QString GeneralText(long double value, int precision)
{
    return FromUtf8(FormatGeneral(value, precision, DecimalSeparator()));
}

QString FixedText(long double value, int precision, int decimals)
{
    return FromUtf8(FormatFixed(value, precision, decimals, DecimalSeparator()));
}

long double PlainNumberOf(const QString& text)
{
    return ReadPlainNumber(ToUtf8(text));
}

long double LocaleNumberOf(const QString& text)
{
    return ReadLocaleFloat(ToUtf8(text), DecimalSeparator());
}

bool NamesVariable(const std::string& VarName, const char* upperName)
{
    std::size_t i = 0;
    for (; i < VarName.size() && upperName[i] != '\0'; ++i) {
        char c = VarName[i];
        // Only a to z are folded, whatever the locale, so upperName must itself be in capitals.
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c != upperName[i])
            return false;
    }
    // Both words must end together: "x" matches "X", but "xy" stops at i = 1 with a letter left
    // over and does not.
    return i == VarName.size() && upperName[i] == '\0';
}
