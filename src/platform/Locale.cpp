#include "platform/Locale.h"

#include <QLocale>
#include <optional>

#include "platform/Cp1252.h"

namespace {

// Read from the system once, on first use; tests override it.
std::optional<char>& CurrentSeparator()
{
    static std::optional<char> separator;
    return separator;
}

// The formats and readers work on one byte; a locale whose separator is not a
// plain ASCII punctuation character gets the point instead.
char SystemSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() != 1)
        return '.';
    const char16_t c = point.at(0).unicode();
    if (c < 0x21 || c > 0x7E || (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E')
        return '.';
    return static_cast<char>(c);
}

} // namespace

char DecimalSeparator()
{
    std::optional<char>& separator = CurrentSeparator();
    if (!separator)
        separator = SystemSeparator();
    return *separator;
}

void SetDecimalSeparator(char separator) { CurrentSeparator() = separator; }

std::string ToCp1252(const QString& text) { return Utf8ToCp1252(ToUtf8(text)); }
QString FromCp1252(const std::string& bytes) { return FromUtf8(Cp1252ToUtf8(bytes)); }
std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }
QString FromUtf8(const std::string& bytes) { return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())); }
