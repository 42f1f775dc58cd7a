// The text-list file: lines in code page 1252, any of the three line ends,
// stop at byte 0, and saving that never damages what was there when it fails.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

#include "platform/ErrorReport.h"
#include "platform/TextListFile.h"

namespace {

// Checks ReadTextList and WriteTextList on files in a temporary folder made anew for each test.
// Small QFile helpers write and read raw bytes, so either function can be held against exact bytes
// instead of against the other; one test then chains both for a round trip. Failures must arrive
// as PlatformError, and the failing writes are followed by a look at what was on disk before.
QByteArray Bytes(const char* data, int size) { return QByteArray(data, size); }

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // A marker instead of empty bytes, so that a file that cannot be read is not mistaken for an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Returns void because the ASSERT macros leave the function without a value. The QFile closes on
// return, which flushes the bytes before the tested code opens the path.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString Message(const std::exception& error) { return QString::fromUtf8(error.what()); }

class TextListFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

struct ReadCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class ReadTextListTest : public TextListFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadTextListTest, SplitsAndDecodesTheLines)
{
    const QString path = Path(QStringLiteral("in.CBX"));
    WriteBytes(path, GetParam().bytes);
    EXPECT_EQ(ReadTextList(path), GetParam().lines);
}

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// CR followed at once by LF is one end; any other CR or LF is an end by itself. So "A\r\r\nB"
// gives A, an empty line and B. An end after the last line adds nothing, yet a lone "\r\n" is one
// empty line. At byte 0 reading stops but keeps the text already begun: the nine-byte case gives A
// and B, and a leading zero gives no line. Those two cases pass their length, since a plain
// literal would be cut at the zero.
INSTANTIATE_TEST_SUITE_P(Files, ReadTextListTest, ::testing::Values(
    ReadCase{"Empty", QByteArray(), {}},
    ReadCase{"CrLf", "Y=X\r\nY=2*X\r\n", {"Y=X", "Y=2*X"}},
    ReadCase{"LfOnly", "A\nB\n", {"A", "B"}},
    ReadCase{"CrOnly", "A\rB\r", {"A", "B"}},
    ReadCase{"MixedEndsAndAnEmptyLine", "A\rB\n\nC", {"A", "B", "", "C"}},
    ReadCase{"LastLineWithoutEnd", "A\r\nB", {"A", "B"}},
    ReadCase{"OnlyALineEnd", "\r\n", {""}},
    ReadCase{"LfThenCrAreTwoEnds", "A\n\rB", {"A", "", "B"}},
    ReadCase{"CrCrLf", "A\r\r\nB", {"A", "", "B"}},
    ReadCase{"SpacesKept", " y = x \r\n", {" y = x "}},
    ReadCase{"StopsAtByteZero", Bytes("A\r\nB\0C\r\nD", 9), {"A", "B"}},
    ReadCase{"ByteZeroFirst", Bytes("\0A\r\n", 4), {}},
    ReadCase{"Accents", "\xE9t\xE9\r\nP\xF4le\r\n", {U("été"), U("Pôle")}},
    ReadCase{"CodePageSpecials", "\x80 \x9C \x92\r\n", {U("€ œ ’")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextListFileTest, WritesEachLineWithCrLfInTheCodePage)
{
    const QString path = Path(QStringLiteral("out.CBX"));
    WriteTextList(path, {U("Y=X*X"), QString(), U("é€")});
    // The empty string in the middle still gets its own CR LF, and the last line is ended like the
    // others.
    EXPECT_EQ(ReadBytes(path), QByteArray("Y=X*X\r\n\r\n\xE9\x80\r\n"));
}

TEST_F(TextListFileTest, AnEmptyListMakesAnEmptyFile)
{
    const QString path = Path(QStringLiteral("empty.CBX"));
    // Old contents are put there first, so the test shows that the file is emptied and not merely
    // left alone.
    WriteBytes(path, "old contents");
    WriteTextList(path, {});
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(ReadBytes(path), QByteArray());
}

TEST_F(TextListFileTest, ReplacesALongerOldFileCompletely)
{
    const QString path = Path(QStringLiteral("again.CBX"));
    // The old file is longer than the new one, so writing over it without cutting it short would
    // leave a visible tail.
    WriteBytes(path, "A much longer old first line\r\nand a second\r\n");
    WriteTextList(path, {U("B")});
    EXPECT_EQ(ReadBytes(path), QByteArray("B\r\n"));
}

TEST_F(TextListFileTest, EveryPrintableByteRoundTrips)
{
    QByteArray all;
    // Starts at 0x20 because byte 0 would stop the reading and CR or LF would split the line. That
    // leaves 224 bytes, from 0x20 to 0xFF, on a single line.
    for (int b = 0x20; b < 0x100; ++b)
        all += static_cast<char>(b);
    const QString original = Path(QStringLiteral("all.CBX"));
    // Both lines end in CR LF, the end WriteTextList uses; with another end the copy could not
    // match byte for byte.
    WriteBytes(original, all + "\r\n" + all.left(10) + "\r\n");
    const QStringList lines = ReadTextList(original);
    ASSERT_EQ(lines.size(), 2);

    const QString copy = Path(QStringLiteral("copy.CBX"));
    WriteTextList(copy, lines);
    EXPECT_EQ(ReadBytes(copy), ReadBytes(original));
    EXPECT_EQ(ReadTextList(copy), lines);
}

TEST_F(TextListFileTest, CharactersOutsideTheCodePageAreWrittenAsQuestionMarks)
{
    const QString path = Path(QStringLiteral("greek.CBX"));
    // A character that cannot be encoded is no error: the call must return normally.
    WriteTextList(path, {U("Y=\u03C0*X")});
    EXPECT_EQ(ReadBytes(path), QByteArray("Y=?*X\r\n"));
}

TEST_F(TextListFileTest, AMissingFileCannotBeOpened)
{
    const QString path = Path(QStringLiteral("absent.CBX"));
    try {
        ReadTextList(path);
        ADD_FAILURE() << "read";
    } catch (const PlatformError& error) {
        EXPECT_EQ(Message(error), QStringLiteral("Ne peut ouvrir le fichier ") + path);
    }
}

TEST_F(TextListFileTest, AFolderCannotBeOpened)
{
    // The folder exists, so a mere check for existence would let it through.
    EXPECT_THROW(ReadTextList(dir.path()), PlatformError);
}

struct CreateCase {
    const char* name;
    const char* relativePath;
};

std::ostream& operator<<(std::ostream& out, const CreateCase& c) { return out << c.name; }

class WriteTextListCannotCreate : public TextListFileTest, public ::testing::WithParamInterface<CreateCase> {};

// Paths no one can create a file at, root included.
TEST_P(WriteTextListCannotCreate, ReportsTheNameAndLeavesTheFolderAlone)
{
    WriteBytes(Path(QStringLiteral("plain.txt")), "keep me");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Taken once the file and folder are in place, so that a leftover from the failed write shows
    // up as a difference afterwards.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const QString path = Path(QString::fromUtf8(GetParam().relativePath));
    try {
        WriteTextList(path, {U("Y=X")});
        ADD_FAILURE() << "written";
    } catch (const PlatformError& error) {
        EXPECT_EQ(Message(error), QStringLiteral("Ne peut créer le fichier ") + path);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(ReadBytes(Path(QStringLiteral("plain.txt"))), QByteArray("keep me"));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("folder"))).isDir());
}

// A missing parent folder must be reported, not created: "missing" would otherwise appear in the
// second listing.
INSTANTIATE_TEST_SUITE_P(Paths, WriteTextListCannotCreate, ::testing::Values(
    CreateCase{"ParentIsAFile", "plain.txt/new.CBX"},
    CreateCase{"ParentMissing", "missing/new.CBX"},
    CreateCase{"PathIsAFolder", "folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextListFileTest, AFullDeviceIsAWriteErrorAndStaysADevice)
{
    const QString full = QStringLiteral("/dev/full");
    if (!QFileInfo::exists(full))
        GTEST_SKIP() << "no /dev/full here";
    try {
        WriteTextList(full, {U("Y=X")});
        ADD_FAILURE() << "written";
    } catch (const PlatformError& error) {
        // /dev/full can be opened but refuses the data, so this failure comes after opening and
        // has a message of its own, without the path.
        EXPECT_EQ(Message(error), QStringLiteral("Erreur d'écriture dans le flux"));
    }
    EXPECT_TRUE(QFileInfo::exists(full));
    // Replacing the path by a finished temporary file would turn the device into an ordinary file,
    // which this would catch.
    EXPECT_FALSE(QFileInfo(full).isFile());
}

TEST_F(TextListFileTest, AReadOnlyFileInAReadOnlyFolderIsKept)
{
    const QString folder = Path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    const QString path = folder + QStringLiteral("/old.CBX");
    WriteBytes(path, "Y=X\r\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    // Without write permission on the folder, no new file can be made beside the old one or
    // renamed over it either.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(path);
    // Append mode keeps the old contents, which opening for writing alone would cut to nothing.
    const bool writable = probe.open(QIODevice::WriteOnly | QIODevice::Append);
    probe.close();
    if (writable) {
        // The folder must be writable again before the test ends, or the temporary folder could
        // not be removed with its contents.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "permissions do not stop this user (root)";
    }
    // EXPECT and not ASSERT, so the permissions are restored below even when this check fails.
    EXPECT_THROW(WriteTextList(path, {U("Y=2*X")}), PlatformError);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadBytes(path), QByteArray("Y=X\r\n"));
}

} // namespace
