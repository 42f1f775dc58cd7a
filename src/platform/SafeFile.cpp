#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/ErrorReport.h"

namespace {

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

void WriteFileSafely(const QString& fileName, const QByteArray& bytes)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        throw FileCreateError(fileName);
    if (target.exists() && !target.isFile()) {
        WriteInPlace(fileName, bytes);
        return;
    }
    QSaveFile file(fileName);
    // Never write a regular file in place: a write that fails half-way would
    // leave the student's file truncated. Where no temporary file can be made
    // beside it, the write is refused and the old file stays whole.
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
