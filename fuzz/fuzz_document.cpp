// Feeds arbitrary bytes to the document reader as a .courbix file. Whatever
// it reads must survive a save: written and read back, it is the same
// document, to the sign of a zero in the view, and a second save writes the
// very same bytes. A refusal always says why.
#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "document/Document.h"
#include "document/qt/DocumentFile.h"

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "round trip broken: %s\n", what);
        std::abort();
    }
}

bool SameSigns(const document::View& a, const document::View& b)
{
    return std::signbit(a.xMin) == std::signbit(b.xMin) && std::signbit(a.xMax) == std::signbit(b.xMax)
           && std::signbit(a.yMin) == std::signbit(b.yMin) && std::signbit(a.yMax) == std::signbit(b.yMax)
           && std::signbit(a.xGraduation) == std::signbit(b.xGraduation)
           && std::signbit(a.yGraduation) == std::signbit(b.yGraduation)
           && std::signbit(a.tStart) == std::signbit(b.tStart) && std::signbit(a.tEnd) == std::signbit(b.tEnd)
           && std::signbit(a.tStep) == std::signbit(b.tStep);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const document::ReadOutcome read = document::ReadDocument(bytes);
    Require(read.document.has_value() == read.error.isEmpty(), "a refusal without a message, or a message without one");
    if (!read.document)
        return 0;

    const QByteArray first = document::WriteDocument(*read.document);
    const document::ReadOutcome again = document::ReadDocument(first);
    Require(again.document.has_value(), "a saved document is refused");
    Require(!again.newerVersion, "a saved document says it is of a later version");
    Require(*again.document == *read.document, "the document read back differs from the document written");
    Require(SameSigns(again.document->view, read.document->view), "a zero of the view changed its sign");
    Require(document::WriteDocument(*again.document) == first, "a second save wrote other bytes");
    return 0;
}
