#pragma once
// Writing a whole file so that a failure never leaves it half-written.
#include <QByteArray>
#include <QString>

// Writes bytes to fileName through a temporary file beside it that replaces
// the old one only when the whole write worked. Throws FileCreateError when
// the file cannot be created, StreamWriteError when writing fails; an
// existing file is then left untouched. A device or pipe is written in place.
void WriteFileSafely(const QString& fileName, const QByteArray& bytes);
