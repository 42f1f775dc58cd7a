#pragma once
// The tools that work on the student's curves copy the main window's
// equation list into their own list boxes.
class QListWidget;
struct Forms;

// Replaces the items of list by those of the main window's equationList,
// in the same order; an empty list when there is no main window.
void CopyCurveList(const Forms& forms, QListWidget* list);
