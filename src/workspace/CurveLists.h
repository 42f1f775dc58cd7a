#pragma once
// The curve lists are the item lists of the main window's three combo boxes.
// The old list component forgave reading or removing past the end, and the
// tracer and the tools rely on it; QComboBox also replaces the box text when
// its current item changes, which our lists must never do behind the
// student's back. Every access to a curve list goes through these helpers.
#include <QString>
#include <QStringList>

class QComboBox;

// The item at index, or the empty text when there is none.
QString ItemText(const QComboBox& list, int index);
// Removes the item at index; an index past the end (or negative) removes nothing.
void RemoveItem(QComboBox& list, int index);
// Appends an item; the box text stays as it is.
void AppendItem(QComboBox& list, const QString& text);
// Removes every item; the box text stays as it is.
void ClearItems(QComboBox& list);
// Replaces the items; the box text stays as it is.
void SetItems(QComboBox& list, const QStringList& items);
QStringList Items(const QComboBox& list);

// The edit field of the box, where the student types.
QString BoxText(const QComboBox& list);
void SetBoxText(QComboBox& list, const QString& text);

// The typed text as the lists keep it: every space (code 32) removed, a to z
// upper-cased, everything else (tabs, accented letters) left alone, and only
// characters an 8-bit equation file can hold.
QString NormaliseEquation(const QString& typed);
