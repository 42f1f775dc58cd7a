#pragma once
// A copy of the student's work kept in the user's data folder while the
// program runs, so that a crash, a kill or a power cut loses at most the last
// two seconds of it, and the next start can offer it back.
//
// One file per running program. Each keeper writes its own file,
// "recovery-<pid>-<random>.courbix" (the document's own format), and before
// writing it first takes the QLockFile "<that name>.lock" beside it, held
// until the keeper finishes. Two programs running at once never write the
// same file, and a recovery file whose lock nobody holds is the work of a run
// that did not end cleanly: a leftover. QLockFile tells a dead holder from a
// live one. A lock written on this machine is stale when its process no
// longer runs (a crash or a kill leaves the lock file behind), or when it was
// written before the machine last started (a power cut: the boot id differs,
// even if the process number now belongs to a running program). A lock of
// another machine sharing the folder (a network home) is judged by its age
// alone (30 s). In every case Qt removes a stale lock only when it can take
// the file system lock that a living holder keeps on its open lock file, so
// a program still running keeps its file however long it has run.
//
// Claims. Leftovers() takes the stale lock of each file it lists and holds it
// until SetAside() or the end of this keeper: two programs started together
// never offer the same work. A leftover the student never answered about is
// offered again at the next start; one set aside is renamed
// "<name>.aside", kept on disk but never offered again.
//
// Writing. A timer (every second) captures the document and writes it when it
// differs from the document last known safe: the one last written here, the
// one saved or opened (Discard), or the empty document of a fresh start,
// which is never written. The document is compared, not its bytes, so nothing
// is formatted while nothing changes. A document that becomes empty again
// removes the file: there is nothing in it to recover. The write goes
// through WriteFileSafely, so a file is always a whole document, old or new.
// It runs on the GUI thread: a student's document is a few kilobytes whose
// write takes well under a millisecond, and one thread never writes the
// same file twice at once.
//
// Failures (folder impossible to create, disk full) never throw and never
// interrupt the student more than once: the first is reported through the
// failure report (a qWarning unless the program sets one), the following ones
// are silent until a write succeeds again, and every tick tries again.
//
// At start-up the program is expected to: call Leftovers(); ask the student;
// for the work taken back, Read() it, Start(), put the document in the model,
// WriteNow() (it is then safe under this run's name) and SetAside() the old
// file; SetAside() the work refused too. After a save or an open, Discard();
// at a clean quit, Finish() (or destroy the keeper).
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "document/Document.h"
#include "document/qt/DocumentFile.h"

class QLockFile;

class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    // How often the document is looked at: a change is on disk at most this
    // long after it was made.
    static constexpr std::chrono::milliseconds kInterval{1000};

    using Capture = std::function<document::Document()>;
    using FailureReport = std::function<void(const QString& message)>;

    // folder: where the recovery files live, made when first written (the
    // program gives its AppDataLocation + "/recovery"). capture: the
    // document as it stands now; cheap, it is called at every tick.
    RecoveryKeeper(QString folder, Capture capture, QObject* parent = nullptr);
    // A clean end: Finish().
    ~RecoveryKeeper() override;

    // From now on a changed document is on disk within kInterval.
    void Start();
    // Writes the document at once when it changed since it was last safe.
    // The timer calls it; the program calls it where waiting for the next
    // tick could lose work (a document just taken back from a leftover).
    // Does nothing before Start() or after Finish().
    void WriteNow();
    // The document as it stands is now safe elsewhere (saved, or just
    // opened): this run's file is removed, and written again at the next
    // change.
    void Discard();
    // A clean quit: the timer stops, this run's file and its lock are
    // removed, and the leftovers claimed are released (they stay on disk).
    void Finish();

    // The files left by runs that did not end cleanly, newest first, as
    // paths; this run's own file and those of running programs are never
    // listed. Each one listed is claimed for this keeper (see above).
    QStringList Leftovers();
    // Reads a leftover. A file that cannot be opened is refused with the
    // reason, without its name (the caller adds it).
    static document::ReadOutcome Read(const QString& leftover);
    // Renames a leftover listed by Leftovers() to "<name>.aside" (or
    // "<name>.<n>.aside" when that exists), so that it is offered no more,
    // and releases its claim. False when the file is not one this keeper
    // claimed, or when it could not be renamed (it is then still claimed).
    bool SetAside(const QString& leftover);

    // Where failures are reported (French, for the student); qWarning when
    // none is set.
    void SetFailureReport(FailureReport report);
    // The tick; kInterval unless set.
    void SetInterval(std::chrono::milliseconds interval);

    // This run's file (present only while it holds unsaved work).
    QString FileName() const { return fileName_; }
    QString Folder() const { return folder_; }

private:
    // Makes the folder and takes this run's lock; the reason when it cannot
    // (in French, for the failure report), empty when all is ready.
    QString Prepare();
    // True when this run's file is gone.
    bool RemoveOwnFile();
    void Fail(const QString& reason);

    QString folder_;
    QString fileName_;
    Capture capture_;
    FailureReport report_;
    QTimer timer_;
    bool running_ = false;
    // The document that needs no copy here: the last one written, saved
    // or opened; the empty one to begin with.
    document::Document safe_;
    bool failureReported_ = false;
    std::unique_ptr<QLockFile> lock_;
    // The leftovers listed, by path, with the stale lock taken for each.
    std::map<QString, std::unique_ptr<QLockFile>> claims_;
};
