#pragma once
// Every message box, file dialog and help request goes through UserDialogs, so
// tests can record what the student would have seen and script the answers.
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QPrinter;

enum class DialogAnswer { Yes, No, Cancel };

struct FileDialogRequest {
    QStringList filters;        // Qt filter texts, e.g. "fichiers graphiques (*.CBX)"
    QString fileName;           // last name chosen in this dialog, proposed again
    bool confirmOverwrite = false;
    QString caption;            // empty: "Enregistrer sous" / "Ouvrir"
    // Added to a name typed without an extension: the extension of the
    // chosen filter's first pattern. Off when false.
    bool suffixFromFilter = false;
    // Added to a name typed without an extension, by the chosen filter's
    // place in filters (an empty one adds nothing). Used when not empty.
    QStringList defaultSuffixes;
    // When set, receives the filter the student chose.
    QString* chosenFilter = nullptr;
};

// What the student typed in "Taille de l'image": the size of an exported
// picture in pixels, or in centimetres at a resolution in dots per inch. The
// texts are read by the caller, which refuses what is not a size.
struct PictureSizeAnswer {
    bool centimetres = false;
    QString width;        // pixels, or centimetres
    QString height;
    QString dotsPerInch;  // with centimetres only
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // Caption "Erreur", error icon, single "OK".
    virtual void Error(const QString& text) = 0;
    // Caption "Avertissement", warning icon, single "OK".
    virtual void Warning(const QString& text) = 0;
    // Yes, No, Cancel; closing the box counts as Cancel.
    virtual DialogAnswer Confirm(const QString& text) = 0;
    // Plain box with the application's title and a single "OK".
    virtual void Message(const QString& text) = 0;
    // The top-level error report: given caption, error icon, single "OK".
    virtual void ErrorReport(const QString& caption, const QString& text) = 0;
    // Empty optional when the student cancels.
    virtual std::optional<QString> OpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFileName(const FileDialogRequest& request) = 0;
    // Shows the help document helpFile (command and data as the old help call)
    // at the section whose HTML id is section; an empty section: its top.
    virtual void Help(const QString& helpFile, int command, int data, const QString& section = QString()) = 0;
    // The printer set-up dialog: what is chosen there is written into
    // printer, for the next printing to use.
    virtual void PrinterSetup(QPrinter& printer) = 0;
    // The print dialog for printer; true when the student confirmed it.
    virtual bool Print(QPrinter& printer) = 0;
    // The colour chooser, starting from `initial` (0xBBGGRR); empty when the
    // student cancels. Not pure: a stand-in that never meets it cancels.
    virtual std::optional<std::uint32_t> ChooseColour(std::uint32_t initial, const QString& title)
    {
        (void)initial;
        (void)title;
        return std::nullopt;
    }
    // A one-line question (label, e.g. "Aller à x :") under title, its box
    // holding initial; the text typed when the student confirms, empty when
    // he cancels. Reading it is the caller's. Not pure, as above.
    virtual std::optional<QString> AskText(const QString& title, const QString& label, const QString& initial)
    {
        (void)title;
        (void)label;
        (void)initial;
        return std::nullopt;
    }
    // "Taille de l'image", proposing the graph window's size in pixels;
    // empty when the student cancels. Not pure: a stand-in that never meets
    // it answers the size proposed, as OK pressed at once would.
    virtual std::optional<PictureSizeAnswer> PictureSize(QSize proposed)
    {
        return PictureSizeAnswer{false, QString::number(proposed.width()), QString::number(proposed.height()), {}};
    }
};

// The dialogs in use: the real Qt ones unless a test installed its own.
UserDialogs& Dialogs();
// Installs replacement dialogs (nullptr restores the real ones); returns the
// previous replacement, or nullptr.
UserDialogs* SetDialogs(UserDialogs* dialogs);

// The help document standing for an old help file name: the same base name
// with the extension ".html", matched without regard to case, looked for in
// each folder in turn. Empty when none of them holds it.
QString FindHelpDocument(const QString& helpFile, const QStringList& folders);
// Where the program's own files are looked for: beside the program, then the
// data folder it was installed with (share/courbix beside its bin/), found
// from where the program runs so that an installed copy moved as a whole, or
// staged under DESTDIR, still finds its files.
QStringList ProgramDataFolders(const QString& programFolder);
QStringList ProgramDataFolders();  // for the running program
// Where the help document is looked for: the program's folder, then its
// help/, then the installed data folder.
QStringList HelpFolders();
// What each window's "Aide" button does: the program's help document, opened
// at the section (HTML id) that tells of that window.
void ShowHelpSection(const QString& section);

class QWidget;
// Qt lets Enter press whichever dialog button last had the focus (its "auto
// default"), so Enter in a box could press "Annuler". In our windows Enter
// presses only a button made default on purpose; Escape alone cancels.
void LeaveEnterToDefaultButton(QWidget& window);
