// The equation file as the file commands read and write it: code page 1252
// lines, CR LF after every line, any line end accepted when reading, nothing
// after a NUL byte.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "platform/TextListFile.h"

namespace {

// Checks how ReadTextList and WriteTextList turn bytes into items and back, comparing exact bytes.
// Read rows put bytes in a fresh temporary folder and compare the items, write rows go the other
// way, and the round trips chain both calls. The helpers open files without Qt's Text mode, so no
// line end is translated on the way. A file that cannot be opened reads as a marker text, so a
// missing file does not pass for an empty one.
QByteArray ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

// ASSERT macros return from the function they stand in, which must therefore be void; the calling
// test still runs on after a failure here.
void WriteBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The label ends the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ReadRow {
    const char* label;
    QByteArray bytes;
    QStringList items;
};

class ReadTable : public ::testing::TestWithParam<ReadRow> {};

TEST_P(ReadTable, LinesOfTheFileBecomeTheItems)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("lu.CBX");
    WriteBytes(name, GetParam().bytes);
    EXPECT_EQ(ReadTextList(name), GetParam().items);
}

// Bytes that hold a NUL need an explicit length, or the constructor would stop there: 18 counts
// both sides of the NUL, down to the last CR LF. The 2*X before the NUL is an item though no line
// end follows it. CR LF is one end but LF CR is two, hence the empty item between A and B.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadTable,
    ::testing::Values(ReadRow{"crlf", QByteArray("X\r\n2*X\r\nX+1\r\n"), {"X", "2*X", "X+1"}},
                      ReadRow{"lf", QByteArray("X\n2*X\n"), {"X", "2*X"}},
                      ReadRow{"cr", QByteArray("X\r2*X\r"), {"X", "2*X"}},
                      ReadRow{"mixed_and_no_last_end", QByteArray("A\rB\n\nC"), {"A", "B", "", "C"}},
                      ReadRow{"lf_cr_is_two_ends", QByteArray("A\n\rB"), {"A", "", "B"}},
                      ReadRow{"empty_file", QByteArray(), {}},
                      ReadRow{"only_a_line_end", QByteArray("\r\n"), {""}},
                      ReadRow{"kept_as_they_are", QByteArray("sin( x )\r\nsin( x )\r\n"), {"sin( x )", "sin( x )"}},
                      ReadRow{"tab_kept", QByteArray("X\t+1\r\n"), {"X\t+1"}},
                      ReadRow{"stops_at_nul", QByteArray("X\r\n2*X\0junk\r\nX+1\r\n", 18), {"X", "2*X"}},
                      ReadRow{"nul_first", QByteArray("\0X\r\n", 4), {}},
                      ReadRow{"code_page_1252", QByteArray("\xE9\xE8*X\r\n\x80\xC0\r\n"), {"éè*X", "€À"}}),
    [](const auto& info) { return std::string(info.param.label); });

struct WriteRow {
    const char* label;
    QStringList items;
    QByteArray bytes;
};

class WriteTable : public ::testing::TestWithParam<WriteRow> {};

TEST_P(WriteTable, EachItemIsFollowedByCrLf)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("ecrit.CBX");
    WriteTextList(name, GetParam().items);
    EXPECT_EQ(ReadBytes(name), GetParam().bytes);
}

// No items and one empty item stay apart: the first gives a file of 0 bytes, the second a lone CR
// LF.
INSTANTIATE_TEST_SUITE_P(Lines, WriteTable,
                         ::testing::Values(WriteRow{"three", {"SIN(X)", "2*X+1", "X^2"},
                                                    QByteArray("SIN(X)\r\n2*X+1\r\nX^2\r\n")},
                                           WriteRow{"none", {}, QByteArray()},
                                           WriteRow{"one_empty", {""}, QByteArray("\r\n")},
                                           WriteRow{"empty_item", {"X", "", "Y"}, QByteArray("X\r\n\r\nY\r\n")},
                                           WriteRow{"accented", {"é*X", "€"}, QByteArray("\xE9*X\r\n\x80\r\n")}),
                         [](const auto& info) { return std::string(info.param.label); });

// A file in the program's own form is read and written back byte for byte.
class RoundTrip : public ::testing::TestWithParam<QByteArray> {};

TEST_P(RoundTrip, ReadThenWrittenGivesTheSameBytes)
{
    QTemporaryDir folder;
    WriteBytes(folder.filePath("a.CBX"), GetParam());
    // Two file names, so a write that does nothing cannot pass by leaving the input to be read
    // back.
    WriteTextList(folder.filePath("b.CBX"), ReadTextList(folder.filePath("a.CBX")));
    EXPECT_EQ(ReadBytes(folder.filePath("b.CBX")), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Files, RoundTrip,
                         ::testing::Values(QByteArray("SIN(X)\r\n2*X+1\r\nX^2\r\n"), QByteArray(),
                                           QByteArray("\r\n\r\n"), QByteArray("\xC9T\xC9\r\n\xFF\xA0X\r\n"),
                                           QByteArray(" x \t\r\n")));

// Other line ends come back as CR LF, with a last line end added.
TEST(RoundTripOtherEnds, ComeBackAsCrLf)
{
    // The length 8 takes in the NUL and what follows it: C is dropped, and B gains a CR LF it did
    // not have.
    const struct {
        QByteArray in;
        QByteArray out;
    } cases[] = {
        {QByteArray("A\nB\n"), QByteArray("A\r\nB\r\n")},
        {QByteArray("A\rB"), QByteArray("A\r\nB\r\n")},
        {QByteArray("A\rB\n\nC"), QByteArray("A\r\nB\r\n\r\nC\r\n")},
        {QByteArray("A\r\nB\0C\r\n", 8), QByteArray("A\r\nB\r\n")},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        WriteBytes(folder.filePath("a.CBX"), c.in);
        WriteTextList(folder.filePath("b.CBX"), ReadTextList(folder.filePath("a.CBX")));
        EXPECT_EQ(ReadBytes(folder.filePath("b.CBX")), c.out) << c.in.toStdString();
    }
}

}  // namespace
