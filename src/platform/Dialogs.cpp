
/*
 * Shows the program's message boxes, file choosers, printer dialogs and help window through Qt,
 * and finds the help document on disk. Callers go through Dialogs(), which hands out the
 * replacement set by SetDialogs or else a single Qt-based object made on first need. A help
 * request passes from ShowHelpSection to Help, which searches HelpFolders for the document and
 * shows it in one reused window. The dialogs block until answered, while the help window stays
 * open beside the program.
 */
#include <QApplication>
#include <QDir>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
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

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/PictureSizeDialog.h"

namespace {

// The old help call's commands: one topic, and closing the viewer.
constexpr int kHelpContext = 1;
constexpr int kHelpQuit = 2;

// The active window becomes the parent, so the box stays in front of it; with none active the
// parent is null and the box stands alone.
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
        // The labels are set by hand, so they are French whatever translation Qt has loaded.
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
        // Qt expects the filters in one string, parted by two semicolons.
        const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(),
            QStringLiteral("Ouvrir"), request.fileName, request.filters.join(QStringLiteral(";;")));
        if (chosen.isEmpty())
            return std::nullopt;
        // Like the old open dialog, the chosen file's folder becomes the
        // current directory (the bar pictures are looked for there).
        QDir::setCurrent(QFileInfo(chosen).absolutePath());
        return chosen;
    }

    // Built as an object, not through Qt's ready-made static call, because the default suffix must
    // change while the dialog is open.
    std::optional<QString> SaveFileName(const FileDialogRequest& request) override
    {
        QFileDialog dialog(QApplication::activeWindow(),
            request.caption.isEmpty() ? QStringLiteral("Enregistrer sous") : request.caption, request.fileName,
            request.filters.join(QStringLiteral(";;")));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!request.confirmOverwrite)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (request.suffixFromFilter) {
            // The dialog adds the suffix before it asks about overwriting,
            // so the question is about the file really written.
            const auto follow = [&dialog](const QString& filter) {
                const qsizetype star = filter.indexOf(QStringLiteral("*."));
                // From "fichiers graphiques (*.CBX)" this keeps "CBX". With "(*.png *.jpg)" the
                // cut at the bracket leaves "png *.jpg" and the cut at the space leaves "png". A
                // filter without "*." clears the suffix, so nothing is added to the name.
                dialog.setDefaultSuffix(star < 0 ? QString() : filter.mid(star + 2).section(u')', 0, 0).section(u' ', 0, 0));
            };
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
            // The signal comes only when a filter is picked, so the first one is applied by hand;
            // value(0) gives an empty text if there are no filters.
            follow(request.filters.value(0));
        }
        if (!request.defaultSuffixes.isEmpty()) {
            // Connected second, so when both kinds of suffix are asked for, this one has the last
            // word. A filter not in the list has index -1, for which value() gives an empty
            // suffix. Holding request by reference is sound because the connection ends with the
            // dialog, before this call returns.
            const auto follow = [&dialog, &request](const QString& filter) {
                dialog.setDefaultSuffix(request.defaultSuffixes.value(request.filters.indexOf(filter)));
            };
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
            follow(request.filters.value(0));
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // Written only once the dialog is accepted: after a cancel the caller's text is as it was.
        if (request.chosenFilter != nullptr)
            *request.chosenFilter = dialog.selectedNameFilter();
        const QString chosen = dialog.selectedFiles().constFirst();
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    }

    std::optional<std::uint32_t> ChooseColour(std::uint32_t initial, const QString& title) override
    {
        // Red is the low byte: 0x0080FF starts the chooser at red 255, green 128, blue 0. The
        // return below packs the bytes in the same order.
        const QColor start(static_cast<int>(initial & 0xFF), static_cast<int>((initial >> 8) & 0xFF),
                           static_cast<int>((initial >> 16) & 0xFF));
        const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow(), title);
        // An invalid colour is how Qt reports a cancel; black is valid and is returned as 0.
        if (!chosen.isValid())
            return std::nullopt;
        return static_cast<std::uint32_t>(chosen.red()) | static_cast<std::uint32_t>(chosen.green()) << 8 |
               static_cast<std::uint32_t>(chosen.blue()) << 16;
    }

    std::optional<QString> AskText(const QString& title, const QString& label, const QString& initial) override
    {
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setTextValue(initial);
        dialog.setOkButtonText(QStringLiteral("OK"));
        dialog.setCancelButtonText(QStringLiteral("Annuler"));
        // A confirmed empty box gives an empty text, which the caller can tell from the empty
        // optional of a cancel.
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    }

    std::optional<PictureSizeAnswer> PictureSize(QSize proposed) override
    {
        PictureSizeDialog dialog(proposed, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Answer();
    }

    void Help(const QString& helpFile, int command, int /*data*/, const QString& section) override
    {
        // Closing when no help window is open does nothing. Any other command opens the document,
        // at the section if one is given.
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
        ShowHelpWindow(document, section);
    }

    void PrinterSetup(QPrinter& printer) override
    {
        // The dialog writes the chosen printer and page into printer itself
        // when accepted; the program does not look at its result.
        QPageSetupDialog dialog(&printer, QApplication::activeWindow());
        dialog.exec();
    }

    // Nothing is printed here: the dialog puts the choices into printer, and the caller prints if
    // the answer is true.
    bool Print(QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    }

private:
    void ShowHelpWindow(const QString& document, const QString& section)
    {
        // The tool windows run modally: a help window of no window's own would
        // take no click, scroll or key until the tool closed. Opened from one,
        // it belongs to that tool (and goes away with it).
        QWidget* owner = QApplication::activeModalWidget();
        // setParent hides a window as it moves it, so the show() further down is needed even for
        // one that was already open.
        if (helpWindow_ && helpWindow_->parentWidget() != owner)
            helpWindow_->setParent(owner, Qt::Window);
        if (!helpWindow_) {
            helpWindow_ = new QWidget(owner, Qt::Window);
            // Closing deletes the window, which sets both QPointers to null; the next request then
            // builds a new one.
            helpWindow_->setAttribute(Qt::WA_DeleteOnClose);
            helpWindow_->setWindowTitle(QStringLiteral("Aide de Courbix"));
            helpWindow_->resize(720, 560);
            auto* layout = new QVBoxLayout(helpWindow_);
            layout->setContentsMargins(0, 0, 0, 0);
            browser_ = new QTextBrowser(helpWindow_);
            browser_->setOpenExternalLinks(true);
            layout->addWidget(browser_);
        }
        QUrl url = QUrl::fromLocalFile(document);
        if (!section.isEmpty())
            url.setFragment(section);
        // The browser scrolls to the fragment's anchor, or to the top without one.
        browser_->setSource(url);
        helpWindow_->show();
        helpWindow_->raise();
        helpWindow_->activateWindow();
    }

    // QPointers, because Qt may delete these widgets on its own: when the window is closed, or
    // with the tool that owns it.
    QPointer<QWidget> helpWindow_;
    QPointer<QTextBrowser> browser_;
};

