/*
 * Keeps window places, display choices and recent files in QSettings. Each function opens its own
 * QSettings object, so nothing is cached here between calls. The restoring functions cope with
 * missing keys and windows, and the two for window places return false when the caller has to
 * choose the place itself.
 */
#include "workspace/Preferences.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "platform/ErrorReport.h"
#include "workspace/MainWindow.h"
#include "workspace/SettingsPanel.h"

namespace {

const QString kMainWindowKey = QStringLiteral("FenetrePrincipale/geometrie");
const QString kPanelKey = QStringLiteral("PanneauReglages/position");
// Where the docks are (the "Objets" list) and whether they are shown.
const QString kMainWindowStateKey = QStringLiteral("FenetrePrincipale/etat");
const QString kRecentFilesKey = QStringLiteral("FichiersRecents");
const QString kChoiceGroup = QStringLiteral("Affichage/");

}  // namespace

void RememberChoice(QAction& item, const QString& name)
{
    const QString key = kChoiceGroup + name;
    const QVariant remembered = QSettings().value(key);
    // An absent key gives an invalid QVariant, and the item then keeps the state it was created
    // with.
    if (remembered.isValid())
        item.setChecked(remembered.toBool());
    // Connected after the restore, so putting the state back does not write it again. With the
    // item as context the connection ends with it, and key is captured by copy because it outlives
    // this call.
    QObject::connect(&item, &QAction::toggled, &item, [key](bool checked) { QSettings().setValue(key, checked); });
}

void SaveWindowPlaces(const Forms& forms)
{
    QSettings settings;
    if (forms.mainWindow != nullptr) {
        settings.setValue(kMainWindowKey, forms.mainWindow->saveGeometry());
        settings.setValue(kMainWindowStateKey, forms.mainWindow->saveState());
    }
    if (forms.settingsPanel != nullptr)
        settings.setValue(kPanelKey, forms.settingsPanel->pos());
}

bool RestoreMainWindowPlace(Forms& forms)
{
    if (forms.mainWindow == nullptr)
        return false;
    // The state goes back before the menu item is ticked from the dock. isHidden() is used because
    // isVisible() would be false for every dock until the window itself is shown.
    const QByteArray state = QSettings().value(kMainWindowStateKey).toByteArray();
    if (!state.isEmpty())
        forms.mainWindow->restoreState(state);
    // A dock put away last time is hidden before the window is first shown,
    // which its own menu item does not hear of.
    if (forms.mainWindow->objectsDock != nullptr)
        forms.mainWindow->objectsPanelAction->setChecked(!forms.mainWindow->objectsDock->isHidden());
    const QByteArray geometry = QSettings().value(kMainWindowKey).toByteArray();
    // The result speaks of the geometry alone: the docks may have been restored even when this is
    // false.
    return !geometry.isEmpty() && forms.mainWindow->restoreGeometry(geometry);
}

bool RestorePanelPlace(Forms& forms)
{
    // The point tested is the panel's top-left corner, the one SaveWindowPlaces stored.
    const QVariant position = QSettings().value(kPanelKey);
    // A screen unplugged since then must not leave the panel out of sight.
    if (forms.settingsPanel == nullptr || !position.isValid() ||
        QGuiApplication::screenAt(position.toPoint()) == nullptr)
        return false;
    forms.settingsPanel->move(position.toPoint());
    return true;
}

QStringList RecentFiles()
{
    return QSettings().value(kRecentFilesKey).toStringList().mid(0, kRecentFileCount);
}

void SetRecentFiles(const QStringList& files)
{
    QSettings().setValue(kRecentFilesKey, files);
}

QStringList WithRecentFile(QStringList files, const QString& fileName)
{
    // Removed before being added, so a file appears once. With A, B, C, D, reopening C gives C, A,
    // B, D, and opening E gives E, A, B, C. Names are compared exactly, case included.
    files.removeAll(fileName);
    files.prepend(fileName);
    return files.mid(0, kRecentFileCount);
}
