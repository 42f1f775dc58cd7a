// The recovery copy of the student's work: a change is on disk within two
// seconds and reads back as the document; nothing is rewritten while nothing
// changes; a save, a clean quit or an emptied document leave no file; two
// programs never take each other's file; a program that died (killed for
// real, or lock files as a dead run leaves them) is offered to the next run,
// once, newest first, and can be set aside without losing a byte; a folder
// that cannot be written is said once and never stops the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>

#include "document/Document.h"
#include "document/qt/DocumentFile.h"
#include "workspace/Recovery.h"

namespace {

using document::Document;
using document::Object;
using document::ObjectKind;

// Short enough for the tests to run quickly; the program's own pace is
// checked once, against the two seconds the student is promised.
constexpr std::chrono::milliseconds kTick{20};
constexpr int kPromisedMs = 2500;

Document WithEquation(Document document, const char* text)
{
    Object equation;
    equation.texts = {text};
    document.objects.push_back(equation);
    return document;
}

// A bit of everything a document holds, so that a copy that drops any of it
// does not read back equal.
Document Sample()
{
    Document document = WithEquation({}, "sin(x)");
    Object pair;
    pair.kind = ObjectKind::ParametricPair;
    pair.texts = {"cos(t)", "sin(2*t)"};
    pair.colour = 0x0000FFu;
    pair.lineWidth = 2;
    pair.visible = false;
    document.objects.push_back(pair);
    document.view.xMin = -2.5L;
    document.view.xMax = 6.25L;
    document.view.tEnd = 6.5L;
    document.view.tStep = 0.125L;
    document.angleUnit = document::AngleUnit::Degrees;
    document.display.grid = true;
    return document;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::optional<Document> OnDisk(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return document::ReadDocument(Bytes(path)).document;
}

QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool Eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, kPromisedMs);
}

// One running program: the document the student is working on, and the
// keeper that copies it.
struct Program {
    explicit Program(const QString& folder, std::optional<std::chrono::milliseconds> tick = kTick)
        : keeper(folder, [this] { return document; })
    {
        if (tick)
            keeper.SetInterval(*tick);
        keeper.SetFailureReport([this](const QString& message) { reports << message; });
        keeper.Start();
    }

    // Lets the timer run a good many times, then ticks once more by hand, so
    // that a write the keeper should not make has every chance to happen.
    void Ticks()
    {
        QTest::qWait(int(15 * kTick.count()));
        keeper.WriteNow();
    }

    bool Written(const Document& expected) const
    {
        return Eventually([&] { return OnDisk(keeper.FileName()) == expected; });
    }

    Document document;
    QStringList reports;
    RecoveryKeeper keeper;
};

class Recovery : public ::testing::Test {
protected:
    QTemporaryDir folder;

    QString Path(const QString& name) const { return folder.filePath(name); }

    // A recovery file as a run that did not end cleanly leaves it, with the
    // lock file it left beside it, if any.
    QString Leftover(const QString& name, const Document& document,
                     const std::optional<QByteArray>& lock = std::nullopt)
    {
        const QString path = Path(name);
        Put(path, document::WriteDocument(document));
        if (lock)
            Put(path + ".lock", *lock);
        return path;
    }
};

TEST_F(Recovery, AChangeIsOnDiskWithinTwoSecondsAndReadsBackAsTheDocument)
{
    Program program(folder.path(), std::nullopt);
    program.document = Sample();
    EXPECT_TRUE(program.Written(Sample()));
    EXPECT_EQ(RecoveryKeeper::Read(program.keeper.FileName()).document, Sample());
    // The file, and the lock that tells other programs it is in use.
    const QString name = QFileInfo(program.keeper.FileName()).fileName();
    EXPECT_EQ(Files(folder.path()), QStringList({name, name + ".lock"}));

    program.document = WithEquation(Sample(), "x^2");
    EXPECT_TRUE(program.Written(WithEquation(Sample(), "x^2")));
    EXPECT_TRUE(program.reports.isEmpty());
}