// Returns a reference to the pointer itself, so SetDialogs can assign through it.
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

// The pointer is kept but not owned: the replacement must live until another call takes it out.
// Passing the returned value back later restores what was there before.
UserDialogs* SetDialogs(UserDialogs* dialogs)
{
    UserDialogs* previous = Replacement();
    Replacement() = dialogs;
    return previous;
}

// "essaide1.HLP" is looked for as "essaide1.html". Each folder is listed and its names compared,
// since a file system that minds case would miss "Essaide1.HTML" if asked directly. A folder that
// does not exist lists nothing and is passed over, and the first match wins, so the order of
// folders matters.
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

// cleanPath folds the ".." parts as text, without looking at the disk: "/opt/bin/../share" becomes
// "/opt/share", whether or not it exists.
QStringList ProgramDataFolders(const QString& programFolder)
{
    return {programFolder, QDir::cleanPath(programFolder + u'/' + QStringLiteral(COURBIX_DATA_FROM_PROGRAM))};
}

QStringList ProgramDataFolders()
{
    return ProgramDataFolders(QCoreApplication::applicationDirPath());
}

// Relies on ProgramDataFolders giving exactly two folders, the program's own first.
QStringList HelpFolders()
{
    const QStringList data = ProgramDataFolders();
    return {data[0], data[0] + QStringLiteral("/help"), data[1]};
}

void ShowHelpSection(const QString& section)
{
    Dialogs().Help(QStringLiteral("essaide1.HLP"), kHelpContext, 0, section);
}

// Reaches the buttons that exist at the time of the call, at any depth, so call it once the window
// is built and its default button chosen; a button added later keeps Qt's behaviour.
void LeaveEnterToDefaultButton(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (!button->isDefault())
            button->setAutoDefault(false);
}
