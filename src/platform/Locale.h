#pragma once
// The user's decimal separator, read once from the system locale; tests set it.
#include <QString>
#include <string>

char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Conversions between Qt text and the byte strings of the engine (code page
// 1252) and of the number readers and formats (UTF-8).
std::string ToCp1252(const QString& text);
QString FromCp1252(const std::string& bytes);
std::string ToUtf8(const QString& text);
QString FromUtf8(const std::string& bytes);
