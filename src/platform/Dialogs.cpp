#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ErrorReport.h"

namespace {

// The old help call's command that closes the viewer.
constexpr int kHelpQuit = 2;

void ShowBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

class QtUserDialogs : public UserDialogs {
public:
    void Error(const QString& text) override
    {
        ShowBox(QMessageBox::Critical, QStringLiteral("Erreur"), text);
    }

    void Warning(const QString& text) override
    {
        ShowBox(QMessageBox::Warning, QStringLiteral("Avertissement"), text);
    }

    DialogAnswer Confirm(const QString& text) override
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"), text,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QApplication::activeWindow());
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
        // Escape and the close button both count as Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes: return DialogAnswer::Yes;
        case QMessageBox::No: return DialogAnswer::No;
        default: return DialogAnswer::Cancel;
        }
    }

    void Message(const QString& text) override { ShowBox(QMessageBox::NoIcon, ApplicationTitle(), text); }

    void ErrorReport(const QString& caption, const QString& text) override
    {
        ShowBox(QMessageBox::Critical, caption, text);
    }

    std::optional<QString> OpenFileName(const FileDialogRequest& request) override
    {
        const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(),
            QStringLiteral("Ouvrir"), request.fileName, request.filters.join(QStringLiteral(";;")));
        if (chosen.isEmpty())
            return std::nullopt;
        // Like the old open dialog, the chosen file's folder becomes the
        // current directory (the bar pictures are looked for there).
        QDir::setCurrent(QFileInfo(chosen).absolutePath());
        return chosen;
    }

    std::optional<QString> SaveFileName(const FileDialogRequest& request) override
    {
        QFileDialog::Options options;
        if (!request.confirmOverwrite)
            options |= QFileDialog::DontConfirmOverwrite;
        const QString chosen = QFileDialog::getSaveFileName(QApplication::activeWindow(),
            QStringLiteral("Enregistrer sous"), request.fileName, request.filters.join(QStringLiteral(";;")),
            nullptr, options);
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    }

    void Help(const QString& helpFile, int command, int /*data*/) override
    {
        if (command == kHelpQuit) {
            if (helpWindow_)
                helpWindow_->close();
            return;
        }
        const QString document = FindHelpDocument(helpFile, HelpFolders());
        if (document.isEmpty()) {
            Error(QStringLiteral("Le fichier d'aide %1 est introuvable.").arg(helpFile));
            return;
        }
        ShowHelpWindow(document);
    }

    void PrinterSetup(QPrinter& printer) override
    {
        // The dialog writes the chosen printer and page into printer itself
        // when accepted; the program does not look at its result.
        QPageSetupDialog dialog(&printer, QApplication::activeWindow());
        dialog.exec();
    }

    bool Print(QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    }

private:
    void ShowHelpWindow(const QString& document)
    {
        if (!helpWindow_) {
            helpWindow_ = new QWidget(nullptr, Qt::Window);
            helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
            helpWindow_->setWindowTitle(QStringLiteral("Aide de Courbix"));
            helpWindow_->resize(720, 560);
            auto* layout = new QVBoxLayout(helpWindow_);
            layout->setContentsMargins(0, 0, 0, 0);
            browser_ = new QTextBrowser(helpWindow_);
            browser_->setOpenExternalLinks(true);
            layout->addWidget(browser_);
        }
        browser_->setSource(QUrl::fromLocalFile(document));
        helpWindow_->show();
        helpWindow_->raise();
        helpWindow_->activateWindow();
    }

    QPointer<QWidget> helpWindow_;
    QPointer<QTextBrowser> browser_;
};

UserDialogs*& Replacement()
{
    static UserDialogs* replacement = nullptr;
    return replacement;
}

} // namespace

UserDialogs& Dialogs()
{
    if (UserDialogs* replacement = Replacement())
        return *replacement;
    static QtUserDialogs real;
    return real;
}

UserDialogs* SetDialogs(UserDialogs* dialogs)
{
    UserDialogs* previous = Replacement();
    Replacement() = dialogs;
    return previous;
}

QString FindHelpDocument(const QString& helpFile, const QStringList& folders)
{
    const QString wanted = QFileInfo(helpFile).completeBaseName() + QStringLiteral(".html");
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList entries = dir.entryList(QDir::Files | QDir::Readable);
        for (const QString& entry : entries)
            if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
                return dir.absoluteFilePath(entry);
    }
    return {};
}

QStringList ProgramDataFolders(const QString& programFolder)
{
    return {programFolder, QDir::cleanPath(programFolder + u'/' + QStringLiteral(COURBIX_DATA_FROM_PROGRAM))};
}

QStringList ProgramDataFolders()
{
    return ProgramDataFolders(QCoreApplication::applicationDirPath());
}

QStringList HelpFolders()
{
    const QStringList data = ProgramDataFolders();
    return {data[0], data[0] + QStringLiteral("/help"), data[1]};
}
