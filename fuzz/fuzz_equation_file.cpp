// Feeds arbitrary bytes to the equation-file reader as a file, then writes the
// texts it read and reads them back: what a student saves must come back as
// it was, and a second save must write the very same bytes.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include "platform/TextListFile.h"

namespace {

QString g_input;
QString g_first;
QString g_second;

QByteArray Contents(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "round trip broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    const QString folder = QDir::tempPath() + QStringLiteral("/courbix-fuzz-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    g_input = folder + QStringLiteral("/input.cbx");
    g_first = folder + QStringLiteral("/first.cbx");
    g_second = folder + QStringLiteral("/second.cbx");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        QFile input(g_input);
        if (!input.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        input.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const QStringList read = ReadTextList(g_input);
    for (const QString& line : read)
        Require(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n'))
                    && !line.contains(QChar(0)),
                "a line holds a line end or a zero");

    WriteTextList(g_first, read);
    const QStringList again = ReadTextList(g_first);
    Require(again == read, "the texts read back differ from the texts written");

    WriteTextList(g_second, again);
    Require(Contents(g_first) == Contents(g_second), "a second save wrote other bytes");
    return 0;
}
