#pragma once
// The student's work as the windows hold it, read into a document and put
// back from one: the three curve lists, the view and parameter range, the
// angle unit and the display choices. Files and the recovery copy go through
// these two, so what is saved is exactly what is shown.
#include <QString>

#include "document/Document.h"
#include "workspace/Forms.h"

// The work as it stands. What the windows do not show yet (colours,
// visibility, widths, members of a newer file) is taken from `previous` for
// each object whose kind and texts it still holds, so nothing read from a
// file is lost by reading the windows again.
document::Document CaptureDocument(const Forms& forms, const document::Document& previous);

// Puts a document into the windows and redraws: the lists, then the view,
// the unit and the display choices, as if the student had typed them. The
// caller groups it into one undo step (ListChange) when it should be one.
void ApplyDocument(Forms& forms, const document::Document& document);

// Declares the document's parameters for every expression of the program,
// in their order, with their values. A parameter the program could not
// declare (a name refused, the same name twice) is left out; bounds that
// move no slider are those of a new parameter; a value outside its bounds
// widens them.
void ApplyParameters(Forms& forms, const std::vector<document::Object>& objects);

// The parameters as objects of the document, in the order they were declared.
std::vector<document::Object> ParameterObjects(const Forms& forms);

// Why a document's view cannot be shown (in French, for the student), or an
// empty text: every value finite, each minimum below its maximum, as the
// settings panel accepts them, and graduations not negative.
QString ViewProblem(const document::View& view);
