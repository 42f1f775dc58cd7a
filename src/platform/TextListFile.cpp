/*
 * Converts between a list of texts and the bytes of a code page 1252 file. Reading loads the whole
 * file, cuts it at line ends and decodes each piece; writing encodes all the lines in memory, then
 * hands them to WriteFileSafely in one block.
 */
#include "platform/TextListFile.h"

#include <QFile>
#include <QFileInfo>

#include "platform/Cp1252.h"
#include "platform/ErrorReport.h"
#include "platform/SafeFile.h"

namespace {

// Decodes the bytes from `from` up to but not including `to`, going through UTF-8.
QString LineText(const QByteArray& bytes, qsizetype from, qsizetype to)
{
    const std::string utf8 = Cp1252ToUtf8(std::string_view(bytes.constData() + from, static_cast<size_t>(to - from)));
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QByteArray Encoded(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        const std::string cp1252 = Utf8ToCp1252(line.toUtf8().toStdString());
        bytes.append(cp1252.data(), static_cast<qsizetype>(cp1252.size()));
        bytes.append("\r\n", 2);
    }
    return bytes;
}

} // namespace

QStringList ReadTextList(const QString& fileName)
{
    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
        throw FileOpenError(fileName);
    QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading failed, so only error() tells a partial read.
    if (file.error() != QFileDevice::NoError)
        throw FileOpenError(fileName);
    // The equation file ends at its first byte 0, whatever follows it.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);

    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines << LineText(bytes, start, i);
        // CR LF counts as one end, otherwise it would add an empty line: "a", CR LF, CR LF, "b"
        // gives "a", "" and "b".
        i += (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') ? 2 : 1;
        start = i;
    }
    // A file that finishes with a line end gets no extra empty line, and an empty file gives an
    // empty list.
    if (start < bytes.size())
        lines << LineText(bytes, start, bytes.size());
    return lines;
}

void WriteTextList(const QString& fileName, const QStringList& lines)
{
    WriteFileSafely(fileName, Encoded(lines));
}
