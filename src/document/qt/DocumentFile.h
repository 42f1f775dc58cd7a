#pragma once
// The document's own file (.courbix): JSON text that a person can read and a
// version control tool can compare, with a "format" and a "version" key.
// Members this version does not know are kept and written back; a file of a
// newer version is read for what this version knows and said to be newer, so
// that it is opened read-only. The numbers of the view are written as decimal
// texts that give back the same 80-bit values.
#include <QByteArray>
#include <QString>
#include <optional>

#include "document/Document.h"

namespace document {

inline constexpr const char* kFormatName = "courbix-document";
// The newest version this program reads whole. It writes the first version
// unless the document holds parameters, which came with the second.
inline constexpr int kFormatVersion = 2;
// A document this large is no student's work: refused before it is parsed.
inline constexpr qint64 kLargestDocumentBytes = 16 * 1024 * 1024;
// Nor is a curve text this long, or this many objects: refused on reading.
inline constexpr qsizetype kLongestText = 10000;  // UTF-16 code units
inline constexpr qsizetype kMostObjects = 100000;

// Indented JSON, UTF-8, ending with a new line; the same document always
// gives the same bytes.
QByteArray WriteDocument(const Document& document);

struct ReadOutcome {
    std::optional<Document> document;  // none: refused, error says why
    // The file names a later version of the format: what this version knows
    // was read, and the student may not save over it.
    bool newerVersion = false;
    // In French, for the student, without the file's name (the caller adds
    // it): what is wrong and, for broken JSON, the line and column.
    QString error;
};

ReadOutcome ReadDocument(const QByteArray& bytes);

} // namespace document