TEST_F(Recovery, NothingIsRewrittenWhileTheDocumentStaysTheSame)
{
    Program program(folder.path());
    program.document = Sample();
    ASSERT_TRUE(program.Written(Sample()));
    // Bytes the keeper never writes: they stay only if it leaves the file alone.
    Put(program.keeper.FileName(), "untouched");
    program.Ticks();
    EXPECT_EQ(Bytes(program.keeper.FileName()), "untouched");

    program.document = WithEquation(Sample(), "ln(x)");
    EXPECT_TRUE(program.Written(WithEquation(Sample(), "ln(x)")));
}

TEST_F(Recovery, AnEmptyDocumentLeavesNoFile)
{
    // Nothing typed yet: not even the lock is taken.
    Program program(folder.path());
    program.Ticks();
    EXPECT_TRUE(Files(folder.path()).isEmpty());

    program.document = WithEquation({}, "x+1");
    ASSERT_TRUE(program.Written(program.document));
    // Everything erased: there is nothing left to recover.
    program.document = Document{};
    EXPECT_TRUE(Eventually([&] { return !QFileInfo::exists(program.keeper.FileName()); }));
}

TEST_F(Recovery, ASaveRemovesTheFileUntilTheNextChange)
{
    Program program(folder.path());
    program.document = Sample();
    ASSERT_TRUE(program.Written(Sample()));

    // Typed and saved before the next tick: what was saved is not what was
    // last copied here.
    program.document = WithEquation(Sample(), "cos(x)");
    program.keeper.Discard();
    EXPECT_FALSE(QFileInfo::exists(program.keeper.FileName()));
    // The saved document is safe in its own file: no copy of it comes back.
    program.Ticks();
    EXPECT_FALSE(QFileInfo::exists(program.keeper.FileName()));

    program.document = WithEquation(Sample(), "exp(x)");
    EXPECT_TRUE(program.Written(WithEquation(Sample(), "exp(x)")));
}

TEST_F(Recovery, ACleanEndLeavesNothingBehind)
{
    const struct {
        const char* how;
        bool destroy;
    } ends[] = {{"the keeper destroyed", true}, {"Finish", false}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.how);
        QTemporaryDir place;
        std::optional<Program> program;
        program.emplace(place.path());
        program->document = Sample();
        ASSERT_TRUE(program->Written(Sample()));
        if (end.destroy) {
            program.reset();
        } else {
            program->keeper.Finish();
            // A change after the end is not written.
            program->document = WithEquation(Sample(), "tan(x)");
            program->Ticks();
        }
        EXPECT_EQ(Files(place.path()), QStringList());
        EXPECT_EQ(Program(place.path()).keeper.Leftovers(), QStringList());
    }
}

TEST_F(Recovery, TwoProgramsKeepTwoFilesAndNeitherOffersTheOthers)
{
    Program first(folder.path());
    Program second(folder.path());
    EXPECT_NE(first.keeper.FileName(), second.keeper.FileName());
    first.document = Sample();
    second.document = WithEquation({}, "1/x");
    ASSERT_TRUE(first.Written(Sample()));
    ASSERT_TRUE(second.Written(WithEquation({}, "1/x")));

    first.document = WithEquation(Sample(), "abs(x)");
    ASSERT_TRUE(first.Written(WithEquation(Sample(), "abs(x)")));
    EXPECT_EQ(OnDisk(second.keeper.FileName()), WithEquation({}, "1/x"));

    EXPECT_EQ(first.keeper.Leftovers(), QStringList());
    EXPECT_EQ(second.keeper.Leftovers(), QStringList());
    // A third program started meanwhile sees two programs at work, not two
    // crashes.
    EXPECT_EQ(Program(folder.path()).keeper.Leftovers(), QStringList());
}

// In a child process: copies the document, then dies as a crash or a kill
// leaves a program, with no destructor run and the lock file still on disk.
[[noreturn]] void WriteThenGetKilled(const QString& folder, const Document& document)
{
    RecoveryKeeper keeper(folder, [document] { return document; });
    keeper.Start();
    keeper.WriteNow();
    if (!QFileInfo::exists(keeper.FileName()))
        std::_Exit(1);
    std::raise(SIGKILL);
    std::_Exit(2);
}

