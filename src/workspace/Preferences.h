#pragma once
// What the program remembers between runs, in QSettings under the
// application's organisation and name: the main window's place and state, the
// settings panel's position, the display choices of "Affichage" and the
// recent equation files. The viewport and the lists always start afresh.
#include <QString>
#include <QStringList>

#include "workspace/Forms.h"

class QAction;

// A checkable display choice kept from one run to the next, under name in
// the "Affichage" group: its remembered state is put back at once (through
// toggled(), so the choice takes effect as a click would), and each change is
// written. One call per item, once its handler is connected:
// RememberChoice(*gridAction, QStringLiteral("GridItem")). The name is the
// key in the student's settings file, so it never changes with the code.
void RememberChoice(QAction& item, const QString& name);

// The main window's geometry with its maximised state, and the settings
// panel's position, written when the main window closes.
void SaveWindowPlaces(const Forms& forms);
// Puts them back before the windows are first shown; false when nothing was
// remembered yet (the program then starts maximised, as always).
bool RestoreMainWindowPlace(Forms& forms);
// True when the panel went back to where the student left it last time.
bool RestorePanelPlace(Forms& forms);

// The last equation files opened or saved, the most recent first.
inline constexpr int kRecentFileCount = 4;
QStringList RecentFiles();
void SetRecentFiles(const QStringList& files);
// fileName moved (or added) to the front; the oldest beyond the count forgotten.
QStringList WithRecentFile(QStringList files, const QString& fileName);
