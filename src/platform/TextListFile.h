#pragma once
// A list of texts stored as lines of a code page 1252 file.
#include <QString>
#include <QStringList>

// Reads the lines; CR LF, LF and CR all end a line, a last line without an end
// is kept, bytes are decoded from code page 1252. A file that cannot be opened
// throws FileOpenError.
QStringList ReadTextList(const QString& fileName);

// Writes each text followed by CR LF, encoded in code page 1252, through a
// temporary file that replaces the old one only when the whole write worked.
// Throws FileCreateError when the file cannot be created, StreamWriteError
// when writing fails; an existing file is then left untouched.
void WriteTextList(const QString& fileName, const QStringList& lines);
