#include "workspace/Recovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QtGlobal>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "platform/SafeFile.h"

namespace {

const QString kNamePattern = QStringLiteral("recovery-*.courbix");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kAsideSuffix = QStringLiteral(".aside");

// Unique among the programs running now and those that ran before: the
// process number alone comes back after a restart.
QString OwnFileName(const QString& folder)
{
    const QString name = QStringLiteral("recovery-%1-%2.courbix")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return QDir(folder).filePath(name);
}

} // namespace

RecoveryKeeper::RecoveryKeeper(QString folder, Capture capture, QObject* parent)
    : QObject(parent), folder_(QDir(folder).absolutePath()), fileName_(OwnFileName(folder_)),
      capture_(std::move(capture))
{
    timer_.setInterval(kInterval);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::WriteNow);
}

RecoveryKeeper::~RecoveryKeeper()
{
    Finish();
}

void RecoveryKeeper::Start()
{
    running_ = true;
    timer_.start();
}

void RecoveryKeeper::WriteNow()
{
    if (!running_)
        return;
    // Called from the timer: nothing may escape into the event loop.
    try {
        document::Document current = capture_();
        if (current == safe_)
            return;
        if (current == document::Document{}) {
            if (RemoveOwnFile())
                safe_ = std::move(current);
            return;
        }
        if (const QString problem = Prepare(); !problem.isEmpty()) {
            Fail(problem);
            return;
        }
        WriteFileSafely(fileName_, document::WriteDocument(current));
        safe_ = std::move(current);
        failureReported_ = false;
    } catch (const std::exception& error) {
        Fail(QString::fromUtf8(error.what()));
    } catch (...) {
        Fail(QStringLiteral("erreur inattendue"));
    }
}

void RecoveryKeeper::Discard()
{
    RemoveOwnFile();
    try {
        safe_ = capture_();
    } catch (...) {
        // The document stays "unsafe": the next tick writes it again, which
        // loses nothing.
    }
}

void RecoveryKeeper::Finish()
{
    timer_.stop();
    running_ = false;
    // The file goes before its lock: a program looking for leftovers in
    // between must never find this run's file unlocked.
    RemoveOwnFile();
    lock_.reset();
    claims_.clear();
    safe_ = document::Document{};
}

QStringList RecoveryKeeper::Leftovers()
{
    const QDir folder(folder_);
    if (!folder.exists())
        return {};
    struct Found {
        QString path;
        QDateTime modified;
    };
    std::vector<Found> found;
    const QFileInfoList entries = folder.entryInfoList({kNamePattern}, QDir::Files);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (path == fileName_)
            continue;
        if (!claims_.contains(path)) {
            auto lock = std::make_unique<QLockFile>(path + kLockSuffix);
            // Refused: a running program holds it (or this folder cannot be
            // written, and the file could not be set aside either).
            if (!lock->tryLock(0))
                continue;
            // Its program ended cleanly between the listing and the lock.
            if (!QFileInfo::exists(path))
                continue;
            claims_.emplace(path, std::move(lock));
        }
        found.push_back({path, entry.lastModified()});
    }
    // Claims of files that went away since they were listed are released.
    std::erase_if(claims_, [&](const auto& claim) {
        return std::none_of(found.begin(), found.end(),
                            [&](const Found& file) { return file.path == claim.first; });
    });
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.modified > b.modified; });
    QStringList paths;
    for (const Found& file : found)
        paths << file.path;
    return paths;
}

document::ReadOutcome RecoveryKeeper::Read(const QString& leftover)
{
    QFile file(leftover);
    if (!file.open(QIODevice::ReadOnly)) {
        document::ReadOutcome refused;
        refused.error = QStringLiteral("Le fichier ne peut pas être ouvert.");
        return refused;
    }
    // Never more than the reader accepts, and one byte over so that a file
    // too large is refused as such rather than cut and read as broken.
    return document::ReadDocument(file.read(document::kLargestDocumentBytes + 1));
}

bool RecoveryKeeper::SetAside(const QString& leftover)
{
    const QString path = QFileInfo(leftover).absoluteFilePath();
    const auto claim = claims_.find(path);
    if (claim == claims_.end())
        return false;
    QString target = path + kAsideSuffix;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = QStringLiteral("%1.%2%3").arg(path).arg(n).arg(kAsideSuffix);
    if (!QFile::rename(path, target))
        return false;
    claims_.erase(claim);
    return true;
}

void RecoveryKeeper::SetFailureReport(FailureReport report)
{
    report_ = std::move(report);
}

void RecoveryKeeper::SetInterval(std::chrono::milliseconds interval)
{
    timer_.setInterval(interval);
}

QString RecoveryKeeper::Prepare()
{
    // Made again at every write: a cleaning tool may remove the folder while
    // the program runs.
    if (!QDir().mkpath(folder_))
        return QStringLiteral("le dossier ne peut pas être créé");
    if (lock_ && lock_->isLocked()) {
        if (QFileInfo::exists(lock_->fileName()))
            return {};
        // Its lock file was removed under it: taken anew, or another run
        // would count this run's file as a leftover.
        lock_.reset();
    }
    auto lock = std::make_unique<QLockFile>(fileName_ + kLockSuffix);
    if (!lock->tryLock(0))
        return QStringLiteral("le fichier de verrou ne peut pas être créé");
    lock_ = std::move(lock);
    return {};
}

bool RecoveryKeeper::RemoveOwnFile()
{
    return !QFileInfo::exists(fileName_) || QFile::remove(fileName_);
}

void RecoveryKeeper::Fail(const QString& reason)
{
    if (failureReported_)
        return;
    failureReported_ = true;
    const QString message =
        QStringLiteral("La copie de secours du travail en cours ne peut pas être écrite dans « %1 » (%2). "
                       "Enregistrez votre travail pour ne pas le perdre.")
            .arg(QDir::toNativeSeparators(folder_), reason);
    try {
        if (report_)
            report_(message);
        else
            qWarning("%s", qUtf8Printable(message));
    } catch (...) {
        // A report that fails must not stop the keeper.
    }
}
