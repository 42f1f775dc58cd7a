// The equation-file fuzzing oracle as an ordinary test: whatever bytes a file
// holds, the texts read from it contain no line end and no zero, saving them
// and reading them back gives the same texts, and a second save writes the
// very same bytes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/TextListFile.h"

namespace {

// Sends each byte sequence through a chain of files: input.cbx is read into a list, the list is
// saved as first.cbx, and that file is read again and saved as second.cbx. Only the two saved
// files are compared byte for byte, never the input, so the first read may change what it was
// given. After that nothing may change any more.
struct FileCase {
    const char* name;
    QByteArray bytes;
};

// Makes a failure print the case's name instead of its bytes, which run to a megabyte in one case.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

QByteArray EveryByte()
{
    QByteArray bytes;
    // Starts at 1, as zero has cases of its own. The counter is an int because a single byte could
    // not reach 256 to end the loop.
    for (int b = 1; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return bytes;
}

QByteArray Contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class EquationFileRoundTrip : public testing::TestWithParam<FileCase> {
protected:
    QTemporaryDir folder;
};

TEST_P(EquationFileRoundTrip, IsStable)
{
    ASSERT_TRUE(folder.isValid());
    const QString input = folder.filePath(QStringLiteral("input.cbx"));
    const QString first = folder.filePath(QStringLiteral("first.cbx"));
    const QString second = folder.filePath(QStringLiteral("second.cbx"));
    {
        // The inner block closes the file, which flushes its buffer before ReadTextList opens it.
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(GetParam().bytes), GetParam().bytes.size());
    }
    const QStringList read = ReadTextList(input);
    for (const QString& line : read) {
        EXPECT_FALSE(line.contains(QLatin1Char('\r')));
        EXPECT_FALSE(line.contains(QLatin1Char('\n')));
        EXPECT_FALSE(line.contains(QChar(0)));
    }
    WriteTextList(first, read);
    EXPECT_EQ(ReadTextList(first), read);
    WriteTextList(second, ReadTextList(first));
    EXPECT_EQ(Contents(second), Contents(first));
}

// Cases with a zero byte pass a length, because QByteArray would otherwise stop at the first zero:
// ZeroFirst would be empty instead of four bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, EquationFileRoundTrip,
    testing::Values(
        FileCase{"Empty", QByteArray()},
        FileCase{"OnlyLineEnds", QByteArray("\r\n\n\r\r\r\n")},
        FileCase{"CrBeforeCrLf", QByteArray("X\r\r\nY")},
        FileCase{"ZeroInTheMiddle", QByteArray("X\r\nA\0B\r\nC\r\n", 10)},
        FileCase{"ZeroFirst", QByteArray("\0X\r\n", 4)},
        FileCase{"EveryByte", EveryByte()},
        FileCase{"UnassignedBytes", QByteArray("\x81\x8D\x8F\x90\x9D\r\n")},
        FileCase{"Utf8Bytes", QByteArray("R\xC3\xA9sultat\xE2\x82\xAC\r\n")},
        FileCase{"OneMegabyteLine", QByteArray(1 << 20, 'X')},
        FileCase{"ManyShortLines", QByteArray(200000, '\n')}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
