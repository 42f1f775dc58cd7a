// The last equation files opened or saved, listed in "&Fichier" above
// "&Quitter", numbered with their access keys.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "workspace/MainWindow.h"
#include "workspace/Preferences.h"

// Fills a fixed set of menu actions, made once, from the recent file list. BuildRecentFileItems
// must run first, because the other methods use the actions and separator it creates. Changes are
// stored through SetRecentFiles before UpdateRecentFileItems runs, since that reads the list
// again. The assertion keeps loops up to kRecentFileCount within the array.
static_assert(std::size(decltype(MainWindow::recentFileActions){}) == kRecentFileCount);

void MainWindow::BuildRecentFileItems()
{
    recentFilesSeparator = fileMenu->insertSeparator(exitAction);
    recentFilesSeparator->setObjectName(QStringLiteral("recentFilesSeparator"));
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* item = new QAction(fileMenu);
        item->setObjectName(QStringLiteral("recentFileAction%1").arg(i + 1));
        // Each item goes just before the separator, so they stay in order: 1, 2, 3, separator.
        fileMenu->insertAction(recentFilesSeparator, item);
        connect(item, &QAction::hovered, this, guarded([this, item] { ShowStatusHint(item->statusTip()); }));
        // Captures the slot, not a path, so a click opens whatever file the last refill put there.
        connect(item, &QAction::triggered, this, guarded([this, i](bool) { openRecentFile(i); }));
        recentFileActions[i] = item;
    }
    UpdateRecentFileItems();
}

void MainWindow::UpdateRecentFileItems()
{
    const QStringList files = RecentFiles();
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* item = recentFileActions[i];
        // With 2 files, slots 0 and 1 show; the rest hide, keeping their old text and data.
        item->setVisible(i < files.size());
        if (i >= files.size())
            continue;
        const QString shown = QDir::toNativeSeparators(files[i]);
        // A "&" in a folder name is shown, not taken as an access key.
        item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QString(shown).replace(u'&', QStringLiteral("&&"))));
        item->setStatusTip(shown);
        item->setData(files[i]);
    }
    recentFilesSeparator->setVisible(!files.isEmpty());
}

void MainWindow::AddRecentFile(const QString& fileName)
{
    SetRecentFiles(WithRecentFile(RecentFiles(), QFileInfo(fileName).absoluteFilePath()));
    UpdateRecentFileItems();
}

void MainWindow::openRecentFile(int index)
{
    // Held as a copy: the refresh below may give this action another path before the warning names
    // the missing file.
    const QString fileName = recentFileActions[index]->data().toString();
    if (!QFileInfo(fileName).isFile()) {
        QStringList files = RecentFiles();
        files.removeAll(fileName);
        SetRecentFiles(files);
        UpdateRecentFileItems();
        Dialogs().Warning(QStringLiteral("Le fichier %1 n'existe plus : il est retiré de la liste des fichiers récents.")
                              .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    if (!MayLeaveEquations())
        return;
    OpenEquationFile(fileName);
}
