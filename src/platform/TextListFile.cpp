#include "platform/TextListFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Cp1252.h"
#include "platform/ErrorReport.h"

namespace {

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

// A device or pipe cannot be replaced by a finished copy: it is written in
// place, and a failure shows at the flush.
void WriteInPlace(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw FileCreateError(fileName);
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw StreamWriteError();
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw StreamWriteError();
}

} // namespace

QStringList ReadTextList(const QString& fileName)
{
    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
        throw FileOpenError(fileName);
    QByteArray bytes = file.readAll();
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
        i += (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') ? 2 : 1;
        start = i;
    }
    if (start < bytes.size())
        lines << LineText(bytes, start, bytes.size());
    return lines;
}

void WriteTextList(const QString& fileName, const QStringList& lines)
{
    const QByteArray bytes = Encoded(lines);
    const QFileInfo target(fileName);
    if (target.isDir())
        throw FileCreateError(fileName);
    if (target.exists() && !target.isFile()) {
        WriteInPlace(fileName, bytes);
        return;
    }
    QSaveFile file(fileName);
    // Never write a regular file in place: a write that fails half-way would
    // leave the student's equations truncated. Where no temporary file can be
    // made beside it, the save is refused and the old file stays whole.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw FileCreateError(fileName);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw StreamWriteError();
    }
    if (!file.commit())
        throw StreamWriteError();
}