TEST_F(Recovery, TheWorkOfAKilledProgramIsOfferedToTheNextRun)
{
    // The child must write into this test's folder: a fork, not a new run
    // of the test binary.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(WriteThenGetKilled(folder.path(), Sample()), ::testing::KilledBySignal(SIGKILL), "");
    GTEST_FLAG_SET(death_test_style, style);

    const QStringList left = Files(folder.path());
    ASSERT_EQ(left.size(), 2) << left.join(' ').toStdString();
    const QString file = Path(left[0]);
    ASSERT_EQ(left[1], left[0] + ".lock");

    Program next(folder.path());
    ASSERT_EQ(next.keeper.Leftovers(), QStringList{file});
    const document::ReadOutcome read = RecoveryKeeper::Read(file);
    EXPECT_EQ(read.document, Sample());
    EXPECT_TRUE(read.error.isEmpty());
}

// What QLockFile writes in a lock file: process number, program name,
// machine name, machine id, boot id.
QByteArray LockText(qint64 pid, const QByteArray& program, const QByteArray& host,
                    const QByteArray& machine, const QByteArray& boot)
{
    return QByteArray::number(pid) + '\n' + program + '\n' + host + '\n' + machine + '\n' + boot + '\n';
}

TEST_F(Recovery, ALockIsStaleWhenItsProgramIsGoneAndHeldWhileItMayStillRun)
{
    const qint64 pid = QCoreApplication::applicationPid();
    const QByteArray program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray boot = QSysInfo::bootUniqueId();
    // Linux never gives a process a number above 2^22.
    constexpr qint64 kNoProcess = (qint64(1) << 22) + 1;
    const struct {
        const char* what;
        std::optional<QByteArray> lock;
        bool offered;
    } cases[] = {
        {"no lock file", std::nullopt, true},
        {"a program of this machine that no longer runs",
         LockText(kNoProcess, program, host, machine, boot), true},
        {"written before a power cut, its number now a running program's",
         LockText(pid, program, host, machine, "an-earlier-boot"), true},
        {"a program running on this machine", LockText(pid, program, host, machine, boot), false},
        {"a program on another machine sharing the folder",
         LockText(pid, program, "another-host", "another-machine", "another-boot"), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        QTemporaryDir place;
        const QString file = QDir(place.path()).filePath("recovery-4321-0badcafe.courbix");
        Put(file, document::WriteDocument(Sample()));
        if (each.lock)
            Put(file + ".lock", *each.lock);

        Program next(place.path());
        EXPECT_EQ(next.keeper.Leftovers(), each.offered ? QStringList{file} : QStringList());
        // A lock still in use is left exactly as its holder wrote it.
        if (!each.offered) {
            EXPECT_EQ(Bytes(file + ".lock"), *each.lock);
        }
        EXPECT_EQ(OnDisk(file), Sample());
    }
}

TEST_F(Recovery, LeftoversComeNewestFirst)
{
    const QDateTime now = QDateTime::currentDateTime();
    const struct {
        const char* name;
        int hoursAgo;
    } files[] = {{"recovery-11-aaaaaaaa.courbix", 3},
                 {"recovery-22-bbbbbbbb.courbix", 1},
                 {"recovery-33-cccccccc.courbix", 2}};
    for (const auto& each : files) {
        const QString path = Leftover(each.name, WithEquation({}, each.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(now.addSecs(-3600 * each.hoursAgo), QFileDevice::FileModificationTime));
    }
    Program next(folder.path());
    EXPECT_EQ(next.keeper.Leftovers(),
              QStringList({Path(files[1].name), Path(files[2].name), Path(files[0].name)}));
}

TEST_F(Recovery, ALeftoverIsOfferedByOneProgramAtATimeUntilAnswered)
{
    const QString file = Leftover("recovery-77-12345678.courbix", Sample());
    std::optional<Program> first;
    first.emplace(folder.path());
    ASSERT_EQ(first->keeper.Leftovers(), QStringList{file});
    // Asked twice, the same program answers the same.
    EXPECT_EQ(first->keeper.Leftovers(), QStringList{file});
    // Started while the first is still asking the student: not offered twice.
    EXPECT_EQ(Program(folder.path()).keeper.Leftovers(), QStringList());
    // The first ended before the student answered: offered again next time.
    first.reset();
    EXPECT_EQ(Program(folder.path()).keeper.Leftovers(), QStringList{file});
}

TEST_F(Recovery, ASetAsideLeftoverIsNeverOfferedAgainButKeepsItsBytes)
{
    const QString file = Leftover("recovery-88-87654321.courbix", Sample());
    const QByteArray bytes = Bytes(file);
    // A file set aside by an earlier run under the same name stays as it is.
    Put(file + ".aside", "set aside before");

    Program program(folder.path());
    Program other(folder.path());
    program.document = WithEquation({}, "x");
    other.document = WithEquation({}, "y");
    ASSERT_TRUE(program.Written(program.document));
    ASSERT_TRUE(other.Written(other.document));
    ASSERT_EQ(program.keeper.Leftovers(), QStringList{file});

    // Only what was offered as a leftover is put aside: never a running
    // program's file, this one's included.
    EXPECT_FALSE(program.keeper.SetAside(program.keeper.FileName()));
    EXPECT_FALSE(program.keeper.SetAside(other.keeper.FileName()));
    EXPECT_EQ(OnDisk(program.keeper.FileName()), program.document);
    EXPECT_EQ(OnDisk(other.keeper.FileName()), other.document);

    EXPECT_TRUE(program.keeper.SetAside(file));
    EXPECT_EQ(program.keeper.Leftovers(), QStringList());
    EXPECT_EQ(Program(folder.path()).keeper.Leftovers(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(file + ".lock"));
    QList<QByteArray> kept;
    for (const QString& name : Files(folder.path()))
        if (name.endsWith(".aside"))
            kept << Bytes(Path(name));
    std::sort(kept.begin(), kept.end());
    QList<QByteArray> expected{bytes, "set aside before"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
}

TEST_F(Recovery, ALeftoverThatVanishedIsRefusedWithAReason)
{
    const QString file = Leftover("recovery-99-00000001.courbix", Sample());
    Program next(folder.path());
    ASSERT_EQ(next.keeper.Leftovers(), QStringList{file});
    ASSERT_TRUE(QFile::remove(file));
    const document::ReadOutcome read = RecoveryKeeper::Read(file);
    EXPECT_FALSE(read.document.has_value());
    EXPECT_FALSE(read.error.isEmpty());
    EXPECT_EQ(next.keeper.Leftovers(), QStringList());
}

TEST_F(Recovery, AFolderThatCannotBeWrittenIsReportedOnceAndTriedAgain)
{
    // A file where the folder should be: no user, root included, can make it.
    const QString obstacle = Path("occupied");
    Put(obstacle, "a file, not a folder");
    Program program(QDir(obstacle).filePath("recovery"));
    EXPECT_EQ(program.keeper.Leftovers(), QStringList());

    program.document = Sample();
    ASSERT_TRUE(Eventually([&] { return !program.reports.isEmpty(); }));
    EXPECT_NO_THROW(program.Ticks());
    program.document = WithEquation(Sample(), "sqrt(x)");
    EXPECT_NO_THROW(program.Ticks());
    ASSERT_EQ(program.reports.size(), 1) << program.reports.join('\n').toStdString();
    EXPECT_TRUE(program.reports[0].contains(QDir::toNativeSeparators(obstacle)))
        << program.reports[0].toStdString();

    // The way clears: the work is on disk at the next tick.
    ASSERT_TRUE(QFile::remove(obstacle));
    EXPECT_TRUE(program.Written(WithEquation(Sample(), "sqrt(x)")));

    // Once a write has worked, a new failure is worth saying again.
    ASSERT_TRUE(QDir(obstacle).removeRecursively());
    Put(obstacle, "a file again");
    program.document = Sample();
    EXPECT_TRUE(Eventually([&] { return program.reports.size() == 2; }));
    program.Ticks();
    EXPECT_EQ(program.reports.size(), 2);
}

} // namespace
